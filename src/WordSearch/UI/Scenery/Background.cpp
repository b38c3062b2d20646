/*
 * Shows the picture of the current background and cross-fades to the next one with two images.
 * Changes go through `SetCurrentBackground`, which saves the id, hands the old picture to the
 * foreground, puts the new one in `background` and raises the event. The per-run `State` holds the
 * instance, and another one created while it is there destroys its owner.
 */
#include "WordSearch/UI/Scenery/Background.h"

#include "Common/Services/Log.h"
#include "Common/UI/Kit/Elements.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/UI/Scenery/BackdropTint.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;

struct State {
    Handle<Background> instance;
};

bool GrantsBackground(const LevelConfig& level) {
    // An id without a kind is for whoever grants it to complain about.
    return level.RewardID().find('_') != std::string::npos &&
           RewardBuilder::GetRewardTypeFromID(level.RewardID()) == RewardType::BACKGROUND;
}

Image& AddScenery(SceneObject& root, std::string name) {
    Image& image = Common::Kit::Picture(root, std::move(name), {}, {});
    image.SetCoversWindow(true);
    image.SetEnabled(false);
    return image;
}

/// Without a sprite an image would be a white sheet.
void ShowPicture(Image& image, Sprite sprite) {
    image.SetEnabled(static_cast<bool>(sprite));
    image.SetSprite(std::move(sprite));
}

}  // namespace

Handle<Background> Background::Instance() {
    return PerRun<State>().instance;
}

void Background::OnCreated() {
    if (Instance()) {
        Common::Log::Error("Instance already exists, removing that instance");
        Owner().Destroy();
        return;
    }
    PerRun<State>().instance = this;
}

void Background::OnStarted() {
    // The template sets the images and `defaultBackground` only after it has added the component,
    // so they are first used here and not in `OnCreated`.
    SetDefault();
}

void Background::OnRemoved() {
    CurrentBackgroundUpdated.Clear();
}

void Background::SetCurrentBackground(std::shared_ptr<BackgroundReward> value) {
    if (!value) throw ArgumentNullError("CurrentBackground");
    // Saved before the comparison, so the id is written even when the same object is set again.
    // The comparison is by pointer: another object with an equal id counts as a change.
    UserDatas::SetBackgroundID(value->ID());
    if (value == currentBackground_) return;

    // Has to come before the move below, which drops the old background. On the first call there
    // is none, so the picture appears without a fade.
    if (currentBackground_) FadeOut(currentBackground_->image);
    currentBackground_ = std::move(value);
    SetBackgroundSprite(currentBackground_->image);
    CurrentBackgroundUpdated.Raise(*this);
}

void Background::SetDefault() {
    SetCurrentBackground(defaultBackground);
}

void Background::SetToLastUnlocked() {
    std::shared_ptr<BackgroundReward> unlocked;
    try {
        unlocked = RewardBuilder::TryGetBackgroundReward(GetLastUnlockedBackgroundID());
    } catch (const Error&) {
        unlocked = nullptr;
    }
    SetCurrentBackground(unlocked ? unlocked : defaultBackground);
}

std::string Background::GetLastUnlockedBackgroundID() const {
    // The player's own level is not completed yet, so the search starts one below it. At level 5
    // it tries 4, 3, 2 and 1; at level 1 it tries none and the default is returned.
    for (int number = UserDatas::Level() - 1; number > 0; --number) {
        const auto level = LevelConfigsManager::Instance()->GetLevelConfig(number);
        if (GrantsBackground(*level)) return level->RewardID();
    }
    return defaultBackground->ID();
}

void Background::SetBackgroundSprite(Sprite sprite) {
    ShowPicture(*background, std::move(sprite));
}

void Background::FadeOut(Sprite previous) {
    ShowPicture(*foreground, std::move(previous));
    // The last fade left this image at alpha 0, so its colour is set back to opaque.
    foreground->SetColor(Color::White());
    // The pictures are translucent, so the old one cannot hide the new: that has to fade in.
    background->SetAlpha(0);

    // An earlier fade left running would go on changing both alphas, and at its end hide the
    // picture just put in the foreground.
    fade_.Kill();
    fade_ = Tween::Sequence(*this)
                .Append(Tweens::Fade(*foreground, 0, TRANSITION_DURATION))
                .Join(Tweens::Fade(*background, 1, TRANSITION_DURATION))
                .OnComplete([this] { ShowPicture(*foreground, {}); });
}

void BackgroundTemplate(SceneObject& root) {
    root.Add<Canvas>().OverrideSorting(-90);
    auto& scenery = root.Add<Background>();
    root.Add<BackdropTint>();
    scenery.background = AddScenery(root, "Current");
    scenery.foreground = AddScenery(root, "Previous");
    scenery.defaultBackground =
        RewardBuilder::TryGetBackgroundReward(RewardBuilder::MakeRewardID(RewardType::BACKGROUND, "default"));
}

}  // namespace Vellamir::WordSearch
