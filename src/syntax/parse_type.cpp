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
[[gnu::noinline]] Status finish_bare_trait_object(ParseStream& in, TraitBound first, bool allow_plus, Type& out) {
    TypeTraitObject obj;
    // The first bound goes in with no separator, and the `+` is added once it has been seen. A
    // single bound therefore prints back without a trailing `+`.
    obj.bounds.pairs.push_back({TypeParamBound(std::move(first)), nullopt});
    // With `allow_plus` false a following `+` stays unread for the caller. In `&A + B` the
    // reference ends after `A`, because parse_reference asks for its element that way.
    if (allow_plus && in.peek_punct("+")) {
        obj.bounds.pairs.back().punct = in.parse_sym<1>("+").value();
        ZELTO_TRY(rest, parse_bounds(in));
        obj.bounds.pairs.insert(obj.bounds.pairs.end(), rest.pairs.begin(), rest.pairs.end());
    }
    out = std::move(obj);
    return ok_status();
}

// Expects a parenthesised group next, which parse_type has checked. What follows the first element
// decides the form: `()` is an empty tuple, `(A)` a parenthesised type, `(A,)` a tuple of one, and
// `(A) + B` a trait object.
[[gnu::noinline]] Status parse_paren_or_tuple(ParseStream& in, bool allow_plus, Type& out) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    if (inner.is_empty()) {
        out = TypeTuple{DelimSpan::of(g), {}};
        return ok_status();
    }
    TypeTuple tuple{DelimSpan::of(g), {}};
    // Elements are parsed straight into the vector, so room is made first: `(A, B)` has one comma
    // and gets room for two. `first` points into this vector and must not be used once the loop
    // below adds elements.
    tuple.elems.pairs.reserve(list_room(g));
    Type& first = tuple.elems.pairs.emplace_back().value;
    ZELTO_CHECK(parse_type(inner, first));
    if (inner.is_empty()) {
        // `(Trait) + Send` is a trait object whose first bound is parenthesised.
        auto tp = first.get_if<TypePath>();
        // The `+` is looked for in `in`, as it stands after the group, not inside it. A path with
        // a qself, such as `<T as A>::B`, names a type and not a trait, so it cannot become a
        // bound and stays a TypeParen.
        if (allow_plus && in.peek_punct("+") && tp && !tp->qself)
            return finish_bare_trait_object(in, TraitBound{DelimSpan::of(g), nullopt, nullopt, std::move(tp->path)},
                                            allow_plus, out);
        out = TypeParen{DelimSpan::of(g), std::move(first)};
        return ok_status();
    }
    // A comma is stored with the element before it. For `(A,)` the comma lands on `A`, the group
    // is then empty and the loop ends, leaving one element with a separator; that separator is
    // what tells the tuple from `(A)` when printed.
    while (!inner.is_empty()) {
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        tuple.elems.pairs.back().punct = comma;
        if (inner.is_empty()) break;
        ZELTO_CHECK(parse_type(inner, tuple.elems.pairs.emplace_back().value));
    }
    out = std::move(tuple);
    return ok_status();
}

// Reads the element before it knows the form: a group that ends there is a slice `[T]`, and one
// that goes on must have `;` and a length, as in `[T; 4]`.
[[gnu::noinline]] Status parse_slice_or_array(ParseStream& in, Type& out) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    Box<Type> elem;
    ZELTO_CHECK(parse_type(inner, *elem));
    if (inner.is_empty()) {
        out = TypeSlice{DelimSpan::of(g), std::move(elem)};
        return ok_status();
    }
    ZELTO_TRY(semi, inner.parse_sym<1>(";"));
    ZELTO_TRY(len, parse_expr(inner));
    // Without this check, tokens left after the length would be dropped silently, since `inner` is
    // a separate stream from `in`.
    ZELTO_CHECK(inner.expect_end());
    out = TypeArray{DelimSpan::of(g), std::move(elem), semi, std::move(len)};
    return ok_status();
}

// Sets exactly one of `const_token` and `mut_token`; a `*` with neither keyword after it is an
// error, as Rust has no plain `*T` type.
[[gnu::noinline]] Status parse_pointer(ParseStream& in, Type& out) {
    TypePtr ptr;
    ptr.star = in.parse_sym<1>("*").value();
    if (auto c = in.parse_optional_keyword("const")) {
        ptr.const_token = std::move(c);
    } else if (auto m = in.parse_optional_keyword("mut")) {
        ptr.mut_token = std::move(m);
    } else {
        return in.expected("`const` or `mut`");
    }
    // The pointee may not take a `+`: in `*const A + B` the pointer covers `A` alone and `+ B` is
    // left in the stream.
    ZELTO_CHECK(parse_type(in, *ptr.elem, false));
    out = std::move(ptr);
    return ok_status();
}

