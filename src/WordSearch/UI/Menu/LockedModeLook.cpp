#include "WordSearch/UI/Menu/LockedModeLook.h"

#include "Common/UI/Kit/Style.h"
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
    Localization::LanguageChanged().Subscribe(this, &LockedModeLook::ShowUnlockLevel);
    ShowUnlockLevel();
}

void LockedModeLook::ShowUnlockLevel() {
    levelText->SetText(
        Format(Localization::Translate("LevelFormat"), GameSettings::GetLevelModeUnlockLevel(levelMode)));
}

}  // namespace Vellamir::WordSearch
