#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/System/Range.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/DailyChallenge/DailyChallengeConfig.h"
#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::WordSearch {

class BoardEvaluatorSO;
class CustomHighlighters;
class CustomInterfaceColors;

/// The game's tuning: the fields of the resource "GameSettings", the record in the configuration key "gameSettings",
/// and the configuration's feature flags.
class GameSettings final : public Engine::Asset {
public:
    static constexpr std::string_view REMOTE_GAME_SETTINGS_KEY = "gameSettings";

    /// The fields are its JSON keys.
    struct RemoteGameSettings {
        int InitialCoinsAmount = 0;
        int InitialStarAmount = 0;
        int InitialFanAmount = 0;
        int InitialHintAmount = 0;
        int HintCost = 0;
        int FanCost = 0;
        int AdRewardMultiplier = 0;
        int CoinPerSecretLetter = 0;
        int StarPerWord = 0;
    };

    std::shared_ptr<BoardEvaluatorSO> boardEvaluator;
    std::shared_ptr<CustomInterfaceColors> customInterfaceColors;
    std::shared_ptr<CustomHighlighters> customHighlightersSO;
    /// Up to `maxCongratsMessageAmount` of a board's longest words earn a congratulation, if they are this long.
    int longWordLength = 5;
    int maxCongratsMessageAmount = 2;
    /// In seconds.
    float timeBeforeShakeHint = 6;
    float fanGridRotationDuration = 0.5F;
    float fanLettersAnimationDuration = 1.5F;
    /// Shown for a board without a combination mode.
    std::string noneGameModifierName = "Classic";
    /// Stands for the hidden letters of a mystery word.
    char32_t mysteryCharacter = U'?';

    // What applies where a level list or a recipe says nothing.
    int modeDailyUnlockLevelId = 20;
    int modeThemesUnlockLevelId = 40;
    int modeGeniusUnlockLevelId = 100;
    Common::Range boardAreaRange{16, 130};
    Common::Range timeLimitedWordRange{20, 60};
    Common::Range nWordRange{4, 10};
    Common::Range timeLimitedGlobalRange{60, 300};
    float blocksFillRatioFallback = 0.3F;
    Engine::Vector2Int boardSizeFallback{10, 11};
    float nWordRatioFallback = 0.5F;
    int basicChallengeCoinAmountFallback = 25;
    int finalChallengeCoinAmountFallback = 100;
    DailyChallengeConfig missingChallengeFallback;

    /// Both throw when the resource is missing.
    static GameSettings& Instance();
    static Engine::Task<> Initialize();

    /// These three throw when their field is not set.
    static BoardEvaluatorSO& BoardEvaluator();
    static CustomInterfaceColors& CustomInterfaceColorsSO();
    static CustomHighlighters& CustomHighlightersSO();

    static int LongWordLength() { return Instance().longWordLength; }
    static int MaxCongratsMessageAmount() { return Instance().maxCongratsMessageAmount; }
    static float TimeBeforeShakeHint() { return Instance().timeBeforeShakeHint; }
    static float FanGridRotationDuration() { return Instance().fanGridRotationDuration; }
    static float FanLettersAnimationDuration() { return Instance().fanLettersAnimationDuration; }
    static const std::string& NoneGameModifierName() { return Instance().noneGameModifierName; }
    static char32_t MysteryCharacter() { return Instance().mysteryCharacter; }
    static float BlocksFillRatioFallback() { return Instance().blocksFillRatioFallback; }
    static Engine::Vector2Int BoardSizeFallback() { return Instance().boardSizeFallback; }
    static int BasicChallengeCoinAmountFallback() { return Instance().basicChallengeCoinAmountFallback; }
    static int FinalChallengeCoinAmountFallback() { return Instance().finalChallengeCoinAmountFallback; }
    static const DailyChallengeConfig& MissingChallengeFallback() { return Instance().missingChallengeFallback; }

    /// Each call parses the configuration anew; an unreadable record is logged and reads as 0.
    static int InitialCoinsAmount() { return Remote().InitialCoinsAmount; }
    static int InitialStarAmount() { return Remote().InitialStarAmount; }
    static int InitialFanAmount() { return Remote().InitialFanAmount; }
    static int InitialHintAmount() { return Remote().InitialHintAmount; }
    static int HintCost() { return Remote().HintCost; }
    static int FanCost() { return Remote().FanCost; }
    static int AdRewardMultiplier() { return Remote().AdRewardMultiplier; }
    static int CoinPerSecretLetter() { return Remote().CoinPerSecretLetter; }
    static int StarPerWord() { return Remote().StarPerWord; }

    static bool CollectionFeatureEnabled();
    static bool UseNewGameFeel();
    static bool DisableAutoNext();

    /// In seconds.
    static float GetTimeLimitedGlobalFallback(int nWord);
    static float GetTimeLimitedWordFallback(Engine::Vector2Int boardSize);
    static int GetNWordFallback(Engine::Vector2 boardSize);

    /// The level that rewards the mode; failing that, with a warning, the fallback. Throws for the adventure.
    static int GetLevelModeUnlockLevel(LevelMode mode);

private:
    static RemoteGameSettings Remote();
};

/// Sets the values that the game ships with.
void ConfigureGameSettings(GameSettings& settings);

}  // namespace Vellamir::WordSearch
