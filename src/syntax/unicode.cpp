/*
 * Classifies code points and converts between them and UTF-8. The class tests compare ASCII
 * directly and look up the rest by binary search in sorted range tables. Decoding and validation
 * share sequence_length, so decode_utf8 replaces a byte at exactly the places where
 * invalid_utf8_offset would stop.
 */
#include "syntax/unicode.hpp"

#include <cstddef>

namespace zelto::syntax::unicode {

namespace {

struct Range {
    char32_t lo, hi;
};

#include "syntax/unicode_tables.inc"

// Whether `c` lies in one of the sorted, disjoint ranges: the last range
// that starts at or before it must reach it.
template <std::size_t N>
bool in_table(const Range (&table)[N], char32_t c) {
    // With ranges 10-20 and 30-40, c = 25 ends with low = 1, and 25 is past the 20 that closes
    // range 0, so it is outside. c = 5 ends with low = 0: no range starts early enough, and
    // table[low - 1] must not be read.
    std::size_t low = 0, high = N;  // the first range starting after c is in [low, high]
    while (low < high) {
        std::size_t mid = low + (high - low) / 2;
        if (c < table[mid].lo) high = mid;
        else low = mid + 1;
    }
    return low > 0 && c <= table[low - 1].hi;
}

constexpr char32_t kReplacement = 0xFFFD;

// The length of a well-formed sequence at `pos`, or 0.
std::size_t sequence_length(StringView text, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    unsigned char lead = byte(0);
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII; 80 to BF are
    // continuation bytes, and F5 upwards would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        if (lead == 0xE0) lo = 0xA0;       // overlong
        if (lead == 0xED) hi = 0x9F;       // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        if (lead == 0xF0) lo = 0x90;       // overlong
        if (lead == 0xF4) hi = 0x8F;       // beyond U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads of later bytes, which are unchecked.
    if (text.size() - pos < len) return 0;
    if (byte(1) < lo || byte(1) > hi) return 0;
    for (std::size_t i = 2; i < len; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return len;
}

}  // namespace

bool is_xid_start(char32_t c) {
    // `_` is not a start character here, though is_xid_continue accepts it.
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return in_table(kXidStart, c);
}

bool is_xid_continue(char32_t c) {
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    return in_table(kXidContinue, c);
}

bool is_uppercase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return in_table(kUppercase, c);
}

bool is_printable(char32_t c) {
    if (c < 0x80) return c >= 0x20 && c < 0x7F;
    return in_table(kPrintable, c);
}

// `pos` must be below the size of `text`, since the first byte is read without a check.
char32_t decode_utf8(StringView text, std::size_t& pos) {
    if (auto lead = static_cast<unsigned char>(text[pos]); lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t len = sequence_length(text, pos);
    if (len == 0) {
        ++pos;
        return kReplacement;
    }
    // The lead byte gives the high bits and each continuation byte six more: E2 82 AC becomes
    // 0x2000 | 0x80 | 0x2C = U+20AC.
    auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[pos + i])); };
    char32_t c;
    switch (len) {
        case 1: c = byte(0); break;
        case 2: c = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F); break;
        case 3: c = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F); break;
        default:
            c = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                (byte(3) & 0x3F);
    }
    pos += len;
    return c;
}

void append_utf8(String& out, char32_t c) {
    // Surrogates and values beyond the Unicode range have no UTF-8 form, so U+FFFD is written in
    // their place.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void append_unicode_escape(String& out, char32_t c) {
    constexpr char kHex[] = "0123456789abcdef";
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kHex[c & 0xF];
        c >>= 4;
    } while (c);
    out += "\\u{";
    while (n > 0) out += digits[--n];
    out += '}';
}

std::size_t invalid_utf8_offset(StringView text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        std::size_t len = sequence_length(text, pos);
        if (len == 0) return pos;
        pos += len;
    }
    return StringView::npos;
}

}  // namespace zelto::syntax::unicode
