// Types.
//
// Nesting recurses through parse_type, so the branches that hold large
// nodes are kept out of line: a frame on the recursive path then holds only
// what that path needs, and deep (legal) nesting stays well within a
// thread's stack.
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

namespace {

// A trait object written without `dyn` whose first bound is already read.
[[gnu::noinline]] Result<Type> finish_bare_trait_object(ParseStream& in, TraitBound first, bool allow_plus) {
    TypeTraitObject obj;
    obj.bounds.pairs.push_back({TypeParamBound(std::move(first)), nullopt});
    if (allow_plus && in.peek_punct("+")) {
        obj.bounds.pairs.back().punct = in.parse_sym<1>("+").value();
        ZELTO_TRY(rest, parse_bounds(in));
        obj.bounds.pairs.insert(obj.bounds.pairs.end(), rest.pairs.begin(), rest.pairs.end());
    }
    return Type(std::move(obj));
}

[[gnu::noinline]] Result<Type> parse_paren_or_tuple(ParseStream& in, bool allow_plus) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    if (inner.is_empty()) return Type(TypeTuple{DelimSpan::of(g), {}});
    ZELTO_TRY(first, parse_type(inner));
    if (inner.is_empty()) {
        // `(Trait) + Send` is a trait object whose first bound is parenthesised.
        auto tp = first.get_if<TypePath>();
        if (allow_plus && in.peek_punct("+") && tp && !tp->qself)
            return finish_bare_trait_object(in, TraitBound{DelimSpan::of(g), nullopt, nullopt, std::move(tp->path)},
                                            allow_plus);
        return Type(TypeParen{DelimSpan::of(g), std::move(first)});
    }
    TypeTuple tuple{DelimSpan::of(g), {}};
    tuple.elems.pairs.push_back({std::move(first), nullopt});
    while (!inner.is_empty()) {
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        tuple.elems.pairs.back().punct = comma;
        if (inner.is_empty()) break;
        ZELTO_TRY(elem, parse_type(inner));
        tuple.elems.pairs.push_back({std::move(elem), nullopt});
    }
    return Type(std::move(tuple));
}

[[gnu::noinline]] Result<Type> parse_slice_or_array(ParseStream& in) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    ZELTO_TRY(elem, parse_type(inner));
    if (inner.is_empty()) return Type(TypeSlice{DelimSpan::of(g), std::move(elem)});
    ZELTO_TRY(semi, inner.parse_sym<1>(";"));
    ZELTO_TRY(len, parse_expr(inner));
    ZELTO_CHECK(inner.expect_end());
    return Type(TypeArray{DelimSpan::of(g), std::move(elem), semi, std::move(len)});
}

[[gnu::noinline]] Result<Type> parse_pointer(ParseStream& in) {
    TypePtr ptr;
    ptr.star = in.parse_sym<1>("*").value();
    if (auto c = in.parse_optional_keyword("const")) {
        ptr.const_token = std::move(c);
    } else if (auto m = in.parse_optional_keyword("mut")) {
        ptr.mut_token = std::move(m);
    } else {
        return in.expected("`const` or `mut`");
    }
    ZELTO_TRY(elem, parse_type(in, false));
    ptr.elem = std::move(elem);
    return Type(std::move(ptr));
}

[[gnu::noinline]] Result<Type> parse_reference(ParseStream& in) {
    TypeReference ref;
    ref.and_token = in.parse_sym<1>("&").value();
    if (in.peek_lifetime()) ref.lifetime = in.parse_lifetime().value();
    ref.mut_token = in.parse_optional_keyword("mut");
    ZELTO_TRY(elem, parse_type(in, false));
    ref.elem = std::move(elem);
    return Type(std::move(ref));
}

Result<BareFnArg> parse_bare_fn_arg(ParseStream& in, Vector<Attribute> attrs) {
    BareFnArg arg;
    arg.attrs = std::move(attrs);
    if (in.peek_ident() && in.peek_punct(":", 1) && !in.peek_punct("::", 1)) {
        arg.name = *in.next()->ident();
        arg.colon = in.parse_sym<1>(":").value();
    }
    ZELTO_TRY(ty, parse_type(in, false));
    arg.ty = std::move(ty);
    return arg;
}

[[gnu::noinline]] Result<Type> parse_bare_fn(ParseStream& in, Optional<BoundLifetimes> lifetimes) {
    TypeBareFn f;
    if (lifetimes) f.lifetimes = Box<BoundLifetimes>(std::move(*lifetimes));
    if (auto u = in.parse_optional_keyword("unsafe")) f.unsafe_token = Box<Ident>(std::move(*u));
    if (auto ext = in.parse_optional_keyword("extern")) {
        Abi abi{std::move(*ext), nullopt};
        // The name may be a `$abi:literal` in an invisible group.
        if (auto name = in.peek_unwrapped(); name && name->literal()) {
            abi.name = *name->literal();
            in.next();
        }
        f.abi = Box<Abi>(std::move(abi));
    }
    ZELTO_TRY(fn_token, in.parse_keyword("fn"));
    f.fn_token = std::move(fn_token);
    ZELTO_TRY(group, in.parse_group(Delimiter::Parenthesis));
    f.paren = DelimSpan::of(*group);
    ParseStream inner = in.enter(*group);
    while (!inner.is_empty()) {
        ZELTO_TRY(attrs, parse_outer_attributes(inner));
        bool named = inner.peek_ident() && inner.peek_punct(":", 1) && !inner.peek_punct("::", 1);
        if (inner.peek_punct("...") || (named && inner.peek_punct("...", 2))) {
            BareVariadic v;
            v.attrs = std::move(attrs);
            if (named) {
                v.name = *inner.next()->ident();
                v.colon = inner.parse_sym<1>(":").value();
            }
            v.dots = inner.parse_sym<3>("...").value();
            v.comma = inner.parse_optional_sym<1>(",");
            f.variadic = Box<BareVariadic>(std::move(v));
            break;
        }
        ZELTO_TRY(arg, parse_bare_fn_arg(inner, std::move(attrs)));
        f.inputs.pairs.push_back({std::move(arg), nullopt});
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        f.inputs.pairs.back().punct = comma;
    }
    ZELTO_CHECK(inner.expect_end());
    if (in.peek_punct("->")) {
        auto arrow = in.parse_sym<2>("->").value();
        ZELTO_TRY(ret, parse_type(in, false));
        f.output = ReturnType{arrow, std::move(ret)};
    }
    return Type(std::move(f));
}

