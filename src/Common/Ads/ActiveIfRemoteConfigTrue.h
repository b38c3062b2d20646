#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Marks an object that depends on a remote flag. With no remote configuration, every flag counts as true.
class ActiveIfRemoteConfigTrue final : public Engine::Component {
public:
    std::string remoteConfigKey;

private:
    void OnStarted() override { Owner().SetActive(true); }
};

}  // namespace Vellamir::Common
