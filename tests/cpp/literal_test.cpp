/*
 * Checks how the source text of a literal becomes a kind, a decoded value and a suffix, and how
 * plain text becomes a literal again. Two tables feed inspect_literal good and bad spellings, and
 * a round trip feeds it what string_literal and byte_string_literal build, so a mismatch there can
 * come from either side. The last two tests cover which literals is_string_literal accepts and how
 * debug_escape quotes text. The rows are independent of each other, and no state passes between
 * tests.
 */
#include <gtest/gtest.h>

#include "support/string_print.hpp"
#include "syntax/literal.hpp"
#include "syntax/literal_build.hpp"

using namespace zelto::syntax;
using namespace std::string_view_literals;

namespace {

// One accepted spelling and what inspect_literal must report for it. value holds bytes rather than
// characters, so it may contain a NUL or, for byte and C strings, bytes that are not valid UTF-8.
struct Decoded {
    String text;
    LiteralKind kind;
    String value;
    String suffix;
};

}  // namespace

// Numbers lose their underscores and suffix but keep the base prefix and the case of their digits:
// 0x1F_i64 gives 0x1F and i64. In base 16 the letter f is a digit, so 0x1f32 is one Int without a
// suffix, whereas 1f32 is the Float 1 with suffix f32, even without a point or exponent. Raw
// strings keep their backslashes as they stand.
TEST(InspectLiteral, DecodesEveryKind) {
    // Expected values with a NUL come from an sv literal, which knows its length; a plain char
    // pointer would end at the NUL. A backslash before a line break drops the break and the white
    // space after it, even over several lines, while a bare line break stays in the value.
    const Decoded cases[] = {
        {R"("a\n\t\r\\\"\'\0")", LiteralKind::Str, String("a\n\t\r\\\"'\0"sv), ""},
        {R"("\x41\u{e9}\u{1_F600}\u{10FFFF}")", LiteralKind::Str, "A\xC3\xA9\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", ""},
        {"\"a\\\n  \t\n b\\\n\"", LiteralKind::Str, "ab", ""},
        {"\"line\nbreak é\"", LiteralKind::Str, "line\nbreak é", ""},
        {R"("x"suffix)", LiteralKind::Str, "x", "suffix"},
        {R"(r"a\n")", LiteralKind::RawStr, R"(a\n)", ""},
        {R"(r##"a"#b"##_s)", LiteralKind::RawStr, R"(a"#b)", "_s"},
        {R"(b"\xff\x00a\"")", LiteralKind::ByteStr, String("\xff\0a\""sv), ""},
        {R"(br#"\n""#)", LiteralKind::RawByteStr, R"(\n")", ""},
        {R"(c"ab\u{e9}\xff")", LiteralKind::CStr, "ab\xC3\xA9\xff", ""},
        {R"(cr"\0")", LiteralKind::RawCStr, R"(\0)", ""},
        {"'a'", LiteralKind::Char, "a", ""},
        {R"('\'')", LiteralKind::Char, "'", ""},
        {"'\"'", LiteralKind::Char, "\"", ""},
        {R"('\u{10FFFF}')", LiteralKind::Char, "\xF4\x8F\xBF\xBF", ""},
        {"'é'c", LiteralKind::Char, "é", "c"},
        {R"(b'\xff')", LiteralKind::Byte, "\xff", ""},
        {"b'\"'", LiteralKind::Byte, "\"", ""},
        {"1_000u32", LiteralKind::Int, "1000", "u32"},
        {"0x1F_i64", LiteralKind::Int, "0x1F", "i64"},
        {"0b1010", LiteralKind::Int, "0b1010", ""},
        {"0o17usize", LiteralKind::Int, "0o17", "usize"},
        {"0", LiteralKind::Int, "0", ""},
        {"0x1f32", LiteralKind::Int, "0x1f32", ""},
        {"1.5e-3f64", LiteralKind::Float, "1.5e-3", "f64"},
        {"1E+5", LiteralKind::Float, "1E+5", ""},
        {"1.", LiteralKind::Float, "1.", ""},
        {"1f32", LiteralKind::Float, "1", "f32"},
        {"2_f64", LiteralKind::Float, "2", "f64"},
    };
    for (const auto& c : cases) {
        auto info = inspect_literal(Literal{c.text, {}});
        // Ends the test at a rejected row, because info is dereferenced below. The streamed
        // message is evaluated only on failure, when info does hold an error.
        ASSERT_TRUE(info) << c.text << ": " << info.error().messages.front().text;
        EXPECT_EQ(info->kind, c.kind) << c.text;
        EXPECT_EQ(info->value, c.value) << c.text;
        EXPECT_EQ(info->suffix, c.suffix) << c.text;
    }
}

