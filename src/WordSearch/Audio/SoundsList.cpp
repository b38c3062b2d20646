/*
 * Ties each sound's name to the field that holds it, in one static table, and maps a selection's
 * length to a note. The registration code reads the table to build the assets and to fill the
 * list, so a field without a row stays unfilled. `Instance` fetches the filled list, which needs
 * the asset to have been registered first.
 */
#include "WordSearch/Audio/SoundsList.h"

#include <algorithm>
#include <array>

#include "Common/Services/ResourcesTools.h"

namespace Vellamir::WordSearch {

// The pointer is dereferenced without a check because the lookup reports a missing asset by
// throwing.
SoundsList& SoundsList::Instance() {
    return *Common::ResourcesTools::GetSOInstanceOrThrow<SoundsList>("SoundsList");
}

// Hands out a reference to one of the list's own fields, so it holds no longer than the list does.
const Common::SoundRef& SoundsList::SelectionNote(int letterCount) const {
    // Pointers, so that building the scale copies no `SoundRef` and the returned reference does
    // not point into this local array.
    const std::array scale{&Hightlights0, &Hightlights1, &Hightlights2, &Hightlights3,
                           &Hightlights4, &Hightlights5, &Hightlights6, &Hightlights7};
    // The count is clamped to 1 to 8, then lowered by 1 for the index: 0 or 1 letter gives
    // `Hightlights0`, 3 give `Hightlights2`, and 8 or 12 give `Hightlights7`. `clamp<int>` is
    // spelled out because the count is an `int` and the size is unsigned.
    return *scale[std::clamp<int>(letterCount, 1, scale.size()) - 1];
}

std::span<const SoundsList::Entry> SoundsList::Entries() {
    // Static, because the returned span points at the table and must outlive the call. A name has
    // to match its wav file exactly, since the file path is built from it.
    static constexpr Entry entries[] = {
        {"Wrong", &SoundsList::Wrong},
        {"WordFound", &SoundsList::WordFound},
        {"Validate", &SoundsList::Validate},
        {"ToggleSwitch", &SoundsList::ToggleSwitch},
        {"Success6", &SoundsList::Success6},
        {"StoreOpening", &SoundsList::StoreOpening},
        {"StartTimerDing", &SoundsList::StartTimerDing},
        {"StartTimerClick", &SoundsList::StartTimerClick},
        {"StarCollect", &SoundsList::StarCollect},
        {"Star", &SoundsList::Star},
        {"SFXUIFillupBrightStar2", &SoundsList::SFXUIFillupBrightStar2},
        {"RewardOpening", &SoundsList::RewardOpening},
        {"PowerupUpgrade19", &SoundsList::PowerupUpgrade19},
        {"PowerupUpgrade8", &SoundsList::PowerupUpgrade8},
        {"Pop02", &SoundsList::Pop02},
        {"Pop01", &SoundsList::Pop01},
        {"ObjectiveRewardEarned", &SoundsList::ObjectiveRewardEarned},
        {"InstantWin2021", &SoundsList::InstantWin2021},
        {"MainMusic", &SoundsList::MainMusic},
        {"LevelUnlocked", &SoundsList::LevelUnlocked},
        {"LevelComplete", &SoundsList::LevelComplete},
        {"LetterPress8", &SoundsList::LetterPress8},
        {"LetterPress7", &SoundsList::LetterPress7},
        {"LetterPress6", &SoundsList::LetterPress6},
        {"LetterPress5", &SoundsList::LetterPress5},
        {"LetterPress4", &SoundsList::LetterPress4},
        {"LetterPress3", &SoundsList::LetterPress3},
        {"LetterPress2", &SoundsList::LetterPress2},
        {"LetterPress1", &SoundsList::LetterPress1},
        {"IncreaseObjectiveBar", &SoundsList::IncreaseObjectiveBar},
        {"HintUsed", &SoundsList::HintUsed},
        {"Hightlights7", &SoundsList::Hightlights7},
        {"Hightlights6", &SoundsList::Hightlights6},
        {"Hightlights5", &SoundsList::Hightlights5},
        {"Hightlights4", &SoundsList::Hightlights4},
        {"Hightlights3", &SoundsList::Hightlights3},
        {"Hightlights2", &SoundsList::Hightlights2},
        {"Hightlights1", &SoundsList::Hightlights1},
        {"Hightlights0", &SoundsList::Hightlights0},
        {"Highlight15", &SoundsList::Highlight15},
        {"Highlight14", &SoundsList::Highlight14},
        {"Highlight13", &SoundsList::Highlight13},
        {"Highlight12", &SoundsList::Highlight12},
        {"Highlight11", &SoundsList::Highlight11},
        {"Highlight10", &SoundsList::Highlight10},
        {"Highlight09", &SoundsList::Highlight09},
        {"Highlight08", &SoundsList::Highlight08},
        {"Highlight07", &SoundsList::Highlight07},
        {"Highlight06", &SoundsList::Highlight06},
        {"Highlight05", &SoundsList::Highlight05},
        {"Highlight04", &SoundsList::Highlight04},
        {"Highlight03", &SoundsList::Highlight03},
        {"Highlight02", &SoundsList::Highlight02},
        {"Highlight01", &SoundsList::Highlight01},
        {"Highlight00", &SoundsList::Highlight00},
        {"GameOver", &SoundsList::GameOver},
        {"ErrorSound23", &SoundsList::ErrorSound23},
        {"EndTimer", &SoundsList::EndTimer},
        {"DailyGiftRewardOpen", &SoundsList::DailyGiftRewardOpen},
        {"CollectStar3", &SoundsList::CollectStar3},
        {"CollectionItemUnlock", &SoundsList::CollectionItemUnlock},
        {"CoinsNew", &SoundsList::CoinsNew},
        {"Coin", &SoundsList::Coin},
        {"ChestOpening", &SoundsList::ChestOpening},
        {"ButtonClick", &SoundsList::ButtonClick},
        {"BtnClick", &SoundsList::BtnClick},
        {"ExtraTrack", &SoundsList::ExtraTrack},
    };
    return entries;
}

}  // namespace Vellamir::WordSearch
