/*
 * Holds one reference per named sound, together with the type that pairs a name with its field.
 * Callers take the shared instance and play a field directly, or ask for the note that suits a
 * selection's length. The fields are filled from `Entries()` when the asset is created, so adding
 * a sound takes a field here, a row in that table and a wav file of the same name.
 */
#pragma once

#include <span>
#include <string_view>

#include "Common/Sounds/Sound.h"

namespace Vellamir::WordSearch {

/// The game's named sounds: `SoundsList::Instance().WordFound->Play()`.
class SoundsList final : public Engine::Asset {
public:
    struct Entry {
        // Also decides the settings: names such as `MainMusic` or `Coin`, and the prefix
        // `Hightlights`, are singled out when the sound is built.
        std::string_view name;
        // Says which field, not which sound; it needs a list to apply it to, as in
        // `list.*entry.sound`.
        Common::SoundRef SoundsList::* sound;
    };

    /// The asset "SoundsList"; throws when it is missing.
    static SoundsList& Instance();
    /// Every field below with its name, which is also that of its asset and of its file.
    static std::span<const Entry> Entries();

    /// The note of a selection of that many letters: it rises through the eight `Hightlights`, then stays.
    const Common::SoundRef& SelectionNote(int letterCount) const;

    Common::SoundRef Wrong;
    Common::SoundRef WordFound;
    Common::SoundRef Validate;
    Common::SoundRef ToggleSwitch;
    Common::SoundRef Success6;
    Common::SoundRef StoreOpening;
    Common::SoundRef StartTimerDing;
    Common::SoundRef StartTimerClick;
    Common::SoundRef StarCollect;
    Common::SoundRef Star;
    Common::SoundRef SFXUIFillupBrightStar2;
    Common::SoundRef RewardOpening;
    Common::SoundRef PowerupUpgrade19;
    Common::SoundRef PowerupUpgrade8;
    Common::SoundRef Pop02;
    Common::SoundRef Pop01;
    Common::SoundRef ObjectiveRewardEarned;
    Common::SoundRef InstantWin2021;
    // Streamed and looped on the music output, and set as the manager's first main music.
    Common::SoundRef MainMusic;
    Common::SoundRef LevelUnlocked;
    Common::SoundRef LevelComplete;
    Common::SoundRef LetterPress8;
    Common::SoundRef LetterPress7;
    Common::SoundRef LetterPress6;
    Common::SoundRef LetterPress5;
    Common::SoundRef LetterPress4;
    Common::SoundRef LetterPress3;
    Common::SoundRef LetterPress2;
    Common::SoundRef LetterPress1;
    Common::SoundRef IncreaseObjectiveBar;
    Common::SoundRef HintUsed;
    // From here to `Hightlights0` lies the scale of `SelectionNote`; the spelling is part of the
    // asset and file names.
    Common::SoundRef Hightlights7;
    Common::SoundRef Hightlights6;
    Common::SoundRef Hightlights5;
    Common::SoundRef Hightlights4;
    Common::SoundRef Hightlights3;
    Common::SoundRef Hightlights2;
    Common::SoundRef Hightlights1;
    Common::SoundRef Hightlights0;
    // A separate series: its names do not match the prefix `Hightlights`, so it gets no low
    // latency setting.
    Common::SoundRef Highlight15;
    Common::SoundRef Highlight14;
    Common::SoundRef Highlight13;
    Common::SoundRef Highlight12;
    Common::SoundRef Highlight11;
    Common::SoundRef Highlight10;
    Common::SoundRef Highlight09;
    Common::SoundRef Highlight08;
    Common::SoundRef Highlight07;
    Common::SoundRef Highlight06;
    Common::SoundRef Highlight05;
    Common::SoundRef Highlight04;
    Common::SoundRef Highlight03;
    Common::SoundRef Highlight02;
    Common::SoundRef Highlight01;
    Common::SoundRef Highlight00;
    Common::SoundRef GameOver;
    Common::SoundRef ErrorSound23;
    Common::SoundRef EndTimer;
    Common::SoundRef DailyGiftRewardOpen;
    Common::SoundRef CollectStar3;
    Common::SoundRef CollectionItemUnlock;
    Common::SoundRef CoinsNew;
    Common::SoundRef Coin;
    Common::SoundRef ChestOpening;
    Common::SoundRef ButtonClick;
    Common::SoundRef BtnClick;
    Common::SoundRef ExtraTrack;
};

}  // namespace Vellamir::WordSearch
