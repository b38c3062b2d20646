#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/UI/Screens/BaseScreen.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// One named part of the start-up work.
struct LoadStep {
    std::string id;
    /// Called once, when the required steps have finished.
    std::function<Engine::Task<>()> funcTask;
    std::vector<std::string> requiredSteps;

    bool operator==(const LoadStep& other) const { return id == other.id; }
};

/// Shown while the application starts; runs the start-up work and shows how much of it is done.
class LoadingScreen final : public BaseScreen {
public:
    // Either may be absent.
    Engine::Handle<Engine::Image> progressImage;
    Engine::Handle<Engine::Label> progressText;

    /// Starts every step at once; each waits only for those it requires. Fails with the first step that fails, and the
    /// others then go on unwatched.
    Engine::Task<> Load(std::vector<LoadStep> steps);

    void SetProgress(float ratio);
    void SetProgressAnim(float ratio);

private:
    void OnCreated() override;
};

}  // namespace Vellamir::Common
