/*
 * Checks the character classes against a table of sample code points, and the UTF-8 encoder,
 * decoder and validity scan against one another. The first test runs four predicates on each row.
 * The second encodes code points and reads them back, then gives malformed bytes to the decoder
 * and the scan, which must both place the fault at the first bad byte.
 */
#include <gtest/gtest.h>

#include "support/string_print.hpp"
#include "syntax/unicode.hpp"

using namespace zelto::syntax::unicode;

TEST(Unicode, CharacterClasses) {
    struct Case {
        char32_t c;
        bool start, cont, upper, printable;
    };
    const Case cases[] = {
        {U'a', true, true, false, true},
        {U'Z', true, true, true, true},
        {U'_', false, true, false, true},
        {U'7', false, true, false, true},
        {U' ', false, false, false, true},
        {U'\n', false, false, false, false},
        {U'Ä', true, true, true, true},
        {U'ä', true, true, false, true},
        {0x00B7, false, true, false, true},   // middle dot: continues only
        {0x2167, true, true, true, true},     // Roman numeral eight: Nl, yet uppercase
        {0x24B6, false, false, true, true},   // circled A: So, yet uppercase
        {0x0301, false, true, false, true},   // combining acute
        {0x00A0, false, false, false, false}, // no-break space
        {0x200B, false, false, false, false}, // Cf
        {0x2028, false, false, false, false}, // Zl
        {0xE000, false, false, false, false}, // Co
        {0x0378, false, false, false, false}, // unassigned
        {0x4E00, true, true, false, true},    // in a First/Last range
        {0x10FFFF, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The cast makes a failing row name its code point as a hex number, such as b7 for the
        // middle dot.
        EXPECT_EQ(is_xid_start(c.c), c.start) << std::hex << static_cast<std::uint32_t>(c.c);
        EXPECT_EQ(is_xid_continue(c.c), c.cont) << std::hex << static_cast<std::uint32_t>(c.c);
        EXPECT_EQ(is_uppercase(c.c), c.upper) << std::hex << static_cast<std::uint32_t>(c.c);
        EXPECT_EQ(is_printable(c.c), c.printable) << std::hex << static_cast<std::uint32_t>(c.c);
    }
}

TEST(Unicode, Utf8RoundTripsAndRejectsMalformedInput) {
    // The values sit on both sides of each change in encoded length: 7f takes one byte and 80 two,
    // 7ff two and 800 three, ffff three and 10000 four.
    for (char32_t c : {U'\0', U'a', U'\x7f', U'\x80', U'é', U'\x7ff', U'\x800', U'\xffff', U'\x10000', U'\x10ffff'}) {
        zelto::syntax::String s;
        append_utf8(s, c);
        std::size_t pos = 0;
        EXPECT_EQ(decode_utf8(s, pos), c);
        EXPECT_EQ(pos, s.size());
        EXPECT_EQ(invalid_utf8_offset(s), zelto::syntax::String::npos);
    }
    const zelto::syntax::String bad[] = {"\x80", "\xc0\x80", "\xc1\xbf", "\xe0\x80\x80", "\xed\xa0\x80",
                               "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xe2\x82", "\xff"};
    for (const auto& s : bad) {
        std::size_t pos = 0;
        EXPECT_EQ(decode_utf8(s, pos), 0xFFFDu);
        // A bad sequence uses up one byte, whatever length its lead byte announces, so the bytes
        // after it are decoded on their own.
        EXPECT_EQ(pos, 1u);
        EXPECT_EQ(invalid_utf8_offset("ok" + s), 2u);
    }
}
