/*
 * Converts one challenge to and from JSON; the chain's configuration is read through it, and its
 * log messages are written with it.
 */
#include "WordSearch/DailyChallenge/DailyChallengeConfig.h"

#include "WordSearch/Datas/JsonConverters.h"

namespace Vellamir::WordSearch {

// The keys must match those of from_json, or a logged challenge could not be put back into the
// config.
void to_json(Engine::Json& json, const DailyChallengeConfig& config) {
    json = {{"themeID", config.themeID}, {"nWord", config.nWord},
            {"width", config.width},     {"height", config.height},
            {"mode", config.mode},       {"combinaisonMode", config.combinaisonMode},
            {"time", config.time},       {"blocksFillRatio", config.blocksFillRatio}};
}

void from_json(const Engine::Json& json, DailyChallengeConfig& config) {
    Engine::ReadField(json, "themeID", config.themeID);
    Engine::ReadField(json, "nWord", config.nWord);
    Engine::ReadField(json, "width", config.width);
    Engine::ReadField(json, "height", config.height);
    // The two enums go through a reader of their own, unlike the plain values.
    ReadEnumField(json, "mode", config.mode);
    ReadEnumField(json, "combinaisonMode", config.combinaisonMode);
    Engine::ReadField(json, "time", config.time);
    Engine::ReadField(json, "blocksFillRatio", config.blocksFillRatio);
}

}  // namespace Vellamir::WordSearch
