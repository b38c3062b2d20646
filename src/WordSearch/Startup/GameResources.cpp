#include "WordSearch/Startup/GameResources.h"

#include "Common/Configs/LocalConfigData.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Scenes.h"

namespace Vellamir::WordSearch {
namespace {

void AddTemplates() {
    using Engine::Resources::AddTemplate;
}

void AddAssets() {
    using Engine::Resources::AddAsset;
    AddAsset<Common::LocalConfigData>("LocalConfigData", Common::LocalConfigData::LoadShipped);
}

}  // namespace

void AddGameResources() {
    AddTemplates();
    AddAssets();
}

}  // namespace Vellamir::WordSearch
