/*
 * Checks the rename rules as a table of inputs and expected outputs: a rule's text is parsed to a
 * CaseRule, and that rule then rewrites a field name or a variant name. The two kinds of name go
 * through separate functions because their starting shapes differ: the field rows start mostly
 * from snake_case, the variant rows from PascalCase. Parsing returns either a rule or an error, so
 * the tests ask which one is held before reading it. The last test covers how an unset rule takes
 * its value from a fallback.
 */
#include <gtest/gtest.h>

#include "internals/case.hpp"
#include "support/string_print.hpp"

using zelto::internals::CaseRule;
using zelto::internals::CaseRuleError;
using zelto::internals::CaseRulePair;

namespace {

// One row of a conversion table: applying rule to name must give exactly expected, byte for byte.
struct Conversion {
    const char* name;
    CaseRule rule;
    const char* expected;
};

// Returns the marker "<parsed>" when the text is a valid rule, so a wrongly accepted text shows up
// as a readable mismatch instead of a null dereference.
zelto::syntax::String rule_error_of(const char* text) {
    auto parsed = zelto::internals::parse_case_rule(text);
    const auto* error = parsed.get_if<CaseRuleError>();
    return error ? error->message() : zelto::syntax::String("<parsed>");
}

}  // namespace

TEST(CaseRule, ParsesEveryRuleTextExactly) {
    const std::pair<const char*, CaseRule> rules[] = {
        {"lowercase", CaseRule::Lowercase},
        {"UPPERCASE", CaseRule::Uppercase},
        {"PascalCase", CaseRule::PascalCase},
        {"camelCase", CaseRule::CamelCase},
        {"snake_case", CaseRule::SnakeCase},
        {"SCREAMING_SNAKE_CASE", CaseRule::ScreamingSnakeCase},
        {"kebab-case", CaseRule::KebabCase},
        {"SCREAMING-KEBAB-CASE", CaseRule::ScreamingKebabCase},
    };
    for (auto [text, rule] : rules) {
        auto parsed = zelto::internals::parse_case_rule(text);
        // Must be an ASSERT, since the next line dereferences get_if, which has no rule to point
        // to when parsing failed.
        ASSERT_TRUE(parsed.is<CaseRule>()) << text;
        EXPECT_EQ(*parsed.get_if<CaseRule>(), rule) << text;
    }
    // Matching is exact: letter case counts, surrounding spaces are not trimmed and empty text is
    // rejected. Unchanged exists as an enum value but has no text that selects it.
    for (const char* unknown : {"camelcase", " camelCase", "camelCase ", "", "Unchanged"})
        EXPECT_TRUE(zelto::internals::parse_case_rule(unknown).is<CaseRuleError>())
            << '"' << unknown << '"';
}

TEST(CaseRule, UnknownRuleMessageEscapesTheText) {
    // Starts with the backtick that closes the quoted attribute, so the two messages below differ
    // only in the text inside it.
    const zelto::syntax::String expected_tail =
        "`, expected one of \"lowercase\", \"UPPERCASE\", \"PascalCase\", \"camelCase\", "
        "\"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", \"SCREAMING-KEBAB-CASE\"";
    EXPECT_EQ(rule_error_of("camelcase"),
              "unknown rename rule `rename_all = \"camelcase\"" + expected_tail);
    EXPECT_EQ(rule_error_of("a\"b\\\t\x7f\xc3\xa9"),
              "unknown rename rule `rename_all = \"a\\\"b\\\\\\t\\u{7f}\xc3\xa9\"" + expected_tail);
}

