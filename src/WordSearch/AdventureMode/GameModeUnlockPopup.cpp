/*
 * Builds and runs the popup for a locked game mode. The template creates the objects and fills the
 * popup's handles, `OnStarted` connects the buttons, and opening it with a level and a picture
 * sets the texts before the base class shows it.
 */
#include "WordSearch/AdventureMode/GameModeUnlockPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Localization::Translate;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

bool IsInGame() {
    return static_cast<bool>(Common::UIManager::TryGetScreen<GameScreen>());
}

}  // namespace

// The texts are made at each opening, so they follow the player's level and whether a game is on
// screen. The qualified base call bypasses the override below, which throws.
Task<> GameModeUnlockPopup::OpenAndWaitClose(int unlockLevel, Sprite modeSprite) {
    image->SetSprite(std::move(modeSprite));
    unlockLevelText->SetText(Format(Translate("GameModeUnlockPopupDescription"), unlockLevel));
    playButtonLevelText->SetText(Format(Translate("LevelFormat"), UserDatas::Level()));
    playButtonText->SetTerm(IsInGame() ? "Continue" : "Play");
    return BasePopup::OpenAndWaitClose();
}

// Not a coroutine, so it throws at the call itself rather than through the task.
Task<> GameModeUnlockPopup::OpenAndWaitClose() {
    throw NotImplementedError("Use OpenAndWaitClose(int unlockLevel, Sprite modeSprite) instead");
}

void GameModeUnlockPopup::OnStarted() {
    playButton->Clicked.Subscribe(this, &GameModeUnlockPopup::PlayButton_OnClick);
    closeButton->Clicked.Subscribe(this, [this] { Close(); });
}

// During a game, closing is enough to return to the board; starting the level would begin it
// again.
void GameModeUnlockPopup::PlayButton_OnClick() {
    Close();
    if (!IsInGame()) GameManager::Instance()->StartCurrentLevel();
}

void GameModeUnlockPopupTemplate(SceneObject& root) {
    // The lock picture is only a placeholder, replaced by the mode's sprite on opening.
    const Kit::PopupParts frame =
        Kit::PopupFrame(root, {.titleTerm = "GameModeUnlockPopupTitle", .picture = "icon:lock", .closable = true});
    auto& popup = root.Add<GameModeUnlockPopup>();
    popup.closeButton = frame.closeButton;
    popup.image = frame.picture;
    const Kit::Box corner = Kit::At(Anchor::BottomRight, {30, -10}, {92, 92});
    // The badge hangs on the picture's object, so it stays at its corner.
    SceneObject& lock = Kit::Shape(frame.picture->Owner(), "Lock", corner, Style::Ink).Owner();
    Kit::Picture(lock, "Icon", Kit::Sized(54, 54), "icon:lock");
    popup.unlockLevelText = Kit::Paragraph(frame.card, "UnlockLevel");

    const Kit::ButtonParts play = Kit::PrimaryButton(frame.card, "PlayOn");
    popup.playButton = play.button;
    popup.playButtonText = play.label;
    SceneObject& tag = Kit::Shape(play.face.Owner(), "Level", Kit::Sized(240, 72), Style::Go.Shaded(0.76F)).Owner();
    popup.playButtonLevelText = Kit::Text(tag, "Text", Kit::Filling(Margins::Sides(16, 0)),
                                          {.size = Style::CaptionText, .color = Style::White});
}

}  // namespace Vellamir::WordSearch
