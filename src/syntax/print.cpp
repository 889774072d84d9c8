// Printing paths, bounds, types and expressions back to their tokens.

#include "syntax/print_support.hpp"

namespace zelto::syntax {

using namespace print;

namespace {

// Writes a path whose first `position` segments are the trait inside the angle brackets. For `<T
// as a::B>::C` the segments are `a`, `B`, `C` and the position is 2: `T`, `as`, `a::B`, then `>`,
// `::` and `C`.
void print_qualified(TokenStream& out, const Optional<QSelf>& qself, const Path& path) {
    if (!qself) {
        to_tokens(path, out);
        return;
    }
    sym(out, qself->lt, "<");
    to_tokens(*qself->ty, out);
    const auto& pairs = path.segments.pairs;
    // A position past the end is cut to the number of segments, say 5 to 3, which keeps the
    // indexing below in range.
    std::size_t position = qself->position < pairs.size() ? qself->position : pairs.size();
    if (position > 0) {
        // A missing `as` is made up here with the span of `>`, since the trait could not follow
        // the type without it.
        ident(out, qself->as_token.value_or(Ident{"as", qself->gt.span()}));
        sym(out, path.leading_colon, "::");
        for (std::size_t i = 0; i < position; ++i) {
            to_tokens(pairs[i].value, out);
            // The separator of the last trait segment is held back, because it belongs after the
            // `>`; it is written once the bracket is closed.
            if (i + 1 < position && pairs[i].punct) sym(out, *pairs[i].punct, "::");
        }
        sym(out, qself->gt, ">");
        if (pairs[position - 1].punct) sym(out, *pairs[position - 1].punct, "::");
    } else {
        // With no trait, as in `<T>::C`, the `::` after the bracket is the path's leading colon,
        // as no earlier segment could carry it.
        sym(out, qself->gt, ">");
        sym(out, path.leading_colon, "::");
    }
    for (std::size_t i = position; i < pairs.size(); ++i) {
        to_tokens(pairs[i].value, out);
        if (pairs[i].punct) sym(out, *pairs[i].punct, "::");
    }
}

// The operator stores its puncts as trees, so their spacing and spans go out unchanged and no text
// has to be passed, unlike with `sym`.
void print_operator(TokenStream& out, const Operator& op) {
    for (const auto& p : op.puncts) out.push(p);
}

void print_return(TokenStream& out, const Optional<ReturnType>& ret) {
    if (ret) to_tokens(*ret, out);
}

// The order has to match parse_bare_fn: lifetimes, `unsafe`, `extern` and its name, `fn`,
// arguments, return type. In another order the tokens would not parse again.
void print_bare_fn(TokenStream& out, const TypeBareFn& f) {
    if (f.lifetimes) to_tokens(**f.lifetimes, out);
    if (f.unsafe_token) ident(out, **f.unsafe_token);
    if (f.abi) {
        ident(out, (*f.abi)->extern_token);
        if ((*f.abi)->name) out.push(*(*f.abi)->name);
    }
    ident(out, f.fn_token);
    TokenStream inner;
    list(inner, f.inputs, ",", [](TokenStream& o, const BareFnArg& arg) {
        attributes(o, arg.attrs);
        if (arg.name) ident(o, *arg.name);
        // Writes nothing for an unnamed argument, whose colon is empty. Parsing sets name and
        // colon together.
        sym(o, arg.colon, ":");
        to_tokens(*arg.ty, o);
    });
    // The comma in front of the variadic belongs to the last input: in `fn(u8, ...)` it was
    // already written with `u8`. The comma stored here is one that follows the dots.
    if (f.variadic) {
        const BareVariadic& v = **f.variadic;
        attributes(inner, v.attrs);
        if (v.name) ident(inner, *v.name);
        sym(inner, v.colon, ":");
        sym(inner, v.dots, "...");
        sym(inner, v.comma, ",");
    }
    group(out, Delimiter::Parenthesis, f.paren, std::move(inner));
    print_return(out, f.output);
}

// Type::visit calls the overload for the alternative held, and nested types go back through
// to_tokens. Contents of a delimited form are gathered in a stream of their own first, because a
// Group takes its finished stream. A new kind of type needs an overload here.
struct TypePrinter {
    TokenStream& out;

