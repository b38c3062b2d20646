#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Configs/ConfigWithDownloadableContentLoader.h"
#include "WordSearch/Collections/CollectionItemData.h"

namespace Vellamir::WordSearch {

/// The cosmetic items that stars unlock. Initialise it once the consumables are: the items that the player has already
/// reached are then marked as unlocked, and never announced.
class CollectionsConfig final : public Common::ConfigWithDownloadableContentLoader<CollectionsConfig> {
public:
    static constexpr std::string_view HIGHLIGHTER_TYPE_ID = "highlighter";
    static constexpr std::string_view COLOR_TYPE_ID = "color";

    /// The saved flag that keeps an item from being announced twice.
    static bool IsMarkedUnlocked(const CollectionItemData& item);
    static void MarkUnlocked(const CollectionItemData& item);

    std::string RemoteConfigKey() const override { return "collectionsConfig"; }
    void ParseConfig(const Common::ConfigWithDownloadableContent& config) override;

    /// Reads the list anew from the configuration key, and keeps the last one when the key holds no descriptor. Throws
    /// when the descriptor's content is not a list of items.
    std::vector<CollectionItemData> GetCollectionItemDatas();
    /// Sets `item` to the cheapest one that the player's stars do not reach. When they reach all, it gives false and
    /// the last item, if there is any.
    bool TryGetNextUnlockedItemDatas(CollectionItemData& item);

    // These answer from the list last read, in its order.
    const std::vector<std::string>& CollectionsTypes() const { return collectionsTypes_; }
    std::vector<CollectionItemData> GetItemsFromCollectionType(std::string_view type) const;
    bool ItemIsHighlighter(const CollectionItemData& item) const { return IsListedAs(item, HIGHLIGHTER_TYPE_ID); }
    bool ItemIsColor(const CollectionItemData& item) const { return IsListedAs(item, COLOR_TYPE_ID); }

private:
    /// False when the descriptor has no content.
    bool ReadItems(const Common::ConfigWithDownloadableContent& config);
    bool IsListedAs(const CollectionItemData& item, std::string_view type) const;

    std::vector<CollectionItemData> collectionItemsDatas_;
    std::vector<std::string> collectionsTypes_;
};

}  // namespace Vellamir::WordSearch
