/*
 * Finds the token runs of a parsed definition that macro fragments could have produced and puts
 * invisible groups around them. fragment_sites sends a SiteCollector over the syntax tree to
 * record the end spans of candidate nodes, then uses count_spans to drop the sites whose ends are
 * not unique in the token stream. wrap_sites rewrites a copy of the tokens one site after another,
 * so each search runs over what the earlier ones left. Spans are the sole link between the two
 * halves, which is why a new group takes over the spans of its ends. without_invisible_groups goes
 * the other way and splices such groups back.
 */
#include "fragments.hpp"

#include <map>
#include <utility>

#include "syntax/meta.hpp"

namespace zelto::fuzz {

namespace {

using namespace syntax;

// A group is matched by its delimiters, not by its whole span: it starts at `open` and, in
// tree_last, ends at `close`. Any other tree is a single token, so both functions give the same
// span for it.
Span tree_first(const TokenTree& tree) {
    auto g = tree.group();
    return g ? g->open : tree.span();
}

Span tree_last(const TokenTree& tree) {
    auto g = tree.group();
    return g ? g->close : tree.span();
}

// Walks the definition and records, for each node that a fragment of some
// kind could stand for, the span of its first and last token.
class SiteCollector {
public:
    // Filled in walking order, a node before its parts. meta_entry has to insert instead of append
    // to keep that order.
    zelto::syntax::Vector<FragmentSite> sites;

    // Follows the source: attributes, visibility, generics, body. The keyword's span goes along
    // with the visibility because an inherited one has no token of its own to be located by.
    void input(const DeriveInput& d) {
        attributes(d.attrs);
        if (auto s = d.data.get_if<DataStruct>()) visibility(d.vis, s->struct_token.span);
        if (auto e = d.data.get_if<DataEnum>()) visibility(d.vis, e->enum_token.span);
        if (auto u = d.data.get_if<DataUnion>()) visibility(d.vis, u->union_token.span);
        generics(d.generics);
        if (auto s = d.data.get_if<DataStruct>()) fields(s->fields);
        if (auto e = d.data.get_if<DataEnum>()) {
            for (const auto& v : e->variants) {
                attributes(v.attrs);
                fields(v.fields);
                if (v.discriminant) expr(v.discriminant->expr);
            }
        }
        // The temporary Fields lives until the call returns, and sites hold spans alone, so
        // nothing refers to it afterwards.
        if (auto u = d.data.get_if<DataUnion>()) fields(Fields(u->fields));
    }

private:
    template <class Node>
    void site(const Node& node) {
        // Printing the node gives its end tokens whatever its type is. A node that prints nothing
        // has no ends and adds no site.
        TokenStream tokens = tokens_of(node);
        if (!tokens.empty()) sites.push_back({first_span(tokens), last_span(tokens)});
    }

    // For `#[a(b = 1)]` this records `a(b = 1)` and `a`, then from the list `b = 1`, `b` and `1`.
    // The `#` and the brackets are outside the meta item and belong to no site.
    void attributes(const zelto::syntax::Vector<Attribute>& attrs) {
        for (const auto& attr : attrs) {
            site(attr.meta);
            site(attr.meta.path());
            if (auto nv = attr.meta.get_if<MetaNameValue>()) expr(nv->value);
            if (auto list = attr.meta.get_if<MetaList>()) meta_entries(*list);
        }
    }

    // The entries of a list that reads as nested meta items: each entry is
    // a `$m:meta` site, its path a `$p:path` site and its value an
    // expression. A list of any other form adds nothing.
    void meta_entries(const MetaList& list) {
        // The callback appends to `sites` while the list is being read, and the read may fail
        // halfway. Swapping in an empty vector keeps those entries apart, so a failed list can be
        // dropped whole without disturbing what was collected before it.
        zelto::syntax::Vector<FragmentSite> outer;
        std::swap(outer, sites);
        bool nested = static_cast<bool>(parse_nested_meta(list, [this](MetaEntry& e) { return meta_entry(e); }));
        std::swap(outer, sites);
        if (nested) sites.insert(sites.end(), outer.begin(), outer.end());
    }

