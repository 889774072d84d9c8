// The byte format in which token streams cross between the Rust proc-macro
// (the .rs files beside this one) and the C++ core, described here only.
// All integers are little-endian.
//
//   request  := u32 span_count, stream*        (to the end of the buffer)
//   reply    := u8 0, stream*                  generated tokens
//             | u8 1, u32 len, bytes[len]      a stop and its message
//   stream   := u32 trees, u32 groups, tree[trees]
//   tree     := u8 1, u8 delimiter, u32 span, u32 open, u32 close   group
//             | u8 2, u32 span, u32 len, bytes[len]                 identifier
//             | u8 3, u8 char, u8 spacing, u32 span                 punctuation
//             | u8 4, u32 span, u32 len, bytes[len]                 literal
//             | u8 5, u32 span, u32 number                          identifier again
//
// A buffer's streams come in the order they close: each after the streams
// of its groups, the top level last, so that both sides build every stream
// straight from its record, bottom-up and without recursion. The streams
// of a stream's `groups` groups are the last that many streams before it
// that no stream has taken yet, in order. Spans are indices into the table
// of the request's spans that the Rust side builds as it writes the
// request; index 0 is the call site. Delimiters are 0 parenthesis, 1 brace,
// 2 bracket, 3 none, and spacing 0 alone, 1 joint: the numbering of
// syntax::Delimiter and syntax::Spacing. Identifiers keep "r#" when raw;
// literals are their source text. "Identifier again" has the text of the
// buffer's identifier record (tag 2) of that number, counted from 0: the
// core writes each text once, so that a repeated identifier is a copy on
// the Rust side rather than another check and interning of its text; the
// request spells every one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "containers/one_of.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "syntax/token.hpp"

namespace zelto::bridge {

enum class TreeTag : std::uint8_t { Group = 1, Ident = 2, Punct = 3, Literal = 4, IdentAgain = 5 };
enum class ReplyTag : std::uint8_t { Tokens = 0, Stop = 1 };

// A request nested deeper than kMaxNesting: answered with a compile error
// at the call site instead of being handed to the core.
struct TooDeep {};

struct DecodedRequest {
    std::uint32_t span_count = 0;
    syntax::TokenStream stream;
};

// Decodes a request. A malformed buffer stops with an internal error.
syntax::OneOf<DecodedRequest, TooDeep> decode_request(syntax::StringView bytes);

// Appends the streams of `stream` in the format above.
void encode_trees(const syntax::TokenStream& stream, syntax::String& out);

// A reply's bytes in a buffer of malloc's, which the entry hands to the Rust
// side as it is, to be released through zelto_derive_free.
class ReplyBytes {
public:
    ReplyBytes(char* data, std::size_t size) : data_(data), size_(size) {}
    ReplyBytes(ReplyBytes&& other) noexcept : data_(other.data_), size_(other.size_) { other.data_ = nullptr; }
    ReplyBytes& operator=(ReplyBytes&&) = delete;
    ~ReplyBytes();

    syntax::StringView bytes() const { return {data_, size_}; }
    // The buffer, which the caller now owns; nothing is left here.
    char* release() {
        char* data = data_;
        data_ = nullptr;
        return data;
    }

private:
    char* data_;
    std::size_t size_;
};

ReplyBytes encode_tokens_reply(const syntax::TokenStream& stream);
ReplyBytes encode_stop_reply(syntax::StringView message);

}  // namespace zelto::bridge
