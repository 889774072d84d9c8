// Value readers for the entries of a `zelto(...)` list: string literals, the
// re-parsing of their text as a type, path, function path, where-predicates
// or borrowed lifetimes, and the `serialize`/`deserialize` pair form.
//
// A reader either records a problem in the collector and gives no value (the
// list goes on), or returns an error, which the entry handler passes on at
// once and which ends the reading of that list.
#pragma once

#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "internals/attr.hpp"
#include "internals/attr_slots.hpp"
#include "internals/ctxt.hpp"
#include "internals/lit_str.hpp"
#include "syntax/ast.hpp"
#include "syntax/meta.hpp"
#include "syntax/parse.hpp"
#include "syntax/result.hpp"

namespace zelto::internals {

// `= "..."`; `entry_name` is the name written before `=` (the keyword, or
// `serialize`/`deserialize` inside a pair), `keyword` the attribute's.
syntax::Result<syntax::Optional<LitStr>> read_string_value_named(const ErrorCollector& collector,
                                                              syntax::StringView keyword,
                                                              syntax::StringView entry_name,
                                                              syntax::MetaEntry& entry);
syntax::Result<syntax::Optional<LitStr>> read_string_value(const ErrorCollector& collector,
                                                        syntax::StringView keyword,
                                                        syntax::MetaEntry& entry);

syntax::Result<syntax::Optional<syntax::Type>> parse_type_literal(const ErrorCollector& collector,
                                                               syntax::StringView keyword,
                                                               syntax::MetaEntry& entry);
syntax::Result<syntax::Optional<syntax::Path>> parse_path_literal(const ErrorCollector& collector,
                                                               syntax::StringView keyword,
                                                               syntax::MetaEntry& entry);
syntax::Result<syntax::Optional<syntax::ExprPath>> parse_fn_path_literal(
    const ErrorCollector& collector, syntax::StringView keyword, syntax::MetaEntry& entry);
// A refused value gives an empty list.
syntax::Result<syntax::WherePredicates> parse_where_literal(const ErrorCollector& collector,
                                                            syntax::StringView keyword,
                                                            syntax::StringView entry_name,
                                                            syntax::MetaEntry& entry);
// `borrow = "'a + 'b"`; a refused value gives an empty set.
syntax::Result<LifetimeSet> parse_borrow_literal(const ErrorCollector& collector,
                                                 syntax::MetaEntry& entry);
// Lifetimes joined by `+` (a trailing `+` allowed); nothing when the tokens
// are not such a list. Repeated lifetimes are reported at `lit`.
syntax::Optional<LifetimeSet> parse_lifetime_list(const ErrorCollector& collector, const LitStr& lit,
                                               const syntax::TokenStream& tokens);

struct RenamePair {
    syntax::Optional<LitStr> serialize;
    syntax::Optional<LitStr> deserialize;
};
// `keyword = "x"` (both sides) or `keyword(serialize = "x", deserialize = "y")`;
// a side given twice in one entry is reported and dropped.
syntax::Result<RenamePair> read_rename_pair(const ErrorCollector& collector,
                                            syntax::StringView keyword, syntax::MetaEntry& entry);

struct RenameWithAliases {
    syntax::Optional<LitStr> serialize;
    syntax::Vector<LitStr> deserialize;  // every value, in written order
};
syntax::Result<RenameWithAliases> read_rename_with_aliases(const ErrorCollector& collector,
                                                           syntax::MetaEntry& entry);

struct BoundPair {
    syntax::Optional<syntax::WherePredicates> serialize;
    syntax::Optional<syntax::WherePredicates> deserialize;
};
syntax::Result<BoundPair> read_bound_pair(const ErrorCollector& collector, syntax::MetaEntry& entry);

// Parses each side's rule text and stores it in that side's slot; an unknown
// rule is reported at its literal, once when both sides share the literal of
// the `=` form (`single_form`).
void store_case_rules(const ErrorCollector& collector, const syntax::Path& keyword_path,
                      RenamePair literals, bool single_form, SidedSlots<CaseRule>& rules);

// No leading `::`, one segment without arguments, printing as `text`.
bool path_is_plain_ident(const syntax::Path& path, syntax::StringView text);

// The entry's path as the unknown-keyword messages print it: its tokens
// with every space removed.
syntax::String entry_path_text(const syntax::Path& path);

// Calls `handler` for every entry of every `zelto(...)` list in `attrs`,
// skipping empty lists; the first error of a list is recorded and reading
// resumes with the next attribute.
void read_zelto_lists(const ErrorCollector& collector, const syntax::Vector<syntax::Attribute>& attrs,
                      syntax::MetaHandler handler);

}  // namespace zelto::internals
