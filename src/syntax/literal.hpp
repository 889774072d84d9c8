// Reading literal tokens: their kind, decoded value and suffix.
#pragma once

#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "syntax/result.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

enum class LiteralKind { Str, RawStr, ByteStr, RawByteStr, CStr, RawCStr, Char, Byte, Int, Float };

struct LiteralInfo {
    LiteralKind kind;
    // Str, RawStr, Char: the decoded text (UTF-8). ByteStr, RawByteStr, Byte:
    // the decoded bytes. CStr, RawCStr: the decoded bytes without the closing
    // NUL. Int, Float: the number as written, base prefix included, without
    // `_` separators and suffix ("0x1f", "1.5e3").
    String value;
    String suffix;  // "" when none
};

// Checks the literal's text completely (escapes, digits, one character in a
// char literal, ...); an error is located at `lit.span`. A decimal integer
// with the suffix f32 or f64 is a Float.
Result<LiteralInfo> inspect_literal(const Literal& lit);

// A string literal, plain or raw, with or without a suffix.
bool is_string_literal(const Literal& lit);

// The debug form of a text: quoted, with \\, \", \t, \r, \n and \0 escaped
// and every other character that does not print as \u{hex}.
String debug_escape(StringView utf8);

}  // namespace zelto::syntax
