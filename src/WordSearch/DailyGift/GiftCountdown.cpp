/*
 * Adds a time view and a text view to the label's own object and feeds them the gift system's
 * remaining time, written like 05:03:09.
 */
#include "WordSearch/DailyGift/GiftCountdown.h"

#include "Common/UI/Text/TextView.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"

namespace Vellamir::WordSearch {

using namespace Common;

TimeSpanViewUpdater& AddGiftCountdown(Engine::Label& label) {
    auto& view = label.Owner().Add<TimeSpanView>();
    view.SetTimeSpanFormat(R"({0:hh\:mm\:ss})");
    view.SetTextView(label.Owner().Add<TextView>());
    return TimeSpanViewUpdater::AddInstanceTo(view, Engine::Handle<ITimeSpanProvider>(DailyGiftSystem::Instance()));
}

}  // namespace Vellamir::WordSearch
