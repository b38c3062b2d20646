/*
 * Keeps the clock function in per-run state: GetNow calls what SetGetNow stored last, or the
 * default.
 */
#include "Common/Timing/DateTimeNowProvider.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common::DateTimeNowProvider {
namespace {

struct State {
    std::function<Engine::DateTime()> getNow = &Engine::DateTime::Now;
};

}  // namespace

Engine::DateTime GetNow() {
    return Engine::PerRun<State>().getNow();
}

void SetGetNow(std::function<Engine::DateTime()> getNow) {
    // An empty function would otherwise only throw later, when GetNow calls it.
    if (!getNow) throw Engine::ArgumentNullError("GetNow");
    Engine::PerRun<State>().getNow = std::move(getNow);
}

}  // namespace Vellamir::Common::DateTimeNowProvider
