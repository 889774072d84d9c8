/*
 * Turns the source text of a literal token into its kind, decoded value and suffix, and quotes
 * text the other way round. inspect_literal has the scanner split the text into body and suffix,
 * then decode picks a path by kind: escapes are resolved for quoted literals, raw ones are checked
 * and copied, numbers are checked and stripped of `_`. The helpers return a Problem, where nullopt
 * means success, and know nothing of positions; inspect_literal alone ties a message to the
 * literal's span. What they append to the output before a problem is found is dropped with the
 * error.
 */
#include "syntax/literal.hpp"

#include "containers/optional.hpp"

#include "syntax/scan.hpp"
#include "syntax/unicode.hpp"

namespace zelto::syntax {

namespace {

using Problem = Optional<String>;

// Selects which characters and escapes decode_escaped accepts. Raw literals have no mode, since
// they hold no escapes and go through check_raw.
enum class Mode { Str, ByteStr, CStr, Char, Byte };

// Returns -1 for a character that is no hex digit, so callers must test the sign before using the
// result as a digit.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `pos` must be the start of a character, as the whole character is decoded and not just one byte.
// Newline, CR and tab are shown as escapes to keep the message on one line.
String quoted_char(StringView s, std::size_t pos) {
    String out;
    unicode::append_utf8(out, scan::char_at(s, pos));
    if (out == "\n") return "`\\n`";
    if (out == "\r") return "`\\r`";
    if (out == "\t") return "`\\t`";
    return "`" + out + "`";
}

// `\u{...}` at `i` (the backslash); on success appends the character and
// moves `i` past the closing brace.
Problem unicode_escape(StringView s, std::size_t& i, Mode mode, String& out) {
    if (mode == Mode::ByteStr || mode == Mode::Byte) return "unicode escape in byte string";
    // Skips the backslash and the `u`. The work is done on `j`, so `i` stays at the backslash when
    // a problem is returned.
    std::size_t j = i + 2;
    if (j >= s.size() || s[j] != '{') return String("incorrect unicode escape sequence");
    ++j;
    if (j < s.size() && s[j] == '_') return String("invalid start of unicode escape: `_`");
    char32_t value = 0;
    int digits = 0;
    for (;; ++j) {
        if (j >= s.size()) return String("unterminated unicode escape");
        char c = s[j];
        if (c == '}') break;
        // Separators don't count as digits: `1F_600` gives five digits and the value 0x1F600.
        if (c == '_') continue;
        int v = hex_value(c);
        if (v < 0) return "invalid character in unicode escape: " + quoted_char(s, j);
        // Six digits at most keep `value` within 0xFFFFFF, so the multiplication can't overflow
        // before the range checks below.
        if (++digits > 6) return String("overlong unicode escape");
        value = value * 16 + static_cast<char32_t>(v);
    }
    if (digits == 0) return String("empty unicode escape");
    if (value >= 0xD800 && value <= 0xDFFF) return String("unicode escape must not be a surrogate");
    if (value > 0x10FFFF) return String("invalid unicode character escape");
    if (mode == Mode::CStr && value == 0)
        return String("null characters in C string literals are not supported");
    unicode::append_utf8(out, value);
    i = j + 1;
    return nullopt;
}

// Decodes the text between the quotes of a non-raw literal.
Problem decode_escaped(StringView s, Mode mode, String& out) {
    // A single pass in which `i` always stands at the start of a character or escape. `single`
    // asks for exactly one character, `bytes` forbids unescaped non-ASCII ones.
    bool single = mode == Mode::Char || mode == Mode::Byte;
    bool bytes = mode == Mode::ByteStr || mode == Mode::Byte;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != '\\') {
            std::size_t next = i;
            char32_t c = unicode::decode_utf8(s, next);
            // Only strings are handled here; a CR in a character or byte literal falls to the next
            // check, which has its own message.
            if (c == '\r' && !single) return String("bare CR not allowed in string, use `\\r` instead");
            if (single && (c == '\n' || c == '\r' || c == '\t' || c == '\''))
                return "character constant must be escaped: " + quoted_char(s, i);
            if (bytes && c >= 0x80)
                return String(single ? "non-ASCII character in byte literal"
                                          : "non-ASCII character in byte string literal");
            if (mode == Mode::CStr && c == 0)
                return String("null characters in C string literals are not supported");
            // Copies the character's source bytes as they are, from `i` up to where the decoder
            // stopped.
            out.append(s.substr(i, next - i));
            i = next;
            ++chars;
            continue;
        }
        if (i + 1 >= s.size()) return String("invalid trailing backslash");
        char e = s[i + 1];
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            case '\'': out += '\''; break;
            case '"': out += '"'; break;
            case '0':
                if (mode == Mode::CStr)
                    return String("null characters in C string literals are not supported");
                out += '\0';
                break;
            case 'x': {
                // A missing digit and a wrong one both become -1, so a text ending in `\x4` is
                // refused without reading past its end.
                int hi = i + 2 < s.size() ? hex_value(s[i + 2]) : -1;
                int lo = i + 3 < s.size() ? hex_value(s[i + 3]) : -1;
                if (hi < 0 || lo < 0) return String("invalid hex escape: expected two hex digits");
                // `\x41` gives 4 * 16 + 1 = 65, the letter A.
                int value = hi * 16 + lo;
                // A lone byte above 0x7F is not valid UTF-8, so text literals refuse it, while
                // byte and C strings accept escapes up to `\xff`.
                if (value > 0x7F && (mode == Mode::Str || mode == Mode::Char))
                    return String("out of range hex escape: must be a character in the range [\\x00-\\x7f]");
                if (value == 0 && mode == Mode::CStr)
                    return String("null characters in C string literals are not supported");
                out += static_cast<char>(value);
                // Steps over all four characters of the escape; `continue` then skips the
                // two-character step after the switch.
                i += 4;
                ++chars;
                continue;
            }
            case 'u': {
                // On success `i` is already past the closing brace, so it must not be advanced
                // again.
                if (auto problem = unicode_escape(s, i, mode, out)) return problem;
                ++chars;
                continue;
            }
            case '\n':
                if (single) return "unknown character escape: " + quoted_char(s, i + 1);
                // A line continuation: the newline and the whitespace after it vanish.
                i += 2;
                while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
                // Not counted in `chars`, as a continuation yields no character.
                continue;
            default: return "unknown character escape: " + quoted_char(s, i + 1);
        }
        i += 2;
        ++chars;
    }
    if (single && chars == 0) return String("empty character literal");
    if (single && chars > 1)
        return String(mode == Mode::Byte ? "byte literal may only contain one byte"
                                              : "character literal may only contain one codepoint");
    return nullopt;
}

