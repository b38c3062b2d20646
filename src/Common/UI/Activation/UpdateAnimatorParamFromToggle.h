#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Mirrors the toggle of its object into a bool parameter of its animation graph.
class UpdateAnimatorParamFromToggle final : public Engine::Component {
public:
    static constexpr auto DEFAULT_PARAM_NAME = "IsOn";

    std::string ParamName() const;
    const std::string& OverrideDefaultParamName() const { return overrideDefaultParamName_; }
    /// Writes the new parameter at once. An empty name, after a warning, means the default.
    void SetOverrideDefaultParamName(std::string name);

    void UpdateAnimator();

private:
    void OnStarted() override;

    std::string overrideDefaultParamName_;
};

}  // namespace Vellamir::Common
