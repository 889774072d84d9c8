#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "syntax/optional.hpp"
#include "syntax/stop.hpp"
#include "support/two_states.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

std::string describe(const Optional<std::string>& o) { return o ? "value " + *o : "none"; }

// A value whose copy throws once armed: a failed copy assignment must leave
// the target as it was.
struct Fragile {
    static inline bool armed = false;
    std::string text;
    explicit Fragile(std::string t) : text(std::move(t)) {}
    Fragile(const Fragile& other) : text(other.text) {
        if (armed) throw std::string("copy failed");
    }
    Fragile(Fragile&&) noexcept = default;
    Fragile& operator=(const Fragile&) = default;
    Fragile& operator=(Fragile&&) noexcept = default;
};

}  // namespace

TEST(Optional, KeepsItsStateThroughCopiesMovesAndAssignments) {
    const std::string long_text(64, 'v');  // beyond the small-string buffer
    expect_states_survive_copies_and_moves(
        [&](bool full, const char* tag) {
            return full ? Optional<std::string>(long_text + tag) : Optional<std::string>(nullopt);
        },
        describe);
}

TEST(Optional, AssignsResetsAndEmplaces) {
    Optional<std::string> o;
    EXPECT_FALSE(o.has_value());
    o = "first";
    EXPECT_EQ(*o, "first");
    o = std::string("second");  // assigns onto the value held
    EXPECT_EQ(o.value(), "second");
    o.emplace(3, 'x');
    EXPECT_EQ(*o, "xxx");
    EXPECT_EQ(o->size(), 3u);
    o = nullopt;
    EXPECT_FALSE(o);
    EXPECT_EQ(o.value_or("fallback"), "fallback");
    Optional<std::vector<int>> made(in_place, 2, 7);
    EXPECT_EQ(made->size(), 2u);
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

TEST(Optional, ValueOfAnEmptyOneStops) {
    Optional<std::string> empty;
    EXPECT_THROW((void)empty.value(), Stop);
    EXPECT_THROW((void)std::move(empty).value(), Stop);
    const Optional<std::string> also_empty;
    EXPECT_THROW((void)also_empty.value(), Stop);
}

TEST(Optional, AFailedCopyAssignmentLeavesTheTargetAsItWas) {
    Optional<Fragile> target = Fragile("kept");
    const Optional<Fragile> source = Fragile("new");
    Fragile::armed = true;
    EXPECT_THROW(target = source, std::string);
    Fragile::armed = false;
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->text, "kept");
}

TEST(Optional, IsCopyableOnlyWhenItsValueIs) {
    struct MoveOnly {
        MoveOnly() = default;
        MoveOnly(MoveOnly&&) noexcept = default;
        MoveOnly& operator=(MoveOnly&&) noexcept = default;
    };
    static_assert(!std::is_copy_constructible_v<Optional<MoveOnly>>);
    static_assert(std::is_nothrow_move_constructible_v<Optional<MoveOnly>>);
    static_assert(std::is_copy_constructible_v<Optional<std::string>>);
}
