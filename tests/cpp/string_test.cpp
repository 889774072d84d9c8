#include <gtest/gtest.h>

#include <climits>
#include <string_view>
#include <utility>

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "support/string_print.hpp"

using namespace zelto;
using namespace zelto::syntax;

// 15 bytes live in the object, 16 on the heap: both sides of the border
// must copy, move and compare alike, and a moved-from string is empty.
TEST(String, CopiesAndMovesOnBothSidesOfTheInlineBuffer) {
    for (std::size_t size : {0, 1, 15, 16, 100}) {
        String original(size, 'x');
        String copy = original;
        EXPECT_EQ(copy, original);
        copy += 'y';
        EXPECT_EQ(original.size(), size) << "a copy shares no bytes with its original";
        String moved = std::move(copy);
        EXPECT_EQ(moved.size(), size + 1);
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(copy.c_str()[0], '\0');
        copy = moved;
        moved = std::move(copy);
        EXPECT_EQ(moved, String(size, 'x') + 'y');
        moved = std::move(moved);
        EXPECT_EQ(moved.size(), size + 1) << "a move onto itself keeps the text";
        moved.swap(moved);
        EXPECT_EQ(moved, String(size, 'x') + 'y') << "a swap with itself keeps the text";
    }
}

// Short copies go by words of the first and last bytes: every length, and
// copies that overlap their source (an erase moves the rest to the front),
// must keep every byte in its place.
TEST(String, CopiesOfEveryLengthKeepEveryByte) {
    const std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (std::size_t size = 0; size <= 40; ++size) {
        std::string_view text = letters.substr(0, size);
        EXPECT_EQ(String(StringView(text)), StringView(text)) << size;
        for (std::size_t cut = 1; cut <= 3 && cut <= size; ++cut) {
            String erased{StringView(text)};
            erased.erase(0, cut);
            EXPECT_EQ(erased, StringView(text.substr(cut))) << size << " " << cut;
        }
    }
}

// Appending one byte at a time must grow the buffer geometrically: growing
// to the exact size each time copies the whole string per byte.
TEST(String, RepeatedAppendsGrowTheBufferOnlyWhenFull) {
    for (StringView piece : {StringView("a"), StringView("abcde")}) {
        String s;
        int growths = 0;
        std::size_t capacity = s.capacity();
        for (int i = 0; i < 10000; ++i) {
            s.append(piece);
            if (s.capacity() != capacity) ++growths;
            capacity = s.capacity();
        }
        EXPECT_EQ(s.size(), 10000 * piece.size());
        EXPECT_LE(growths, 20) << piece;
    }
}

// The appended text may be the string itself or part of it, also when the
// append moves the bytes to a larger buffer.
TEST(String, AppendsAndAssignsItsOwnBytes) {
    String s = "abcdefghijklmnop";
    s.append(StringView(s));
    EXPECT_EQ(s, "abcdefghijklmnopabcdefghijklmnop");
    s.append(StringView(s).substr(1, 3));
    EXPECT_EQ(s, "abcdefghijklmnopabcdefghijklmnopbcd");
    s = StringView(s).substr(32);
    EXPECT_EQ(s, "bcd");
    s += s;
    EXPECT_EQ(s, "bcdbcd");
}

TEST(String, EditsAndSearches) {
    String s = "hello world";
    s.insert(5, ",");
    s.insert(0, 2, '>');
    EXPECT_EQ(s, ">>hello, world");
    s.erase(0, 2);
    s.erase(5, 100);
    EXPECT_EQ(s, "hello");
    s.resize(7, '!');
    EXPECT_EQ(s, "hello!!");
    s.resize(4);
    s.pop_back();
    EXPECT_EQ(s, "hel");
    EXPECT_EQ(String("a.b.c").find('.'), 1u);
    EXPECT_EQ(String("a.b.c").rfind("."), 3u);
    EXPECT_EQ(String("abc").find("x"), String::npos);
    EXPECT_EQ(String("abcdef").substr(2, 3), "cde");
    EXPECT_EQ(String("abc").substr(3), "");
    EXPECT_TRUE(String("prefix").starts_with("pre"));
    EXPECT_TRUE(String("suffix").ends_with('x'));
}

