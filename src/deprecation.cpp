#include "deprecation.hpp"

#include "syntax/meta.hpp"
#include "syntax/quote.hpp"

namespace zelto {

using namespace syntax;

namespace {

// Looks at each entry's path and reads nothing beyond it, so an entry that
// carries more (`= value`, a nested list) ends the list after its path was
// seen; that error is of no interest here.
bool allow_list_names_deprecated(const MetaList& list) {
    bool found = false;
    auto flag_deprecated_in_nested_meta = [&found](MetaEntry& entry) -> Status {
        if (path_equals_keyword(entry.path, "deprecated")) found = true;
        return ok_status();
    };
    (void)parse_nested_meta(list, flag_deprecated_in_nested_meta);
    return found;
}

}  // namespace

bool attrs_reference_deprecation(const syntax::Vector<Attribute>& attrs) {
    for (const auto& attr : attrs) {
        if (path_equals_keyword(attr.path(), "deprecated")) return true;
        const auto* list = attr.meta.get_if<MetaList>();
        if (list && list->delimiter == Delimiter::Parenthesis &&
            path_equals_keyword(list->path, "allow") && allow_list_names_deprecated(*list)) {
            return true;
        }
    }
    return false;
}

bool input_references_deprecation(const DeriveInput& input) {
    if (attrs_reference_deprecation(input.attrs)) return true;
    if (const auto* data = input.data.get_if<DataEnum>()) {
        for (const auto& variant : data->variants) {
            if (attrs_reference_deprecation(variant.attrs)) return true;
        }
    }
    return false;
}

syntax::Optional<TokenStream> deprecation_lint_allowance(const DeriveInput& input) {
    if (!input_references_deprecation(input)) return syntax::nullopt;
    return quote("#[allow(deprecated)]", {});
}

}  // namespace zelto
