// What the derive fuzz targets share: their settings, how a finding is
// reported, which stops an expansion may end with, and running a check on a
// thread of a given stack.
//
// Environment:
//   ZELTO_FUZZ_STACK_KB=N  run each input on a thread with an N KiB stack,
//                          so deep recursion shows as a stack overflow.
//   ZELTO_FUZZ_STRICT=1    count internal-error stops as findings too (the
//                          validation pass should rule every one out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "containers/function_ref.hpp"
#include "syntax/result.hpp"
#include "syntax/token.hpp"

namespace zelto::fuzz {

// Prints the finding and aborts, which libFuzzer records as a crash.
[[noreturn]] void finding(const char* what, syntax::StringView detail);

// A stop that an expansion may end with: the const-generics refusal, and
// an internal error unless ZELTO_FUZZ_STRICT=1.
bool allowed_stop(syntax::StringView message);

// The generated code, which must lex back, or the errors as compile-error
// invocations; a finding when either is malformed.
syntax::String checked_text(syntax::Result<syntax::TokenStream> result);

// The body of a fuzz entry: lexes the bytes and, when they lex, runs
// `check` on the tokens, on a thread with the stack ZELTO_FUZZ_STACK_KB asks
// for, or right here without it.
void check_lexed(const std::uint8_t* data, std::size_t size,
                 syntax::FunctionRef<void(const syntax::TokenStream&)> check);

}  // namespace zelto::fuzz