// Positions past the end stop, as the standard string's throw.
TEST(String, PositionsPastTheEndStop) {
    String s = "abc";
    EXPECT_THROW((void)s.substr(4), Stop);
    EXPECT_THROW(s.insert(4, "x"), Stop);
    EXPECT_THROW(s.erase(4), Stop);
    EXPECT_THROW((void)s.at(3), Stop);
    EXPECT_EQ(s, "abc");
}

TEST(String, JoinsWithEveryKindOfOperand) {
    const String a = "left";
    const String b = "right";
    EXPECT_EQ(a + b, "leftright");
    EXPECT_EQ(a + "!", "left!");
    EXPECT_EQ(a + '!', "left!");
    EXPECT_EQ("<" + a, "<left");
    EXPECT_EQ('<' + a, "<left");
    EXPECT_EQ(String(a) + b + "," + String(16, 'z') + '.', "leftright,zzzzzzzzzzzzzzzz.");
    EXPECT_EQ(a + String(b), "leftright");
    EXPECT_EQ("<" + String(b), "<right");
    EXPECT_EQ('<' + String(b), "<right");
    EXPECT_EQ(String(a) + String(b), "leftright");
}

TEST(String, ComparesAsItsBytes) {
    EXPECT_TRUE(String("abc") == StringView("abc"));
    EXPECT_TRUE(String("abc") != "abd");
    EXPECT_TRUE(String("abc") < String("abd"));
    EXPECT_TRUE(String("ab") < "abc");
    EXPECT_TRUE("abc" == String("abc"));
    EXPECT_EQ(String(StringView("a\0b", 3)).size(), 3u);
}

TEST(String, WritesNumbersInDecimal) {
    EXPECT_EQ(to_string(0), "0");
    EXPECT_EQ(to_string(-42), "-42");
    EXPECT_EQ(to_string(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(to_string(ULLONG_MAX), "18446744073709551615");
    EXPECT_EQ(to_string(7u), "7");
}

// The view's searches and comparisons against the standard view's, over
// texts and positions that cover the ends, empty needles and bytes above
// 0x7f (which compare as unsigned).
TEST(StringView, SearchesAndComparesAsTheStandardViewDoes) {
    const char* texts[] = {"", "a", "abcabc", "aaa", "x\xff" "y", "\x80", "abc\0d"};
    const std::size_t positions[] = {0, 1, 2, 3, 5, 6, 7, StringView::npos};
    for (const char* text_chars : texts) {
        for (const char* needle_chars : texts) {
            StringView text(text_chars), needle(needle_chars);
            std::string_view std_text(text_chars), std_needle(needle_chars);
            EXPECT_EQ(text.compare(needle) < 0, std_text.compare(std_needle) < 0) << text << " vs " << needle;
            EXPECT_EQ(text == needle, std_text == std_needle);
            EXPECT_EQ(text.starts_with(needle), std_text.starts_with(std_needle));
            EXPECT_EQ(text.ends_with(needle), std_text.ends_with(std_needle));
            for (std::size_t from : positions) {
                EXPECT_EQ(text.find(needle, from), std_text.find(std_needle, from)) << text << " / " << needle << " @" << from;
                EXPECT_EQ(text.rfind(needle, from), std_text.rfind(std_needle, from)) << text << " / " << needle << " @" << from;
                EXPECT_EQ(text.find_first_of(needle, from), std_text.find_first_of(std_needle, from));
                if (!std_needle.empty()) {
                    EXPECT_EQ(text.find(needle[0], from), std_text.find(std_needle[0], from));
                    EXPECT_EQ(text.rfind(needle[0], from), std_text.rfind(std_needle[0], from));
                }
            }
        }
    }
}

TEST(StringView, CutsWithinItsBytes) {
    StringView v = "prefix.rest";
    EXPECT_EQ(v.substr(7), "rest");
    EXPECT_EQ(v.substr(0, 6), "prefix");
    EXPECT_EQ(v.substr(11), "");
    EXPECT_THROW((void)v.substr(12), Stop);
    v.remove_prefix(7);
    v.remove_suffix(1);
    EXPECT_EQ(v, "res");
    const String owned = "from a string";
    EXPECT_EQ(StringView(owned).substr(7), "string");
}
