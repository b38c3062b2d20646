#include "WordSearch/Startup/GameResources.h"

#include "Common/Configs/LocalConfigData.h"
#include "Common/UI/Screens/MessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Scenes.h"
#include "WordSearch/Audio/SoundResources.h"
#include "WordSearch/Startup/LoadingScreenTemplate.h"

namespace Vellamir::WordSearch {
namespace {

void AddTemplates() {
    using Engine::Resources::AddTemplate;
    AddTemplate("UIManager", Common::UIManagerTemplate);
    AddTemplate("SoundsManager", SoundsManagerTemplate);
    AddTemplate("LoadingScreen", LoadingScreenTemplate);
    AddTemplate("MessagePopup", Common::MessagePopupTemplate);
}

void AddAssets() {
    using Engine::Resources::AddAsset;
    AddSoundAssets();
    AddAsset<Common::LocalConfigData>("LocalConfigData", Common::LocalConfigData::LoadShipped);
}

}  // namespace

void AddGameResources() {
    AddTemplates();
    AddAssets();
}

}  // namespace Vellamir::WordSearch