[[gnu::noinline]] Status parse_reference(ParseStream& in, Type& out) {
    TypeReference ref;
    ref.and_token = in.parse_sym<1>("&").value();
    // The lifetime has to be tried before `mut`, since the written order is `&'a mut T`. Either
    // may be missing.
    if (in.peek_lifetime()) ref.lifetime = in.parse_lifetime().value();
    ref.mut_token = in.parse_optional_keyword("mut");
    ZELTO_CHECK(parse_type(in, *ref.elem, false));
    out = std::move(ref);
    return ok_status();
}

Status parse_bare_fn_arg(ParseStream& in, BareFnArg& arg) {
    // A name needs a single `:` after it. The `::` test keeps a path such as `a::B` from being
    // taken as an argument called `a`; `_: u8` does count as named, because `_` is an identifier
    // here.
    if (in.peek_ident() && in.peek_punct(":", 1) && !in.peek_punct("::", 1)) {
        arg.name = *in.next()->ident();
        arg.colon = in.parse_sym<1>(":").value();
    }
    return parse_type(in, *arg.ty, false);
}

// Reads from `unsafe`, `extern` or `fn` through the return type; a `for<...>` in front was read by
// parse_for_type and arrives as `lifetimes`. The qualifiers are accepted in this order alone, so
// `extern unsafe fn()` fails where `fn` is required.
[[gnu::noinline]] Status parse_bare_fn(ParseStream& in, Optional<BoundLifetimes> lifetimes, Type& out) {
    TypeBareFn f;
    if (lifetimes) f.lifetimes = Box<BoundLifetimes>(std::move(*lifetimes));
    if (auto u = in.parse_optional_keyword("unsafe")) f.unsafe_token = Box<Ident>(std::move(*u));
    if (auto ext = in.parse_optional_keyword("extern")) {
        // `extern fn()` yields an Abi without a name, which differs from having no Abi at all: the
        // keyword must be printed back.
        Abi abi{std::move(*ext), nullopt};
        // The name may be a `$abi:literal` in an invisible group.
        if (auto name = in.peek_unwrapped(); name && name->literal()) {
            abi.name = *name->literal();
            // Takes the whole tree, including an invisible group around the literal. Just the
            // literal is kept, so such a group is not printed back.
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
        Vector<Attribute> attrs;
        ZELTO_CHECK(parse_outer_attributes(inner, attrs));
        // Looks ahead without reading. In `args: ...` the name is at 0, the colon at 1 and the
        // dots at 2, so the variadic can be told from an ordinary argument before anything is
        // consumed; parse_bare_fn_arg repeats the test for itself.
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
        BareFnArg& arg = f.inputs.pairs.emplace_back().value;
        arg.attrs = std::move(attrs);
        ZELTO_CHECK(parse_bare_fn_arg(inner, arg));
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        f.inputs.pairs.back().punct = comma;
    }
    // The other ways out of the loop leave `inner` empty, so this matters after a variadic: in
    // `fn(u8, ..., u8)` the last `u8` is still there and is an error.
    ZELTO_CHECK(inner.expect_end());
    if (in.peek_punct("->")) {
        ReturnType& output = f.output.emplace();
        output.arrow = in.parse_sym<2>("->").value();
        ZELTO_CHECK(parse_type(in, *output.ty, false));
    }
    out = std::move(f);
    return ok_status();
}

// `out` holds a default TypePath, which the path is read into.
[[gnu::noinline]] Status parse_path_type(ParseStream& in, bool allow_plus, Type& out) {
    // parse_type must not have assigned `out` before it comes here, or it might no longer hold a
    // TypePath.
    TypePath& tp = out.get<TypePath>();
    ZELTO_CHECK(parse_qualified_path(in, PathStyle::Type, tp.qself, tp.path));
    // A macro path ends in a plain segment: `a::m!(x)` is a macro, but after `a::B<T>` a `!` is
    // left alone. Taking back() relies on a successful parse having read at least one segment.
    if (!tp.qself && tp.path.segments.back().arguments.is_none() && peek_macro_bang(in)) {
        // `tp` lives inside `out`, so its path has to be moved away before the assignment replaces
        // it. The right-hand side is complete by then; finish_bare_trait_object below likewise
        // takes the bound by value before it writes `out`.
        out = TypeMacro{finish_macro(in, std::move(tp.path))};
        return ok_status();
    }
    if (allow_plus && !tp.qself && in.peek_punct("+"))
        return finish_bare_trait_object(in, TraitBound{nullopt, nullopt, nullopt, std::move(tp.path)}, allow_plus,
                                        out);
    return ok_status();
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
[[gnu::noinline]] Status parse_object_type(ParseStream& in, bool allow_plus, Type& out) {
    Optional<Ident> keyword;
    // parse_type sends an identifier here just for `impl` and `dyn`; bounds alone start with `?`
    // or a lifetime. So whatever identifier is found is the keyword.
    if (in.peek_ident()) keyword = *in.next()->ident();
    ZELTO_TRY(bounds, parse_object_bounds(in, allow_plus));
    if (keyword && keyword->text == "impl")
        out = TypeImplTrait{std::move(*keyword), std::move(bounds)};
    else
        out = TypeTraitObject{std::move(keyword), std::move(bounds)};
    return ok_status();
}

// `for<'a> fn(&'a u8)` or `for<'a> Trait<'a>`.
[[gnu::noinline]] Status parse_for_type(ParseStream& in, bool allow_plus, Type& out) {
    ZELTO_TRY(lifetimes, parse_bound_lifetimes(in));
    if (in.peek_keyword("fn") || in.peek_keyword("unsafe") || in.peek_keyword("extern"))
        return parse_bare_fn(in, std::move(lifetimes), out);
    // The lifetimes belong to the first bound, not to the whole object: in `for<'a> A<'a> + B`
    // they are stored with `A`.
    Path path;
    ZELTO_CHECK(parse_path(in, PathStyle::Type, path));
    return finish_bare_trait_object(in, TraitBound{nullopt, nullopt, std::move(lifetimes), std::move(path)},
                                    allow_plus, out);
}

[[gnu::noinline]] Status parse_type_group(ParseStream& in, bool allow_plus, Type& out) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    Box<Type> elem;
    ZELTO_CHECK(parse_type(inner, *elem));
    // The invisible group must hold one type and nothing more.
    ZELTO_CHECK(inner.expect_end());
    // `$p:path + Send`: the path is the first bound of a trait object.
    auto tp = strip_type_groups(*elem).get_if<TypePath>();
    // The path is copied out and its group dropped, since a bound has no place for invisible
    // delimiters. Without a `+` the TypeGroup below keeps them.
    if (allow_plus && in.peek_punct("+") && tp && !tp->qself)
        return finish_bare_trait_object(in, TraitBound{nullopt, nullopt, nullopt, tp->path}, allow_plus, out);
    out = TypeGroup{DelimSpan::of(g), std::move(elem)};
    return ok_status();
}

}  // namespace

