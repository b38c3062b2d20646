#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Writes the application's version into the `ITextView` of its object.
class VersionView final : public Engine::Component {
public:
    std::string textTemplate = "Version {0}";

private:
    void OnStarted() override;
};

}  // namespace Vellamir::Common
