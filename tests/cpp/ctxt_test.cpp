/*
 * Tests the collector that gathers errors while work goes on and hands them over once as a single
 * Error. A collector has to be finished exactly once: leaving it unfinished, finishing it again or
 * reporting after that raises Stop. The helpers reduce an Error to texts with span ids, so order,
 * duplicates and positions can be compared in one step.
 */
#include <gtest/gtest.h>

#include <utility>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "internals/ctxt.hpp"
#include "support/string_print.hpp"

using namespace zelto;
using namespace zelto::syntax;
using zelto::internals::ErrorCollector;

namespace {

// A message as text with its start and end span ids.
struct Located {
    String text;
    // Ids of the first and last token covered; equal for a message at a single token.
    std::uint32_t start, end;
    friend bool operator==(const Located&, const Located&) = default;
};

zelto::syntax::Vector<Located> located(const Error& e) {
    zelto::syntax::Vector<Located> out;
    for (const auto& m : e.messages) out.push_back({m.text, m.start.id, m.end.id});
    return out;
}

TokenStream idents(zelto::syntax::Vector<std::uint32_t> spans) {
    TokenStream s;
    // The tokens differ just in their spans, which is all these tests look at.
    for (auto id : spans) s.push(Ident{"x", Span{id}});
    return s;
}

}  // namespace

TEST(ErrorCollector, FinishWithoutReportsGivesNothing) {
    ErrorCollector ctxt;
    EXPECT_FALSE(ctxt.finish().has_value());
}

TEST(ErrorCollector, CombinesInRecordingOrderKeepingDuplicatesAndParseErrors) {
    ErrorCollector ctxt;
    // Reporting works through a const reference, so code that shares the collector needs no
    // mutable access; finish is called on the collector itself.
    const ErrorCollector& shared = ctxt;
    // Two tokens give a range from the first span to the last, here 2 to 5.
    shared.report_at_tokens(idents({2, 5}), "first");
    Error parse = error_at(Span{7}, "parse 1");
    // One parse error can carry several messages; both must come out, in their place between the
    // other reports.
    parse.combine(error_spanning(Span{8}, Span{9}, "parse 2"));
    shared.report_parse_error(std::move(parse));
    shared.report_at_tokens(Span{4}, "same");
    shared.report_at_tokens(Span{4}, "same");
    // With no tokens there is no position to take, and the message gets span 0 at both ends.
    shared.report_at_tokens(TokenStream{}, "nowhere");
    // An Error passed as the message gives just its text; its own span 1 is replaced by 3.
    shared.report_at_tokens(Span{3}, error_at(Span{1}, "display text"));

    auto error = ctxt.finish();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(located(*error), (zelto::syntax::Vector<Located>{{"first", 2, 5},
                                                      {"parse 1", 7, 7},
                                                      {"parse 2", 8, 9},
                                                      {"same", 4, 4},
                                                      {"same", 4, 4},
                                                      {"nowhere", 0, 0},
                                                      {"display text", 3, 3}}));
}

// The inner block ends the collector's life before FAIL, so the Stop has to come from its
// destructor, even with nothing recorded.
TEST(ErrorCollector, UnfinishedCollectorStopsEvenWhenEmpty) {
    try {
        { ErrorCollector ctxt; }
        FAIL() << "no stop";
    } catch (const Stop& s) {
        EXPECT_EQ(s.message, "forgot to check for errors");
    }
}

TEST(ErrorCollector, NoSecondStopWhileUnwinding) {
    try {
        ErrorCollector ctxt;
        ctxt.report_at_tokens(Span{1}, "recorded");
        // The collector is destroyed unfinished while this Stop is in flight. A second exception
        // from its destructor would end the program, so it must stay quiet and let the first one
        // through.
        stop("internal error: first");
    } catch (const Stop& s) {
        EXPECT_EQ(s.message, "internal error: first");
    }
}

TEST(ErrorCollector, FinishingTwiceOrReportingAfterFinishStops) {
    // The first finish also settles the destructor's check, so leaving the test raises nothing.
    ErrorCollector ctxt;
    (void)ctxt.finish();
    EXPECT_THROW((void)ctxt.finish(), Stop);
    EXPECT_THROW(ctxt.report_at_tokens(Span{1}, "late"), Stop);
}
