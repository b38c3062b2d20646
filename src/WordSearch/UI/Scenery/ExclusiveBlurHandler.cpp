/*
 * Lets one exclusive image show at a time: each exclusive start overwrites a per-run handle, which
 * the handlers compare with themselves every frame. While it is empty, their images all show.
 */
#include "WordSearch/UI/Scenery/ExclusiveBlurHandler.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::WordSearch {
namespace {

struct State {
    Engine::Handle<ExclusiveBlurHandler> exclusive;
};

}  // namespace

void ExclusiveBlurHandler::OnStarted() {
    image_ = Get<Engine::Image>();
    if (!nonExclusive) Engine::PerRun<State>().exclusive = this;
}

void ExclusiveBlurHandler::OnFrame() {
    const auto& exclusive = Engine::PerRun<State>().exclusive;
    image_->SetEnabled(!exclusive || exclusive.Get() == this);
}

}  // namespace Vellamir::WordSearch
