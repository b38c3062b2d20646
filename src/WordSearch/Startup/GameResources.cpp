/*
 * Registers by name what the game can create later: templates first, then assets, then scenes. A
 * template is a function that fills a given root object, and it is the function that is handed
 * over here, not a built object. Names are plain strings, so code that asks for one, as Starter
 * does for "TopBar", has to spell it exactly as it stands here.
 */
#include "WordSearch/Startup/GameResources.h"

#include "Common/Ads/ConsentPopup.h"
#include "Common/Colors/ColorPalette.h"
#include "Common/Configs/LocalConfigData.h"
#include "Common/LifeCycle/UserLifeCyclePopup.h"
#include "Common/Missions/MissionNotificationView.h"
#include "Common/Missions/MissionView.h"
#include "Common/Missions/MissionsLocalNotificationsHandler.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/NotificationTools/AndroidNotificationSystem.h"
#include "Common/UI/Screens/MessagePopup.h"
#include "Common/UI/Screens/OfferMessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Scene/Resources.h"
#include "WordSearch/AdventureMode/GameModeUnlockPopup.h"
#include "WordSearch/Audio/SoundResources.h"
#include "WordSearch/Cheat/LevelCheatPopup.h"
#include "WordSearch/Collections/CollectionUnlockPopup.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Collections/CollectionsPopup.h"
#include "WordSearch/Collections/CollectionsPreviewPopup.h"
#include "WordSearch/Collections/CollectionsTutoPopup.h"
#include "WordSearch/DailyChallenge/DailyChallengeNotificationsHandler.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/DailyChallenge/DailyFTUEPopup.h"
#include "WordSearch/DailyChallenge/DailyTimedMessagePopup.h"
#include "WordSearch/DailyGift/DailyGiftPopup.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/Datas/Rewards/RewardAssets.h"
#include "WordSearch/Game/Boosters/BoosterFtuePopup.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/WordScore.h"
#include "WordSearch/GameOver/GameOverBannerAnim.h"
#include "WordSearch/GameOver/GameOverPopup.h"
#include "WordSearch/Genius/GeniusScreen.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"
#include "WordSearch/Publisher/AdvertBreak.h"
#include "WordSearch/Publisher/LegalPage.h"
#include "WordSearch/Reward/RewardPopup.h"
#include "WordSearch/Reward/WordSearchRewardsManagerHandler.h"
#include "WordSearch/SettingsPopup/SettingsPopup.h"
#include "WordSearch/Startup/GameScenes.h"
#include "WordSearch/Startup/LoadingScreenTemplate.h"
#include "WordSearch/Startup/LocalizationConfigLoader.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/Themes/ThemesScreen.h"
#include "WordSearch/Tutorial/FTUEPopup.h"
#include "WordSearch/Tutorial/TutorialMessagePopup.h"
#include "WordSearch/Tutorial/TutorialPopUp.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/Board/PausePopup.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/Scenery/Backdrop.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

