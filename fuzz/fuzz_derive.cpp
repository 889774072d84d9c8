// libFuzzer entry: arbitrary bytes through the lexer and both derives. Any
// input must end, the same way each time, in generated code that prints as
// text lexing back, in located errors, or in one of the stops that an
// expansion may end with: an internal error, or the const-generics refusal.
//
// Environment:
//   ZELTO_FUZZ_STACK_KB=N  run each input on a thread with an N KiB stack,
//                          so deep recursion shows as a stack overflow.
//   ZELTO_FUZZ_STRICT=1    count internal-error stops as findings too (the
//                          validation pass should rule every one out).
#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "syntax/stop.hpp"
#include "lib.hpp"
#include "syntax/lexer.hpp"

namespace {

using namespace zelto;

struct Options {
    std::size_t stack_bytes = 0;
    bool strict = false;
};

const Options& options() {
    static const Options read = [] {
        Options o;
        if (const char* kb = std::getenv("ZELTO_FUZZ_STACK_KB")) o.stack_bytes = std::strtoul(kb, nullptr, 10) << 10;
        if (const char* strict = std::getenv("ZELTO_FUZZ_STRICT")) o.strict = *strict == '1';
        return o;
    }();
    return read;
}

[[noreturn]] void finding(const char* what, std::string_view detail) {
    std::fprintf(stderr, "zelto fuzz finding: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool allowed_stop(std::string_view message) {
    if (message == "Zelto does not support const generics yet") return true;
    return !options().strict && message.starts_with("internal error");
}

// The generated code, or the errors as compile-error invocations.
std::string checked_text(syntax::Result<syntax::TokenStream> result) {
    if (!result) {
        if (result.error().messages.empty()) finding("error without messages", "");
        syntax::TokenStream rendered = result.error().to_compile_errors();
        if (rendered.empty()) finding("errors rendered as nothing", "");
        return rendered.to_string();
    }
    std::string text = result->to_string();
    if (!syntax::lex_at(text, syntax::Span::call_site())) finding("generated code does not lex", text);
    return text;
}

// Each derive twice: the same request must give the same answer.
void expand_both(const syntax::TokenStream& input) {
    for (auto expand : {expand_serialize, expand_deserialize}) {
        try {
            std::string first = checked_text(expand(input));
            if (checked_text(expand(input)) != first) finding("output differs between runs", first);
        } catch (const Stop& s) {
            if (!allowed_stop(s.message)) finding("stop", s.message);
        }
    }
}

void on_stack(std::size_t bytes, const syntax::TokenStream& input) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, bytes);
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        expand_both(*static_cast<const syntax::TokenStream*>(arg));
        return nullptr;
    };
    if (pthread_create(&thread, &attr, body, const_cast<syntax::TokenStream*>(&input)) != 0)
        finding("thread", "pthread_create failed");
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    syntax::SourceMap map;
    auto tokens = syntax::lex(text, map);
    if (!tokens) return 0;
    if (std::size_t bytes = options().stack_bytes)
        on_stack(bytes, *tokens);
    else
        expand_both(*tokens);
    return 0;
}
