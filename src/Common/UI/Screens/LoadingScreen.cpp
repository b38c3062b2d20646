/*
 * Runs start-up steps side by side, in the order their requirements impose, and shows the share
 * that has finished. Load starts a RunStep for each step and records its task by id in a shared
 * map; WaitForRequired looks there for the tasks a step depends on. As each step ends, Load passes
 * the new share to SetProgressAnim, which feeds SetProgress through a tween.
 */
#include "Common/UI/Screens/LoadingScreen.h"

#include <map>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Shared with the steps, which may outlast a failed load.
using StartedSteps = std::shared_ptr<std::map<std::string, Task<>>>;

constexpr Seconds RegistrationPoll = 300ms;
// Limits the wait for required steps to appear in the map, not the time they take to run.
constexpr Seconds RegistrationLimit = 10s;
constexpr float ProgressAnimDuration = 0.5F;

Seconds Now() {
    return Service<Clock>().Elapsed();
}

std::string TimeSince(Seconds start) {
    return TimeSpan::FromSeconds((Now() - start).count()).ToString();
}

// The arguments are taken by value, so the coroutine owns its copies even when Load has ended
// before it.
Task<> WaitForRequired(LoadStep step, StartedSteps started) {
    // One deadline covers the whole list of required steps, not 10 seconds for each.
    const Seconds deadline = Now() + RegistrationLimit;
    std::vector<Task<>> required;
    for (const std::string& id : step.requiredSteps) {
        co_await PollUntil([&] { return started->contains(id) || Now() >= deadline; }, RegistrationPoll,
                           ApplicationPlayToken::Token());
        // The poll ends for either reason, so the map is asked again; a step that appears just at
        // the deadline still counts.
        if (!started->contains(id)) {
            throw Error(
                fmt::format("Loading step \"{0}\" stuck on waiting \"{1}\" step creation. Action: ensure step \"{1}\" "
                            "exists and check order. (Loop dependency?)",
                            step.id, id));
        }
        required.push_back(started->at(id));
    }
    co_await WhenAll(required);
}

Task<> RunStep(LoadStep step, StartedSteps started) {
    co_await WaitForRequired(step, started);
    const std::string waited =
        step.requiredSteps.empty() ? "none" : fmt::to_string(fmt::join(step.requiredSteps, ", "));
    Log::Info(fmt::format("Starting LoadStep \"{}\" (previous waited step(s): {})...", step.id, waited));

    const Seconds start = Now();
    co_await step.funcTask();
    Log::Info(fmt::format("LoadStep \"{}\" is ended: {}", step.id, TimeSince(start)));
}

}  // namespace

void LoadingScreen::OnCreated() {
    BaseScreen::OnCreated();
    waitMode = WaitMode::WAIT_UNTIL_CLOSED;
    SetProgress(0);
}

Task<> LoadingScreen::Load(std::vector<LoadStep> steps) {
    const Seconds start = Now();
    const auto started = std::make_shared<StartedSteps::element_type>();
    std::vector<Task<>> running;
    for (const LoadStep& step : steps) {
        running.push_back(RunStep(step, started));
        // A step may require one further down the list, and polls until this line has recorded it.
        // When ids repeat, the later task replaces the earlier in the map, though both run.
        started->insert_or_assign(step.id, running.back());
    }

    while (!running.empty()) {
        const auto ended = running.begin() + static_cast<std::ptrdiff_t>(co_await WhenAny(running));
        // Throws if the step failed, which ends Load.
        ended->Result();
        running.erase(ended);
        // With 4 steps and 3 still running, the ratio is (4 - 3) / 4 = 0.25. An empty list skips
        // the loop, so nothing is divided by zero.
        SetProgressAnim(static_cast<float>(steps.size() - running.size()) / static_cast<float>(steps.size()));
    }
    Log::Info(fmt::format("LoadingScreen.Load is ended: {}", TimeSince(start)));
}

void LoadingScreen::SetProgress(float ratio) {
    ratio = Clamp01(ratio);
    if (progressImage) progressImage->SetFillAmount(ratio);
    // Rounded down, so 0.999 shows 99% and 100% appears only at the full ratio.
    if (progressText) progressText->SetText(fmt::format("{}%", FloorToInt(ratio * 100)));
}

void LoadingScreen::SetProgressAnim(float ratio) {
    if (!progressImage) return;
    // The new tween starts from the fill now shown, and an older one would pull against it.
    Tween::KillAll(*progressImage);
    Tweens::Value(*progressImage, progressImage->FillAmount(), Clamp01(ratio), ProgressAnimDuration,
                  [this](float fill) { SetProgress(fill); });
}

}  // namespace Vellamir::Common