    Status meta_entry(MetaEntry& e) {
        // An index, not an iterator: the pushes below may reallocate the vector. Nested entries
        // insert at higher positions, so the index stays right.
        std::size_t at = sites.size();
        site(e.path);
        if (e.peek_eq()) {
            auto value = e.value();
            if (!value) return std::move(value).error();
            expr(*value);
        } else if (e.peek_parens()) {
            Status nested = e.parse_nested([this](MetaEntry& inner) { return meta_entry(inner); });
            if (!nested) return nested;
        }
        // Where the entry ends is known only after its value or nested list has been read, yet the
        // entry must come before its parts. For `b = 1` the vector holds `b`, `1` at this point
        // and becomes `b = 1`, `b`, `1`.
        sites.insert(sites.begin() + static_cast<std::ptrdiff_t>(at), {first_span(tokens_of(e.path)), e.input().prev_span()});
        return ok_status();
    }

    // An inherited visibility has no tokens, so its site names the token that follows: for `struct
    // S;` that is `struct`, and the empty group later goes right before it.
    void visibility(const Visibility& vis, Span next) {
        if (vis.is<VisInherited>()) {
            sites.push_back({next, next, true});
            return;
        }
        site(vis);
        // Only the form with `in`, as in `pub(in a::b)`, has its path recorded as a further site.
        if (auto r = vis.get_if<VisRestricted>(); r && r->in_token) site(r->path);
    }

    void generics(const Generics& g) {
        for (const auto& param : g.params) {
            if (auto l = param.get_if<LifetimeParam>()) lifetime_param(*l);
            if (auto t = param.get_if<TypeParam>()) {
                attributes(t->attrs);
                bounds(t->bounds);
                if (t->default_type) type(*t->default_type);
            }
            if (auto c = param.get_if<ConstParam>()) {
                attributes(c->attrs);
                type(c->ty);
                if (c->default_value) expr(*c->default_value);
            }
        }
        if (!g.where_clause) return;
        for (const auto& pred : g.where_clause->predicates) {
            if (auto t = pred.get_if<PredicateType>()) {
                if (t->lifetimes) bound_lifetimes(*t->lifetimes);
                type(t->bounded_ty);
                bounds(t->bounds);
            }
            if (auto l = pred.get_if<PredicateLifetime>()) {
                site(l->lifetime);
                for (const auto& b : l->bounds) site(b);
            }
        }
    }

    void lifetime_param(const LifetimeParam& p) {
        attributes(p.attrs);
        site(p.lifetime);
        for (const auto& b : p.bounds) site(b);
    }

    void bound_lifetimes(const BoundLifetimes& bl) {
        for (const auto& p : bl.lifetimes) lifetime_param(p);
    }

    void bounds(const Punctuated<TypeParamBound, Sym<1>>& list) {
        for (const auto& bound : list) {
            if (auto l = bound.get_if<Lifetime>()) site(*l);
            if (auto t = bound.get_if<TraitBound>()) {
                if (t->lifetimes) bound_lifetimes(*t->lifetimes);
                // The site covers the path alone; a leading `for<'a>` stays outside it and has had
                // its lifetimes walked just before.
                path(t->path);
            }
        }
    }

    // A `$p:path` site, then the arguments of each segment.
    void path(const Path& p) {
        site(p);
        for (const auto& segment : p.segments) {
            if (auto angle = segment.arguments.get_if<AngleBracketedArgs>()) arguments(*angle);
            if (auto paren = segment.arguments.get_if<ParenthesizedArgs>()) {
                for (const auto& input : paren->inputs) type(input);
                if (paren->output) type(*paren->output->ty);
            }
        }
    }

    void arguments(const AngleBracketedArgs& args) {
        for (const auto& arg : args.args) {
            if (auto l = arg.get_if<Lifetime>()) site(*l);
            if (auto t = arg.get_if<Type>()) type(*t);
            if (auto e = arg.get_if<Expr>()) expr(*e);
            if (auto a = arg.get_if<AssocType>()) type(a->ty);
            if (auto a = arg.get_if<AssocConst>()) expr(a->value);
            if (auto c = arg.get_if<Constraint>()) bounds(c->bounds);
        }
    }

    // In `<T as Trait>::Name` the `>` stands between the segments of the path, so the path is no
    // single run of tokens and gets no site. The self type and the angle-bracketed arguments are
    // still walked.
    void qualified(const zelto::syntax::Optional<QSelf>& qself, const Path& p) {
        if (!qself) {
            path(p);
            return;
        }
        type(*qself->ty);
        for (const auto& segment : p.segments)
            if (auto angle = segment.arguments.get_if<AngleBracketedArgs>()) arguments(*angle);
    }

