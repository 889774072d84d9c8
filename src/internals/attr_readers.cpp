/*
 * Turns the value of one attribute entry into a typed result in stages: the entry yields an
 * expression, the expression must be a string literal, and the text of that literal is lexed again
 * and handed to a syntax parser. The single-value readers and the readers of serialize/deserialize
 * pairs rest on `read_string_value_named`, so the checks on the literal sit in one place. Pair
 * readers gather values in temporary list slots and settle duplicates once the entry has been
 * read. `read_zelto_lists` drives the process: it walks the attributes and calls the handler,
 * which picks a reader for each entry.
 */
#include "internals/attr_readers.hpp"

#include <utility>

#include "internals/message.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse_stream.hpp"

namespace zelto::internals {
namespace {

using syntax::MetaEntry;
using syntax::Result;

// The literal's value as tokens located at the literal, parsed by `parse`.
template <class Parse>
auto reparse(const LitStr& lit, Parse parse) -> decltype(parse(syntax::TokenStream{})) {
    // Lexing at the literal's span makes later messages about these tokens point at the attribute
    // text. A lexing failure leaves through the same result type as a parse failure, so callers
    // handle both in one branch.
    Result<syntax::TokenStream> tokens = syntax::lex_at(lit.value, lit.token.span);
    if (!tokens) return std::move(tokens).error();
    return parse(*tokens);
}

// Reads a string literal and re-parses its text; a failure is recorded with
// `message` and gives no value.
template <class T, class Parse>
Result<syntax::Optional<T>> read_literal_as(const ErrorCollector& collector, syntax::StringView keyword,
                                         MetaEntry& entry, Parse parse,
                                         syntax::String (*message)(syntax::StringView, const LitStr&)) {
    // Two layers come back: an error in the outer result must be passed on, while an empty
    // optional means the problem is already recorded and must not be reported again.
    Result<syntax::Optional<LitStr>> lit = read_string_value(collector, keyword, entry);
    if (!lit) return std::move(lit).error();
    if (!*lit) return syntax::Optional<T>();
    Result<T> parsed = reparse(**lit, parse);
    if (!parsed) {
        // The parser's own error is dropped here in favour of the fixed wording from `message`,
        // placed at the whole literal.
        collector.report_at_tokens(**lit, message(keyword, **lit));
        return syntax::Optional<T>();
    }
    return syntax::Optional<T>(std::move(*parsed));
}

syntax::String type_parse_message(syntax::StringView keyword, const LitStr& lit) {
    return fill_message("failed to parse type: {} = {}", {keyword, syntax::debug_escape(lit.value)});
}

// The keyword goes unused, but the parameter has to stay so that the function fits the `message`
// pointer of `read_literal_as`. Plain paths and function paths share this wording.
syntax::String path_parse_message(syntax::StringView, const LitStr& lit) {
    return fill_message("failed to parse path: {}", {syntax::debug_escape(lit.value)});
}

template <class T>
struct SidePair {
    ListSlot<T> serialize;
    ListSlot<T> deserialize;
};

// `reader(entry_name, entry)` reads one value; `keyword = value` gives it
// to both sides, the parenthesised form to the sides it names.
template <class T, class Reader>
Result<SidePair<T>> parse_ser_de_pair(const ErrorCollector& collector, syntax::StringView keyword,
                                      MetaEntry& entry, Reader reader) {
    // These slots live for one entry only, so they catch a side repeated inside the parentheses. A
    // keyword repeated across entries is the concern of the longer-lived slots that the caller
    // fills.
    SidePair<T> sides{ListSlot<T>(collector, keyword), ListSlot<T>(collector, keyword)};
    if (entry.peek_eq()) {
        Result<syntax::Optional<T>> value = reader(keyword, entry);
        if (!value) return std::move(value).error();
        if (*value) {
            // The serialize side takes a copy and the deserialize side then takes the original;
            // swapping the copy and the move would hand one side a moved-from value.
            sides.serialize.push_value(entry.path, **value);
            sides.deserialize.push_value(entry.path, std::move(**value));
        }
        return sides;
    }
    // With neither `=` nor parentheses, as in a bare `rename`, the entry cannot be read on, so
    // this is a returned error and not a recorded one.
    if (!entry.peek_parens()) return entry.lookahead_error();
    syntax::Status nested = entry.parse_nested([&](MetaEntry& inner) -> syntax::Status {
        // Set in both accepted branches and unused in the third, which returns, so it is non-null
        // by the time a value is pushed.
        ListSlot<T>* side = nullptr;
        syntax::StringView name;
        if (syntax::path_equals_keyword(inner.path, "serialize")) {
            side = &sides.serialize;
            name = "serialize";
        } else if (syntax::path_equals_keyword(inner.path, "deserialize")) {
            side = &sides.deserialize;
            name = "deserialize";
        } else {
            return inner.error(fill_message(
                "malformed {} attribute, expected `{}(serialize = ..., deserialize = ...)`",
                {keyword, keyword}));
        }
        // The reader gets the side's name, so a message about `rename(serialize = 1)` names
        // `serialize` as the entry and can still name `rename` as the attribute.
        Result<syntax::Optional<T>> value = reader(name, inner);
        if (!value) return std::move(value).error();
        if (*value) side->push_value(inner.path, std::move(**value));
        return syntax::ok_status();
    });
    if (!nested) return std::move(nested).error();
    return sides;
}

// The returned closure holds the collector by reference and must not outlive it; the callers here
// use it up within a single `parse_ser_de_pair` call.
auto string_reader(const ErrorCollector& collector, syntax::StringView keyword) {
    return [&collector, keyword](syntax::StringView name, MetaEntry& entry) {
        return read_string_value_named(collector, keyword, name, entry);
    };
}

}  // namespace

Result<syntax::Optional<LitStr>> read_string_value_named(const ErrorCollector& collector,
                                                      syntax::StringView keyword,
                                                      syntax::StringView entry_name,
                                                      MetaEntry& entry) {
    Result<syntax::Expr> value = entry.value();
    if (!value) return std::move(value).error();
    // `expr` and `lit` point into `value`, which therefore has to stay alive to the end of the
    // function. Grouping around the literal is looked through, but the message below marks the
    // expression as it was written.
    const syntax::Expr& expr = syntax::strip_expr_groups(*value);
    const syntax::ExprLit* lit = expr.get_if<syntax::ExprLit>();
    if (!lit || !syntax::is_string_literal(lit->lit)) {
        collector.report_at_tokens(
            *value, fill_message("expected zelto {} attribute to be a string: `{} = \"...\"`",
                                 {keyword, entry_name}));
        return syntax::Optional<LitStr>();
    }
    Result<syntax::LiteralInfo> info = syntax::inspect_literal(lit->lit);
    if (!info) {
        // A string literal whose escapes do not decode.
        collector.report_parse_error(std::move(info).error());
        return syntax::Optional<LitStr>();
    }
    // A suffix is reported without refusing the value: `"x"u8` records a message and still yields
    // `x`, so later steps can go on and find further problems.
    if (!info->suffix.empty())
        collector.report_at_tokens(
            lit->lit.span, fill_message("unexpected suffix `{}` on string literal", {info->suffix}));
    return syntax::Optional<LitStr>(LitStr{lit->lit, std::move(info->value)});
}

Result<syntax::Optional<LitStr>> read_string_value(const ErrorCollector& collector,
                                                syntax::StringView keyword, MetaEntry& entry) {
    return read_string_value_named(collector, keyword, keyword, entry);
}

Result<syntax::Optional<syntax::Type>> parse_type_literal(const ErrorCollector& collector,
                                                       syntax::StringView keyword,
                                                       MetaEntry& entry) {
    return read_literal_as<syntax::Type>(
        collector, keyword, entry, [](const syntax::TokenStream& t) { return syntax::parse_type(t); },
        type_parse_message);
}

Result<syntax::Optional<syntax::Path>> parse_path_literal(const ErrorCollector& collector,
                                                       syntax::StringView keyword,
                                                       MetaEntry& entry) {
    return read_literal_as<syntax::Path>(
        collector, keyword, entry, [](const syntax::TokenStream& t) { return syntax::parse_path(t); },
        path_parse_message);
}

Result<syntax::Optional<syntax::ExprPath>> parse_fn_path_literal(const ErrorCollector& collector,
                                                              syntax::StringView keyword,
                                                              MetaEntry& entry) {
    return read_literal_as<syntax::ExprPath>(
        collector, keyword, entry,
        [](const syntax::TokenStream& t) { return syntax::parse_expr_path(t); }, path_parse_message);
}

// Unlike the type and path readers, this one reports the where-clause parser's own error, still
// placed at the literal. A refused value and an empty literal look alike to the caller, since both
// are an empty list.
Result<syntax::WherePredicates> parse_where_literal(const ErrorCollector& collector,
                                                    syntax::StringView keyword,
                                                    syntax::StringView entry_name,
                                                    MetaEntry& entry) {
    Result<syntax::Optional<LitStr>> lit = read_string_value_named(collector, keyword, entry_name, entry);
    if (!lit) return std::move(lit).error();
    if (!*lit) return syntax::WherePredicates{};
    Result<syntax::WherePredicates> parsed =
        reparse(**lit, [](const syntax::TokenStream& t) { return syntax::parse_where_predicates(t); });
    if (!parsed) {
        collector.report_at_tokens(**lit, parsed.error());
        return syntax::WherePredicates{};
    }
    return std::move(*parsed);
}

syntax::Optional<LifetimeSet> parse_lifetime_list(const ErrorCollector& collector, const LitStr& lit,
                                               const syntax::TokenStream& tokens) {
    syntax::ParseStream input(tokens);
    LifetimeSet set;
    // For `'a + 'b` the loop takes `'a`, then `+`, then `'b`, and leaves at the inner empty check.
    // For `'a +` it ends at this condition, which is what permits the trailing `+`. For `'a 'b`
    // the missing `+` gives no list. No tokens at all give an empty set, not a failure.
    while (!input.is_empty()) {
        Result<syntax::Lifetime> lifetime = input.parse_lifetime();
        if (!lifetime) return syntax::nullopt;
        // The text is taken before the lifetime is moved into the set, because the duplicate
        // message needs it afterwards. A repeat is reported and parsing continues with the set
        // unchanged.
        syntax::String text = lifetime->text();
        if (!set.insert(std::move(*lifetime)).second)
            collector.report_at_tokens(lit, fill_message("duplicate borrowed lifetime `{}`", {text}));
        if (input.is_empty()) break;
        if (!input.parse_sym<1>("+")) return syntax::nullopt;
    }
    return set;
}

Result<LifetimeSet> parse_borrow_literal(const ErrorCollector& collector, MetaEntry& entry) {
    Result<syntax::Optional<LitStr>> lit = read_string_value(collector, "borrow", entry);
    if (!lit) return std::move(lit).error();
    if (!*lit) return LifetimeSet{};
    // Stays empty both when lexing fails and when the tokens are not a lifetime list, so the two
    // failures meet in the single message below.
    syntax::Optional<LifetimeSet> set;
    if (Result<syntax::TokenStream> tokens = syntax::lex_at((*lit)->value, (*lit)->token.span))
        set = parse_lifetime_list(collector, **lit, *tokens);
    if (!set) {
        collector.report_at_tokens(**lit, fill_message("failed to parse borrowed lifetimes: {}",
                                                       {syntax::debug_escape((*lit)->value)}));
        return LifetimeSet{};
    }
    // An empty literal parses well but names nothing; it gets its own message, and the caller
    // receives an empty set just as for a refused value.
    if (set->empty()) collector.report_at_tokens(**lit, "at least one lifetime must be borrowed");
    return std::move(*set);
}

Result<RenamePair> read_rename_pair(const ErrorCollector& collector, syntax::StringView keyword,
                                    MetaEntry& entry) {
    Result<SidePair<LitStr>> sides =
        parse_ser_de_pair<LitStr>(collector, keyword, entry, string_reader(collector, keyword));
    if (!sides) return std::move(sides).error();
    RenamePair pair;
    // Each side is settled separately: in `rename_all(serialize = "a", serialize = "b",
    // deserialize = "c")` the serialize side is reported and left empty, while `c` is kept.
    pair.serialize = sides->serialize.take_single();
    pair.deserialize = sides->deserialize.take_single();
    return pair;
}

Result<RenameWithAliases> read_rename_with_aliases(const ErrorCollector& collector,
                                                   MetaEntry& entry) {
    Result<SidePair<LitStr>> sides =
        parse_ser_de_pair<LitStr>(collector, "rename", entry, string_reader(collector, "rename"));
    if (!sides) return std::move(sides).error();
    RenameWithAliases names;
    names.serialize = sides->serialize.take_single();
    // Repeats are legal on this side, so the whole list is taken: `rename(deserialize = "a",
    // deserialize = "b")` gives `a` and `b` with no duplicate message, whereas two serialize
    // values are reported.
    names.deserialize = sides->deserialize.take();
    return names;
}

Result<BoundPair> read_bound_pair(const ErrorCollector& collector, MetaEntry& entry) {
    // A refused where-clause reaches the pair as a present, empty list. It therefore still counts
    // as a value of its side when duplicates are checked.
    auto reader = [&collector](syntax::StringView name,
                               MetaEntry& e) -> Result<syntax::Optional<syntax::WherePredicates>> {
        Result<syntax::WherePredicates> list = parse_where_literal(collector, "bound", name, e);
        if (!list) return std::move(list).error();
        return syntax::Optional<syntax::WherePredicates>(std::move(*list));
    };
    Result<SidePair<syntax::WherePredicates>> sides =
        parse_ser_de_pair<syntax::WherePredicates>(collector, "bound", entry, reader);
    if (!sides) return std::move(sides).error();
    BoundPair pair;
    pair.serialize = sides->serialize.take_single();
    pair.deserialize = sides->deserialize.take_single();
    return pair;
}

void store_case_rules(const ErrorCollector& collector, const syntax::Path& keyword_path,
                      RenamePair literals, bool single_form, SidedSlots<CaseRule>& rules) {
    auto store = [&](const syntax::Optional<LitStr>& lit, AttrSlot<CaseRule>& slot, bool report) {
        if (!lit) return;
        auto parsed = parse_case_rule(lit->value);
        if (auto rule = parsed.get_if<CaseRule>())
            slot.assign(keyword_path, *rule);
        else if (report)
            collector.report_at_tokens(*lit, parsed.get<CaseRuleError>().message());
    };
    store(literals.serialize, rules.serialize, true);
    // In the `=` form both sides carry the same literal, so the serialize call has already
    // reported an unknown rule and this one keeps quiet. In the parenthesised form the literals
    // differ and each reports its own. A valid rule is stored for both sides either way.
    store(literals.deserialize, rules.deserialize, !single_form);
}

bool path_is_plain_ident(const syntax::Path& path, syntax::StringView text) {
    return syntax::path_equals_keyword(path, text);
}

syntax::String entry_path_text(const syntax::Path& path) {
    syntax::String spaced = syntax::tokens_of(path).to_string();
    syntax::String text;
    // Token text may have spaces between its parts, so `a :: b` becomes `a::b`.
    for (char c : spaced)
        if (c != ' ') text.push_back(c);
    return text;
}

void read_zelto_lists(const ErrorCollector& collector, const syntax::Vector<syntax::Attribute>& attrs,
                      syntax::MetaHandler handler) {
    for (const syntax::Attribute& attr : attrs) {
        if (!syntax::path_equals_keyword(attr.path(), "zelto")) continue;
        // An empty `#[zelto()]` is passed over before `require_list` is asked; a bare `#[zelto]`
        // has no list and goes on to that check, which decides whether it is an error.
        const syntax::MetaList* empty = attr.meta.get_if<syntax::MetaList>();
        if (empty && empty->tokens.empty()) continue;
        Result<const syntax::MetaList*> list = syntax::require_list(attr.meta);
        if (!list) {
            collector.report_parse_error(std::move(list).error());
            continue;
        }
        // The same handler serves each list, so state it captures builds up across attributes and
        // a keyword split over two `zelto` lists can still be seen as a duplicate.
        syntax::Status status = syntax::parse_nested_meta(**list, handler);
        if (!status) collector.report_parse_error(std::move(status).error());
    }
}

}  // namespace zelto::internals