    void operator()(const TypePath& t) { to_tokens(t, out); }
    void operator()(const TypeArray& t) {
        TokenStream inner;
        to_tokens(*t.elem, inner);
        sym(inner, t.semi, ";");
        to_tokens(*t.len, inner);
        group(out, Delimiter::Bracket, t.bracket, std::move(inner));
    }
    void operator()(const TypeBareFn& t) { print_bare_fn(out, t); }
    // The invisible group is written back, since it keeps the type together as one unit where the
    // tokens are read again.
    void operator()(const TypeGroup& t) { group(out, Delimiter::None, t.group, tokens_of(*t.elem)); }
    void operator()(const TypeImplTrait& t) {
        ident(out, t.impl_token);
        list(out, t.bounds, "+");
    }
    void operator()(const TypeTraitObject& t) {
        // An object parsed without `dyn` has no token and prints as its bounds alone.
        if (t.dyn_token) ident(out, *t.dyn_token);
        list(out, t.bounds, "+");
    }
    void operator()(const TypeParen& t) { group(out, Delimiter::Parenthesis, t.paren, tokens_of(*t.elem)); }
    void operator()(const TypePtr& t) {
        sym(out, t.star, "*");
        // Parsing sets one of these two tokens, so one keyword is written.
        if (t.const_token) ident(out, *t.const_token);
        if (t.mut_token) ident(out, *t.mut_token);
        to_tokens(*t.elem, out);
    }
    void operator()(const TypeReference& t) {
        sym(out, t.and_token, "&");
        if (t.lifetime) to_tokens(*t.lifetime, out);
        if (t.mut_token) ident(out, *t.mut_token);
        to_tokens(*t.elem, out);
    }
    void operator()(const TypeSlice& t) { group(out, Delimiter::Bracket, t.bracket, tokens_of(*t.elem)); }
    // A tuple of one stays distinct from TypeParen through the comma stored with its element:
    // `(A,)` against `(A)`. Code that builds such a tuple must set that separator, as none is
    // added here.
    void operator()(const TypeTuple& t) {
        TokenStream inner;
        list(inner, t.elems, ",");
        group(out, Delimiter::Parenthesis, t.paren, std::move(inner));
    }
    void operator()(const TypeMacro& t) { to_tokens(t.mac, out); }
    void operator()(const TypeInfer& t) { ident(out, t.underscore); }
    void operator()(const TypeNever& t) { sym(out, t.bang, "!"); }
    void operator()(const TypeVerbatim& t) { out.append(t.tokens); }
};

// Adds no parentheses for precedence. A product whose left side is a bare sum prints as `a + b *
// c`, which reads as another expression, so the tree must already hold an ExprParen or ExprGroup
// where its shape needs one.
struct ExprPrinter {
    TokenStream& out;

    void operator()(const ExprLit& e) { out.push(e.lit); }
    void operator()(const ExprPath& e) { to_tokens(e, out); }
    void operator()(const ExprBinary& e) {
        to_tokens(*e.left, out);
        print_operator(out, e.op);
        to_tokens(*e.right, out);
    }
    void operator()(const ExprUnary& e) {
        print_operator(out, e.op);
        to_tokens(*e.expr, out);
    }
    void operator()(const ExprCall& e) {
        to_tokens(*e.func, out);
        TokenStream inner;
        list(inner, e.args, ",");
        group(out, Delimiter::Parenthesis, e.paren, std::move(inner));
    }
    void operator()(const ExprMethodCall& e) {
        to_tokens(*e.receiver, out);
        sym(out, e.dot, ".");
        ident(out, e.method);
        // The `::` of a turbofish is part of its argument list and is written there, so none is
        // added between the method name and `<`.
        if (e.turbofish) to_tokens(*e.turbofish, out);
        TokenStream inner;
        list(inner, e.args, ",");
        group(out, Delimiter::Parenthesis, e.paren, std::move(inner));
    }
    void operator()(const ExprCast& e) {
        to_tokens(*e.expr, out);
        ident(out, e.as_token);
        to_tokens(*e.ty, out);
    }
    void operator()(const ExprField& e) {
        to_tokens(*e.base, out);
        sym(out, e.dot, ".");
        // Whatever alternative the member holds goes out as a single token, so a new alternative
        // must be a type that TokenStream::push accepts.
        e.member.visit([this](const auto& m) { out.push(m); });
    }
    void operator()(const ExprIndex& e) {
        to_tokens(*e.expr, out);
        group(out, Delimiter::Bracket, e.bracket, tokens_of(*e.index));
    }
    void operator()(const ExprParen& e) { group(out, Delimiter::Parenthesis, e.paren, tokens_of(*e.expr)); }
    // The statements are held as tokens, not as nodes, and are put between the braces as they are.
    void operator()(const ExprBlock& e) { group(out, Delimiter::Brace, e.brace, e.stmts); }
    void operator()(const ExprTuple& e) {
        TokenStream inner;
        list(inner, e.elems, ",");
        group(out, Delimiter::Parenthesis, e.paren, std::move(inner));
    }
    void operator()(const ExprArray& e) {
        TokenStream inner;
        list(inner, e.elems, ",");
        group(out, Delimiter::Bracket, e.bracket, std::move(inner));
    }
    void operator()(const ExprMacro& e) { to_tokens(e.mac, out); }
    void operator()(const ExprGroup& e) { group(out, Delimiter::None, e.group, tokens_of(*e.expr)); }
    void operator()(const ExprReference& e) {
        sym(out, e.and_token, "&");
        if (e.mut_token) ident(out, *e.mut_token);
        to_tokens(*e.expr, out);
    }
    // Either end may be missing, as in `a..`, `..=b` or `..`, but the operator is written in all
    // cases.
    void operator()(const ExprRange& e) {
        if (e.start) to_tokens(**e.start, out);
        print_operator(out, e.limits);
        if (e.end) to_tokens(**e.end, out);
    }
    void operator()(const ExprVerbatim& e) { out.append(e.tokens); }
};

// Covers what may stand between `<` and `>`: lifetimes, types and expressions as themselves, and
// named forms such as `Item = u8` or `Item: Copy`. Generics of the name come before the sign, as
// in `Item<'a> = T`.
struct GenericArgumentPrinter {
    TokenStream& out;

