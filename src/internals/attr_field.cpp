#include "internals/attr.hpp"

namespace zelto::internals {

FieldAttrs FieldAttrs::from_field(const ErrorCollector& collector, std::size_t index,
                                  const syntax::Field& field, const VariantAttrs*,
                                  const DefaultPolicy&, const syntax::Ident&) {
    FieldAttrs attrs;
    SpannedName source = field.ident ? SpannedName::from_ident(strip_raw_prefix(*field.ident))
                                     : SpannedName{std::to_string(index), syntax::Span::call_site()};
    ListSlot<SpannedName> aliases(collector, "rename");
    attrs.wire_names_ = WireNames::from_slots(std::move(source),
                                              AttrSlot<SpannedName>(collector, "rename"),
                                              AttrSlot<SpannedName>(collector, "rename"), &aliases);
    return attrs;
}

void FieldAttrs::apply_case_rules(CaseRule ser, CaseRule de) {
    wire_names_.apply_case_rules(ser, de, convert_field_name);
}

}  // namespace zelto::internals
