#include "internals/attr.hpp"

namespace zelto::internals {

ContainerAttrs ContainerAttrs::from_item(const ErrorCollector& collector,
                                         const syntax::DeriveInput& item) {
    ContainerAttrs attrs;
    attrs.wire_names_ = WireNames::from_slots(SpannedName::from_ident(strip_raw_prefix(item.ident)),
                                              AttrSlot<SpannedName>(collector, "rename"),
                                              AttrSlot<SpannedName>(collector, "rename"), nullptr);
    return attrs;
}

}  // namespace zelto::internals
