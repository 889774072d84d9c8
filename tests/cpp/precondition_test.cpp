// In the builds made by CMake (ZELTO_CHECKED), a container's broken
// precondition stops with an internal error that names it, rather than
// reading or writing what the container does not hold.
#include <gtest/gtest.h>

#include <utility>

#include "containers/one_of.hpp"
#include "containers/optional.hpp"
#include "containers/slice.hpp"
#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "syntax/ast.hpp"
#include "syntax/result.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

// The lambdas in the table capture nothing, which is what lets them convert to a plain function
// pointer, so each one builds its containers inside itself. `named` is only the tail of the
// expected message; the test puts the common prefix in front.
struct BrokenPrecondition {
    const char* action;
    void (*run)();
    const char* named;
};

// Messages are compared whole, so rewording one in a container header means changing its row here
// too.
const BrokenPrecondition kCases[] = {
    {"an index beyond the size, within the capacity",
     [] {
         Vector<int> v;
         // With capacity 4 and size 1, index 2 lies in allocated storage but holds no element, so
         // the check must compare with the size and not the capacity.
         v.reserve(4);
         v.push_back(1);
         (void)v[2];
     },
     "an index past the end of a vector"},
    {"pop_back on an empty vector",
     [] {
         Vector<String> v;
         v.pop_back();
     },
     "pop_back on an empty vector"},
    {"front of an empty vector", [] { (void)Vector<int>().front(); }, "the front of an empty vector"},
    {"back of an empty vector", [] { (void)Vector<int>().back(); }, "the back of an empty vector"},
    {"erase at the end",
     [] {
         Vector<int> v = {1};
         v.erase(v.end());
     },
     "erase at the end of a vector"},
    {"erase past the end",
     [] {
         Vector<int> v = {1, 2};
         // The start of the range is valid; its end lies one position beyond `end()` of a
         // two-element vector.
         v.erase(v.begin() + 1, v.begin() + 3);
     },
     "an erased range outside its vector"},
    {"insert past the end",
     [] {
         Vector<int> v = {1};
         // With one element, `begin()` and `begin() + 1` are valid places to insert, and this is
         // the first position outside.
         v.insert(v.begin() + 2, 5);
     },
     "a position outside its vector"},
    {"an index past a slice",
     [] {
         // Index 2 exists in the vector but not in the two-element slice of it, so the slice must
         // check against its own length.
         Vector<int> v = {1, 2, 3};
         (void)Slice<int>(v).first(2)[2];
     },
     "an index past the end of a slice"},
    {"more of a slice than it holds",
     [] {
         Vector<int> v = {1};
         (void)Slice<int>(v).first(2);
     },
     "more elements than a slice holds"},
    {"a slice past its end",
     [] {
         // Offset 2 is beyond the single element. An offset equal to the size is allowed, as the
         // last test shows.
         Vector<int> v = {1};
         (void)Slice<int>(v).subspan(2);
     },
     "an offset past the end of a slice"},
    {"front of an empty slice", [] { (void)Slice<int>().front(); }, "the front of an empty slice"},
    {"an index past a view", [] { (void)StringView("abc").substr(1)[2]; }, "an index past the end of a string view"},
    {"back of an empty view", [] { (void)StringView().back(); }, "the back of an empty string view"},
    {"more removed from a view than it holds",
     [] {
         StringView v = "ab";
         // One byte is left after this, so removing two more fails although the view began with
         // two.
         v.remove_prefix(1);
         v.remove_suffix(2);
     },
     "more bytes removed than a string view holds"},
    {"a view of a null pointer",
     [] {
         const char* none = nullptr;
         (void)StringView(none);
     },
     "a string view of a null pointer"},
    {"an index past the terminator of a string", [] { (void)String("ab")[3]; }, "an index past the end of a string"},
    {"pop_back on an empty string",
     [] {
         String s;
         s.pop_back();
     },
     "pop_back on an empty string"},
    {"the value of an empty optional", [] { (void)*Optional<int>(); }, "the value of an empty optional"},
    {"a member of an empty optional", [] { (void)Optional<String>()->size(); }, "the value of an empty optional"},
    {"a OneOf read as another kind", [] { (void)OneOf<int, String>(3).get<String>(); },
     "a OneOf read as a kind it does not hold"},
    {"a moved-from box",
     [] {
         Box<String> box;
         // The move itself must succeed; the stop comes from `->` on the emptied `box`.
         Box<String> taken = std::move(box);
         (void)box->size();
     },
     "the value of a moved-from box"},
    {"the value of a failed result", [] { (void)*Result<int>(error_at(Span{1}, "no")); },
     "the value of a result that holds an error"},
};

}  // namespace

TEST(Precondition, BrokenOnesStopWithAnInternalErrorNamingThem) {
    for (const BrokenPrecondition& c : kCases) {
        SCOPED_TRACE(c.action);
        // A row that returns normally is recorded as a failure and the loop goes on. An exception
        // of another type is not caught here and ends the test, leaving later rows unrun.
        try {
            c.run();
            ADD_FAILURE() << "no stop";
        } catch (const Stop& s) {
            EXPECT_EQ(s.message, String("internal error: entered unreachable code: ") + c.named);
        }
    }
}

// The reads the checks guard still work up to the bounds.
TEST(Precondition, HeldElementsAndTheTerminatorAreRead) {
    Vector<int> v = {1, 2};
    EXPECT_EQ(v[1] + v.front() + v.back(), 5);
    String s = "ab";
    // The index equal to the size reads the terminator; index 3 of the same text is a row of the
    // table.
    EXPECT_EQ(s[2], '\0');
    StringView view = s;
    view.remove_prefix(2);
    EXPECT_TRUE(view.empty());
    // An offset equal to the size gives an empty slice instead of a stop.
    EXPECT_EQ(Slice<int>(v).subspan(2).size(), 0u);
    EXPECT_EQ(Slice<int>(v).first(2).back(), 2);
}
