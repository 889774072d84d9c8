/*
 * Parses rule texts into CaseRule values and rewrites identifiers under a rule. One table drives
 * both the lookup and the list in the error message, so the two agree. Field and variant names
 * start from different conventions, so each conversion function has its own set of rules that hand
 * the name back untouched. The compound styles are chains of small helpers that take and return
 * whole strings, with the hyphen swap last.
 */
#include "internals/case.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "internals/message.hpp"
#include "syntax/literal.hpp"
#include "syntax/unicode.hpp"

namespace zelto::internals {
namespace {

struct RuleName {
    syntax::StringView text;
    CaseRule rule;
};

// Parse order and the order of the error message's list.
constexpr RuleName kRuleNames[] = {
    {"lowercase", CaseRule::Lowercase},
    {"UPPERCASE", CaseRule::Uppercase},
    {"PascalCase", CaseRule::PascalCase},
    {"camelCase", CaseRule::CamelCase},
    {"snake_case", CaseRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", CaseRule::ScreamingSnakeCase},
    {"kebab-case", CaseRule::KebabCase},
    {"SCREAMING-KEBAB-CASE", CaseRule::ScreamingKebabCase},
};

// Case changes touch ASCII letters only; every other byte, including each
// byte of a multi-byte character, is kept.
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

syntax::String to_ascii_upper(syntax::String s) {
    for (char& c : s) c = ascii_upper(c);
    return s;
}

syntax::String to_ascii_lower(syntax::String s) {
    for (char& c : s) c = ascii_lower(c);
    return s;
}

syntax::String replace_underscores(syntax::String s) {
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

syntax::String lower_first(syntax::String s) {
    // The empty check is needed: a field name made only of underscores arrives here as an empty
    // string.
    if (!s.empty()) s[0] = ascii_lower(s[0]);
    return s;
}

// Underscores are dropped and only raise the flag for the next character, so leading, trailing and
// doubled ones vanish: "_foo__bar" gives "FooBar".
syntax::String field_to_pascal(syntax::StringView name) {
    syntax::String out;
    bool capitalize = true;
    for (char c : name) {
        if (c == '_') {
            capitalize = true;
            continue;
        }
        // A byte of a multi-byte character is never a letter to capitalize,
        // so clearing the flag on its first byte treats it as one character.
        out += capitalize ? ascii_upper(c) : c;
        capitalize = false;
    }
    return out;
}

// The uppercase test is Unicode's (a word starts at any uppercase letter);
// only the lowering is ASCII.
syntax::String variant_to_snake(syntax::StringView name) {
    // A run of capitals is split letter by letter: "XMLHttp" gives "x_m_l_http". The first
    // character never gets an underscore before it.
    syntax::String out;
    std::size_t pos = 0;
    bool first = true;
    while (pos < name.size()) {
        std::size_t start = pos;
        // Decoding moves `pos` past one character, so `start` to `pos` spans its bytes and the
        // loop advances.
        char32_t c = syntax::unicode::decode_utf8(name, pos);
        if (!first && syntax::unicode::is_uppercase(c)) out += '_';
        first = false;
        for (std::size_t i = start; i < pos; ++i) out += ascii_lower(name[i]);
    }
    return out;
}

}  // namespace

syntax::String CaseRuleError::message() const {
    syntax::String expected;
    for (const RuleName& r : kRuleNames) {
        if (!expected.empty()) expected += ", ";
        expected += syntax::debug_escape(r.text);
    }
    return fill_message("unknown rename rule `rename_all = {}`, expected one of {}",
                        {syntax::debug_escape(text), expected});
}

syntax::OneOf<CaseRule, CaseRuleError> parse_case_rule(syntax::StringView text) {
    // Unchanged has no row in the table, so no text parses to it.
    for (const RuleName& r : kRuleNames)
        if (r.text == text) return r.rule;
    return CaseRuleError{syntax::String(text)};
}

syntax::String convert_field_name(CaseRule rule, syntax::StringView name) {
    switch (rule) {
    case CaseRule::Unchanged:
    // Lowercase does no lowering here, since a field name is taken to be lowercase already:
    // "fooBar" would stay "fooBar".
    case CaseRule::Lowercase:
    case CaseRule::SnakeCase:
        return syntax::String(name);
    case CaseRule::Uppercase:
    case CaseRule::ScreamingSnakeCase:
        return to_ascii_upper(syntax::String(name));
    case CaseRule::PascalCase:
        return field_to_pascal(name);
    case CaseRule::CamelCase:
        // "user_id" becomes "UserId", then "userId".
        return lower_first(field_to_pascal(name));
    case CaseRule::KebabCase:
        return replace_underscores(syntax::String(name));
    case CaseRule::ScreamingKebabCase:
        return replace_underscores(to_ascii_upper(syntax::String(name)));
    }
    unreachable("case rule out of range");
}

syntax::String convert_variant_name(CaseRule rule, syntax::StringView name) {
    switch (rule) {
    case CaseRule::Unchanged:
    case CaseRule::PascalCase:
        return syntax::String(name);
    case CaseRule::Lowercase:
        // No word separator is added: "FooBar" gives "foobar".
        return to_ascii_lower(syntax::String(name));
    case CaseRule::Uppercase:
        return to_ascii_upper(syntax::String(name));
    case CaseRule::CamelCase:
        return lower_first(syntax::String(name));
    case CaseRule::SnakeCase:
        return variant_to_snake(name);
    case CaseRule::ScreamingSnakeCase:
        // The split must come before the uppercasing, which would otherwise make every letter look
        // like the start of a word. "FooBar" goes through "foo_bar" to "FOO_BAR".
        return to_ascii_upper(variant_to_snake(name));
    case CaseRule::KebabCase:
        return replace_underscores(variant_to_snake(name));
    case CaseRule::ScreamingKebabCase:
        return replace_underscores(to_ascii_upper(variant_to_snake(name)));
    }
    unreachable("case rule out of range");
}

}  // namespace zelto::internals
