// Character classes of the Rust lexical grammar and UTF-8 helpers.
#pragma once

#include <cstddef>

#include "containers/string.hpp"
#include "containers/string_view.hpp"

namespace zelto::syntax::unicode {

bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);
// The derived property Uppercase.
bool is_uppercase(char32_t c);
// False for the general categories Cc, Cf, Cs, Co, Cn, Zl, Zp, and for Zs
// other than U+0020.
bool is_printable(char32_t c);

// Decodes the character at `pos` and advances past it. Malformed input
// (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF,
// truncated) gives U+FFFD and advances by one byte.
char32_t decode_utf8(StringView text, std::size_t& pos);
void append_utf8(String& out, char32_t c);
// Appends `\u{hex}`: lowercase hex digits without leading zeros.
void append_unicode_escape(String& out, char32_t c);
// Offset of the first malformed byte, or npos when `text` is valid UTF-8.
std::size_t invalid_utf8_offset(StringView text);

}  // namespace zelto::syntax::unicode
