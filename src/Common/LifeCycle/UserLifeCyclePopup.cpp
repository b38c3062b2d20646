/*
 * Lets a developer edit a copy of a life-cycle record in a popup and then makes the result the
 * current one. Refresh writes the working copy to the widgets and Extract reads them back; the end
 * of an edit runs both, so text that does not parse is replaced by the value still held. Edit
 * opens the popup and awaits the task that Validate completes.
 */
#include "Common/LifeCycle/UserLifeCyclePopup.h"

#include "Common/LifeCycle/CurrentUserLifeCycleManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Text/Strings.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

// Absent counts leave the drop-down without options, which SelectedCount then reports as null.
void ListGameTypes(Dropdown& types, const std::optional<GameCounts>& counts) {
    std::vector<std::string> names;
    for (const auto& entry : counts.value_or(GameCounts())) names.push_back(entry.first);
    types.ClearOptions();
    types.AddOptions(names);
}

/// Null when there is nothing to select.
int* SelectedCount(const Dropdown& types, std::optional<GameCounts>& counts) {
    if (types.Options().empty()) return nullptr;
    // The options are the keys of these same counts, so value() is present and the lookup finds an
    // entry instead of adding one.
    return &counts.value()[types.Options().at(static_cast<std::size_t>(types.Value()))];
}

// Null shows as 0, as when the record has no game types.
void Show(InputField& field, const int* number) {
    field.SetText(std::to_string(number ? *number : 0));
}

// With null there is nowhere to store the number, so the text is ignored.
void Read(const InputField& field, int* number) {
    if (number) *number = Strings::ParseInt(field.Text()).value_or(*number);
}

// Text that still equals the date's own is not parsed, so applying the form without touching the
// field keeps the full value.
void Read(const InputField& field, DateTime& date) {
    // The text holds neither the zone nor the fraction of a second.
    if (field.Text() != date.ToString()) date = DateTime::TryParse(field.Text()).value_or(date);
}

}  // namespace

Task<UserLifeCycle> UserLifeCyclePopup::OpenAndWaitClose(UserLifeCycle life) {
    life_ = std::move(life);
    ListGameTypes(*gameTypesDropBoxForEndedGameCounts, life_.gameTypesToEndedGameCounts);
    ListGameTypes(*gameTypesDropBoxForEndedGameInSessionCounts, life_.gameTypesToEndedGameInSessionCounts);
    // Comes after both lists are filled, because the counts on show depend on the selected
    // options.
    Refresh();
    Open();
    return edited_.GetTask();
}

Task<> UserLifeCyclePopup::OpenAndWaitClose() {
    throw NotImplementedError("Action: use OpenAndWaitClose(UserLifeCycle)");
}

void UserLifeCyclePopup::OnStarted() {
    validateButton->Clicked.Subscribe(this, &UserLifeCyclePopup::Validate);
    for (const auto& field : {appLaunchCountText, playedDayCountText, firstPlayedDateTimeText, lastPlayedDateTimeText,
                              endedGameCountsText, endedGameInSessionCountsText}) {
        // Extract has to run first: Refresh would overwrite the new text with the old value.
        field->EditEnded.Subscribe(this, [this] {
            Extract();
            Refresh();
        });
    }
    // Otherwise the count on show would be stored under the newly selected type.
    for (const auto& types : {gameTypesDropBoxForEndedGameCounts, gameTypesDropBoxForEndedGameInSessionCounts}) {
        types->ValueChanged.Subscribe(this, &UserLifeCyclePopup::Refresh);
    }
}

void UserLifeCyclePopup::Refresh() {
    Show(*appLaunchCountText, &life_.appLaunchCount);
    Show(*playedDayCountText, &life_.playedDayCount);
    firstPlayedDateTimeText->SetText(life_.firstPlayedDateTime.ToString());
    lastPlayedDateTimeText->SetText(life_.lastPlayedDateTime.ToString());
    Show(*endedGameCountsText, SelectedCount(*gameTypesDropBoxForEndedGameCounts, life_.gameTypesToEndedGameCounts));
    Show(*endedGameInSessionCountsText,
         SelectedCount(*gameTypesDropBoxForEndedGameInSessionCounts, life_.gameTypesToEndedGameInSessionCounts));
}

void UserLifeCyclePopup::Extract() {
    Read(*appLaunchCountText, &life_.appLaunchCount);
    Read(*playedDayCountText, &life_.playedDayCount);
    Read(*firstPlayedDateTimeText, life_.firstPlayedDateTime);
    Read(*lastPlayedDateTimeText, life_.lastPlayedDateTime);
    Read(*endedGameCountsText, SelectedCount(*gameTypesDropBoxForEndedGameCounts, life_.gameTypesToEndedGameCounts));
    Read(*endedGameInSessionCountsText,
         SelectedCount(*gameTypesDropBoxForEndedGameInSessionCounts, life_.gameTypesToEndedGameInSessionCounts));
}

void UserLifeCyclePopup::Validate() {
    // A second click must not submit the record again.
    validateButton->Clicked.Unsubscribe(this);
    // Picks up text whose edit has not ended yet.
    Extract();
    edited_.TrySetResult(life_);
    Close();
}

void UserLifeCycleCheatButtonHandler::OnStarted() {
    Get<Button>()->Clicked.Subscribe(this, &Edit);
}

Task<> UserLifeCycleCheatButtonHandler::Edit() {
    // The popup works on its own copy, so the current life cycle stays as it is until the awaited
    // record reaches ForceState.
    const UserLifeCycle current = CurrentUserLifeCycleManager::GetCurrent();
    CurrentUserLifeCycleManager::ForceState(
        co_await UIManager::AddPopup<UserLifeCyclePopup>().OpenAndWaitClose(current));
}

}  // namespace Vellamir::Common