    void fields(const Fields& f) {
        const auto* list = f.list();
        if (!list) return;
        for (const auto& field : *list) {
            attributes(field.attrs);
            // A tuple field has no name, so the token after its inherited visibility is the first
            // one of its type.
            visibility(field.vis, field.ident ? field.ident->span : first_span(tokens_of(field.ty)));
            type(field.ty);
        }
    }

    void type(const Type& t) {
        site(t);
        // The overload of type_kind is picked by the node's own type. A kind with nothing to walk
        // still needs an empty overload for this lambda to compile; its own site has already been
        // recorded above.
        t.visit([this](const auto& node) { type_kind(node); });
    }

    void type_kind(const TypePath& t) { qualified(t.qself, t.path); }
    void type_kind(const TypeArray& t) {
        type(*t.elem);
        expr(*t.len);
    }
    void type_kind(const TypeBareFn& t) {
        if (t.lifetimes) bound_lifetimes(**t.lifetimes);
        // The name in `extern "C"` is one literal token, so it is both the first and the last of
        // its site.
        if (t.abi && (*t.abi)->name) sites.push_back({(*t.abi)->name->span, (*t.abi)->name->span});
        for (const auto& arg : t.inputs) type(*arg.ty);
        if (t.output) type(*t.output->ty);
    }
    void type_kind(const TypeGroup& t) { type(*t.elem); }
    void type_kind(const TypeImplTrait& t) { bounds(t.bounds); }
    void type_kind(const TypeTraitObject& t) { bounds(t.bounds); }
    void type_kind(const TypeParen& t) { type(*t.elem); }
    void type_kind(const TypePtr& t) { type(*t.elem); }
    void type_kind(const TypeReference& t) {
        if (t.lifetime) site(*t.lifetime);
        type(*t.elem);
    }
    void type_kind(const TypeSlice& t) { type(*t.elem); }
    void type_kind(const TypeTuple& t) {
        for (const auto& e : t.elems) type(e);
    }
    void type_kind(const TypeMacro&) {}
    void type_kind(const TypeInfer&) {}
    void type_kind(const TypeNever&) {}
    void type_kind(const TypeVerbatim&) {}

    void expr(const Expr& e) {
        // A path expression is recorded twice, here and again in path(): `a + b` gives `a + b`,
        // `a`, `a`, `b`, `b`. wrap_sites turns such a pair into two nested groups.
        site(e);
        e.visit([this](const auto& node) { expr_kind(node); });
    }

    void exprs(const Punctuated<Expr, Sym<1>>& list) {
        for (const auto& e : list) expr(e);
    }

