/*
 * Checks which collection items a player's stars have reached and which comes next. The fixture
 * starts with 20 stars and four items, written as JSON text into the shared configuration. Tests
 * then add stars or replace that text and question the single CollectionsConfig instance, which
 * has to notice the change.
 */
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch {
namespace {

using testing::ElementsAre;

class CollectionsConfigTest : public Testing::GameDataTest {
protected:
    CollectionsConfigTest() {
        Consumables::Initialize(GetConsumableType, Consumables::Amounts{{Consumable::Star, 20}});
        // The 20 stars given above exactly reach highlighter_a. One threshold is written as text,
        // "90", and has to be read as a number all the same.
        List(R"([{"id":"color_b","nStarToUnlock":"90"},{"id":"highlighter_a","nStarToUnlock":20},
                 {"id":"color_c","nStarToUnlock":50},{"id":"highlighter_d","nStarToUnlock":50}])");
    }

    static void List(const std::string& items) {
        Config().collectionsConfig = Engine::ToJson(Common::ConfigWithDownloadableContent{"name", "url", items});
    }
    static void AddStars(int stars) { Consumables::Add(Consumable::Star, stars, SourceType::Reward, "test"); }

    CollectionsConfig& collections = *CollectionsConfig::Instance();
};

TEST_F(CollectionsConfigTest, TheNextItemIsTheFirstOfTheCheapestOutOfReach) {
    struct Case {
        int moreStars;
        bool hasNext;
        std::string id;
    };
    // The stars add up from step to step: 20, 50, then 90. At 20 two items cost 50 and the first
    // listed wins. At 90 nothing is out of reach, so the call returns false but still fills in the
    // last listed item.
    for (const Case& step : {Case{0, true, "color_c"}, {30, true, "color_b"}, {40, false, "highlighter_d"}}) {
        AddStars(step.moreStars);
        CollectionItemData item;
        EXPECT_EQ(collections.TryGetNextUnlockedItemDatas(item), step.hasNext);
        EXPECT_EQ(item.id, step.id);
    }
    EXPECT_THAT(collections.CollectionsTypes(), ElementsAre("color", "highlighter"));
    EXPECT_TRUE(collections.ItemIsColor({"color_b", 90}));
    // A matching prefix is not enough; the item has to be in the list.
    EXPECT_FALSE(collections.ItemIsColor({"color_unlisted", 90}));
}

TEST_F(CollectionsConfigTest, OnlyTheStartUpMarksReachedItems) {
    // Parsing happens at 20 stars and marks only highlighter_a. The 100 added afterwards reach
    // every item without marking any.
    collections.ParseConfig(Common::LocalConfigManager::Instance()->ParsedCollectionItemsData().value());
    AddStars(100);
    for (const CollectionItemData& item : collections.GetCollectionItemDatas()) {
        EXPECT_EQ(CollectionsConfig::IsMarkedUnlocked(item), item.id == "highlighter_a") << item.id;
    }
}

TEST_F(CollectionsConfigTest, ABadKeyLeavesTheLastList) {
    const auto items = collections.GetCollectionItemDatas();
    for (const char* content : {R"({"id":"color_a"})", R"([{"id":"untyped"}])"}) {
        List(content);
        EXPECT_THROW(collections.GetCollectionItemDatas(), Engine::Error) << content;
    }
    // Valid JSON of the wrong shape throws above, but text that is not JSON at all brings back the
    // last good list.
    Config().collectionsConfig = "not json";
    EXPECT_EQ(collections.GetCollectionItemDatas(), items);
    log.Take(Engine::LogLevel::Error, "");
}

}  // namespace
}  // namespace Vellamir::WordSearch
