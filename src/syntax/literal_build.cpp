#include "syntax/literal_build.hpp"

#include <string>

namespace zelto::syntax {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void append_hex_escape(std::string& out, unsigned value) {
    out += "\\u{";
    std::string digits;
    do {
        digits.insert(digits.begin(), kHex[value & 0xF]);
        value >>= 4;
    } while (value);
    out += digits;
    out += '}';
}

}  // namespace

Literal string_literal(std::string_view value, Span span) {
    std::string text = "\"";
    for (unsigned char c : value) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            case '\0': text += "\\0"; break;
            default:
                // Bytes of non-ASCII characters pass through: the text is UTF-8.
                if (c < 0x20 || c == 0x7F) append_hex_escape(text, c);
                else text += static_cast<char>(c);
        }
    }
    text += '"';
    return Literal{std::move(text), span};
}

Literal byte_string_literal(std::string_view bytes, Span span) {
    std::string text = "b\"";
    for (unsigned char c : bytes) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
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

Literal integer_literal(std::uint64_t value, std::string_view suffix, Span span) {
    std::string text = std::to_string(value);
    text += suffix;
    return Literal{std::move(text), span};
}

}  // namespace zelto::syntax
