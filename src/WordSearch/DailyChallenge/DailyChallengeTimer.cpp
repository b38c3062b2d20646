/*
 * Builds a clock-and-time row and ties it to the wait for the next daily challenge. The builder
 * puts the view on the row before the timer component, because Init looks the view up on its own
 * object. Nothing counts down until a caller runs Init, which joins the view to an adapter fed by
 * the challenge chain's availability provider.
 */
#include "WordSearch/DailyChallenge/DailyChallengeTimer.h"

#include "Common/ChallengesChain/TimeSpanFromAvailableDateTimeAdapter.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Text/TextView.h"
#include "Common/UI/Text/TimeSpanView.h"
#include "Common/UI/Text/TimeSpanViewUpdater.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

void DailyChallengeTimer::Init() {
    auto& adapter = Owner().Add<Common::TimeSpanFromAvailableDateTimeAdapter>();
    adapter.SetAvailabilityFromDateTimeProvider(
        DailyChallengeScreen::ChainStateManager().NewChallengeAvailabilityProvider());
    Common::TimeSpanViewUpdater::AddInstanceTo(*Get<Common::TimeSpanView>(),
                                               Handle<Common::ITimeSpanProvider>(adapter));
}

DailyChallengeTimer& AddDailyChallengeTimer(SceneObject& parent, float textSize, Color color) {
    // The measures follow the text size: at 84 the gap is 16.8 and the clock picture 100.8 square.
    SceneObject& row = Kit::Row(parent, "Timer", {}, {.spacing = textSize / 5});
    Kit::Picture(row, "Clock", Kit::Sized(textSize * 1.2F, textSize * 1.2F), "clock");
    // A fixed width, or the line would shift with every digit.
    Label& time = Kit::Text(row, "Time", Kit::Sized(textSize * 4.2F, textSize * 1.4F),
                            {.size = textSize, .color = color, .alignment = Anchor::Left});

    auto& view = row.Add<Common::TimeSpanView>();
    view.SetUseNiceFormat(true);
    view.textViewObj = time.Owner().Add<Common::TextView>();
    return row.Add<DailyChallengeTimer>();
}

}  // namespace Vellamir::WordSearch
