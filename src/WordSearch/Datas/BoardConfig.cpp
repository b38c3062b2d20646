/*
 * Converts word directions to grid steps and back, gives access to the letters of a board, and
 * turns a board into JSON and back. The letters lie in one string, and `IndexOf` maps a cell to
 * its offset there for reading, writing and saving alike. The size is not saved as a field:
 * `from_json` derives it from the rows, then checks the rows and words against it before handing
 * the board over.
 */
#include "WordSearch/Datas/BoardConfig.h"

#include <array>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/JsonConverters.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"

namespace Vellamir::WordSearch {
namespace {

/// By the number of the direction.
constexpr std::array<Vector2Short, 8> Increments{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

}  // namespace

Engine::Vector2Int BoardConfig::WordDirectionToIncrement(WordDirection direction) {
    // `Random` is numbered 8, one past the last entry of the table, so this turns it away before
    // the lookup. `DownRight`, numbered 3, gives (1, 1).
    if (direction >= WordDirection::Random) {
        throw Engine::ArgumentError("Unhandled direction " + Engine::EnumName(direction));
    }
    return Increments[static_cast<std::size_t>(direction)];
}

// Searches the table for an exact match, so the increment must be a single step: (-1, 0) gives
// `Left`, while (0, 0) and (2, 0) match nothing and throw.
WordDirection BoardConfig::IncrementToWordDirection(Engine::Vector2Int increment) {
    for (std::size_t direction = 0; direction < Increments.size(); ++direction) {
        const Engine::Vector2Int step = Increments[direction];
        if (step == increment) return static_cast<WordDirection>(direction);
    }
    throw Engine::ArgumentError(fmt::format(R"(Unhandled increment {{"x":{},"y":{}}})", increment.x, increment.y));
}

std::shared_ptr<Reward> BoardConfig::GetReward() const {
    if (rewardID_.empty()) return nullptr;
    // A reward that fails with an `Engine::Error` is logged and gives the same null as a board
    // without a reward ID, so callers have to check for null in both cases.
    try {
        return RewardBuilder::Instance().CreateRewardFromID(rewardID_, rewardProgressionType_);
    } catch (const Engine::Error& error) {
        Common::Log::Exception(error);
        return nullptr;
    }
}

void BoardConfig::SetCharAt(Engine::Vector2Int position, char32_t value) {
    charGrid_[IndexOf(position.x, position.y)] = value;
}

std::size_t BoardConfig::IndexOf(int x, int y) const {
    // Both axes need the check, since a column past the edge can still give an offset inside the
    // string: in a grid 5 wide, x = 5 on row 0 would reach the first letter of row 1.
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) {
        throw Engine::OutOfRangeError(fmt::format("({}, {}) is outside a grid of {} by {}", x, y, size_.x, size_.y));
    }
    // In a grid 5 wide, the cell (2, 3) is at 3 * 5 + 2 = 17.
    return static_cast<std::size_t>(y) * size_.x + x;
}

void to_json(Engine::Json& json, const BoardConfig& board) {
    std::vector<std::string> rows;
    rows.reserve(board.size_.y);
    for (int y = 0; y < board.size_.y; ++y) {
        rows.push_back(Engine::Unicode::Encode(board.charGrid_.substr(board.IndexOf(0, y), board.size_.x)));
    }
    json = {{"id", board.id_},
            {"configurationName", board.configurationName_},
            {"title", board.title_},
            {"subtitle", board.subtitle_},
            {"difficulty", board.difficulty_},
            {"rewardID", board.rewardID_},
            {"rewardProgressionType", board.rewardProgressionType_},
            {"mode", board.mode_},
            {"combinaisonMode", board.combinaisonMode_},
            {"time", board.time_},
            {"blocksFillRatio", board.blocksFillRatio_},
            {"charGrid", rows},
            {"wordPositions", board.wordPositions_}};
}

void from_json(const Engine::Json& json, BoardConfig& board) {
    // Filled in place of `board` and moved into it as the last step, so that a throw on the way
    // changes nothing for the caller.
    BoardConfig read;
    std::vector<std::string> rows;
    Engine::ReadField(json, "id", read.id_);
    Engine::ReadField(json, "configurationName", read.configurationName_);
    Engine::ReadField(json, "title", read.title_);
    Engine::ReadField(json, "subtitle", read.subtitle_);
    ReadEnumField(json, "difficulty", read.difficulty_);
    Engine::ReadField(json, "rewardID", read.rewardID_);
    ReadEnumField(json, "rewardProgressionType", read.rewardProgressionType_);
    ReadEnumField(json, "mode", read.mode_);
    ReadEnumField(json, "combinaisonMode", read.combinaisonMode_);
    Engine::ReadField(json, "time", read.time_);
    Engine::ReadField(json, "blocksFillRatio", read.blocksFillRatio_);
    Engine::ReadField(json, "charGrid", rows);
    Engine::ReadField(json, "wordPositions", read.wordPositions_);

    if (rows.empty() || read.wordPositions_.empty()) throw Engine::JsonError("The board has no grid or no words");
    // The check above makes `front()` valid. The width counts characters and not bytes, and both
    // loops below depend on it.
    read.size_ = Engine::Vector2Int(Engine::Unicode::Length(rows.front()), rows.size());
    for (const std::string& row : rows) {
        const std::u32string letters = Engine::Unicode::Decode(row);
        if (std::ssize(letters) != read.size_.x) throw Engine::JsonError("The board's rows differ in length");
        read.charGrid_ += letters;
    }
    for (const WordPosition& position : read.wordPositions_) {
        if (!position.FitsIn(read.size_)) {
            throw Engine::JsonError(fmt::format("The word \"{}\" does not lie inside the board", position.word));
        }
    }
    board = std::move(read);
}

}  // namespace Vellamir::WordSearch