[[gnu::noinline]] Result<Type> parse_path_type(ParseStream& in, bool allow_plus) {
    ZELTO_TRY(qpath, parse_qualified_path(in, PathStyle::Type));
    const auto& segs = qpath.path.segments;
    if (!qpath.qself && segs.back().arguments.is_none() && peek_macro_bang(in)) {
        return Type(TypeMacro{finish_macro(in, std::move(qpath.path))});
    }
    if (allow_plus && !qpath.qself && in.peek_punct("+"))
        return finish_bare_trait_object(in, TraitBound{nullopt, nullopt, nullopt, std::move(qpath.path)},
                                        allow_plus);
    return Type(TypePath{std::move(qpath.qself), std::move(qpath.path)});
}

// Bounds of `impl` and `dyn`: with allow_plus false only the first one.
Result<Punctuated<TypeParamBound, Sym<1>>> parse_object_bounds(ParseStream& in, bool allow_plus) {
    if (allow_plus) return parse_bounds(in);
    Punctuated<TypeParamBound, Sym<1>> bounds;
    ZELTO_TRY(bound, parse_type_param_bound(in));
    bounds.pairs.push_back({std::move(bound), nullopt});
    return bounds;
}

// `impl A + B`, `dyn A + B`, or the bounds alone.
[[gnu::noinline]] Result<Type> parse_object_type(ParseStream& in, bool allow_plus) {
    Optional<Ident> keyword;
    if (in.peek_ident()) keyword = *in.next()->ident();
    ZELTO_TRY(bounds, parse_object_bounds(in, allow_plus));
    if (keyword && keyword->text == "impl") return Type(TypeImplTrait{std::move(*keyword), std::move(bounds)});
    return Type(TypeTraitObject{std::move(keyword), std::move(bounds)});
}

// `for<'a> fn(&'a u8)` or `for<'a> Trait<'a>`.
[[gnu::noinline]] Result<Type> parse_for_type(ParseStream& in, bool allow_plus) {
    ZELTO_TRY(lifetimes, parse_bound_lifetimes(in));
    if (in.peek_keyword("fn") || in.peek_keyword("unsafe") || in.peek_keyword("extern"))
        return parse_bare_fn(in, std::move(lifetimes));
    ZELTO_TRY(path, parse_path(in, PathStyle::Type));
    return finish_bare_trait_object(in, TraitBound{nullopt, nullopt, std::move(lifetimes), std::move(path)},
                                    allow_plus);
}

[[gnu::noinline]] Result<Type> parse_type_group(ParseStream& in, bool allow_plus) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    ZELTO_TRY(elem, parse_type(inner));
    ZELTO_CHECK(inner.expect_end());
    // `$p:path + Send`: the path is the first bound of a trait object.
    auto tp = strip_type_groups(elem).get_if<TypePath>();
    if (allow_plus && in.peek_punct("+") && tp && !tp->qself)
        return finish_bare_trait_object(in, TraitBound{nullopt, nullopt, nullopt, tp->path}, allow_plus);
    return Type(TypeGroup{DelimSpan::of(g), std::move(elem)});
}

}  // namespace

Result<Type> parse_type(ParseStream& in, bool allow_plus) {
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    auto t = in.peek();
    if (!t) return in.expected("type");
    // `?Sized + Trait` or `'a + Trait`: a trait object without `dyn`; the
    // lifetime may be in an invisible group.
    if (in.peek_punct("?") || in.peek_lifetime()) return parse_object_type(in, allow_plus);
    if (auto g = t->group()) {
        if (g->delimiter == Delimiter::Parenthesis) return parse_paren_or_tuple(in, allow_plus);
        if (g->delimiter == Delimiter::Bracket) return parse_slice_or_array(in);
        if (g->delimiter == Delimiter::None) return parse_type_group(in, allow_plus);
        return in.expected("type");
    }
    if (in.peek_punct("*")) return parse_pointer(in);
    if (in.peek_punct("&")) return parse_reference(in);
    if (in.peek_punct("!")) return Type(TypeNever{in.parse_sym<1>("!").value()});
    if (in.peek_punct("<") || in.peek_punct("::")) return parse_path_type(in, allow_plus);
    if (!t->ident()) return in.expected("type");
    const String& word = t->ident()->text;
    if (word == "_") return Type(TypeInfer{*in.next()->ident()});
    if (word == "impl" || (word == "dyn" && !in.peek_punct("::", 1))) return parse_object_type(in, allow_plus);
    if (word == "fn" || word == "unsafe" || word == "extern") return parse_bare_fn(in, nullopt);
    if (word == "for") return parse_for_type(in, allow_plus);
    return parse_path_type(in, allow_plus);
}

}  // namespace zelto::syntax
