#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// A table of events that an animation or another component raises by name.
class EmitEventFromName final : public Engine::Component {
public:
    struct NamedEvent {
        std::string name;
        Engine::Event<> event;
    };

    std::vector<NamedEvent> allEvents;

    /// Takes in `allEvents`, as creation does. Of two with one name the later holds, after a warning.
    void IndexEvents();
    /// An unknown name is logged.
    void EmitEvent(const std::string& name) const;

private:
    void OnCreated() override { IndexEvents(); }

    /// Indices into `allEvents`.
    std::map<std::string, std::size_t> namesToEvents_;
};

}  // namespace Vellamir::Common
