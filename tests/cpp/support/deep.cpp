#include "support/deep.hpp"

#include <gtest/gtest.h>

#include "support/string_print.hpp"
#include <pthread.h>

namespace zelto::test {

syntax::String repeat(syntax::StringView piece, std::size_t n) {
    syntax::String out;
    out.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
}

syntax::String NestedForm::at(std::size_t n) const {
    return prefix + repeat(open, n) + middle + repeat(close, n) + suffix;
}

void on_small_stack(std::function<void()> body) {
    std::size_t stack = 2u << 20;
#if defined(__SANITIZE_ADDRESS__)
    stack *= 4;
#endif
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, &body), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

}  // namespace zelto::test
