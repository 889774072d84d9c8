/*
 * Lexes the fuzzer's bytes, runs a target's check on the tokens and aborts the process on a
 * finding. check_lexed is the way in; the check it runs can pass expansion results through
 * checked_text and caught stops through allowed_stop. The settings come from the environment and
 * are shared by check_lexed and allowed_stop.
 */
#include "fuzz_support.hpp"

#include <pthread.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "syntax/lexer.hpp"

namespace zelto::fuzz {

namespace {

struct Options {
    std::size_t stack_bytes = 0;
    bool strict = false;
};

// Reads the environment once, at the first call; later changes to it have no effect in this
// process.
const Options& options() {
    static const Options read = [] {
        Options o;
        // `512` becomes 512 << 10 = 524288 bytes. Text that is no number gives 0, which
        // check_lexed takes as a request for no extra thread.
        if (const char* kb = std::getenv("ZELTO_FUZZ_STACK_KB")) o.stack_bytes = std::strtoul(kb, nullptr, 10) << 10;
        if (const char* strict = std::getenv("ZELTO_FUZZ_STRICT")) o.strict = *strict == '1';
        return o;
    }();
    return read;
}

}  // namespace

void finding(const char* what, syntax::StringView detail) {
    // The precision bounds the print, since a view need not end in a null byte.
    std::fprintf(stderr, "zelto fuzz finding: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool allowed_stop(syntax::StringView message) {
    if (message == "Zelto does not support const generics yet") return true;
    return !options().strict && message.starts_with("internal error");
}

syntax::String checked_text(syntax::Result<syntax::TokenStream> result) {
    if (!result) {
        if (result.error().messages.empty()) finding("error without messages", "");
        syntax::TokenStream rendered = result.error().to_compile_errors();
        if (rendered.empty()) finding("errors rendered as nothing", "");
        return rendered.to_string();
    }
    syntax::String text = result->to_string();
    if (!syntax::lex_at(text, syntax::Span::call_site())) finding("generated code does not lex", text);
    return text;
}

void check_lexed(const std::uint8_t* data, std::size_t size,
                 syntax::FunctionRef<void(const syntax::TokenStream&)> check) {
    syntax::SourceMap map;
    auto tokens = syntax::lex(syntax::StringView(reinterpret_cast<const char*>(data), size), map);
    if (!tokens) return;
    std::size_t bytes = options().stack_bytes;
    if (bytes == 0) {
        check(*tokens);
        return;
    }
    // The thread gets a pointer to this local, which refers to the tokens and the check. The join
    // below keeps them alive until the thread is done.
    struct Run {
        syntax::FunctionRef<void(const syntax::TokenStream&)> check;
        const syntax::TokenStream& tokens;
    } run{check, *tokens};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, bytes);
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        auto* r = static_cast<Run*>(arg);
        r->check(r->tokens);
        return nullptr;
    };
    if (pthread_create(&thread, &attr, body, &run) != 0) finding("thread", "pthread_create failed");
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

}  // namespace zelto::fuzz
