#pragma once

#include <deque>
#include <string>

#include "Engine/Json/JsonFwd.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::Common {

/// A strip along the top of its parent that lists the analytics events it is given, each for a few seconds. It builds
/// itself on its object.
class AnalyticsManagerDebug final : public Engine::Component {
public:
    static constexpr float FONT_SIZE = 35;

    /// `parameters` is an object, listed in its own order.
    void AddEvent(const std::string& eventName, const Engine::Json& parameters);
    void UpdateText();

private:
    void OnStarted() override;
    Engine::Routine RemoveOldestLater();

    Engine::Handle<Engine::Label> text_;
    /// Oldest first.
    std::deque<std::string> events_;
};

}  // namespace Vellamir::Common