    void operator()(const Lifetime& l) { to_tokens(l, out); }
    void operator()(const Type& t) { to_tokens(t, out); }
    // No braces are added, so a const argument that needs them must be an ExprBlock.
    void operator()(const Expr& e) { to_tokens(e, out); }
    void operator()(const AssocType& a) {
        ident(out, a.ident);
        if (a.generics) to_tokens(*a.generics, out);
        sym(out, a.eq, "=");
        to_tokens(a.ty, out);
    }
    void operator()(const AssocConst& a) {
        ident(out, a.ident);
        if (a.generics) to_tokens(*a.generics, out);
        sym(out, a.eq, "=");
        to_tokens(a.value, out);
    }
    void operator()(const Constraint& c) {
        ident(out, c.ident);
        if (c.generics) to_tokens(*c.generics, out);
        sym(out, c.colon, ":");
        list(out, c.bounds, "+");
    }
};

}  // namespace

// A lifetime is two trees. The Joint spacing ties the apostrophe to the name after it; with Alone
// they would not read as one lifetime.
void to_tokens(const Lifetime& l, TokenStream& out) {
    out.push(Punct{'\'', Spacing::Joint, l.apostrophe});
    out.push(l.ident);
}

void to_tokens(const Path& p, TokenStream& out) {
    sym(out, p.leading_colon, "::");
    list(out, p.segments, "::");
}

void to_tokens(const PathSegment& s, TokenStream& out) {
    ident(out, s.ident);
    to_tokens(s.arguments, out);
}

// At most one of the tests matches; a segment without arguments writes nothing.
void to_tokens(const PathArguments& a, TokenStream& out) {
    if (auto angle = a.get_if<AngleBracketedArgs>()) to_tokens(*angle, out);
    if (auto paren = a.get_if<ParenthesizedArgs>()) to_tokens(*paren, out);
}

void to_tokens(const AngleBracketedArgs& a, TokenStream& out) {
    // Present when the list was written as a turbofish, `Vec::<u8>`; for `Vec<u8>` it is empty and
    // writes nothing.
    sym(out, a.colon2, "::");
    sym(out, a.lt, "<");
    list(out, a.args, ",");
    sym(out, a.gt, ">");
}

// The form of `Fn(A, B) -> C`: the return type follows the group and is not part of it.
void to_tokens(const ParenthesizedArgs& a, TokenStream& out) {
    TokenStream inner;
    list(inner, a.inputs, ",");
    group(out, Delimiter::Parenthesis, a.paren, std::move(inner));
    print_return(out, a.output);
}

void to_tokens(const ReturnType& r, TokenStream& out) {
    sym(out, r.arrow, "->");
    to_tokens(*r.ty, out);
}

void to_tokens(const GenericArgument& a, TokenStream& out) { a.visit(GenericArgumentPrinter{out}); }

// The contents are copied unparsed and the delimiter is the one stored, so `m![x]` does not turn
// into `m!(x)`.
void to_tokens(const Macro& m, TokenStream& out) {
    to_tokens(m.path, out);
    sym(out, m.bang, "!");
    group(out, m.delimiter, m.delim, m.tokens);
}

void to_tokens(const BoundLifetimes& b, TokenStream& out) {
    ident(out, b.for_token);
    sym(out, b.lt, "<");
    list(out, b.lifetimes, ",");
    sym(out, b.gt, ">");
}

void to_tokens(const TraitBound& b, TokenStream& out) {
    // The bound is collected apart because parentheses, if stored, must enclose all of it, the `?`
    // and the lifetimes included: `(?Sized)` becomes one group, while `?Sized` is appended flat.
    TokenStream body;
    sym(body, b.question, "?");
    if (b.lifetimes) to_tokens(*b.lifetimes, body);
    to_tokens(b.path, body);
    if (b.paren)
        group(out, Delimiter::Parenthesis, *b.paren, std::move(body));
    else
        out.append(std::move(body));
}

void to_tokens(const TypeParamBound& b, TokenStream& out) {
    if (auto t = b.get_if<TraitBound>()) to_tokens(*t, out);
    if (auto l = b.get_if<Lifetime>()) to_tokens(*l, out);
    // A capture list is kept as raw tokens, so it is appended as it stands.
    if (auto c = b.get_if<PreciseCapture>()) out.append(c->tokens);
}

void to_tokens(const Type& t, TokenStream& out) { t.visit(TypePrinter{out}); }

void to_tokens(const TypePath& t, TokenStream& out) { print_qualified(out, t.qself, t.path); }

void to_tokens(const Expr& e, TokenStream& out) { e.visit(ExprPrinter{out}); }

void to_tokens(const ExprPath& e, TokenStream& out) { print_qualified(out, e.qself, e.path); }

}  // namespace zelto::syntax
