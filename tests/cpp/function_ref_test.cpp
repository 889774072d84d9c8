#include <gtest/gtest.h>

#include "containers/function_ref.hpp"

using namespace zelto::syntax;

namespace {

int twice(int n) { return 2 * n; }
long widened(long n) noexcept { return n + 1; }

int apply(FunctionRef<int(int)> f, int n) { return f(n); }

}  // namespace

TEST(FunctionRef, CallsWhatItRefersTo) {
    EXPECT_EQ(apply(twice, 4), 8);
    EXPECT_EQ(apply(&twice, 4), 8);
    EXPECT_EQ(apply(widened, 4), 5);  // other types that convert, and noexcept
    int calls = 0;
    auto counting = [&calls](int n) { return n + ++calls; };
    EXPECT_EQ(apply(counting, 1), 2);
    EXPECT_EQ(apply(counting, 1), 3);  // the lambda itself, not a copy
    EXPECT_EQ(calls, 2);
    const auto constant = [](int) { return 7; };
    EXPECT_EQ(apply(constant, 0), 7);
    FunctionRef<int(int)> held = counting;
    FunctionRef<int(int)> copy = held;  // refers to the lambda, not to `held`
    EXPECT_EQ(apply(copy, 0), 3);
}