    void expr_kind(const ExprLit&) {}
    void expr_kind(const ExprPath& e) { qualified(e.qself, e.path); }
    void expr_kind(const ExprBinary& e) {
        expr(*e.left);
        expr(*e.right);
    }
    void expr_kind(const ExprUnary& e) { expr(*e.expr); }
    void expr_kind(const ExprCall& e) {
        expr(*e.func);
        exprs(e.args);
    }
    void expr_kind(const ExprMethodCall& e) {
        expr(*e.receiver);
        if (e.turbofish) arguments(*e.turbofish);
        exprs(e.args);
    }
    void expr_kind(const ExprCast& e) {
        expr(*e.expr);
        type(*e.ty);
    }
    void expr_kind(const ExprField& e) { expr(*e.base); }
    void expr_kind(const ExprIndex& e) {
        expr(*e.expr);
        expr(*e.index);
    }
    void expr_kind(const ExprParen& e) { expr(*e.expr); }
    // The block as a whole is a site; its statements are not walked.
    void expr_kind(const ExprBlock&) {}
    void expr_kind(const ExprTuple& e) { exprs(e.elems); }
    void expr_kind(const ExprArray& e) { exprs(e.elems); }
    void expr_kind(const ExprMacro&) {}
    void expr_kind(const ExprGroup& e) { expr(*e.expr); }
    void expr_kind(const ExprReference& e) { expr(*e.expr); }
    void expr_kind(const ExprRange& e) {
        if (e.start) expr(**e.start);
        if (e.end) expr(**e.end);
    }
    void expr_kind(const ExprVerbatim&) {}
};

// Counts how many tokens carry each span id, at every depth. The two delimiters of a group count
// separately, so a group whose open and close share an id already makes that id ambiguous.
void count_spans(const TokenStream& tokens, std::map<std::uint32_t, int>& counts) {
    for (const auto& tree : tokens) {
        if (auto g = tree.group()) {
            ++counts[g->open.id];
            ++counts[g->close.id];
            count_spans(g->stream, counts);
        } else {
            ++counts[tree.span().id];
        }
    }
}

// Wraps the run of `site` where it lies, at this level or inside a group.
bool wrap_in(TokenStream& tokens, const FragmentSite& site) {
    // Changes `tokens` only when the run is found, and stops at the first match. A false result
    // leaves the tokens as they were.
    auto& trees = tokens.trees;
    for (std::size_t i = 0; i < trees.size(); ++i) {
        if (tree_first(trees[i]) == site.first) {
            std::size_t end = i;
            while (!site.empty && end < trees.size() && tree_last(trees[end]) != site.last) ++end;
            // Running off this level means that the last token is not here. After `a + b` has been
            // wrapped, the site `a` matches the start of that group but not its end, so the search
            // goes on inside the group.
            if (end < trees.size()) {
                // Turns the index of the last tree into one past it: with i = 2 and the last token
                // at 4, trees 2, 3 and 4 are replaced. An empty site keeps end == i, so nothing is
                // removed and the group lands before tree i.
                if (!site.empty) ++end;
                Group g;
                g.delimiter = Delimiter::None;
                g.stream.trees.assign(trees.begin() + static_cast<std::ptrdiff_t>(i),
                                      trees.begin() + static_cast<std::ptrdiff_t>(end));
                // Taking the spans of the run lets later sites with the same ends still match this
                // group. An empty group takes call-site spans instead: in `struct S(T);` the site
                // for the type `T` must find the token `T`, not the empty visibility group before
                // it.
                g.span = g.open = site.empty ? Span::call_site() : site.first;
                g.close = site.empty ? Span::call_site() : site.last;
                trees.erase(trees.begin() + static_cast<std::ptrdiff_t>(i),
                            trees.begin() + static_cast<std::ptrdiff_t>(end));
                trees.insert(trees.begin() + static_cast<std::ptrdiff_t>(i), TokenTree(std::move(g)));
                return true;
            }
        }
        // The site may lie inside this tree, even when it starts with it.
        if (auto g = trees[i].group(); g && wrap_in(g->stream, site)) return true;
    }
    return false;
}

}  // namespace

zelto::syntax::Vector<FragmentSite> fragment_sites(const DeriveInput& input, const TokenStream& tokens) {
    SiteCollector collector;
    collector.input(input);
    std::map<std::uint32_t, int> counts;
    count_spans(tokens, counts);
    zelto::syntax::Vector<FragmentSite> unique;
    // Both ends must occur exactly once, or wrap_in could stop at the wrong token. An id absent
    // from `tokens` counts as 0 and drops the site as well.
    for (const auto& site : collector.sites)
        if (counts[site.first.id] == 1 && counts[site.last.id] == 1) unique.push_back(site);
    return unique;
}

// Recurses before splicing, so invisible groups inside invisible ones vanish too, and an empty one
// leaves nothing behind. Groups with real delimiters keep their delimiter and spans and get a
// rewritten stream.
TokenStream without_invisible_groups(const TokenStream& tokens) {
    TokenStream out;
    for (const auto& tree : tokens) {
        const Group* g = tree.group();
        if (!g) {
            out.push(tree);
        } else if (g->delimiter == Delimiter::None) {
            out.append(without_invisible_groups(g->stream));
        } else {
            Group copy = *g;
            copy.stream = without_invisible_groups(g->stream);
            out.push(std::move(copy));
        }
    }
    return out;
}

TokenStream wrap_sites(const TokenStream& tokens, const zelto::syntax::Vector<FragmentSite>& sites) {
    TokenStream out = tokens;
    // Each site sees the groups made before it. Two sites with the same ends nest, the later one
    // outside, because the first group starts and ends at the same spans as the run it replaced.
    for (const auto& site : sites) wrap_in(out, site);
    return out;
}

}  // namespace zelto::fuzz
