/*
 * Checks that a Result<String> keeps its side, value or error, through copies, moves and
 * assignments, and that reading the side it does not hold throws Stop instead of returning
 * something.
 */
#include <gtest/gtest.h>

#include <utility>

#include "containers/stop.hpp"
#include "support/string_print.hpp"
#include "support/two_states.hpp"
#include "syntax/result.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

Result<String> good(String text) { return text; }
Result<String> bad(String message) { return error_at(Span{3}, std::move(message)); }

String describe(const Result<String>& r) {
    if (r.ok()) return "value " + *r;
    return "error " + r.error().messages.at(0).text;
}

}  // namespace

TEST(Result, KeepsItsStateThroughCopiesMovesAndAssignments) {
    const String long_text(64, 'v');  // beyond the small-string buffer
    expect_states_survive_copies_and_moves(
        [&](bool ok, const char* tag) { return ok ? good(long_text + tag) : bad(long_text + tag); }, describe);
}

TEST(Result, ReadingTheWrongSideStops) {
    Result<String> failed = bad("no value");
    EXPECT_THROW((void)failed.value(), Stop);
    // Repeats the wrong read on an rvalue, since moving a value out needs the same check of the
    // side as reading it in place.
    EXPECT_THROW((void)std::move(failed).value(), Stop);
    Result<String> fine = good("x");
    EXPECT_THROW((void)fine.error(), Stop);
    EXPECT_EQ(std::move(fine).value(), "x");
}
