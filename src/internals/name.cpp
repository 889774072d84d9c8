/*
 * Builds wire names in two steps. `from_slots` gathers explicit names and aliases, then
 * `apply_case_rules` converts what was not explicit and completes the accepted set, which lacks
 * the deserialize name until then.
 */
#include "internals/name.hpp"

#include <utility>

#include "syntax/literal_build.hpp"

namespace zelto::internals {

SpannedName SpannedName::from_ident(const syntax::Ident& ident) {
    return SpannedName{syntax::String(ident.unraw()), ident.span};
}

SpannedName SpannedName::from_string_literal(const LitStr& lit) {
    return SpannedName{lit.value, lit.token.span};
}

void to_tokens(const SpannedName& name, syntax::TokenStream& out) {
    out.push(syntax::string_literal(name.text, name.span));
}

WireNames WireNames::from_slots(SpannedName source, AttrSlot<SpannedName>& ser,
                                AttrSlot<SpannedName>& de, ListSlot<SpannedName>* aliases) {
    WireNames names;
    if (aliases)
        for (SpannedName& alias : aliases->take()) names.de_aliases_.insert(std::move(alias));
    syntax::Optional<SpannedName> ser_name = ser.take();
    syntax::Optional<SpannedName> de_name = de.take();
    names.ser_explicit_ = ser_name.has_value();
    names.de_explicit_ = de_name.has_value();
    // The serialize side copies `source` because the next line may move from it; the two lines
    // cannot be swapped.
    names.ser_name_ = ser_name ? std::move(*ser_name) : source;
    names.de_name_ = de_name ? std::move(*de_name) : std::move(source);
    return names;
}

void WireNames::apply_case_rules(CaseRule ser, CaseRule de, Converter convert) {
    // Unchanged converts a name to itself: it is left without a copy.
    if (!ser_explicit_ && ser != CaseRule::Unchanged) ser_name_.text = convert(ser, ser_name_.text);
    if (!de_explicit_ && de != CaseRule::Unchanged) de_name_.text = convert(de, de_name_.text);
    // Inserting after the conversion keeps the unconverted name out. For `user_id` with the alias
    // "uid" and CamelCase, the set is "uid" and "userId".
    de_aliases_.insert(de_name_);
}

}  // namespace zelto::internals
