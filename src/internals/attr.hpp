// The attribute records of the derived type, of each enum variant and of
// each field: what their `zelto` attributes say, read once while the model
// is built and read-only afterwards (the rename rules and the transparent
// marking aside).
#pragma once

#include <cstddef>
#include <cstdint>

#include "containers/one_of.hpp"
#include "containers/optional.hpp"
#include "containers/sorted_set.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "internals/case.hpp"
#include "internals/ctxt.hpp"
#include "internals/name.hpp"
#include "syntax/ast.hpp"
#include "syntax/parse.hpp"

namespace zelto::internals {

using LifetimeSet = syntax::SortedSet<syntax::Lifetime>;

// An optional member seen through an accessor: null when absent.
template <class T>
const T* opt_ptr(const syntax::Optional<T>& value) {
    return value ? &*value : nullptr;
}

// What fills in a value that the input lacks when deserializing.
struct DefaultPolicy {
    struct Absent {};
    struct UseDefaultTrait {};
    struct CallPath {
        syntax::ExprPath path;
    };
    syntax::OneOf<Absent, UseDefaultTrait, CallPath> kind;

    bool is_absent() const { return kind.is<Absent>(); }
    bool uses_default_trait() const { return kind.is<UseDefaultTrait>(); }
    const syntax::ExprPath* call_path() const {
        auto p = kind.get_if<CallPath>();
        return p ? &p->path : nullptr;
    }
};

// How an enum's variants are told apart on the wire.
struct TagStyle {
    struct External {};
    struct Internal {
        syntax::String tag;
    };
    struct Adjacent {
        syntax::String tag;
        syntax::String content;
    };
    struct Untagged {};
    syntax::OneOf<External, Internal, Adjacent, Untagged> kind;

    bool is_external() const { return kind.is<External>(); }
    bool is_untagged() const { return kind.is<Untagged>(); }
    const Internal* internal() const { return kind.get_if<Internal>(); }
    const Adjacent* adjacent() const { return kind.get_if<Adjacent>(); }
};

enum class IdentifierRole : std::uint8_t { NotIdentifier, FieldIdentifier, VariantIdentifier };

// A variant's `borrow`, handed to the field of a newtype variant. The path is
// the keyword's, the location of a later duplicate `borrow` on the field.
struct BorrowRequest {
    syntax::Path path;
    syntax::Optional<LifetimeSet> lifetimes;  // absent for a bare `borrow`
};

class ContainerAttrs {
public:
    // Never fails: every problem goes to the collector.
    static ContainerAttrs from_item(const ErrorCollector& collector, const syntax::DeriveInput& item);

    const WireNames& wire_names() const { return wire_names_; }
    bool transparent() const { return transparent_; }
    bool deny_unknown_fields() const { return deny_unknown_fields_; }
    const DefaultPolicy& default_policy() const { return default_policy_; }
    CaseRulePair rename_all_cases() const { return rename_all_cases_; }
    CaseRulePair rename_all_fields_cases() const { return rename_all_fields_cases_; }
    const syntax::WherePredicates* serialize_bound() const { return opt_ptr(serialize_bound_); }
    const syntax::WherePredicates* deserialize_bound() const { return opt_ptr(deserialize_bound_); }
    const TagStyle& tag_style() const { return tag_style_; }
    const syntax::Type* from_type() const { return opt_ptr(from_type_); }
    const syntax::Type* try_from_type() const { return opt_ptr(try_from_type_); }
    const syntax::Type* into_type() const { return opt_ptr(into_type_); }
    const syntax::Path* remote() const { return opt_ptr(remote_); }
    IdentifierRole identifier_role() const { return identifier_role_; }
    const syntax::Path* crate_path() const { return opt_ptr(crate_path_); }
    bool repr_packed() const { return repr_packed_; }
    syntax::Optional<syntax::StringView> expecting() const {
        if (!expecting_) return syntax::nullopt;
        return syntax::StringView(*expecting_);
    }
    bool non_exhaustive() const { return non_exhaustive_; }

private:
    WireNames wire_names_;
    bool transparent_ = false;
    bool deny_unknown_fields_ = false;
    DefaultPolicy default_policy_;
    CaseRulePair rename_all_cases_;
    CaseRulePair rename_all_fields_cases_;
    syntax::Optional<syntax::WherePredicates> serialize_bound_;
    syntax::Optional<syntax::WherePredicates> deserialize_bound_;
    TagStyle tag_style_;
    syntax::Optional<syntax::Type> from_type_;
    syntax::Optional<syntax::Type> try_from_type_;
    syntax::Optional<syntax::Type> into_type_;
    syntax::Optional<syntax::Path> remote_;
    IdentifierRole identifier_role_ = IdentifierRole::NotIdentifier;
    syntax::Optional<syntax::Path> crate_path_;
    bool repr_packed_ = false;
    syntax::Optional<syntax::String> expecting_;
    bool non_exhaustive_ = false;
};

class VariantAttrs {
public:
    static VariantAttrs from_variant(const ErrorCollector& collector, const syntax::Variant& variant);

