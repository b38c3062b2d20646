/*
 * Carries the pages of a tutorial pop-up as one asset, so that a function can fill it and a pop-up
 * can read the pages in list order.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::WordSearch {

struct TutorialPopUpPageConfig {
    /// Not shown.
    std::string title;
    Engine::Sprite sprite;
    /// Shown as it is.
    std::string description;
};

class TutorialPopUpConfig final : public Engine::Asset {
public:
    std::vector<TutorialPopUpPageConfig> pages;

    const std::vector<TutorialPopUpPageConfig>& Pages() const { return pages; }
};

}  // namespace Vellamir::WordSearch