// Chooses a branch by looking at the next tree, mostly without consuming it, so the helpers read
// their own first token. Nested types come back through here. `allow_plus` says whether a
// following `+` may extend the type into a list of bounds. After an error `out` may hold a partly
// read path, so it must not be used.
Status parse_type(ParseStream& in, Type& out, bool allow_plus) {
    // Kept in a named variable so that it lasts until this call returns and covers the types
    // nested below it.
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    auto t = in.peek();
    if (!t) return in.expected("type");
    // By the kind of the next tree first: most types are paths, which then
    // meet no test of punctuation.
    if (auto id = t->ident()) {
        StringView word = id->text;
        if (word == "_") {
            out = TypeInfer{*in.next()->ident()};
            return ok_status();
        }
        // `dyn` followed by `::` is the first segment of an ordinary path, so `dyn::A` goes on to
        // parse_path_type.
        if (word == "impl" || (word == "dyn" && !in.peek_punct("::", 1))) return parse_object_type(in, allow_plus, out);
        if (word == "fn" || word == "unsafe" || word == "extern") return parse_bare_fn(in, nullopt, out);
        if (word == "for") return parse_for_type(in, allow_plus, out);
        return parse_path_type(in, allow_plus, out);
    }
    // `?Sized + Trait` or `'a + Trait`: a trait object without `dyn`; the
    // lifetime may be in an invisible group.
    if (in.peek_punct("?") || in.peek_lifetime()) return parse_object_type(in, allow_plus, out);
    if (auto g = t->group()) {
        if (g->delimiter == Delimiter::Parenthesis) return parse_paren_or_tuple(in, allow_plus, out);
        if (g->delimiter == Delimiter::Bracket) return parse_slice_or_array(in, out);
        if (g->delimiter == Delimiter::None) return parse_type_group(in, allow_plus, out);
        return in.expected("type");
    }
    if (in.peek_punct("*")) return parse_pointer(in, out);
    if (in.peek_punct("&")) return parse_reference(in, out);
    if (in.peek_punct("!")) {
        out = TypeNever{in.parse_sym<1>("!").value()};
        return ok_status();
    }
    // Paths that begin with punctuation: `<T as A>::B` and `::a::B`.
    if (in.peek_punct("<") || in.peek_punct("::")) return parse_path_type(in, allow_plus, out);
    return in.expected("type");
}

}  // namespace zelto::syntax
