#include "lib.hpp"

#include "de/de.hpp"
#include "ser/ser.hpp"
#include "syntax/derive_input.hpp"

namespace zelto {

namespace {

syntax::TokenStream render(syntax::Result<syntax::TokenStream> result) {
    if (!result) return result.error().to_compile_errors();
    return std::move(result).value();
}

}  // namespace

syntax::Result<syntax::TokenStream> expand_serialize(const syntax::TokenStream& input) {
    return syntax::drive_derive_input(input, ser::build_serialize_impl);
}

syntax::Result<syntax::TokenStream> expand_deserialize(const syntax::TokenStream& input) {
    return syntax::drive_derive_input(input, de::build_deserialize_impl);
}

syntax::TokenStream derive_serialize(const syntax::TokenStream& input) {
    return render(expand_serialize(input));
}

syntax::TokenStream derive_deserialize(const syntax::TokenStream& input) {
    return render(expand_deserialize(input));
}

}  // namespace zelto
