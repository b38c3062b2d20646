#pragma once

#include <optional>
#include <string>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Asset.h"
#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::WordSearch {

/// What a completed board grants. `RewardBuilder` makes one from a reward id.
class Reward : public Engine::Asset {
public:
    int amount = 1;
    Engine::Sprite image;
    /// Optional; views fall back to `image`.
    Engine::Sprite imagePreview;

    virtual RewardType Type() const = 0;
    /// In the current language.
    virtual std::optional<std::string> Description() const = 0;
    /// Grants it, multiplied for a watched advert when `isRewardDoubled`. `rewardSource` names the granter.
    virtual void Claim(const std::string& rewardSource, bool isRewardDoubled) const = 0;

    /// Nothing when it is absent or empty.
    std::optional<std::string> TryGetDescription() const;
    /// The translated name of its kind, in the plural where the amount asks for it.
    std::string AsLocalizedString() const { return AsLocalizedString(amount); }
    std::string AsLocalizedString(int shownAmount) const;
    const Engine::Sprite& PreviewOrImage() const { return imagePreview ? imagePreview : image; }
};

}  // namespace Vellamir::WordSearch
