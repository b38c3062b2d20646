/*
 * A navigation bar whose listeners receive the chosen `DifficultySetting` instead of a segment
 * index.
 */
#pragma once

#include <span>
#include <vector>

#include "WordSearch/Themes/DifficultySetting.h"
#include "WordSearch/UI/Widgets/NavigationBar.h"

namespace Vellamir::WordSearch {

/// The tabs of the themes mode.
class DifficultyBar final : public NavigationBar {
public:
    Engine::Event<const DifficultySetting&> OnDifficultySelected;

    void SetDifficulties(std::span<const DifficultySetting> difficulties, const DifficultySetting& current);

private:
    void OnSegmentSelected(int segment) override;

    // Copies, since a span owns nothing. Their titles are still views, so the text behind them
    // must outlive the bar.
    std::vector<DifficultySetting> difficulties_;
};

}  // namespace Vellamir::WordSearch
