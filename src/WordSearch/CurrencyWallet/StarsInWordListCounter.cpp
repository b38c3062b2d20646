/*
 * Paints a row of star slots from two counts and picks the slot for the next star. UpdateStars
 * leaves a found flag in each slot and GetNextStarFound reads those flags, so its answer is as
 * fresh as the last UpdateStars.
 */
#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::WordSearch {

void StarsInWordListCounter::UpdateStars(int nStarWord, int nStarFoundWord, bool firstUpdate) {
    if (std::ssize(stars) < nStarWord) {
        Common::Log::Warning(
            fmt::format("You try to display more than {} in the word list stars counter. Check the "
                        "level config or ask an update of this component.",
                        stars.size()));
    }
    for (int index = 0; StarInWordList & star : stars) {
        if (firstUpdate) star.image->Owner().SetActive(index < nStarWord);
        // The increment belongs here, after the line above has used the same index. With
        // nStarFoundWord at 2, slots 0 and 1 count as found.
        star.found = index++ < nStarFoundWord;
        star.image->SetSprite(star.found ? starEnabledSprite : starDisabledSprite);
    }
}

void StarsInWordListCounter::DisableAllStars() {
    for (const StarInWordList& star : stars) star.image->SetSprite(starDisabledSprite);
}

Engine::Handle<Engine::SceneObject> StarsInWordListCounter::GetNextStarFound() const {
    if (stars.empty()) return {};
    const auto next = std::ranges::find(stars, false, &StarInWordList::found);
    return (next == stars.end() ? stars.back() : *next).image->Owner();
}

}  // namespace Vellamir::WordSearch
