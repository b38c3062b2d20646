#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common::RichText {

/// Opens the web links in the label of its object, which it makes take touches. Other link ids are left to the game.
class HyperlinkOpener final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
};

}  // namespace Vellamir::Common::RichText
