/*
 * Dims a mode's card and shows its unlock level while the mode is locked. `AddLockLine` creates
 * the objects behind `lock` and `levelText`, so it has to run before `OnStarted` uses them. The
 * lock is checked once, at the start, and an unlocked card keeps its normal look.
 */
#include "WordSearch/UI/Menu/LockedModeLook.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void LockedModeLook::OnStarted() {
    const bool locked = !UserDatas::IsLevelModeUnlocked(levelMode);
    lock->SetActive(locked);
    if (!locked) return;

    Get<Image>()->SetColor(Color::Hex(0xEAE4F8));
    picture->Owner().Add<Greyscale>();
    picture->SetAlpha(0.75F);
    title->SetColor(Common::Style::Muted);
    // The text is composed here with a number, so it must be composed again when the language
    // changes.
    Localization::LanguageChanged().Subscribe(this, &LockedModeLook::ShowUnlockLevel);
    ShowUnlockLevel();
}

void LockedModeLook::ShowUnlockLevel() {
    levelText->SetText(
        Format(Localization::Translate("LevelFormat"), GameSettings::GetLevelModeUnlockLevel(levelMode)));
}

void AddLockLine(LockedModeLook& look, SceneObject& column) {
    using namespace Common;
    look.lock = Kit::Row(column, "Lock", {}, {.spacing = 8});
    Kit::Picture(*look.lock, "Padlock", Kit::Sized(38, 38), "icon:lock", Style::Muted);
    look.levelText = Kit::Text(*look.lock, "Level", {}, {.size = Style::CaptionText, .color = Style::Muted});
}

}  // namespace Vellamir::WordSearch