Problem check_raw(StringView s, LiteralKind kind) {
    // The bytes must be read as unsigned, or the 0x80 comparison would fail where char is signed.
    // Looking at bytes is enough, because every byte of a non-ASCII UTF-8 character is 0x80 or
    // above.
    for (unsigned char c : s) {
        if (c == '\r') return String("bare CR not allowed in raw string");
        if (kind == LiteralKind::RawByteStr && c >= 0x80)
            return String("non-ASCII character in raw byte string literal");
        if (kind == LiteralKind::RawCStr && c == 0)
            return String("null characters in C string literals are not supported");
    }
    return nullopt;
}

String without_separators(StringView digits) {
    String out;
    for (char c : digits)
        if (c != '_') out += c;
    return out;
}

// `body` has no suffix but still has its base prefix and separators.
Problem check_number(StringView body, const scan::LiteralExtent& ext) {
    using scan::Base;
    if (ext.kind == LiteralKind::Float) {
        switch (ext.base) {
            case Base::Binary: return String("binary float literal is not supported");
            case Base::Octal: return String("octal float literal is not supported");
            case Base::Hexadecimal: return String("hexadecimal float literal is not supported");
            case Base::Decimal: break;
        }
        // The base is decimal by now, so an `e` can only start the exponent and is no hex digit.
        // `1e+5` passes, `1e_` has no digit after the `e` and fails.
        auto e = body.find_first_of("eE");
        if (e != StringView::npos &&
            body.find_first_of("0123456789", e) == StringView::npos)
            return String("expected at least one digit in exponent");
        return nullopt;
    }
    if (ext.base == Base::Decimal) return nullopt;
    // Drops the two-character base prefix. `0x_` leaves nothing once the separator is gone and is
    // refused.
    String digits = without_separators(body.substr(2));
    if (digits.empty()) return String("no valid digits found for number");
    int radix = ext.base == Base::Binary ? 2 : ext.base == Base::Octal ? 8 : 16;
    // For `0b12` the digit 2 is not below the radix 2, so the literal is refused.
    for (char c : digits)
        if (hex_value(c) >= radix)
            return "invalid digit for a base " + to_string(radix) + " literal";
    return nullopt;
}

