/*
 * Checks the slots that gather attribute values together with their origins, and the wire names
 * made from them. Values enter an AttrSlot or ListSlot, WireNames::from_slots combines them with
 * the source name, and apply_case_rules then converts the names that were not set explicitly. The
 * slots report duplicates to the ErrorCollector they were made with, so it is declared before
 * them, and the tests that use one call finish at the end to see what was reported.
 */
#include <gtest/gtest.h>

#include "containers/vector.hpp"
#include "internals/case.hpp"
#include "internals/ctxt.hpp"
#include "internals/name.hpp"
#include "support/message_cases.hpp"
#include "support/string_print.hpp"
#include "syntax/literal.hpp"

using namespace zelto::internals;
using zelto::syntax::Ident;
using zelto::syntax::Span;
using zelto::test::name_texts;

namespace {

// Slots take any node that renders to tokens as their origin.
struct Origin {
    Ident ident;
};
// Found through the namespace of its argument when a slot renders an origin, so it has to stay in
// the same namespace as Origin.
void to_tokens(const Origin& o, zelto::syntax::TokenStream& out) { out.push(o.ident); }

// The keyword text is the same for all origins; tests tell them apart by span alone.
Origin origin(std::uint32_t id) { return Origin{Ident{"rename", Span{id}}}; }
SpannedName name(const char* text, std::uint32_t span) { return SpannedName{text, Span{span}}; }

struct Slots {
    explicit Slots(const ErrorCollector& c) : ser(c, "rename"), de(c, "rename"), aliases(c, "rename") {}
    AttrSlot<SpannedName> ser;
    AttrSlot<SpannedName> de;
    ListSlot<SpannedName> aliases;

    // The aliases go in by pointer because the argument may be null, which is how a container says
    // that it takes none.
    WireNames build(SpannedName source) {
        return WireNames::from_slots(std::move(source), ser, de, &aliases);
    }
};

}  // namespace

// Pushes b, a, c, a at spans 10 to 13 for a field named c at 20. The second a adds nothing, so the
// first keeps span 11. Lookup goes by text, which is why the names passed to find can carry span
// 0.
TEST(WireNames, AliasesAreOrderedByTextAndKeepTheFirstLocation) {
    ErrorCollector collector;
    Slots slots(collector);
    slots.aliases.push_value(origin(1), name("b", 10));
    slots.aliases.push_value(origin(2), name("a", 11));
    slots.aliases.push_value(origin(3), name("c", 12));
    slots.aliases.push_value(origin(4), name("a", 13));
    WireNames names = slots.build(name("c", 20));
    names.apply_case_rules(CaseRule::Unchanged, CaseRule::Unchanged, convert_field_name);

    EXPECT_EQ(name_texts(names.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"a", "b", "c"}));
    EXPECT_EQ(names.de_aliases().find(name("a", 0))->span, Span{11});
    // The alias equal to the deserialize name came first and keeps its location.
    EXPECT_EQ(names.de_aliases().find(name("c", 0))->span, Span{12});
    EXPECT_EQ(names.de_name().text, "c");
    EXPECT_EQ(names.ser_name().text, "c");
    // A repeated alias is no error, unlike a repeated value in an AttrSlot.
    EXPECT_FALSE(collector.finish());
}

// Only the serialize side is assigned, so it stays Explicit while foo_bar becomes FooBar for
// deserializing and keeps its source span 7. The accepted names hold the converted form, not
// foo_bar.
TEST(WireNames, RulesConvertOnlyTheSidesNotRenamed) {
    ErrorCollector collector;
    Slots slots(collector);
    slots.ser.assign(origin(1), name("Explicit", 5));
    WireNames names = slots.build(name("foo_bar", 7));
    EXPECT_TRUE(names.ser_explicit());
    EXPECT_FALSE(names.de_explicit());
    names.apply_case_rules(CaseRule::PascalCase, CaseRule::PascalCase, convert_field_name);
    EXPECT_EQ(names.ser_name().text, "Explicit");
    EXPECT_EQ(names.de_name().text, "FooBar");
    EXPECT_EQ(names.de_name().span, Span{7});
    EXPECT_EQ(name_texts(names.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"FooBar"}));
    EXPECT_FALSE(collector.finish());
}

TEST(WireNames, ContainerHasNoAcceptedNames) {
    ErrorCollector collector;
    AttrSlot<SpannedName> ser(collector, "rename");
    AttrSlot<SpannedName> de(collector, "rename");
    // One keyword may fill both sides. The slots are separate, so the equal origin and value are
    // not a duplicate.
    ser.assign(origin(1), name("x", 2));
    de.assign(origin(1), name("x", 2));
    WireNames names = WireNames::from_slots(name("S", 3), ser, de, nullptr);
    EXPECT_EQ(names.ser_name().text, "x");
    EXPECT_EQ(names.de_name().text, "x");
    EXPECT_TRUE(names.ser_explicit() && names.de_explicit());
    EXPECT_TRUE(names.de_aliases().empty());
    EXPECT_FALSE(collector.finish());
}

TEST(AttrSlot, FirstValueWinsAndEachLaterOneIsReportedAtItsKeyword) {
    ErrorCollector collector;
    AttrSlot<int> slot(collector, "tag");
    slot.assign(origin(1), 1);
    slot.assign(origin(2), 2);
    slot.assign(origin(3), 3);
    // Has no effect and reports nothing, since the slot already holds 1; the two messages below
    // come from the second and third assign.
    slot.fill_if_empty(4);
    auto taken = slot.take_with_origin();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->second, 1);
    EXPECT_EQ(zelto::syntax::first_span(taken->first), Span{1});

    auto error = collector.finish();
    ASSERT_TRUE(error);
    ASSERT_EQ(error->messages.size(), 2u);
    EXPECT_EQ(error->messages[0].text, "duplicate zelto attribute `tag`");
    EXPECT_EQ(error->messages[0].start, Span{2});
    EXPECT_EQ(error->messages[1].start, Span{3});
}

// A list takes repeated values without complaint and leaves the verdict to take_single. Three
// values then give no result and one message at the second, not one for each extra value.
TEST(ListSlot, TakeSingleReportsOnceAtTheSecondValue) {
    ErrorCollector collector;
    ListSlot<int> many(collector, "rename");
    many.push_value(origin(1), 1);
    many.push_value(origin(2), 2);
    many.push_value(origin(3), 3);
    EXPECT_FALSE(many.take_single());
    // Shares the collector with the first list, so the count of one message below also shows that
    // a single value reports nothing.
    ListSlot<int> one(collector, "bound");
    one.push_value(origin(4), 7);
    EXPECT_EQ(one.take_single(), 7);

    auto error = collector.finish();
    ASSERT_TRUE(error);
    ASSERT_EQ(error->messages.size(), 1u);
    EXPECT_EQ(error->messages[0].text, "duplicate zelto attribute `rename`");
    EXPECT_EQ(error->messages[0].start, Span{2});
}

// The text holds a quote, a backslash and a two-byte character. It is decoded again rather than
// compared as source, so the choice of escapes stays open.
TEST(SpannedName, RendersAsOneStringLiteralAtItsLocation) {
    zelto::syntax::TokenStream out;
    to_tokens(name("a\"b\\ \xc3\xa9", 9), out);
    ASSERT_EQ(out.size(), 1u);
    const zelto::syntax::Literal* lit = out.trees[0].literal();
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->span, Span{9});
    auto info = zelto::syntax::inspect_literal(*lit);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, zelto::syntax::LiteralKind::Str);
    EXPECT_EQ(info->value, "a\"b\\ \xc3\xa9");
}