// Pairs each bad literal with its exact message. An \x escape above 7f is refused in a plain
// string or character, though byte and C strings take \xff. Both ends of the surrogate range are
// tried, and 110000 is the first value past the 10FFFF accepted above.
TEST(InspectLiteral, RejectsMalformedLiteralsAtTheLiteral) {
    const std::pair<String, String> cases[] = {
        {R"("\x80")", "out of range hex escape: must be a character in the range [\\x00-\\x7f]"},
        {R"('\xff')", "out of range hex escape: must be a character in the range [\\x00-\\x7f]"},
        {R"("\x4")", "invalid hex escape: expected two hex digits"},
        {R"("\u{D800}")", "unicode escape must not be a surrogate"},
        {R"("\u{DFFF}")", "unicode escape must not be a surrogate"},
        {R"("\u{110000}")", "invalid unicode character escape"},
        {R"("\u{}")", "empty unicode escape"},
        {R"("\u{_1}")", "invalid start of unicode escape: `_`"},
        {R"("\u{1234567}")", "overlong unicode escape"},
        {R"("\u{12")", "unterminated unicode escape"},
        {R"("\u{g}")", "invalid character in unicode escape: `g`"},
        {R"("\u41")", "incorrect unicode escape sequence"},
        {R"("\q")", "unknown character escape: `q`"},
        {"\"a\rb\"", "bare CR not allowed in string, use `\\r` instead"},
        {"r\"a\rb\"", "bare CR not allowed in raw string"},
        {"'ab'", "character literal may only contain one codepoint"},
        {"''", "empty character literal"},
        {"'\n'", "character constant must be escaped: `\\n`"},
        {"'\t'", "character constant must be escaped: `\\t`"},
        {"'''", "character constant must be escaped: `'`"},
        {"'\\\n'", "unknown character escape: `\\n`"},
        {"b'é'", "non-ASCII character in byte literal"},
        {"b'ab'", "byte literal may only contain one byte"},
        {"b\"é\"", "non-ASCII character in byte string literal"},
        {"br\"é\"", "non-ASCII character in raw byte string literal"},
        {R"(b"\u{41}")", "unicode escape in byte string"},
        {R"(c"\0")", "null characters in C string literals are not supported"},
        {R"(c"\x00")", "null characters in C string literals are not supported"},
        {R"(c"\u{0}")", "null characters in C string literals are not supported"},
        {"0b102", "invalid digit for a base 2 literal"},
        {"0o8", "invalid digit for a base 8 literal"},
        {"0x", "no valid digits found for number"},
        {"0b_u8", "no valid digits found for number"},
        {"1e", "expected at least one digit in exponent"},
        {"1.0e+_", "expected at least one digit in exponent"},
        {"0x1.0", "hexadecimal float literal is not supported"},
        {"0b1e5", "binary float literal is not supported"},
        {"\"abc", "unterminated double quote string"},
        {"r#\"abc\"", "unterminated raw string"},
        {"abc", "invalid literal `abc`"},
        {"\"a\" \"b\"", "invalid literal `\"a\" \"b\"`"},
        {"1+", "invalid literal `1+`"},
        {"", "invalid literal ``"},
        {"\"\xff\"", "invalid UTF-8 in literal"},
    };
    for (const auto& [text, message] : cases) {
        // The literal gets a known span, so the check below can tell that the message sits at the
        // literal as a whole, not at a place inside it.
        auto info = inspect_literal(Literal{text, Span{7}});
        ASSERT_FALSE(info) << text;
        const auto& m = info.error().messages.front();
        EXPECT_EQ(m.text, message) << text;
        EXPECT_EQ(m.start, Span{7});
    }
}

// Compares values only and leaves the choice of escapes to the builders. Text that merely looks
// like an escape has to come back as the same characters, not decoded.
TEST(InspectLiteral, BuiltStringLiteralsReadBackExactly) {
    const String texts[] = {
        "",
        "plain",
        "quote \" backslash \\ \\\" apostrophe '",
        String("controls \n\r\t\0\x01\x1f\x7f end"sv),
        "non-ASCII é 😀 \u200b \u2028 \u202e \ue000 \u0301",
        "\\u{41} \\x41 looks like escapes",
    };
    for (const auto& text : texts) {
        auto info = inspect_literal(string_literal(text));
        ASSERT_TRUE(info) << text;
        EXPECT_EQ(info->kind, LiteralKind::Str);
        EXPECT_EQ(info->value, text);
    }
    // The space after \x7f ends the hex escape; without it the following a would be read as a
    // third digit.
    String bytes("\0\xff\"\\\n\x7f a"sv);
    auto info = inspect_literal(byte_string_literal(bytes));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->value, bytes);
}

// Byte, raw byte and C strings count as no, although they are written in double quotes too. A
// suffix makes no difference: "a"x is still accepted.
TEST(IsStringLiteral, PlainAndRawStringsOnly) {
    for (const char* yes : {"\"a\"", "\"a\"x", "r\"a\"", "r#\"a\"#"})
        EXPECT_TRUE(is_string_literal(Literal{yes, {}})) << yes;
    for (const char* no : {"b\"a\"", "br\"a\"", "c\"a\"", "'a'", "1", "b'a'"})
        EXPECT_FALSE(is_string_literal(Literal{no, {}})) << no;
}

TEST(DebugEscape, EscapesWhatDoesNotPrint) {
    const std::pair<String, String> cases[] = {
        {"a\"b", R"("a\"b")"},
        {String("\\ \t\r\n") + '\0', R"("\\ \t\r\n\0")"},
        {"\x01\x7f", R"("\u{1}\u{7f}")"},
        {"é ü 😀 \u0301", "\"é ü 😀 \u0301\""},                    // letters, emoji, combining mark
        {"\u00a0\u2028\u2029\u200b\u202e", R"("\u{a0}\u{2028}\u{2029}\u{200b}\u{202e}")"},
        {"\ue000\U000F0000\u0378", R"("\u{e000}\u{f0000}\u{378}")"},  // private use, unassigned
        {"'", "\"'\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(debug_escape(text), expected);
}
