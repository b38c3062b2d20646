/*
 * Resolves highlighter ids to skins and hands out the current skin's looks in a cycle. The chosen
 * id lives in UserDatas and is read afresh for each query about the current skin, while this
 * object keeps only the place in the cycle and the last look. The results point into
 * highlighterTexturesGroup, so they must not be used after that vector is changed.
 */
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"

#include <algorithm>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

const HighlighterDatas& CustomHighlighters::GetHighlighterDatasFromHighlighterId(const std::string& id) const {
    if (const HighlighterDatas* skin = Find(id)) return *skin;
    Common::Log::Warning("No textures group found for ID " + id + ". Fallback on _initialHighlighterId texture group.");
    return Initial();
}

const HighlighterDatas& CustomHighlighters::GetHighlighterDatasFromCurrentHighlighter() const {
    return GetHighlighterDatasFromHighlighterId(UserDatas::CustomizationHighlighterId());
}

const HighlighterTextureDatas* CustomHighlighters::GetFirstTextureDataFromCurrentHighlighter() const {
    const auto& looks = CurrentLooks();
    return looks.empty() ? nullptr : &looks.front();
}

const HighlighterTextureDatas* CustomHighlighters::GetNextTextureDatasFromCurrentHighlighter() {
    const auto& looks = CurrentLooks();
    if (looks.empty()) return lastTextureDatasUsed_ = nullptr;
    // The index rises before it is used: from 0, a skin with five looks gives 1, 2, 3, 4 and then
    // 0. The wrap also catches a place left by a skin with more looks.
    if (++currentTextureIndex_ >= looks.size()) currentTextureIndex_ = 0;
    return lastTextureDatasUsed_ = &looks[currentTextureIndex_];
}

void CustomHighlighters::SetCurrentHighlighter(const std::string& id) {
    // The id has to be saved first, since the next line reads it back, and listeners may do so
    // too.
    UserDatas::SetCustomizationHighlighterId(id);
    lastTextureDatasUsed_ = GetFirstTextureDataFromCurrentHighlighter();
    NewHighlighterSelected.Raise();
}

const HighlighterDatas* CustomHighlighters::Find(const std::string& id) const {
    const auto skin = std::ranges::find(highlighterTexturesGroup, id, &HighlighterDatas::id);
    return skin == highlighterTexturesGroup.end() ? nullptr : &*skin;
}

const HighlighterDatas& CustomHighlighters::Initial() const {
    if (const HighlighterDatas* skin = Find(initialHighlighterId)) return *skin;
    throw Engine::InvalidOperationError("No highlighter skin has the initial id " + initialHighlighterId);
}

const std::vector<HighlighterTextureDatas>& CustomHighlighters::CurrentLooks() const {
    const std::string id = UserDatas::CustomizationHighlighterId();
    const HighlighterDatas* skin = Find(id);
    if (skin && !skin->texturesDatas.empty()) return skin->texturesDatas;
    Common::Log::Warning("No textures found for ID " + id + ". Fallback on _initialHighlighterId.");
    return Initial().texturesDatas;
}

}  // namespace Vellamir::WordSearch
