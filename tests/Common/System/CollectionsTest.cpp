/*
 * Pins down how the list helpers and small containers treat duplicates, bad indexes, failed casts
 * and empty input. Each test builds its own container, and the order of results is part of what is
 * checked. The shuffle bag is the one with a lasting state: it hands out a set of indexes and
 * refills it from the amounts once it is used up.
 */
#include <climits>
#include <list>

#include "Common/System/CircularList.h"
#include "Common/System/CollectionTools.h"
#include "Common/System/IterTools.h"
#include "Common/System/ListSet.h"
#include "Common/System/ListValueRandomizer.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using testing::ElementsAre;
using Testing::ThrowsWith;
using Lists = std::vector<std::vector<int>>;
using CollectionsTest = Testing::EngineTest;

TEST_F(CollectionsTest, CastsAndWalksLists) {
    const std::vector<std::any> mixed{1, "text", 2};
    // A failed cast leaves 0 here and null for the pointers below, so positions are kept, while
    // ConvertList throws.
    EXPECT_THAT(CollectionTools::ListAs<int>(mixed), ElementsAre(1, 0, 2));
    EXPECT_THROW(CollectionTools::ConvertList<int>(mixed), Engine::CastError);
    const std::vector<std::shared_ptr<std::exception>> errors{std::make_shared<Engine::IoError>("full"),
                                                              std::make_shared<std::exception>()};
    EXPECT_THAT(CollectionTools::ListAs<std::shared_ptr<Engine::Error>>(errors), ElementsAre(errors[0], nullptr));

    std::string seen;
    std::vector letters{'a', 'b', 'c'};
    CollectionTools::ForEach(std::list{'a', 'b'}, [&](char letter) { seen += letter; });
    // This walk goes from the back, so erasing the current letter does not shift those still to
    // come: "ab" from the list is followed by "cba".
    CollectionTools::ForEach(letters, [&](const char& letter) {
        std::erase(letters, letter);
        seen += letter;
    });
    EXPECT_EQ(seen, "abcba");
}

TEST_F(CollectionsTest, AListSetRefusesWhatItHoldsAndIsStoredInOrder) {
    ListSet<int> set;
    set.Add(7);
    set.Add(7);
    // The 7 is skipped because the set held it before the call, but the two 2s are not compared
    // with each other and both go in.
    set.AddRange({7, 2, 2});
    EXPECT_THAT([&] { set.Set(0, 7); }, ThrowsWith("ListSet has already the value 7"));
    EXPECT_THROW(set[3], Engine::OutOfRangeError);
    EXPECT_EQ(Engine::ToJson(set), R"({"_listSet":[7,2,2]})");
    EXPECT_THAT(Engine::FromJson<ListSet<int>>(Engine::ToJson(set)), ElementsAre(7, 2, 2));
}

TEST_F(CollectionsTest, ACircularListWrapsBothWays) {
    CircularList<char> list({'a', 'b', 'c'});
    list[5] = 'v';
    // Indexes wrap modulo 3 with a result that is not negative: 3 gives 0, -1 and -4 give 2, and
    // INT_MIN gives 1.
    EXPECT_EQ((std::string{list[3], list[-1], list[-4], list[INT_MIN]}), "avvb");
    EXPECT_THAT([] { CircularList<int>()[0]; }, ThrowsWith("Circular list is empty"));
}

TEST_F(CollectionsTest, AShuffleBagHandsOutWholeRounds) {
    using Bag = ListValueRandomizer<int>;
    // By round, 10 comes twice and 20 once; the amount -1 keeps 30 out.
    Bag bag({10, 20, 30}, {{2, 1, -1}});
    for (int round = 0; round < 10; ++round) {
        EXPECT_TRUE(bag.WillResetOnNextRandomValue());
        const std::vector drawn{bag.GetNextRandomValue(), bag.GetNextRandomValue(), bag.GetNextRandomValue()};
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(10, 10, 20));
    }

    bag.SetIndexesSet({2, 2});
    // The refused set leaves {2, 2} in place, so the next draw is still 30.
    EXPECT_THAT([&] { bag.SetIndexesSet({0, 5}); }, ThrowsWith("invalid index (5)"));
    EXPECT_EQ(bag.GetNextRandomValue(), 30);

    // The JSON carries the amounts but not the index still waiting, so the next draw starts a new
    // round.
    Engine::Json(bag).get_to(bag);
    EXPECT_TRUE(bag.WillResetOnNextRandomValue());
    EXPECT_THAT(bag.GetAmountFromIndexByRound(), ElementsAre(2, 1, -1));

    EXPECT_THROW(Bag::RandomValue({}), Engine::ArgumentError);
    EXPECT_THROW(Bag({1, 2}, std::vector{1}), Engine::ArgumentError);
    EXPECT_THROW(Bag({1}, std::vector{0}).GetNextRandomValue(), Engine::ArgumentError);
}

TEST_F(CollectionsTest, SubsetsAndProductsComeInOrder) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(IterTools::GetSubsets(list, 2), (Lists{{1, 2}, {1, 3}, {2, 3}}));
    // There is one way to choose nothing, hence one empty list, but none to choose -1 items.
    EXPECT_EQ(IterTools::GetSubsets(list, 0), Lists(1));
    EXPECT_EQ(IterTools::GetSubsets(list, -1), Lists());
    EXPECT_EQ(IterTools::CartesianProduct<int>({1, 2}, 2), (Lists{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_THROW(IterTools::CartesianProduct(list, -1), Engine::OutOfRangeError);
}

}  // namespace
}  // namespace Vellamir::Common
