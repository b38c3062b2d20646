#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Asset.h"
#include "WordSearch/CustomizationHighlighters/HighlighterDatas.h"

namespace Vellamir::WordSearch {

/// The highlighter skins, and the place reached in the chosen skin's cycle of looks. Reach it through
/// `GameSettings::CustomHighlightersSO`.
///
/// An unknown id is logged and stands for the initial skin, which also lends its looks to a skin that has none.
class CustomHighlighters final : public Engine::Asset {
public:
    std::string initialHighlighterId = "highlighter_winter";
    /// Given after the collections tutorial.
    std::string giftHighlighterId = "highlighter_glitter";
    std::vector<HighlighterDatas> highlighterTexturesGroup = std::vector<HighlighterDatas>(5);
    std::string debugHighlighterId = "highlighter_fall";

    Engine::Event<> NewHighlighterSelected;

    const std::string& InitialHighlighterId() const { return initialHighlighterId; }
    const std::string& GiftHighlighterId() const { return giftHighlighterId; }

    const HighlighterDatas& GetHighlighterDatasFromHighlighterId(const std::string& id) const;
    const HighlighterDatas& GetHighlighterDatasFromCurrentHighlighter() const;

    /// The looks are null only when even the initial skin has none.
    const HighlighterTextureDatas* GetFirstTextureDataFromCurrentHighlighter() const;
    /// Advances the cycle, whose place is shared by all skins.
    const HighlighterTextureDatas* GetNextTextureDatasFromCurrentHighlighter();
    /// Also null before the first look is taken.
    const HighlighterTextureDatas* LastTextureDatasUsed() const { return lastTextureDatasUsed_; }

    /// Saves the choice and raises `NewHighlighterSelected`.
    void SetCurrentHighlighter(const std::string& id);
    void DebugChangeHighlighter() { SetCurrentHighlighter(debugHighlighterId); }

private:
    const HighlighterDatas* Find(const std::string& id) const;
    const HighlighterDatas& Initial() const;
    const std::vector<HighlighterTextureDatas>& CurrentLooks() const;

    const HighlighterTextureDatas* lastTextureDatasUsed_ = nullptr;
    std::size_t currentTextureIndex_ = 0;
};

/// Sets the skins that the game ships with.
void ConfigureCustomHighlighters(CustomHighlighters& highlighters);

}  // namespace Vellamir::WordSearch
