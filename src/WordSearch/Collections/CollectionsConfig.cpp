/*
 * Reads the list of items that stars unlock, and answers which types there are, which items belong
 * to a type and which one the player reaches next. `ReadItems` is the one place that replaces the
 * list and its types, and the lookups by type rely on the checks it makes. Whether an item was
 * unlocked is kept apart from the list, as a saved flag under the item's id.
 */
#include "WordSearch/Collections/CollectionsConfig.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {
namespace {

using Common::SaveManager;

// The type ends at the first underscore: "color_green" gives "color", and a name with further
// underscores stays whole.
std::string TypeOf(const CollectionItemData& item) {
    const std::size_t separator = item.id.find('_');
    if (separator == std::string::npos) {
        throw Engine::ArgumentError("The collection item \"" + item.id + "\" has no type. Action: name it type_name");
    }
    return item.id.substr(0, separator);
}

}  // namespace

// Kept out of the unnamed namespace, because argument-dependent lookup for `CollectionItemData`
// does not look in there.
static void from_json(const Engine::Json& json, CollectionItemData& item) {
    Engine::ReadField(json, "id", item.id);
    Engine::ReadField(json, "nStarToUnlock", item.nStarToUnlock);
}

bool CollectionsConfig::IsMarkedUnlocked(const CollectionItemData& item) {
    return SaveManager::GetBool(item.id);
}

void CollectionsConfig::MarkUnlocked(const CollectionItemData& item) {
    SaveManager::SetBool(item.id, true);
}

void CollectionsConfig::ParseConfig(const Common::ConfigWithDownloadableContent& config) {
    if (!ReadItems(config)) return;
    for (const CollectionItemData& item : std::views::reverse(collectionItemsDatas_)) {
        // A flag that is already set stays set, even if the threshold has since risen. With 20
        // stars, unmarked items at 10 and 20 are marked, and one at 30 is saved as false.
        if (!IsMarkedUnlocked(item)) SaveManager::SetBool(item.id, UserDatas::Star() >= item.nStarToUnlock);
    }
}

bool CollectionsConfig::ReadItems(const Common::ConfigWithDownloadableContent& config) {
    Common::Log::Info("Parsing config file with collectionsConfig.name = " + config.name + "...");
    if (!config.content) return false;

    auto items = Engine::FromJson<std::vector<CollectionItemData>>(*config.content);
    // Both lists are built locally first, so an id without a type throws before the members
    // change, and the previous list stays intact.
    std::vector<std::string> types;
    for (const CollectionItemData& item : items) {
        std::string type = TypeOf(item);
        // Each type is kept once, in the order of first appearance, which is also the order of the
        // tabs in the collections popup.
        if (std::ranges::find(types, type) == types.end()) types.push_back(std::move(type));
    }
    collectionItemsDatas_ = std::move(items);
    collectionsTypes_ = std::move(types);
    Common::Log::Info("Successfully parsed config file.");
    return true;
}

std::vector<CollectionItemData> CollectionsConfig::GetCollectionItemDatas() {
    if (const auto config = Common::LocalConfigManager::Instance()->ParsedCollectionItemsData()) ReadItems(*config);
    return collectionItemsDatas_;
}

bool CollectionsConfig::TryGetNextUnlockedItemDatas(CollectionItemData& item) {
    std::vector<CollectionItemData> items = GetCollectionItemDatas();
    item = items.empty() ? CollectionItemData() : items.back();

    // An item whose threshold equals the star count is reached and drops out. With 25 stars and
    // thresholds of 10, 40 and 30, the items at 40 and 30 remain, and the one at 30 is chosen.
    std::erase_if(items, [stars = UserDatas::Star()](const auto& listed) { return listed.nStarToUnlock <= stars; });
    if (items.empty()) return false;
    // The list need not be sorted; among equal thresholds the first listed wins.
    item = std::ranges::min(items, {}, &CollectionItemData::nStarToUnlock);
    return true;
}

std::vector<CollectionItemData> CollectionsConfig::GetItemsFromCollectionType(std::string_view type) const {
    std::vector<CollectionItemData> items;
    std::ranges::copy_if(collectionItemsDatas_, std::back_inserter(items),
                         [type](const CollectionItemData& item) { return TypeOf(item) == type; });
    return items;
}

bool CollectionsConfig::IsListedAs(const CollectionItemData& item, std::string_view type) const {
    const std::vector<CollectionItemData> items = GetItemsFromCollectionType(type);
    return std::ranges::find(items, item) != items.end();
}

}  // namespace Vellamir::WordSearch