    // Converts the names `rename` did not set (as variant names), then
    // accepts the deserialize name.
    void apply_case_rules(CaseRule ser, CaseRule de);

    const WireNames& wire_names() const { return wire_names_; }
    const syntax::SortedSet<SpannedName>& de_aliases() const { return wire_names_.de_aliases(); }
    CaseRulePair rename_all_cases() const { return rename_all_cases_; }
    const syntax::WherePredicates* serialize_bound() const { return opt_ptr(serialize_bound_); }
    const syntax::WherePredicates* deserialize_bound() const { return opt_ptr(deserialize_bound_); }
    bool skip_deserializing() const { return skip_deserializing_; }
    bool skip_serializing() const { return skip_serializing_; }
    bool other() const { return other_; }
    const syntax::ExprPath* serialize_with() const { return opt_ptr(serialize_with_); }
    const syntax::ExprPath* deserialize_with() const { return opt_ptr(deserialize_with_); }
    const BorrowRequest* borrow() const { return opt_ptr(borrow_); }
    bool untagged() const { return untagged_; }

private:
    WireNames wire_names_;
    CaseRulePair rename_all_cases_;
    syntax::Optional<syntax::WherePredicates> serialize_bound_;
    syntax::Optional<syntax::WherePredicates> deserialize_bound_;
    bool skip_deserializing_ = false;
    bool skip_serializing_ = false;
    bool other_ = false;
    syntax::Optional<syntax::ExprPath> serialize_with_;
    syntax::Optional<syntax::ExprPath> deserialize_with_;
    syntax::Optional<BorrowRequest> borrow_;
    bool untagged_ = false;
};

// The borrow request a newtype variant hands to its field, if any.
inline const BorrowRequest* enclosing_variant_borrow(const VariantAttrs* variant) {
    return variant ? variant->borrow() : nullptr;
}

class FieldAttrs {
public:
    // `index` is the field's position in its own list; `variant` is absent
    // for struct fields; `private_module` is the request's `__private229`.
    static FieldAttrs from_field(const ErrorCollector& collector, std::size_t index,
                                 const syntax::Field& field, const VariantAttrs* variant,
                                 const DefaultPolicy& container_default,
                                 const syntax::Ident& private_module);

    // Converts the names `rename` did not set (as field names), then accepts
    // the deserialize name.
    void apply_case_rules(CaseRule ser, CaseRule de);
    void set_transparent() { transparent_ = true; }

    const WireNames& wire_names() const { return wire_names_; }
    const syntax::SortedSet<SpannedName>& de_aliases() const { return wire_names_.de_aliases(); }
    bool skip_serializing() const { return skip_serializing_; }
    bool skip_deserializing() const { return skip_deserializing_; }
    const syntax::ExprPath* skip_serializing_if() const { return opt_ptr(skip_serializing_if_); }
    const DefaultPolicy& default_policy() const { return default_policy_; }
    const syntax::ExprPath* serialize_with() const { return opt_ptr(serialize_with_); }
    const syntax::ExprPath* deserialize_with() const { return opt_ptr(deserialize_with_); }
    const syntax::WherePredicates* serialize_bound() const { return opt_ptr(serialize_bound_); }
    const syntax::WherePredicates* deserialize_bound() const { return opt_ptr(deserialize_bound_); }
    const LifetimeSet& lifetimes_to_borrow() const { return lifetimes_to_borrow_; }
    const syntax::ExprPath* getter() const { return opt_ptr(getter_); }
    bool flatten() const { return flatten_; }
    bool transparent() const { return transparent_; }

private:
    WireNames wire_names_;
    bool skip_serializing_ = false;
    bool skip_deserializing_ = false;
    syntax::Optional<syntax::ExprPath> skip_serializing_if_;
    DefaultPolicy default_policy_;
    syntax::Optional<syntax::ExprPath> serialize_with_;
    syntax::Optional<syntax::ExprPath> deserialize_with_;
    syntax::Optional<syntax::WherePredicates> serialize_bound_;
    syntax::Optional<syntax::WherePredicates> deserialize_bound_;
    LifetimeSet lifetimes_to_borrow_;
    syntax::Optional<syntax::ExprPath> getter_;
    bool flatten_ = false;
    bool transparent_ = false;
};

}  // namespace zelto::internals
