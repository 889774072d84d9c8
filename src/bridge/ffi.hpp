// The one entry through which the Rust proc-macro calls the core. A request
// and its reply are byte buffers in the format of bridge/wire.hpp: the
// request carries the input stream with span handles, the reply the output
// stream (spans are handles into the request's table, 0 = call site) or a
// stop message, which the Rust side turns into a panic with that text.
//
// Nothing unwinds across the boundary: every exception becomes a stop reply.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bridge/wire.hpp"
#include "containers/string_view.hpp"
#include "syntax/token.hpp"

namespace zelto::bridge {

using Derive = syntax::TokenStream (*)(const syntax::TokenStream&);

// Decodes `request`, runs `derive` on it and encodes the reply. Every
// exception of the decoding or of `derive` becomes a stop reply; only a
// std::bad_alloc while writing that reply escapes.
ReplyBytes expand(syntax::StringView request, Derive derive);

}  // namespace zelto::bridge

extern "C" {

// kind 0 runs derive_serialize, 1 derive_deserialize. On success stores a
// reply buffer that the caller releases with zelto_derive_free and returns
// 0; returns 1 when no reply could be allocated at all.
int zelto_derive_expand(std::uint32_t kind, const std::uint8_t* request, std::size_t request_len,
                        std::uint8_t** reply, std::size_t* reply_len) noexcept;

void zelto_derive_free(std::uint8_t* reply) noexcept;

}
