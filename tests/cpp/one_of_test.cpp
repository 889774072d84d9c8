#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "containers/one_of.hpp"
#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "support/two_states.hpp"

using namespace zelto::syntax;

namespace {

using Texts = Vector<String>;
using Held = OneOf<Nothing, String, Texts>;

String describe(const Held& held) {
    return held.visit([](const auto& kind) -> String {
        using Kind = std::remove_cvref_t<decltype(kind)>;
        if constexpr (__is_same(Kind, Nothing)) return "nothing";
        else if constexpr (__is_same(Kind, String)) return "text " + kind;
        else return "texts " + (kind.empty() ? String() : kind.front());
    });
}

}  // namespace

// Between two kinds that own memory: what either owns survives, and is
// freed once (the sanitizer build checks that).
TEST(OneOf, KeepsWhatItHoldsThroughCopiesMovesAndAssignments) {
    const String long_text(64, 'v');  // beyond the small-string buffer
    expect_states_survive_copies_and_moves(
        [&](bool text, const char* tag) { return text ? Held(long_text + tag) : Held(Texts{long_text + tag}); },
        describe);
}

TEST(OneOf, TellsItsKindAndGivesItsValue) {
    Held held;
    EXPECT_TRUE(held.is<Nothing>());
    EXPECT_EQ(held.index(), 0u);
    held = String("name");
    EXPECT_EQ(held.index(), Held::index_of<String>());
    EXPECT_EQ(held.get_if<Texts>(), nullptr);
    ASSERT_NE(held.get_if<String>(), nullptr);
    held.get<String>() += "d";
    const Held& read = held;
    EXPECT_EQ(read.get<String>(), "named");
    EXPECT_EQ(describe(read), "text named");
    // visit hands the alternative itself, which may be changed in place.
    held.visit([](auto& kind) {
        if constexpr (__is_same(std::remove_cvref_t<decltype(kind)>, String)) kind = "renamed";
    });
    EXPECT_EQ(*held.get_if<String>(), "renamed");
    static_assert(Held::holds_kind<Texts> && !Held::holds_kind<int>);
}
