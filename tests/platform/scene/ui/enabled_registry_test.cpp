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

std::string Visit(const EnabledRegistry<Item>& registry) {
    std::string out;
    registry.ForEach([&](Item& i) { out += i.name; });
    return out;
}

TEST(EnabledRegistry, KeepsJoiningOrderThroughLeavesAndReturns) {
    std::vector<Item> items;
    for (char c = 'a'; c <= 'h'; ++c) items.push_back({c});
    EnabledRegistry<Item> registry, other;  // as two engines keep them
    for (Item& i : items) registry.Add(&i, i.slot);
    registry.Add(&items[0], items[0].slot);  // already in
    EXPECT_EQ(Visit(registry), "abcdefgh");

    // Enough leave that the gaps are closed in between; the rest keep their order.
    for (int i : {1, 3, 4, 6, 7}) EnabledRegistry<Item>::Remove(items[static_cast<size_t>(i)].slot);
    EnabledRegistry<Item>::Remove(items[1].slot);  // already out
    EXPECT_EQ(Visit(registry), "acf");
    registry.Add(&items[3], items[3].slot);  // back at the end
    EnabledRegistry<Item>::Remove(items[0].slot);
    other.Add(&items[7], items[7].slot);
    EXPECT_EQ(Visit(registry), "cfd");
    EXPECT_EQ(Visit(other), "h");

    // After a sort every member still leaves from its own place.
    items[3].order = -1;
    registry.Sort([](const Item& x, const Item& y) { return x.order < y.order; });
    EXPECT_EQ(Visit(registry), "dcf");
    EnabledRegistry<Item>::Remove(items[2].slot);
    EnabledRegistry<Item>::Remove(items[7].slot);  // from the registry that holds it
    EXPECT_EQ(Visit(registry), "df");
    EXPECT_EQ(Visit(other), "");

    // A copy is a new component: it is not enabled yet, and leaving takes nothing away.
    Item copy = items[5];
    copy.name = 'z';
    EnabledRegistry<Item>::Remove(copy.slot);
    EXPECT_EQ(Visit(registry), "df");
    registry.Add(&copy, copy.slot);
    EXPECT_EQ(Visit(registry), "dfz");
    EnabledRegistry<Item>::Remove(copy.slot);
}

}  // namespace enabled_registry_test
