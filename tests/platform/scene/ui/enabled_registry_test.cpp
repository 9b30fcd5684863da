// The per-type lists of enabled components: visits in joining order, whatever left between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/ui/enabled_registry.h"

namespace enabled_registry_test {

struct Item {
    char name;
    int order = 0;
    EnabledRegistry<Item>::Slot slot;
};

const Engine* const kEngine = nullptr;
const Engine* const kOtherEngine = reinterpret_cast<const Engine*>(&kEngine);

std::string Visit(const EnabledRegistry<Item>& registry, const Engine* engine = kEngine) {
    std::string out;
    registry.ForEach(engine, [&](Item& i) { out += i.name; });
    return out;
}

TEST(EnabledRegistry, KeepsJoiningOrderThroughLeavesAndReturns) {
    std::vector<Item> items;
    for (char c = 'a'; c <= 'h'; ++c) items.push_back({c});
    EnabledRegistry<Item> registry;
    for (Item& i : items) registry.Add(&i, kEngine, i.slot);
    registry.Add(&items[0], kEngine, items[0].slot);  // already in
    EXPECT_EQ(Visit(registry), "abcdefgh");

    // Enough leave that the gaps are closed in between; the rest keep their order.
    for (int i : {1, 3, 4, 6, 7}) registry.Remove(items[static_cast<size_t>(i)].slot);
    registry.Remove(items[1].slot);  // already out
    EXPECT_EQ(Visit(registry), "acf");
    registry.Add(&items[3], kEngine, items[3].slot);  // back at the end
    registry.Remove(items[0].slot);
    registry.Add(&items[7], kOtherEngine, items[7].slot);
    EXPECT_EQ(Visit(registry), "cfd");
    EXPECT_EQ(Visit(registry, kOtherEngine), "h");

    // After a sort every member still leaves from its own place.
    items[3].order = -1;
    registry.Sort([](const Item& x, const Item& y) { return x.order < y.order; });
    EXPECT_EQ(Visit(registry), "dcf");
    registry.Remove(items[2].slot);
    registry.Remove(items[7].slot);
    EXPECT_EQ(Visit(registry), "df");
    EXPECT_EQ(Visit(registry, kOtherEngine), "");

    // A copy is a new component: it is not enabled yet, and leaving takes nothing away.
    Item copy = items[5];
    copy.name = 'z';
    registry.Remove(copy.slot);
    EXPECT_EQ(Visit(registry), "df");
    registry.Add(&copy, kEngine, copy.slot);
    EXPECT_EQ(Visit(registry), "dfz");
    registry.Remove(copy.slot);
}

}  // namespace enabled_registry_test
