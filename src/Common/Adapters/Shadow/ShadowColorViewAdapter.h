#pragma once

#include "Common/UI/Effects/IColorView.h"
#include "Engine/Graphics/Shadow.h"

namespace Vellamir::Common::Shadow {

/// The colour of the shadow on its object.
class ShadowColorViewAdapter final : public Engine::Component, public IColorView {
public:
    Engine::Color Color() const override { return Get<Engine::Shadow>()->GetColor(); }
    void SetColor(Engine::Color color) override { Get<Engine::Shadow>()->SetColor(color); }
};

}  // namespace Vellamir::Common::Shadow
