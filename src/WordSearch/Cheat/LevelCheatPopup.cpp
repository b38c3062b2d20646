/*
 * Lists every level as a button that closes the popup and starts that level. The template function
 * builds the frame and fills in the handles, which `OnCreated` needs in order to make the buttons.
 */
#include "WordSearch/Cheat/LevelCheatPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Text/TextView.h"
#include "Engine/Layout/GridLayout.h"
#include "Engine/Widgets/Toggle.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Levels/LevelConfigsManager.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// The text view is what `OnCreated` looks up to write the level's number.
void LevelButton(SceneObject& root) {
    Kit::Text(Kit::Shape(root, "Face", {}, Style::Track, 28).Owner(), "Text", {}).Owner().Add<Common::TextView>();
    Kit::MakeButton(root);
}

}  // namespace

void LevelCheatPopup::OnCreated() {
    PopUp::OnCreated();
    for (const auto& level : LevelConfigsManager::Instance()->AllLevelConfigs()) {
        SceneObject& button = levelButtonTemplate.Instantiate(levelContainer);
        button.GetInChildren<Common::ITextView>()->SetText(std::to_string(level->ID()));
        // The number is captured by value, so the click does not depend on the loop's variable.
        button.Get<Button>()->Clicked.Subscribe(this, [this, id = level->ID()] { LevelButton_OnClick(id); });
    }
}

void LevelCheatPopup::LevelButton_OnClick(int levelId) {
    Close();
    // With the switch off, the level is only played and the saved progress stays where it was.
    if (setAsCurrentLevelToggle->IsOn()) UserDatas::SetLevel(levelId);
    GameManager::Instance()->StartRoadLevel(LevelConfigsManager::Instance()->GetLevelConfig(levelId));
}

void LevelCheatPopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.closable = true});
    frame.title.SetText("Go to level");
    auto& popup = root.Add<LevelCheatPopup>();
    popup.closeButton = frame.closeButton;

    SceneObject& row = Kit::Row(frame.card, "Option", {}, {});
    Kit::Text(row, "Text", Kit::Sized(600, Style::TouchSize),
              {.text = "Set as current level", .alignment = Anchor::Left});
    popup.setAsCurrentLevelToggle = Kit::Switch(row, "SetAsCurrent");

    SceneObject& levels = Kit::ScrollArea(frame.card, "Levels", Kit::Sized(Style::PopupInnerWidth, 1010)).content;
    // Five columns take 5 * 140 + 4 * 16 = 764 in width, which must fit the popup's inner width.
    levels.Add<GridLayout>(GridLayout::Settings{.cellSize = {140, 120}, .spacing = {16, 16}, .columns = 5});
    popup.levelContainer = levels;
    popup.levelButtonTemplate = Template("Level", LevelButton);
}

}  // namespace Vellamir::WordSearch
