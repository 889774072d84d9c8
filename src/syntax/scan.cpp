/*
 * Measures literals and identifiers in source text by byte offset, without building tokens or
 * computing values. literal_at looks at up to three bytes to choose a scanner for numbers, quoted
 * strings, raw strings or single-quoted literals, and returns nothing when the text there should
 * be read as something else. A scanner that finds the end goes through finish, which also measures
 * the suffix with ident_end; one that does not goes through failed. The functions keep no state
 * between calls: text and offset come in, an extent comes out.
 */
#include "syntax/scan.hpp"

#include "syntax/unicode.hpp"

namespace zelto::syntax::scan {

namespace {

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
// False for bytes from 0x80 up, which is what makes the fast loop in ident_end stop and hand over
// to the decoding loop.
bool is_ascii_ident_continue(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}
bool is_hex_digit(char32_t c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Eats digits and `_`; true when at least one digit was eaten.
template <class IsDigit>
bool eat_digits(StringView text, std::size_t& i, IsDigit is_digit_of_base) {
    bool any = false;
    while (i < text.size()) {
        char c = text[i];
        if (c == '_') {
            // Underscores are consumed but do not count as digits, so `0x_` moves `i` past the
            // underscore and still returns false.
            ++i;
        } else if (is_digit_of_base(static_cast<unsigned char>(c))) {
            any = true;
            ++i;
        } else {
            break;
        }
    }
    return any;
}

bool eat_decimal(StringView text, std::size_t& i) { return eat_digits(text, i, is_digit); }

// Reading past the end gives a NUL, which equals none of the characters the scanners look for, so
// they can look ahead without their own bounds checks.
char byte_at(StringView text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Whatever identifier touches the body becomes the suffix: `1u8` gives body_end 1 and end 3.
// Without one, both offsets are equal.
LiteralExtent finish(StringView text, LiteralKind kind, std::size_t body_end,
                     Base base = Base::Decimal) {
    return LiteralExtent{kind, body_end, ident_end(text, body_end), base, nullptr};
}

LiteralExtent failed(LiteralKind kind, std::size_t end, const char* error) {
    return LiteralExtent{kind, end, end, Base::Decimal, error};
}

// Needs a digit at `pos`. It never reports an error: `0x` without digits comes back as an Int and
// `1e` as a Float, so a caller cannot take the result as proof of a well-formed number.
LiteralExtent number(StringView text, std::size_t pos) {
    Base base = Base::Decimal;
    std::size_t i = pos + 1;
    if (text[pos] == '0') {
        switch (byte_at(text, i)) {
            case 'b':
            case 'o':
            case 'x': {
                char prefix = text[i++];
                base = prefix == 'b' ? Base::Binary : prefix == 'o' ? Base::Octal : Base::Hexadecimal;
                // Binary and octal eat every decimal digit; a wrong one is
                // reported when the literal is inspected.
                bool any = base == Base::Hexadecimal ? eat_digits(text, i, is_hex_digit)
                                                     : eat_decimal(text, i);
                if (!any) return finish(text, LiteralKind::Int, i, base);
                break;
            }
            // A zero before a dot or exponent leaves the switch with `i` still on that character,
            // so `0.5` and `0e1` share the code below with other numbers.
            case '.':
            case 'e':
            case 'E': break;
            default:
                if (is_digit(static_cast<unsigned char>(byte_at(text, i))) || byte_at(text, i) == '_')
                    eat_decimal(text, i);
                else
                    return finish(text, LiteralKind::Int, i);
        }
    } else {
        eat_decimal(text, i);
    }

    auto exponent = [&] {
        ++i;  // the `e`
        if (byte_at(text, i) == '+' || byte_at(text, i) == '-') ++i;
        eat_decimal(text, i);
    };
    char c = byte_at(text, i);
    // `1..2` is a range and `1.foo` a field or method: the dot stays apart.
    if (c == '.' && byte_at(text, i + 1) != '.' && !is_ident_start(char_at(text, i + 1))) {
        ++i;
        // For `1.5f32`, `i` is 2 here and moves to 3, so the body is `1.5` and the suffix `f32`.
        // With no digit after the dot, as in `1.` before a space, the Float ends right at the dot.
        if (is_digit(static_cast<unsigned char>(byte_at(text, i)))) {
            eat_decimal(text, i);
            if (byte_at(text, i) == 'e' || byte_at(text, i) == 'E') exponent();
        }
        return finish(text, LiteralKind::Float, i, base);
    }
    // Hexadecimal digits include `e`, so `0x1e5` was eaten whole above and stays an Int, while
    // `1e5` becomes a Float here.
    if (c == 'e' || c == 'E') {
        exponent();
        return finish(text, LiteralKind::Float, i, base);
    }
    return finish(text, LiteralKind::Int, i, base);
}

// `pos` is just after the opening quote.
LiteralExtent quoted(StringView text, std::size_t pos, LiteralKind kind) {
    // Comparing single bytes is enough in UTF-8, because the bytes of a multi-byte character are
    // all 0x80 or above and cannot look like a quote or a backslash.
    for (std::size_t i = pos; i < text.size(); ++i) {
        if (text[i] == '"') return finish(text, kind, i + 1);
        if (text[i] == '\\') ++i;  // the escaped byte cannot end the string
    }
    return failed(kind, text.size(),
                  kind == LiteralKind::ByteStr ? "unterminated double quote byte string"
                  : kind == LiteralKind::CStr  ? "unterminated C string"
                                               : "unterminated double quote string");
}

// `pos` is at the first `#` or the opening quote.
LiteralExtent raw(StringView text, std::size_t pos, LiteralKind kind) {
    std::size_t hashes = 0;
    while (byte_at(text, pos + hashes) == '#') ++hashes;
    if (hashes > 255)
        return failed(kind, pos + hashes,
                      "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
    std::size_t i = pos + hashes;
    if (byte_at(text, i) != '"')
        return failed(kind, i, "found invalid character; only `#` is allowed in raw string delimitation");
    for (++i; i < text.size(); ++i) {
        // A quote with too few hashes is content, and the search resumes at the very next byte. In
        // `r##"a"#b"##` the quote after `a` has a run of 1 and is passed over; the one after `b`
        // has 2 and closes. Backslashes have no meaning here.
        if (text[i] != '"') continue;
        std::size_t run = 0;
        while (run < hashes && byte_at(text, i + 1 + run) == '#') ++run;
        if (run == hashes) return finish(text, kind, i + 1 + hashes);
    }
    return failed(kind, text.size(), "unterminated raw string");
}

// `pos` is just after the opening quote.
LiteralExtent single_quoted(StringView text, std::size_t pos, LiteralKind kind) {
    const char* unterminated =
        kind == LiteralKind::Byte ? "unterminated byte constant" : "unterminated character literal";
    if (pos >= text.size()) return failed(kind, pos, unterminated);
    std::size_t first = char_size(text, pos);
    // Handles one plain character and its closing quote, and must come before the loop: in `'''`
    // the loop would take the middle quote as the end. A backslash is excluded because in `'\''`
    // the quote after it is escaped.
    if (text[pos] != '\\' && byte_at(text, pos + first) == '\'') return finish(text, kind, pos + first + 1);
    for (std::size_t i = pos; i < text.size();) {
        char c = text[i];
        // Content of other lengths is accepted without an error, so `''` and `'ab'` both yield an
        // extent.
        if (c == '\'') return finish(text, kind, i + 1);
        // A line break ends the search unless a quote follows at once, so a stray quote does not
        // pair with one on a later line.
        if (c == '\n' && byte_at(text, i + 1) != '\'') break;
        if (c == '\\') {
            // Steps onto the escaped character, which the advance below then skips whole, even
            // when it is a quote or takes several bytes.
            ++i;
            if (i >= text.size()) break;
        }
        i += char_size(text, i);
    }
    return failed(kind, text.size(), unterminated);
}

}  // namespace

bool may_not_be_raw(StringView name) {
    return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
}

bool is_ident_start(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return unicode::is_xid_start(c);
}

bool is_ident_continue(char32_t c) {
    if (c < 0x80) return is_ascii_ident_continue(static_cast<unsigned char>(c));
    return unicode::is_xid_continue(c);
}

char32_t char_at(StringView text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (auto b = static_cast<unsigned char>(text[pos]); b < 0x80) return b;
    return unicode::decode_utf8(text, pos);
}

// `pos` must be inside the text, since the byte is read unchecked; callers test for the end first.
std::size_t char_size(StringView text, std::size_t pos) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) return 1;
    std::size_t end = pos;
    unicode::decode_utf8(text, end);
    return end - pos;
}

std::size_t ident_end(StringView text, std::size_t pos) {
    std::size_t i = pos;
    if (!is_ident_start(char_at(text, i))) return pos;
    // Generated code and nearly all input is ASCII: whole runs of it are
    // taken without decoding.
    i += char_size(text, i);
    while (i < text.size() && is_ascii_ident_continue(static_cast<unsigned char>(text[i]))) ++i;
    // Decodes into `next` and commits it to `i` only when the character belongs, so the result
    // stays on a character boundary. ASCII after a non-ASCII character is also taken here, such as
    // the `b` in `aéb`.
    while (i < text.size()) {
        std::size_t next = i;
        if (!is_ident_continue(unicode::decode_utf8(text, next))) break;
        i = next;
    }
    return i;
}

bool quote_opens_lifetime(StringView text, std::size_t pos) {
    std::size_t p1 = pos + 1;
    char32_t first = char_at(text, p1);
    // With the quote as the last byte, both characters read as 0 and the answer is false, so
    // single_quoted gets to report the missing end.
    std::size_t p2 = p1 + (p1 < text.size() ? char_size(text, p1) : 0);
    char32_t second = char_at(text, p2);
    if (second == '\'') return false;
    if (!is_ident_start(first) && !is_digit(first)) return false;
    if (first == 'r' && second == '#' && is_ident_start(char_at(text, p2 + 1))) return true;
    std::size_t i = p2;
    while (i < text.size()) {
        std::size_t next = i;
        if (!is_ident_continue(unicode::decode_utf8(text, next))) break;
        i = next;
    }
    // A closing quote after the whole run means a character literal: `'abc'` is kept as one
    // literal, while `'abc` followed by anything else is a lifetime.
    return byte_at(text, i) != '\'';
}

Optional<LiteralExtent> literal_at(StringView text, std::size_t pos) {
    if (pos >= text.size()) return nullopt;
    char c = text[pos];
    char next = byte_at(text, pos + 1);
    char after = byte_at(text, pos + 2);
    bool raw_opener = after == '"' || after == '#';
    if (is_digit(static_cast<unsigned char>(c))) return number(text, pos);
    switch (c) {
        case '"': return quoted(text, pos + 1, LiteralKind::Str);
        case '\'':
            if (quote_opens_lifetime(text, pos)) return nullopt;
            return single_quoted(text, pos + 1, LiteralKind::Char);
        case 'b':
            if (next == '\'') return single_quoted(text, pos + 2, LiteralKind::Byte);
            if (next == '"') return quoted(text, pos + 2, LiteralKind::ByteStr);
            if (next == 'r' && raw_opener) return raw(text, pos + 2, LiteralKind::RawByteStr);
            return nullopt;
        case 'c':
            if (next == '"') return quoted(text, pos + 2, LiteralKind::CStr);
            if (next == 'r' && raw_opener) return raw(text, pos + 2, LiteralKind::RawCStr);
            return nullopt;
        case 'r':
            if (next == '"') return raw(text, pos + 1, LiteralKind::RawStr);
            // `r#name` is left to be read as an identifier, while `r#"` and `r##` go to raw. The
            // `br` and `cr` forms have no such exception, so `br#x` reaches raw and gets its
            // delimiter error.
            if (next == '#' && !is_ident_start(char_at(text, pos + 2)))
                return raw(text, pos + 1, LiteralKind::RawStr);
            return nullopt;
        default: return nullopt;
    }
}

}  // namespace zelto::syntax::scan
