/*
 * Turns an encoded token stream into an encoded reply by decoding it, running the chosen derive
 * function and encoding the result. Failures take two forms: too deep nesting yields ordinary
 * tokens holding a compile error, while exceptions yield a stop message. The C entry points wrap
 * this and pass the reply's malloc buffer to the caller.
 */
#include "bridge/ffi.hpp"

#include <cstdlib>
#include <exception>
#include <new>

#include "bridge/wire.hpp"
#include "containers/stop.hpp"
#include "lib.hpp"
#include "syntax/error.hpp"

namespace zelto::bridge {

namespace {

ReplyBytes expand_or_throw(syntax::StringView request, Derive derive) {
    auto decoded = decode_request(request);
    if (decoded.is<TooDeep>()) {
        // Nesting of exactly kMaxNesting still reaches the derive; one level more ends here, with
        // a reply tagged as tokens, not as a stop.
        auto error = syntax::error_at(syntax::Span::call_site(),
                                      "Zelto does not support input nested deeper than " +
                                          syntax::to_string(syntax::kMaxNesting) + " groups");
        return encode_tokens_reply(error.to_compile_errors());
    }
    return encode_tokens_reply(derive(decoded.get<DecodedRequest>().stream));
}

}  // namespace

ReplyBytes expand(syntax::StringView request, Derive derive) {
    try {
        return expand_or_throw(request, derive);
    } catch (const Stop& s) {
        return encode_stop_reply(s.message);
    } catch (const std::bad_alloc&) {
        // Must come before the std::exception handler, which would otherwise catch its derived
        // bad_alloc too.
        return encode_stop_reply("internal error: out of memory");
    } catch (const std::exception& e) {
        return encode_stop_reply(syntax::String("internal error: ") + e.what());
    } catch (...) {
        return encode_stop_reply("internal error: unknown exception");
    }
}

}  // namespace zelto::bridge

extern "C" int zelto_derive_expand(std::uint32_t kind, const std::uint8_t* request,
                                   std::size_t request_len, std::uint8_t** reply,
                                   std::size_t* reply_len) noexcept {
    using namespace zelto;
    try {
        syntax::StringView bytes(reinterpret_cast<const char*>(request), request_len);
        // An unknown kind, such as 2, still produces a reply, so the function returns 0 and the
        // message travels in the buffer.
        bridge::ReplyBytes out = kind == 0   ? bridge::expand(bytes, derive_serialize)
                                 : kind == 1 ? bridge::expand(bytes, derive_deserialize)
                                             : bridge::encode_stop_reply("internal error: unknown derive kind");
        // A reply is never empty: its tag comes first.
        *reply_len = out.bytes().size();
        *reply = reinterpret_cast<std::uint8_t*>(out.release());
        return *reply == nullptr ? 1 : 0;
    } catch (...) {
        // Reached when even a stop reply could not be built; neither output has been written then.
        return 1;
    }
}

// Pairs with the malloc in the reply writer; null is a no-op.
extern "C" void zelto_derive_free(std::uint8_t* reply) noexcept { std::free(reply); }
