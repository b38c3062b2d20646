/*
 * Fills a board step by step: the constructor fixes the size and blanks the grid, the setters
 * change one part each and return the builder so that calls can be chained. All of them write
 * straight into the one board the builder holds, so a builder can go on being used after `Build`
 * has copied it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "WordSearch/Datas/BoardConfig.h"

namespace Vellamir::WordSearch {
namespace {

// Names the axis at fault in the message: for x in a grid 8 wide, it gives 7 as the highest index.
void RequireIndex(char axis, int index, int size) {
    if (index >= 0 && index < size) return;
    throw Engine::OutOfRangeError(fmt::format(
        "{0}: Must be between min index (0) inclusive and max index (charGridSize.{0} - 1 = {1})", axis, size - 1));
}

}  // namespace

BoardConfig::Builder::Builder(Engine::Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) throw Engine::OutOfRangeError("size: must be positive");
    board_.size_ = size;
    // `IndexOf` checks cells against the size alone, so the string must hold exactly width times
    // height letters from the start.
    board_.charGrid_.assign(static_cast<std::size_t>(size.x) * size.y, BLANK_CHAR);
}

BoardConfig::Builder& BoardConfig::Builder::SetCharAt(int x, int y, char32_t character) {
    RequireIndex('x', x, board_.size_.x);
    RequireIndex('y', y, board_.size_.y);
    board_.SetCharAt({x, y}, character);
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetID(std::string id) {
    board_.id_ = std::move(id);
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetConfigurationName(std::string name) {
    board_.configurationName_ = std::move(name);
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetTitle(std::string title) {
    board_.title_ = std::move(title);
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetSubtitle(std::string subtitle) {
    board_.subtitle_ = std::move(subtitle);
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetDifficulty(WordSearch::Difficulty difficulty) {
    board_.difficulty_ = difficulty;
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetReward(std::string rewardID) {
    board_.rewardID_ = std::move(rewardID);
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::SetRewardProgressionType(WordSearch::RewardProgressionType type) {
    board_.rewardProgressionType_ = type;
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::AddWordPositions(std::span<const WordPosition> positions) {
    // Appends to the words already there, without checking that they fit the grid. The span must
    // not point into this builder's own list, which may move as it grows.
    board_.wordPositions_.insert(board_.wordPositions_.end(), positions.begin(), positions.end());
    return *this;
}

BoardConfig::Builder& BoardConfig::Builder::Clear() {
    board_.wordPositions_.clear();
    // Overwrites the letters instead of emptying the string, whose length has to go on matching
    // the size. The ID, titles and other settings stay.
    std::ranges::fill(board_.charGrid_, BLANK_CHAR);
    return *this;
}

}  // namespace Vellamir::WordSearch
