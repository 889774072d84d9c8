#include "lib.hpp"

#include "de/de.hpp"
#include "ser/ser.hpp"
#include "syntax/parse.hpp"

namespace zelto {

namespace {

using Driver = syntax::Result<syntax::TokenStream> (*)(syntax::DeriveInput&);

// A definition that does not parse gets only its parse error; otherwise the
// driver owns the rest of the request.
syntax::Result<syntax::TokenStream> expand(const syntax::TokenStream& input, Driver driver) {
    syntax::Result<syntax::DeriveInput> parsed = syntax::parse_derive_input(input);
    if (!parsed) return std::move(parsed).error();
    return driver(*parsed);
}

syntax::TokenStream render(syntax::Result<syntax::TokenStream> result) {
    if (!result) return result.error().to_compile_errors();
    return std::move(result).value();
}

}  // namespace

syntax::Result<syntax::TokenStream> expand_serialize(const syntax::TokenStream& input) {
    return expand(input, ser::build_serialize_impl);
}

syntax::Result<syntax::TokenStream> expand_deserialize(const syntax::TokenStream& input) {
    return expand(input, de::build_deserialize_impl);
}

syntax::TokenStream derive_serialize(const syntax::TokenStream& input) {
    return render(expand_serialize(input));
}

syntax::TokenStream derive_deserialize(const syntax::TokenStream& input) {
    return render(expand_deserialize(input));
}

}  // namespace zelto
