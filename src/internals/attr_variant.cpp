#include "internals/attr.hpp"

namespace zelto::internals {

VariantAttrs VariantAttrs::from_variant(const ErrorCollector& collector,
                                        const syntax::Variant& variant) {
    VariantAttrs attrs;
    ListSlot<SpannedName> aliases(collector, "rename");
    attrs.wire_names_ = WireNames::from_slots(
        SpannedName::from_ident(strip_raw_prefix(variant.ident)),
        AttrSlot<SpannedName>(collector, "rename"), AttrSlot<SpannedName>(collector, "rename"),
        &aliases);
    return attrs;
}

void VariantAttrs::apply_case_rules(CaseRule ser, CaseRule de) {
    wire_names_.apply_case_rules(ser, de, convert_variant_name);
}

}  // namespace zelto::internals
