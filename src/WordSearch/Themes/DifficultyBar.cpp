/*
 * Shows one segment per difficulty and turns the index of a selected segment back into its
 * setting.
 */
#include "WordSearch/Themes/DifficultyBar.h"

namespace Vellamir::WordSearch {

void DifficultyBar::SetDifficulties(std::span<const DifficultySetting> difficulties, const DifficultySetting& current) {
    difficulties_.assign(difficulties.begin(), difficulties.end());
    std::vector<std::string> terms;
    for (const DifficultySetting& setting : difficulties) terms.emplace_back(setting.title);
    // The terms are in the order of `difficulties_`, which is what lets a segment index serve as
    // an index there.
    ShowSegments(terms, std::string(current.title));
}

void DifficultyBar::OnSegmentSelected(int segment) {
    NavigationBar::OnSegmentSelected(segment);
    if (segment < std::ssize(difficulties_)) OnDifficultySelected.Raise(difficulties_[segment]);
}

}  // namespace Vellamir::WordSearch
