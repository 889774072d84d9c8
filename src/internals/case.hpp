// Rename rules: the naming conventions that `rename_all` and
// `rename_all_fields` apply to field and variant identifiers.
#pragma once

#include <cstdint>

#include "containers/one_of.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"

namespace zelto::internals {

enum class CaseRule : std::uint8_t {
    Unchanged,
    Lowercase,
    Uppercase,
    PascalCase,
    CamelCase,
    SnakeCase,
    ScreamingSnakeCase,
    KebabCase,
    ScreamingKebabCase,
};

// A rule text that names no rule.
struct CaseRuleError {
    syntax::String text;

    syntax::String message() const;
};

// Exact, case-sensitive match against the rule texts; no trimming.
syntax::OneOf<CaseRule, CaseRuleError> parse_case_rule(syntax::StringView text);

// A field identifier is taken to be written in snake_case.
syntax::String convert_field_name(CaseRule rule, syntax::StringView name);
// A variant identifier is taken to be written in PascalCase.
syntax::String convert_variant_name(CaseRule rule, syntax::StringView name);

// `rule` unless it is Unchanged, else `other`.
constexpr CaseRule or_fallback(CaseRule rule, CaseRule other) {
    return rule == CaseRule::Unchanged ? other : rule;
}

// The serialize-side and deserialize-side rule of one keyword.
struct CaseRulePair {
    CaseRule serialize = CaseRule::Unchanged;
    CaseRule deserialize = CaseRule::Unchanged;

    // Side by side: this pair's rule unless Unchanged, else `other`'s.
    constexpr CaseRulePair or_fallback(CaseRulePair other) const {
        return {internals::or_fallback(serialize, other.serialize),
                internals::or_fallback(deserialize, other.deserialize)};
    }
    friend bool operator==(CaseRulePair, CaseRulePair) = default;
};

}  // namespace zelto::internals
