// libFuzzer entry: arbitrary bytes through the lexer and both derives. Any
// input must end, the same way each time, in generated code that prints as
// text lexing back, in located errors, or in one of the stops that an
// expansion may end with: an internal error, or the const-generics refusal.
// Settings: fuzz_support.hpp.
#include <cstddef>
#include <cstdint>

#include "containers/stop.hpp"
#include "fuzz_support.hpp"
#include "lib.hpp"

namespace {

using namespace zelto;

// Each derive twice: the same request must give the same answer.
void expand_both(const syntax::TokenStream& input) {
    for (auto expand : {expand_serialize, expand_deserialize}) {
        try {
            syntax::String first = fuzz::checked_text(expand(input));
            if (fuzz::checked_text(expand(input)) != first) fuzz::finding("output differs between runs", first);
        } catch (const Stop& s) {
            if (!fuzz::allowed_stop(s.message)) fuzz::finding("stop", s.message);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::check_lexed(data, size, [](const syntax::TokenStream& tokens) { expand_both(tokens); });
    return 0;
}
