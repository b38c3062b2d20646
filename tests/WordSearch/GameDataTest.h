#pragma once

#include <exception>
#include <string>

#include <gmock/gmock.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Support/EngineTest.h"
#include "WordSearch/Startup/GameResources.h"

namespace Vellamir::Testing {

/// The engine with the game's resources, but no scene and no catalogue loaded.
class GameDataTest : public EngineTest {
protected:
    GameDataTest() { WordSearch::AddGameResources(); }

    static Common::LocalConfigData& Config() { return *Common::LocalConfigManager::Instance()->ConfigData(); }

    /// Matches a callable that throws an error whose message contains `text`.
    static auto FailsWith(const std::string& text) {
        return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
    }
};

}  // namespace Vellamir::Testing
