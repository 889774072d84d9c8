// Wire names: the names of a container, variant or field when serializing
// and deserializing, each with the source location it came from.
#pragma once

#include <compare>

#include "containers/sorted_set.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "internals/attr_slots.hpp"
#include "internals/case.hpp"
#include "internals/lit_str.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {

// Equality and order look at the text alone (byte-wise).
struct SpannedName {
    syntax::String text;
    syntax::Span span;

    // The identifier without any leading "r#", at its location.
    static SpannedName from_ident(const syntax::Ident& ident);
    static SpannedName from_string_literal(const LitStr& lit);

    friend bool operator==(const SpannedName& a, const SpannedName& b) { return a.text == b.text; }
    friend std::strong_ordering operator<=>(const SpannedName& a, const SpannedName& b) {
        return a.text.compare(b.text) <=> 0;
    }
};

// One string literal of the text, at the name's location.
void to_tokens(const SpannedName& name, syntax::TokenStream& out);

class WireNames {
public:
    // Aliases enter the accepted set first, in push order, so an alias equal
    // to the deserialize name keeps the alias's location. `aliases` is
    // absent for the container. The slots' values are taken.
    static WireNames from_slots(SpannedName source, AttrSlot<SpannedName>& ser,
                                AttrSlot<SpannedName>& de, ListSlot<SpannedName>* aliases);

    const SpannedName& ser_name() const { return ser_name_; }
    const SpannedName& de_name() const { return de_name_; }
    // Every name accepted when deserializing, in text order.
    const syntax::SortedSet<SpannedName>& de_aliases() const { return de_aliases_; }
    bool ser_explicit() const { return ser_explicit_; }
    bool de_explicit() const { return de_explicit_; }

    // Converts the sides that `rename` did not set, then accepts the
    // deserialize name. Locations stay.
    using Converter = syntax::String (*)(CaseRule, syntax::StringView);
    void apply_case_rules(CaseRule ser, CaseRule de, Converter convert);

private:
    SpannedName ser_name_;
    SpannedName de_name_;
    syntax::SortedSet<SpannedName> de_aliases_;
    bool ser_explicit_ = false;
    bool de_explicit_ = false;
};

}  // namespace zelto::internals
