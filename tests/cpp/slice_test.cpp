/*
 * Checks that a slice refers to the vector's own elements, and that cuts of it, empty ones
 * included, cover the expected range.
 */
#include <gtest/gtest.h>

#include "containers/slice.hpp"
#include "containers/vector.hpp"

using namespace zelto::syntax;

namespace {

int sum(Slice<int> numbers) {
    int total = 0;
    for (int n : numbers) total += n;
    return total;
}

}  // namespace

TEST(Slice, ViewsTheElementsItWasMadeFrom) {
    Vector<int> numbers = {1, 2, 3, 4};
    EXPECT_EQ(sum(numbers), 10);
    Slice<int> all = numbers;
    EXPECT_EQ(all.data(), numbers.data());
    numbers[0] = 10;  // a view, not a copy
    EXPECT_EQ(all.front(), 10);
    EXPECT_EQ(sum(all.first(2)), 12);
    EXPECT_EQ(sum(all.subspan(3)), 4);
    // An offset equal to the size is accepted and leaves nothing.
    EXPECT_TRUE(all.subspan(4).empty());
    EXPECT_TRUE(all.first(0).empty());
    // `subspan(1)` leaves 2, 3, 4, and `first(2)` of that 2, 3.
    EXPECT_EQ(all.subspan(1).first(2).back(), 3);
    EXPECT_EQ(Slice<int>(numbers.data() + 1, 2)[1], 3);
    EXPECT_EQ(sum(Slice<int>()), 0);
    EXPECT_EQ(sum(Vector<int>()), 0);
}
