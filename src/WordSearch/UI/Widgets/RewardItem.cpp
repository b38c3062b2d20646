/*
 * Shows a reward by putting its amount, as plain digits, and its picture into the label and image,
 * which must be set first.
 */
#include "WordSearch/UI/Widgets/RewardItem.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "WordSearch/Datas/Rewards/Reward.h"

namespace Vellamir::WordSearch {

void RewardItem::Set(const Reward& reward) {
    amount->SetText(std::to_string(reward.amount));
    image->SetSprite(reward.image);
}

}  // namespace Vellamir::WordSearch
