/*
 * Checks that a sorted set lets `operator<` decide which elements count as equal, keeps the one
 * already held and walks in ascending order. `Entry` makes this visible, as its `==` compares the
 * whole text.
 */
#include <gtest/gtest.h>

#include "containers/sorted_set.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"

using namespace zelto::syntax;

namespace {

// Ordered by the first letter alone, so that two elements can be equal
// without being the same.
struct Entry {
    String text;
    friend bool operator<(const Entry& a, const Entry& b) { return a.text[0] < b.text[0]; }
    friend bool operator==(const Entry& a, const Entry& b) { return a.text == b.text; }
};

String joined(const SortedSet<Entry>& set) {
    String out;
    for (const Entry& e : set) out += e.text + ",";
    return out;
}

}  // namespace

TEST(SortedSet, KeepsTheFirstOfEqualElementsInOrder) {
    SortedSet<Entry> set;
    EXPECT_TRUE(set.insert(Entry{"c1"}).second);
    EXPECT_TRUE(set.insert(Entry{"a1"}).second);
    // `c2` meets `c1`: nothing is added, and the iterator leads to the element already there.
    auto again = set.insert(Entry{"c2"});
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first->text, "c1");
    Vector<Entry> more = {Entry{"b1"}, Entry{"a2"}, Entry{"d1"}};
    // `a2` is dropped in favour of `a1`.
    set.insert(more.begin(), more.end());
    EXPECT_EQ(joined(set), "a1,b1,c1,d1,");
    EXPECT_EQ(set.size(), 4u);
    // Lookup goes by the first letter, so `b9` finds `b1`.
    EXPECT_EQ(set.find(Entry{"b9"})->text, "b1");
    EXPECT_EQ(set.find(Entry{"e1"}), set.end());
    EXPECT_TRUE(set.contains(Entry{"d9"}));
    EXPECT_TRUE(set == (SortedSet<Entry>{Entry{"d1"}, Entry{"c1"}, Entry{"b1"}, Entry{"a1"}}));
    EXPECT_FALSE(set == SortedSet<Entry>{});
}
