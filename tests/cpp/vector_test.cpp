#include <gtest/gtest.h>

#include <utility>

#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "support/throwing_copy.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

// Long enough to live on the heap, so that a use after a move or a free
// shows in the sanitizer build.
String text(int i) { return String(40, 'a' + i % 26) + to_string(i); }

Vector<String> texts(int from, int to) {
    Vector<String> out;
    for (int i = from; i < to; ++i) out.push_back(text(i));
    return out;
}

String joined(const Vector<String>& v) {
    String out;
    for (const auto& s : v) out += s.substr(40) + ",";
    return out;
}

}  // namespace

// Growing while the new element is one of the old ones: the value must be
// taken before the elements move to the larger buffer.
TEST(Vector, AddsItsOwnElementsWhileGrowing) {
    auto full = [](int size) {
        Vector<String> v;
        v.reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) v.push_back(text(i));
        return v;
    };
    for (int size = 1; size < 10; ++size) {
        Vector<String> copied = full(size);
        ASSERT_EQ(copied.capacity(), copied.size());  // full: the next one grows it
        copied.push_back(copied.front());
        EXPECT_EQ(copied.back(), text(0));
        Vector<String> emplaced = full(size);
        emplaced.emplace_back(emplaced[0]);
        EXPECT_EQ(emplaced.back(), text(0));
        Vector<String> moved = full(size);
        moved.push_back(std::move(moved[0]));
        EXPECT_EQ(moved.back(), text(0));
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(size) + 1);
    }
}

TEST(Vector, InsertsAndErasesAnywhere) {
    Vector<String> v = texts(0, 5);
    v.insert(v.begin() + 2, text(9));
    EXPECT_EQ(joined(v), "0,1,9,2,3,4,");
    v.insert(v.begin(), v[3]);  // a value of its own, copied before the shift
    EXPECT_EQ(joined(v), "2,0,1,9,2,3,4,");
    Vector<String> more = texts(5, 8);
    auto at = v.insert(v.end(), more.begin(), more.end());
    EXPECT_EQ(*at, text(5));
    EXPECT_EQ(joined(v), "2,0,1,9,2,3,4,5,6,7,");
    v.insert(v.end(), v.begin(), v.begin() + 2);  // its own elements
    EXPECT_EQ(joined(v), "2,0,1,9,2,3,4,5,6,7,2,0,");
    v.erase(v.end() - 2, v.end());
    v.insert(v.begin() + 1, {text(8), text(8)});
    EXPECT_EQ(joined(v), "2,8,8,0,1,9,2,3,4,5,6,7,");
    auto next = v.erase(v.begin() + 1, v.begin() + 3);
    EXPECT_EQ(*next, text(0));
    v.erase(v.begin());
    v.erase(v.end() - 1);
    EXPECT_EQ(joined(v), "0,1,9,2,3,4,5,6,");
    v.assign(more.begin(), more.end());
    EXPECT_EQ(joined(v), "5,6,7,");
    v.resize(1);
    v.resize(3);
    EXPECT_EQ(v[0], text(5));
    EXPECT_TRUE(v[1].empty() && v[2].empty());
}

// A range of another element type, as the constructor takes one.
TEST(Vector, InsertsARangeOfElementsThatMakeIts) {
    const char* const names[] = {"a", "b"};
    Vector<String> v = {"x", "y"};
    v.insert(v.end(), names, names + 2);
    v.insert(v.begin() + 1, names, names + 2);
    EXPECT_EQ(v, Vector<String>({"x", "a", "b", "y", "a", "b"}));
    EXPECT_EQ(Vector<String>(names, names + 2), Vector<String>({"a", "b"}));
}

// Inserting in front, again and again, grows the buffer as appending does:
// by doubling when full, not at every insert.
TEST(Vector, RepeatedInsertsGrowTheBufferOnlyWhenFull) {
    Vector<int> v;
    for (int i = 0; i < 1000; ++i) {
        v.insert(v.begin(), i);
        ASSERT_LE(v.capacity(), 2 * v.size() + 4) << "after " << i + 1 << " inserts";
    }
    EXPECT_EQ(v.front(), 999);
    EXPECT_EQ(v.back(), 0);
}

TEST(Vector, CopiesMovesAndCompares) {
    Vector<String> a = texts(0, 6);
    Vector<String> b = a;
    EXPECT_TRUE(a == b);
    b.pop_back();
    EXPECT_FALSE(a == b);
    Vector<String> c = std::move(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(joined(c), "0,1,2,3,4,5,");
    c = c;
    c = std::move(b);
    EXPECT_EQ(joined(c), "0,1,2,3,4,");
    c = {text(7)};
    EXPECT_EQ(joined(c), "7,");
    c.clear();
    EXPECT_TRUE(c.empty());
    EXPECT_TRUE(c == Vector<String>());
    EXPECT_EQ(Vector<int>(3, 7), Vector<int>({7, 7, 7}));
}

TEST(Vector, AFailedCopyAssignmentLeavesTheTargetAsItWas) {
    Vector<ThrowingCopy> target;
    target.emplace_back("kept");
    Vector<ThrowingCopy> source;
    source.emplace_back("new");
    ThrowingCopy::armed = true;
    EXPECT_THROW(target = source, String);
    ThrowingCopy::armed = false;
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].text, "kept");
}

TEST(Vector, AtPastTheEndStops) {
    Vector<int> v = {1, 2};
    EXPECT_EQ(v.at(1), 2);
    EXPECT_THROW((void)v.at(2), Stop);
    const Vector<int> empty;
    EXPECT_THROW((void)empty.at(0), Stop);
}
