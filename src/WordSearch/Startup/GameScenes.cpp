/*
 * Builds the content of the two scenes and registers them. The boot scene exists to run Starter,
 * which survives it and brings in the game scene. One scene replaces the other, so each makes its
 * own backdrop and event system.
 */
#include "WordSearch/Startup/GameScenes.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Scenes.h"
#include "WordSearch/CurrencyWallet/CurrencyRewardAnim.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Startup/Starter.h"
#include "WordSearch/Tutorial/TutorialManager.h"
#include "WordSearch/UI/Scenery/Backdrop.h"
#include "WordSearch/UI/Scenery/Background.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::SceneObject;

void BootScene(SceneObject& scene) {
    AddBackdrop(scene);
    scene.AddChild("EventSystem").Add<Engine::EventSystem>();

    SceneObject& managers = scene.AddChild("Managers");
    // Kept inactive until Starter's first delay is over; Starter reaches the object through
    // managersHolder and switches it on.
    managers.SetActive(false);
    scene.AddChild("Starter").Add<Starter>().managersHolder = managers;
}

/// What lasts for the rest of the run, whichever screen is up. Every load step has ended when it is built.
void GameScene(SceneObject& scene) {
    AddBackdrop(scene);
    scene.AddChild("EventSystem").Add<Engine::EventSystem>();
    scene.AddChild("GameManager").Add<GameManager>();
    BackgroundTemplate(scene.AddChild("Background"));
    CurrencyRewardAnimTemplate(scene.AddChild("CurrencyRewardAnim"));
    AddTutorialManager(scene);
}

}  // namespace

void AddGameScenes() {
    // No index is passed, so the order of these two calls is what makes Boot 0 and Game 1.
    Engine::Scenes::Add({"Boot", BootScene});
    Engine::Scenes::Add({"Game", GameScene});
}

}  // namespace Vellamir::WordSearch
