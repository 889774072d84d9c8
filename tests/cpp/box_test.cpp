/*
 * Checks that Box<String> behaves as an owning value through construction, deep copy, move and
 * reassignment. The steps share their boxes, so their order matters.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/string_print.hpp"
#include "syntax/ast.hpp"

using namespace zelto::syntax;

TEST(Box, HoldsOneValueCopiedDeeply) {
    Box<String> empty_text;
    EXPECT_TRUE(empty_text->empty());  // a default T
    const String long_text(64, 'b');  // beyond the small-string buffer
    Box<String> a = long_text;
    Box<String> b = a;
    b->push_back('!');
    EXPECT_EQ(*a, long_text);
    EXPECT_EQ(b->size(), 65u);
    a = b;
    a = a;
    EXPECT_EQ(*a, *b);
    EXPECT_NE(a.get(), b.get());
    Box<String> moved = std::move(b);
    // A moved-from box is null, not a default T, and can be assigned again.
    EXPECT_EQ(b.get(), nullptr);
    Box<String> copy_of_empty = b;  // empty, as the one copied
    EXPECT_EQ(copy_of_empty.get(), nullptr);
    b = String("again");
    EXPECT_EQ(*b, "again");
    // The reference lets the next line move a box into itself, which must keep its 65 characters.
    Box<String>& same = moved;
    moved = std::move(same);
    EXPECT_EQ(moved->size(), 65u);
}
