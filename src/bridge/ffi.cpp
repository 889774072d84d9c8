#include "bridge/ffi.hpp"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "bridge/wire.hpp"
#include "syntax/stop.hpp"
#include "lib.hpp"
#include "syntax/error.hpp"

namespace zelto::bridge {

namespace {

syntax::String expand_or_throw(syntax::StringView request, Derive derive) {
    auto decoded = decode_request(request);
    if (decoded.is<TooDeep>()) {
        auto error = syntax::error_at(syntax::Span::call_site(),
                                      "Zelto does not support input nested deeper than " +
                                          syntax::to_string(syntax::kMaxNesting) + " groups");
        return encode_tokens_reply(error.to_compile_errors());
    }
    return encode_tokens_reply(derive(decoded.get_if<DecodedRequest>()->stream));
}

}  // namespace

syntax::String expand(syntax::StringView request, Derive derive) {
    try {
        return expand_or_throw(request, derive);
    } catch (const Stop& s) {
        return encode_stop_reply(s.message);
    } catch (const std::bad_alloc&) {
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
        syntax::String out;
        if (kind == 0) {
            out = bridge::expand(bytes, derive_serialize);
        } else if (kind == 1) {
            out = bridge::expand(bytes, derive_deserialize);
        } else {
            out = bridge::encode_stop_reply("internal error: unknown derive kind");
        }
        // malloc(0) may give null; a reply is never empty anyway.
        auto* buffer = static_cast<std::uint8_t*>(std::malloc(out.size()));
        if (buffer == nullptr) return 1;
        std::memcpy(buffer, out.data(), out.size());
        *reply = buffer;
        *reply_len = out.size();
        return 0;
    } catch (...) {
        return 1;
    }
}

extern "C" void zelto_derive_free(std::uint8_t* reply) noexcept { std::free(reply); }