Problem decode(StringView body, const scan::LiteralExtent& ext, String& value) {
    // `prefix` is the number of letters before the hashes. For `br##"ab"##` it is 2 and the quote
    // is at 4, so there are 2 hashes; the content starts at 5 and has 10 - 2 - 4 - 2 = 2
    // characters.
    auto raw_content = [&](std::size_t prefix) {
        std::size_t hashes = body.find('"', prefix) - prefix;
        return body.substr(prefix + hashes + 1, body.size() - prefix - 2 * hashes - 2);
    };
    // Drops the prefix letters and both quotes: `b"ab"` has 5 characters, so 5 - 1 - 2 = 2 remain,
    // from index 2.
    auto between = [&](std::size_t prefix) { return body.substr(prefix + 1, body.size() - prefix - 2); };
    switch (ext.kind) {
        case LiteralKind::Str: return decode_escaped(between(0), Mode::Str, value);
        case LiteralKind::ByteStr: return decode_escaped(between(1), Mode::ByteStr, value);
        case LiteralKind::CStr: return decode_escaped(between(1), Mode::CStr, value);
        case LiteralKind::Char: return decode_escaped(between(0), Mode::Char, value);
        case LiteralKind::Byte: return decode_escaped(between(1), Mode::Byte, value);
        case LiteralKind::RawStr:
        case LiteralKind::RawByteStr:
        case LiteralKind::RawCStr: {
            StringView content = raw_content(ext.kind == LiteralKind::RawStr ? 1 : 2);
            if (auto problem = check_raw(content, ext.kind)) return problem;
            value = String(content);
            return nullopt;
        }
        case LiteralKind::Int:
        case LiteralKind::Float:
            if (auto problem = check_number(body, ext)) return problem;
            value = without_separators(body);
            return nullopt;
    }
    return nullopt;
}

}  // namespace

Result<LiteralInfo> inspect_literal(const Literal& lit) {
    StringView text = lit.text;
    // Comes first because the steps after it decode the text character by character.
    if (unicode::invalid_utf8_offset(text) != StringView::npos)
        return error_at(lit.span, "invalid UTF-8 in literal");
    auto ext = scan::literal_at(text, 0);
    // The literal must fill the whole text; anything left after the scanned extent makes it
    // invalid.
    if (!ext || ext->end != text.size()) return error_at(lit.span, "invalid literal `" + lit.text + "`");
    if (ext->error) return error_at(lit.span, ext->error);
    LiteralInfo info{ext->kind, {}, String(text.substr(ext->body_end))};
    if (auto problem = decode(text.substr(0, ext->body_end), *ext, info.value))
        return error_at(lit.span, std::move(*problem));
    // `1f32` is scanned as an integer with a suffix, and becomes a Float with the value "1".
    // Integers in other bases stay Int whatever their suffix.
    if (info.kind == LiteralKind::Int && ext->base == scan::Base::Decimal &&
        (info.suffix == "f32" || info.suffix == "f64"))
        info.kind = LiteralKind::Float;
    return info;
}

// Looks only at the opening characters and checks nothing else. Byte and C strings start with
// another letter and so give false.
bool is_string_literal(const Literal& lit) {
    StringView t = lit.text;
    return t.starts_with('"') || t.starts_with("r\"") || t.starts_with("r#");
}

// Walks the text by character, with decode_utf8 advancing `i`. string_literal uses the result as
// token text, so each escape written here must be one that decode_escaped reads back.
String debug_escape(StringView utf8) {
    String out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = unicode::decode_utf8(utf8, i);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            // Unambiguous even before a digit, since `\0` is read as a complete escape: `\01` is
            // NUL followed by `1`.
            case '\0': out += "\\0"; break;
            default:
                if (unicode::is_printable(c)) {
                    unicode::append_utf8(out, c);
                } else {
                    unicode::append_unicode_escape(out, c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace zelto::syntax
