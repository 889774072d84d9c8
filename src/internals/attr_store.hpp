// Reading steps that several levels' keywords share: each reads one entry's
// value and stores it in the given slots, with the entry's keyword as origin.
// A returned error ends the list, as the readers' do.
#pragma once

#include <utility>

#include "containers/string_view.hpp"
#include "internals/attr.hpp"
#include "internals/attr_slots.hpp"
#include "internals/ctxt.hpp"
#include "internals/name.hpp"
#include "syntax/ast.hpp"
#include "syntax/meta.hpp"
#include "syntax/result.hpp"

namespace zelto::internals {

// The names `rename` and `alias` give a variant or a field.
struct NameSlots {
    explicit NameSlots(const ErrorCollector& collector)
        : names(collector, "rename"), aliases(collector, "rename") {}

    WireNames take(SpannedName source) {
        return WireNames::from_slots(std::move(source), names.serialize, names.deserialize, &aliases);
    }

    SidedSlots<SpannedName> names;
    ListSlot<SpannedName> aliases;
};

// The rules of a `rename_all` or `rename_all_fields`; Unchanged where unset.
CaseRulePair take_case_rules(SidedSlots<CaseRule>& rules);

// A keyword without value.
syntax::Status mark_flag(const syntax::MetaEntry& entry, FlagSlot& slot);

// Variant and field `rename`: the serialize value with duplicate reporting;
// each deserialize value, in written order, becomes the deserialize name
// unless one is set already (silently), and is accepted as well.
syntax::Status read_rename_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                                NameSlots& slots);
syntax::Status read_alias_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                               ListSlot<SpannedName>& aliases);
// `rename_all` of the container and of a variant.
syntax::Status read_rule_pair_into(const ErrorCollector& collector, syntax::StringView keyword,
                                   syntax::MetaEntry& entry, SidedSlots<CaseRule>& rules);
syntax::Status read_bound_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                               SidedSlots<syntax::WherePredicates>& bounds);
syntax::Status read_fn_path_into(const ErrorCollector& collector, syntax::StringView keyword,
                                 syntax::MetaEntry& entry, AttrSlot<syntax::ExprPath>& slot);
// `with = "module"`: `module::serialize` and `module::deserialize`, the new
// segments located at the literal the module path came from.
syntax::Status read_with_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                              AttrSlot<syntax::ExprPath>& serialize_with,
                              AttrSlot<syntax::ExprPath>& deserialize_with);

}  // namespace zelto::internals