// A key here is typed by hand. Those of "LoadingScreen", "SettingsPopup" and "RewardPopup" equal
// the class of the component that their template adds to the root, so a rename of such a class
// should be carried over to its key.
void AddTemplates() {
    using Engine::Resources::AddTemplate;
    AddTemplate("UIManager", Common::UIManagerTemplate);
    AddTemplate("SoundsManager", SoundsManagerTemplate);
    // Starter opens this screen before it runs any load step, so its template must not need
    // anything that those steps load, the texts included.
    AddTemplate("LoadingScreen", LoadingScreenTemplate);
    AddTemplate("ThemesScreen", ThemesScreenTemplate);
    AddTemplate("GeniusScreen", GeniusScreenTemplate);
    AddTemplate("DailyGiftPopup", DailyGiftPopupTemplate);
    AddTemplate("GameScreen", GameScreenTemplate);
    // The pause popup shares its frame and card with the settings popup, so a change to
    // BuildSettingsCard shows in both.
    AddTemplate("PausePopup", PausePopupTemplate);
    AddTemplate("GameOverBannerAnim", GameOverBannerAnimTemplate);
    AddTemplate("GameOverPopup", GameOverPopupTemplate);
    // Starter instantiates this one by its name, under the UI root, after loading has ended. Under
    // another key, GetTemplateOrThrow would fail there.
    AddTemplate("TopBar", TopBarTemplate);
    AddTemplate("MenuScreen", MenuScreenTemplate);
    AddTemplate("SettingsPopup", SettingsPopupTemplate);
    AddTemplate("TutorialMessagePopup", TutorialMessagePopupTemplate);
    AddTemplate("TutorialPopUp", TutorialPopUpTemplate);
    AddTemplate("BoosterFtuePopup", BoosterFtuePopupTemplate);
    AddTemplate("FTUEPopup", FTUEPopupTemplate);
    AddTemplate("LevelCheatPopup", LevelCheatPopupTemplate);
    AddTemplate("AdvertBreak", AdvertBreakTemplate);
    AddTemplate("DailyChallengeScreen", DailyChallengeScreenTemplate);
    AddTemplate("DailyFTUEPopup", DailyFTUEPopupTemplate);
    AddTemplate("DailyTimedMessagePopup", DailyTimedMessagePopupTemplate);
    AddTemplate("DailyChallengeNotificationsHandler", DailyChallengeNotificationsHandlerTemplate);
    AddTemplate("WordScore", WordScoreTemplate);
    AddTemplate("LegalPage", LegalPageTemplate);
    // The shared mission view needs a second argument, the map from sprite name to picture, so a
    // lambda adapts it to the one-argument form of the others. The atlas is made anew each time
    // the template runs, not at registration.
    AddTemplate("MissionView", [](Engine::SceneObject& root) {
        Common::MissionViewTemplate(root, WordSearchRewardsManagerHandler::Atlas());
    });
    AddTemplate("MissionNotificationView", Common::MissionNotificationViewTemplate);
    AddTemplate("MissionsUnlockPopup", Common::MissionsUnlockPopupTemplate);
    AddTemplate("MissionsLocalNotificationsHandler", Common::MissionsLocalNotificationsHandlerTemplate);
    AddTemplate("RewardPopup", RewardPopupTemplate);
    AddTemplate("UserLifeCyclePopup", Common::UserLifeCyclePopupTemplate);
    AddTemplate("ConsentPopup", Common::ConsentPopupTemplate);
    AddTemplate("MessagePopup", Common::MessagePopupTemplate);
    AddTemplate("OfferMessagePopup", Common::OfferMessagePopupTemplate);
    AddTemplate("GameModeUnlockPopup", GameModeUnlockPopupTemplate);
    AddTemplate("ProgressionToRewardsPopup", ProgressionToRewardsPopupTemplate);
    // A key and a template of its own, so this variant is chosen by name and the plain popup above
    // stays as it is.
    AddTemplate("ProgressionToRewardsPopupWithMissions", ProgressionToRewardsPopupWithMissionsTemplate);
    AddTemplate("CollectionsPopup", CollectionsPopupTemplate);
    AddTemplate("CollectionsPreviewPopup", CollectionsPreviewPopupTemplate);
    AddTemplate("CollectionsTutoPopup", CollectionsTutoPopupTemplate);
    AddTemplate("CollectionUnlockPopup", CollectionUnlockPopupTemplate);
}

// Registering an asset is not the same as loading it. The gift system, the themes, collections,
// levels, missions, texts and game settings each have a step in LoadSteps that initialises them
// later. What must come before what is stated there, by the ids each step waits for, and not by
// the order of this list. An entry with a second argument passes a function along with its name;
// the others are known by class and name alone.
void AddAssets() {
    using Engine::Resources::AddAsset;
    using namespace Common::Notifications::Android;
    AddSoundAssets();
    AddRewardAssets();
    // The starting amounts of the consumables are read from GameSettings, in a load step that
    // waits for the one of GameSettings.
    AddAsset<GameSettings>("GameSettings", ConfigureGameSettings);
    AddAsset<DailyGiftSystem>("DailyGiftSystem");
    // The key is not the class name here, unlike that of the entries around it: ColorPalette is a
    // general type, and the key says which palette this is.
    AddAsset<Common::ColorPalette>("BackdropPalette", ConfigureBackdropPalette);
    AddAsset<BoosterTutorialConfig>("BoosterTutorialConfig", ConfigureBoosterTutorial);
    AddAsset<ThemesConfig>("ThemesConfig");
    AddAsset<CollectionsConfig>("CollectionsConfig");
    AddAsset<LevelConfigsManager>("LevelConfigsManager");
    AddAsset<Common::MissionsManager>("MissionsManager");
    // The key comes from the class's own constant, so the two cannot drift apart. The
    // NotificationsManager load step later asks this class for its instance.
    AddAsset<AndroidNotificationSystem>(AndroidNotificationSystem::INSTANCE_PATH, ConfigureAndroidNotificationSystem);
    AddAsset<LocalizationConfigLoader>("LocalizationConfigLoader");
    AddAsset<Common::LocalConfigData>("LocalConfigData", Common::LocalConfigData::LoadShipped);
}

}  // namespace

void AddGameResources() {
    AddTemplates();
    AddAssets();
    // Scenes get their index from the order in which they are added, and the constants in
    // GameScenes.h count on the boot scene being 0. No other scene may be added before this call.
    AddGameScenes();
}

}  // namespace Vellamir::WordSearch
