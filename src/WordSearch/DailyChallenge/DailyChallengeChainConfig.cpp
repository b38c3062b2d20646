/*
 * Loads the chain's configuration and makes it fit for use. Load parses it, refuses one without
 * challenges, then has FitChallenges bring the list to the wanted length and EnsureCoins replace
 * missing amounts. Each repair is logged with the action that would make it needless.
 */
#include "WordSearch/DailyChallenge/DailyChallengeChainConfig.h"

#include <string>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"
#include "Engine/Text/Format.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Log = Common::Log;

std::string Listed(const std::vector<DailyChallengeConfig>& challenges) {
    std::string text;
    for (const DailyChallengeConfig& challenge : challenges) text += (text.empty() ? "" : ",\n") + ToJson(challenge);
    return text;
}

// With 5 wanted, a list of 3 gets two copies of the fallback at its end, and a list of 7 loses its
// last two.
void FitChallenges(std::vector<DailyChallengeConfig>& challenges, std::size_t wanted) {
    if (challenges.size() == wanted) return;
    Log::Exception(
        Error(Format("{0} does not have the right amount of challenge ({1} instead of {2}). Action: update config to "
                     "ensure you have {3} challenges",
                     "dailyChallenges", challenges.size(), wanted, wanted)));

    const DailyChallengeConfig& fallback = GameSettings::MissingChallengeFallback();
    if (challenges.size() < wanted && fallback.themeID.empty()) {
        Log::Error("There is no fallback challenge. Action: set missingChallengeFallback in GameSettings");
    }
    // Taken before the resize, which would otherwise lose what the log is to compare.
    const std::string previous = Listed(challenges);
    challenges.resize(wanted, fallback);
    Log::Info("Challenge amount has been compensated, previous:\n " + previous + "\n\n new:\n" + Listed(challenges));
}

void EnsureCoins(int& amount, std::string_view key, int fallback) {
    // Zero is what an amount starts as in the struct, so unset, zero and negative amounts are
    // treated alike.
    if (amount > 0) return;
    amount = fallback;
    Log::Exception(Error(
        Format("{0} is not defined on config, fallback to default value ({1}). Action: set {2} value to the config",
               key, fallback, key)));
}

}  // namespace

DailyChallengeChainConfig DailyChallengeChainConfig::Load(int nChallenge) {
    auto config = Common::LocalConfigManager::Instance()->ParseDailyChallengeChain<DailyChallengeChainConfig>();
    // An empty list has to be caught here, since FitChallenges would fill the whole chain with
    // fallbacks.
    if (!config || config->dailyChallenges.empty())
        throw Error("Invalid configuration, dailyChallenges has not been set");

    FitChallenges(config->dailyChallenges, nChallenge);
    EnsureCoins(config->basicCoinAmount, "basicCoinAmount", GameSettings::BasicChallengeCoinAmountFallback());
    EnsureCoins(config->finalCoinAmount, "finalCoinAmount", GameSettings::FinalChallengeCoinAmountFallback());
    return *config;
}

void from_json(const Json& json, DailyChallengeChainConfig& config) {
    ReadField(json, "basicCoinAmount", config.basicCoinAmount);
    ReadField(json, "finalCoinAmount", config.finalCoinAmount);
    ReadField(json, "timeSpotAvailability", config.timeSpotAvailability);
    // Each entry of the list is read by the from_json of DailyChallengeConfig.
    ReadField(json, "dailyChallenges", config.dailyChallenges);
}

}  // namespace Vellamir::WordSearch
