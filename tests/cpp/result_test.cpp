#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "syntax/stop.hpp"
#include "syntax/result.hpp"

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

// Every pairing of states through copies, moves and both assignments: the
// owned string or error must survive intact (and be freed once, which the
// sanitizer build checks).
TEST(Result, KeepsItsStateThroughCopiesMovesAndAssignments) {
    const std::string long_text(64, 'v');  // beyond the small-string buffer
    for (int from_ok = 0; from_ok < 2; ++from_ok) {
        for (int onto_ok = 0; onto_ok < 2; ++onto_ok) {
            auto make = [&](bool ok, const char* tag) {
                return ok ? good(long_text + tag) : bad(long_text + tag);
            };
            std::string expected = describe(make(from_ok, "a"));

            Result<std::string> copy_assigned = make(onto_ok, "b");
            const Result<std::string> source = make(from_ok, "a");
            copy_assigned = source;
            EXPECT_EQ(describe(copy_assigned), expected);
            EXPECT_EQ(describe(source), expected);

            Result<std::string> move_assigned = make(onto_ok, "b");
            Result<std::string> moved_from = make(from_ok, "a");
            move_assigned = std::move(moved_from);
            EXPECT_EQ(describe(move_assigned), expected);

            Result<std::string> constructed(std::move(move_assigned));
            EXPECT_EQ(describe(constructed), expected);
            constructed = constructed;  // self-assignment keeps the state
            EXPECT_EQ(describe(constructed), expected);
        }
    }
}

TEST(Result, ReadingTheWrongSideStops) {
    Result<std::string> failed = bad("no value");
    EXPECT_THROW((void)failed.value(), Stop);
    EXPECT_THROW((void)std::move(failed).value(), Stop);
    Result<std::string> fine = good("x");
    EXPECT_THROW((void)fine.error(), Stop);
    EXPECT_EQ(std::move(fine).value(), "x");
}
