/*
 * Builds literal tokens by writing out source text that reads back as the given value. Strings
 * share debug_escape with the reading side, byte strings are escaped here byte by byte, and
 * integers are printed in decimal with the suffix attached.
 */
#include "syntax/literal_build.hpp"

#include "containers/string.hpp"
#include "syntax/literal.hpp"

namespace zelto::syntax {

namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

Literal string_literal(StringView value, Span span) {
    // The debug form is valid literal syntax; it escapes every character
    // that does not print (controls, bidirectional overrides, unassigned).
    return Literal{debug_escape(value), span};
}

Literal byte_string_literal(StringView bytes, Span span) {
    String text = "b\"";
    // Unsigned, so that `c >> 4` stays within 0 to 15 as an index into kHex.
    for (unsigned char c : bytes) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    // Always two digits, as the reader requires: 0xE9 becomes `\xe9` and 0x05
                    // becomes `\x05`.
                    text += "\\x";
                    text += kHex[c >> 4];
                    text += kHex[c & 0xF];
                } else {
                    text += static_cast<char>(c);
                }
        }
    }
    text += '"';
    return Literal{std::move(text), span};
}

Literal integer_literal(std::uint64_t value, StringView suffix, Span span) {
    String text = to_string(value);
    text += suffix;
    return Literal{std::move(text), span};
}

}  // namespace zelto::syntax
