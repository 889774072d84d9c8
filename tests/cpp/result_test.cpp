#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "syntax/stop.hpp"
#include "syntax/result.hpp"
#include "support/two_states.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

Result<std::string> good(std::string text) { return text; }
Result<std::string> bad(std::string message) { return error_at(Span{3}, std::move(message)); }

std::string describe(const Result<std::string>& r) {
    if (r.ok()) return "value " + r.value();
    Result<std::string> copy = r;
    return "error " + copy.error().messages.at(0).text;
}

}  // namespace

TEST(Result, KeepsItsStateThroughCopiesMovesAndAssignments) {
    const std::string long_text(64, 'v');  // beyond the small-string buffer
    expect_states_survive_copies_and_moves(
        [&](bool ok, const char* tag) { return ok ? good(long_text + tag) : bad(long_text + tag); }, describe);
}

TEST(Result, ReadingTheWrongSideStops) {
    Result<std::string> failed = bad("no value");
    EXPECT_THROW((void)failed.value(), Stop);
    EXPECT_THROW((void)std::move(failed).value(), Stop);
    Result<std::string> fine = good("x");
    EXPECT_THROW((void)fine.error(), Stop);
    EXPECT_EQ(std::move(fine).value(), "x");
}
