/*
 * Pins down which state an Optional holds after copies, moves, assignments and resets, how it
 * converts and compares, and what happens when an empty one is read or a copy throws. Properties
 * of the type itself are static_asserts, so breaking one stops the build instead of failing a
 * test. The static switch ThrowingCopy::armed is set and cleared within the one test that uses it.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "support/throwing_copy.hpp"
#include "support/two_states.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

// Maps both states to text without reading the value of an empty optional.
String describe(const Optional<String>& o) { return o ? "value " + *o : "none"; }

}  // namespace

TEST(Optional, KeepsItsStateThroughCopiesMovesAndAssignments) {
    const String long_text(64, 'v');  // beyond the small-string buffer
    expect_states_survive_copies_and_moves(
        [&](bool full, const char* tag) {
            // Both arms name the full type because the lambda's return type is deduced from this
            // expression.
            return full ? Optional<String>(long_text + tag) : Optional<String>(nullopt);
        },
        describe);
}

TEST(Optional, AssignsResetsAndEmplaces) {
    Optional<String> o;
    EXPECT_FALSE(o.has_value());
    o = "first";
    EXPECT_EQ(*o, "first");
    o = String("second");  // assigns onto the value held
    EXPECT_EQ(o.value(), "second");
    // The arguments go to the value's own constructor: a count of 3 and the character x give xxx
    // in place of the old value.
    o.emplace(3, 'x');
    EXPECT_EQ(*o, "xxx");
    EXPECT_EQ(o->size(), 3u);
    o = nullopt;
    EXPECT_FALSE(o);
    EXPECT_EQ(o.value_or("fallback"), "fallback");
    Optional<zelto::syntax::Vector<int>> made(in_place, 2, 7);
    EXPECT_EQ(made->size(), 2u);
}

// `= {}` empties, as `= nullopt` does, whatever the value's type.
TEST(Optional, AssigningEmptyBracesEmptiesIt) {
    Optional<int> number = 7;
    // Has to choose the empty state; reading {} as the int 0 would leave a value behind.
    number = {};
    EXPECT_FALSE(number.has_value());
    Optional<String> text = "x";
    text = {};
    EXPECT_FALSE(text.has_value());
    number = 8;  // a value of the same type still assigns
    EXPECT_EQ(number, 8);
}

// Converts from a value as the value's type does: implicitly only where
// its constructor is implicit. (Programs that must not compile for it are
// in tests/must_not_compile.)
TEST(Optional, ConvertsAsItsValueDoes) {
    static_assert(std::is_convertible_v<const char*, Optional<String>>);
    static_assert(!std::is_convertible_v<StringView, Optional<String>>);
    static_assert(std::is_constructible_v<Optional<String>, StringView>);
    static_assert(!std::is_convertible_v<int, Optional<zelto::syntax::Vector<int>>>);
    // An optional can be tested as a bool, so without this rule an empty Optional<int> could
    // become a full Optional<bool> holding false.
    static_assert(!std::is_constructible_v<Optional<bool>, Optional<int>>);
    Optional<String> made(StringView("made"));
    EXPECT_EQ(made, "made");
    // An optional held as the value of an optional.
    Optional<Optional<int>> outer = Optional<int>();
    // The empty inner optional is itself a value, so outer is full. Unwrapping the source would
    // have left outer empty.
    ASSERT_TRUE(outer.has_value());
    EXPECT_FALSE(outer->has_value());
}

TEST(Optional, ComparesByValueAndEmptiness) {
    Optional<int> none;
    Optional<int> one = 1;
    EXPECT_TRUE(none == nullopt);
    EXPECT_FALSE(one == nullopt);
    EXPECT_TRUE(one == 1);
    EXPECT_TRUE(one != 2);
    EXPECT_TRUE(one == Optional<int>(1));
    EXPECT_FALSE(one == none);
    EXPECT_TRUE(none == Optional<int>());
}

// Covers value() on a plain, an expiring and a const optional, as each may select a different
// overload.
TEST(Optional, ValueOfAnEmptyOneStops) {
    Optional<String> empty;
    EXPECT_THROW((void)empty.value(), Stop);
    EXPECT_THROW((void)std::move(empty).value(), Stop);
    const Optional<String> also_empty;
    EXPECT_THROW((void)also_empty.value(), Stop);
}

TEST(Optional, AFailedCopyAssignmentLeavesTheTargetAsItWas) {
    Optional<ThrowingCopy> target = ThrowingCopy("kept");
    const Optional<ThrowingCopy> source = ThrowingCopy("new");
    // Switched on only after both optionals are built, so that the assignment is what throws, and
    // off again before the target is checked.
    ThrowingCopy::armed = true;
    EXPECT_THROW(target = source, String);
    ThrowingCopy::armed = false;
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->text, "kept");
}

// Declaring the move operations removes the copy ones, and Optional has to pass that on. Its move
// may be noexcept here because the value's move is.
TEST(Optional, IsCopyableOnlyWhenItsValueIs) {
    struct MoveOnly {
        MoveOnly() = default;
        MoveOnly(MoveOnly&&) noexcept = default;
        MoveOnly& operator=(MoveOnly&&) noexcept = default;
    };
    static_assert(!std::is_copy_constructible_v<Optional<MoveOnly>>);
    static_assert(std::is_nothrow_move_constructible_v<Optional<MoveOnly>>);
    static_assert(std::is_copy_constructible_v<Optional<String>>);
}