TEST(CaseRule, ConvertsFieldNames) {
    // PascalCase drops underscores and raises the character after them, so "_lead__x_" gives
    // "LeadX"; in "a_1b" the digit uses up the raise and b stays small. A name of underscores
    // alone becomes empty, which CamelCase must survive when it lowers the first letter. Case
    // changes touch ASCII only, so ü and é stay. The literals are split after \xbc because the b
    // that follows would be read as another hex digit.
    const Conversion cases[] = {
        {"foo_bar", CaseRule::Unchanged, "foo_bar"},
        {"foo_bar", CaseRule::PascalCase, "FooBar"},
        {"foo_bar", CaseRule::CamelCase, "fooBar"},
        {"foo_bar", CaseRule::KebabCase, "foo-bar"},
        {"foo_bar", CaseRule::ScreamingKebabCase, "FOO-BAR"},
        {"foo_bar", CaseRule::ScreamingSnakeCase, "FOO_BAR"},
        {"foo_bar", CaseRule::Uppercase, "FOO_BAR"},
        {"foo_bar", CaseRule::Lowercase, "foo_bar"},
        {"_lead__x_", CaseRule::PascalCase, "LeadX"},
        {"a_1b", CaseRule::PascalCase, "A1b"},
        {"fooBar", CaseRule::Lowercase, "fooBar"},
        {"fooBar", CaseRule::SnakeCase, "fooBar"},
        {"__", CaseRule::PascalCase, ""},
        {"__", CaseRule::CamelCase, ""},
        {"\xc3\xbc" "ber_ma\xc3\x9f", CaseRule::PascalCase, "\xc3\xbc" "berMa\xc3\x9f"},
        {"\xc3\xbc" "ber_ma\xc3\x9f", CaseRule::CamelCase, "\xc3\xbc" "berMa\xc3\x9f"},
        {"\xc3\xa9t\xc3\xa9", CaseRule::Uppercase, "\xc3\xa9T\xc3\xa9"},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(zelto::internals::convert_field_name(c.rule, c.name), c.expected)
            << c.name << " rule " << int(c.rule);
}

TEST(CaseRule, ConvertsVariantNames) {
    // SnakeCase puts an underscore before each uppercase letter except a leading one, so
    // "XMLParser" splits at every capital, and an underscore already in the name is kept:
    // "Foo_Bar" gives "foo__bar". Digits start no new word, as "V2Beta" shows.
    const Conversion cases[] = {
        {"XMLParser", CaseRule::SnakeCase, "x_m_l_parser"},
        {"XMLParser", CaseRule::KebabCase, "x-m-l-parser"},
        {"V2Beta", CaseRule::SnakeCase, "v2_beta"},
        {"Foo_Bar", CaseRule::SnakeCase, "foo__bar"},
        {"FooBar", CaseRule::PascalCase, "FooBar"},
        {"FooBar", CaseRule::Unchanged, "FooBar"},
        {"FooBar", CaseRule::Lowercase, "foobar"},
        {"FooBar", CaseRule::Uppercase, "FOOBAR"},
        {"FooBar", CaseRule::CamelCase, "fooBar"},
        {"FooBar", CaseRule::ScreamingSnakeCase, "FOO_BAR"},
        {"FooBar", CaseRule::ScreamingKebabCase, "FOO-BAR"},
        // Uppercase is tested by Unicode, lowering is ASCII only.
        {"\xc3\x84rger\xc3\x96l", CaseRule::SnakeCase, "\xc3\x84rger_\xc3\x96l"},
        {"\xc3\x84rger\xc3\x96l", CaseRule::CamelCase, "\xc3\x84rger\xc3\x96l"},
        {"", CaseRule::SnakeCase, ""},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(zelto::internals::convert_variant_name(c.rule, c.name), c.expected)
            << c.name << " rule " << int(c.rule);
}

TEST(CaseRule, FallbackIsPerSide) {
    using zelto::internals::or_fallback;
    // Only Unchanged counts as unset; a rule that was chosen wins over the fallback.
    EXPECT_EQ(or_fallback(CaseRule::Unchanged, CaseRule::KebabCase), CaseRule::KebabCase);
    EXPECT_EQ(or_fallback(CaseRule::SnakeCase, CaseRule::KebabCase), CaseRule::SnakeCase);
    // The two halves are resolved independently: Uppercase is kept in the first, and the unset
    // second takes KebabCase.
    CaseRulePair variant{CaseRule::Uppercase, CaseRule::Unchanged};
    CaseRulePair container{CaseRule::KebabCase, CaseRule::KebabCase};
    EXPECT_EQ(variant.or_fallback(container),
              (CaseRulePair{CaseRule::Uppercase, CaseRule::KebabCase}));
}
