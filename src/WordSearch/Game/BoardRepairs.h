#pragma once

namespace Vellamir::WordSearch {

class IBoardConfig;

/// What a board gets at its start, when its recipe left something out. Each repair is logged.
namespace BoardRepairs {

/// Gives a timed board without a time limit the fallback for its words or its size.
void EnsureTimeLimit(IBoardConfig& board);
/// On a board with blocks, turns cells outside every word into blocks until they make up its ratio of those cells. The
/// board's id seeds the draw.
void TopUpBlocks(IBoardConfig& board);

}  // namespace BoardRepairs
}  // namespace Vellamir::WordSearch
