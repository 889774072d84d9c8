// Paths, generic arguments, lifetimes and bounds.
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

// The scan covers the range from one letter's start to the next one's, and compares whole words.
// `do` looks at indexes 9 and 10 only. `self`, `super`, `crate` and `Self` are not in the table,
// so they pass as ordinary path segments. A word added here must stay within its first letter's
// block.
bool is_reserved_word(StringView text) {
    // Sorted by first letter, with where each letter's words begin, so that
    // a name meets only the few words that share its first letter.
    static constexpr StringView words[] = {
        "abstract", "as", "async", "await", "become", "box", "break", "const", "continue", "do",
        "dyn", "else", "enum", "extern", "false", "final", "fn", "for", "if", "impl", "in", "let",
        "loop", "macro", "match", "mod", "move", "mut", "override", "priv", "pub", "ref", "return",
        "static", "struct", "trait", "true", "try", "type", "typeof", "unsafe", "unsized", "use",
        "virtual", "where", "while", "yield"};
    constexpr std::size_t kWords = sizeof words / sizeof words[0];
    static constexpr auto starts = [] {
        struct Starts {
            // One entry per letter plus a closing one, so that `at[letter + 1]` also exists for
            // `z`. Entries are bytes, which limits the table to 255 words.
            unsigned char at[27];
        } s{};
        std::size_t w = 0;
        // `w` never goes back: each letter's entry is the index of the first word that does not
        // sort before it. For `d` that is 9 and for `e` 11. A letter without words gets the same
        // start as the next letter, as `g` and `h` both do with 18, so its range is empty. The
        // last round leaves the word count, 47.
        for (std::size_t letter = 0; letter <= 26; ++letter) {
            while (w < kWords && static_cast<std::size_t>(words[w][0] - 'a') < letter) ++w;
            s.at[letter] = static_cast<unsigned char>(w);
        }
        return s;
    }();
    // The empty test has to come before `text[0]` is read, and the range test keeps the table
    // index within 0 to 25.
    if (text.empty() || text[0] < 'a' || text[0] > 'z') return false;
    std::size_t letter = static_cast<std::size_t>(text[0] - 'a');
    for (std::size_t w = starts.at[letter]; w < starts.at[letter + 1]; ++w)
        if (words[w] == text) return true;
    return false;
}

// Consumes nothing. A true result is what finish_macro depends on: `!` at the cursor and a group
// of some delimiter right behind it.
bool peek_macro_bang(const ParseStream& in) {
    auto next = in.peek(1);
    return in.peek_punct("!") && !in.peek_punct("!=") && next && next->group();
}

// Call only after peek_macro_bang returned true, with `path` already read. The `.value()` and the
// group dereference below are unchecked and rest on that test. The macro's contents are stored as
// tokens and not parsed here.
Macro finish_macro(ParseStream& in, Path path) {
    Macro mac;
    mac.path = std::move(path);
    mac.bang = in.parse_sym<1>("!").value();
    const Group& g = *in.next()->group();
    mac.delimiter = g.delimiter;
    mac.delim = DelimSpan::of(g);
    mac.tokens = g.stream;
    return mac;
}

namespace {

Status parse_segment_ident(ParseStream& in, PathStyle style, Ident& out) {
    if (!in.peek_ident()) return in.expected("identifier");
    const Ident& id = *in.peek()->ident();
    // In Mod style keywords are accepted as segment names. In the other styles the word is refused
    // before it is consumed, so the error points at the word itself.
    if (style != PathStyle::Mod && is_reserved_word(id.text))
        return in.error("expected identifier, found keyword `" + id.text + "`");
    out = id;
    in.next();
    return ok_status();
}

// Reads the `(A, B) -> C` of a bound such as `Fn(A, B) -> C`. The inputs come from the group's own
// cursor, while the arrow follows the group and is therefore read from `in`.
Result<ParenthesizedArgs> parse_parenthesized_args(ParseStream& in) {
    ParenthesizedArgs args;
    ZELTO_TRY(group, in.parse_group(Delimiter::Parenthesis));
    args.paren = DelimSpan::of(*group);
    ParseStream inner = in.enter(*group);
    while (!inner.is_empty()) {
        ZELTO_CHECK(parse_type(inner, args.inputs.pairs.emplace_back().value));
        // Leaving here lets the last input go without a comma. When there is one, the loop
        // condition ends the list instead, so `(A,)` gives one input with its punctuation set.
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        args.inputs.pairs.back().punct = comma;
    }
    if (in.peek_punct("->")) {
        ReturnType& output = args.output.emplace();
        output.arrow = in.parse_sym<2>("->").value();
        ZELTO_CHECK(parse_type(in, *output.ty, false));
    }
    return args;
}

// Out of line, like every branch on a recursive path that holds large
// nodes (see parse_type.cpp).
[[gnu::noinline]] Status parse_segment_arguments(ParseStream& in, PathStyle style, PathArguments& out) {
    // Arguments begin with `::`, `<` or parentheses: most segments end at
    // a token that is none of these.
    const TokenTree* next = in.peek();
    // Only a shortcut: none of these trees could satisfy the tests below, so the result is the
    // same as falling through, with `out` untouched.
    if (!next || next->ident() || next->literal() || next->is_punct(',') || next->is_punct('>'))
        return ok_status();
    // `::` occupies two trees, so the `<` is looked for at offset 2. `<=` is excluded separately
    // because a test for `<` also matches its first character. `<<` is let through, so in `Vec<<T
    // as Tr>::X>` the first `<` opens the list and the second the qualified path.
    bool turbofish = in.peek_punct("::") && in.peek_punct("<", 2) && !in.peek_punct("<=", 2);
    // A bare `<` opens arguments only in Type style. In an expression `a < b` has to remain a
    // comparison, so there only `a::<T>` has arguments.
    if (turbofish || (style == PathStyle::Type && in.peek_punct("<") && !in.peek_punct("<="))) {
        out = AngleBracketedArgs();
        ZELTO_CHECK(parse_angle_bracketed_args(in, out.get<AngleBracketedArgs>()));
    } else if (style == PathStyle::Type && in.peek_group(Delimiter::Parenthesis)) {
        ZELTO_TRY(args, parse_parenthesized_args(in));
        out = std::move(args);
    }
    return ok_status();
}

// A segment appended to `path`.
Status parse_segment(ParseStream& in, PathStyle style, Path& path) {
    // The segment is filled where it lies in the path, so a failed parse leaves a partial segment
    // behind. Nothing may be appended to `path` while `seg` is in use.
    PathSegment& seg = path.segments.pairs.emplace_back().value;
    ZELTO_CHECK(parse_segment_ident(in, style, seg.ident));
    if (style != PathStyle::Mod) ZELTO_CHECK(parse_segment_arguments(in, style, seg.arguments));
    return ok_status();
}

// Segments after the first, each introduced by `::`.
Status parse_more_segments(ParseStream& in, PathStyle style, Path& path) {
    // The identifier is checked before the `::` is consumed. In `a::b::{c}` the loop stops after
    // `b` with the cursor on the second `::`, which the caller can then interpret.
    while (in.peek_punct("::") && in.peek_ident(2)) {
        // The separator is stored with the segment before it, so it has to be set before
        // parse_segment appends the next one and changes what `back()` refers to.
        path.segments.pairs.back().punct = in.parse_sym<2>("::").value();
        ZELTO_CHECK(parse_segment(in, style, path));
    }
    return ok_status();
}

// True when a generic argument parsed as a type is really the name of an
// associated item: `Item`, or `Item<'a>`.
bool is_assoc_name(const Type& ty) {
    auto tp = ty.get_if<TypePath>();
    // Anything qualified, such as `a::Item`, `::Item` or `<T>::Item`, is a real type and cannot
    // name an associated item.
    if (!tp || tp->qself || tp->path.leading_colon || tp->path.segments.size() != 1) return false;
    const auto& args = tp->path.segments[0].arguments;
    if (args.is_none()) return true;
    auto angle = args.get_if<AngleBracketedArgs>();
    // `Item::<'a>` and `Item(A)` are both refused here: the first has a `::`, the second no angle
    // brackets.
    return angle && !angle->colon2;
}

// A const value at the front of `in`: a literal, `-` and a literal, `true`,
// `false` or braces. Inside an invisible group (`$n:expr`, `$n:block`) a
// labelled, `unsafe` or `const` block is one too.
bool starts_const_value(const ParseStream& in, bool grouped) {
    if (in.peek_literal() || in.peek_group(Delimiter::Brace) || in.peek_keyword("true") || in.peek_keyword("false"))
        return true;
    // A minus before anything else, such as a name, does not start a const value.
    if (in.peek_punct("-")) return in.peek_literal(1) || in.peek_group(Delimiter::None, 1);
    if (!grouped) return false;
    // The colon comes after the whole lifetime, which is two trees when written out and one when
    // it is an invisible group.
    if (in.peek_lifetime()) return in.peek_punct(":", in.lifetime_trees());
    return (in.peek_keyword("unsafe") || in.peek_keyword("const")) && in.peek_group(Delimiter::Brace, 1);
}

// True when a const argument rather than a type follows, also inside the
// invisible groups that macro expansion leaves around a fragment.
bool begins_const_argument(const ParseStream& in) {
    const TokenStream* inner = nullptr;
    // Follows the first tree down through nested invisible groups and keeps the innermost stream.
    // For a group in a group around `-3`, that is the stream holding `-` and `3`. An empty group
    // ends the walk with an empty stream, for which the answer is false.
    for (const TokenTree* t = in.peek(); t && t->group() && t->group()->delimiter == Delimiter::None;) {
        inner = &t->group()->stream;
        t = inner->empty() ? nullptr : &inner->trees[0];
    }
    if (!inner) return starts_const_value(in, false);
    // This temporary cursor only peeks, so its end span never reaches an error message and `in`
    // does not move.
    return starts_const_value(ParseStream(*inner, Span::call_site()), true);
}

[[gnu::noinline]] Status parse_path_group(ParseStream& in, PathStyle style, Path& out) {
    // The guard must be a named local: the level it counts is open until it is destroyed. Groups
    // nested in groups come back here through parse_path, and the guard ends that recursion.
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    ParseStream inner = in.enter(*in.next()->group());
    ZELTO_CHECK(parse_path(inner, style, out));
    // The group has to be the path and nothing else; leftover trees are an error.
    return inner.expect_end();
}

// `<T as Trait>::x` once `<` is next.
[[gnu::noinline]] Status parse_qself_path(ParseStream& in, PathStyle style, Optional<QSelf>& qself_out, Path& path) {
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    QSelf& qself = qself_out.emplace();
    qself.lt = in.parse_sym<1>("<").value();
    ZELTO_CHECK(parse_type(in, *qself.ty));
    if (auto as = in.parse_optional_keyword("as")) {
        qself.as_token = std::move(*as);
        ZELTO_CHECK(parse_path(in, PathStyle::Type, path));
        // Counts the segments that belong to the trait. `<T as a::B>::c` gives position 2 in a
        // path of three segments. parse_path yields at least one segment on success, so zero is
        // left to mean that there was no `as`.
        qself.position = path.segments.size();
    }
    ZELTO_TRY(gt, in.parse_sym<1>(">"));
    qself.gt = gt;
    ZELTO_TRY(colon2, in.parse_sym<2>("::"));
    // Without a trait the path has no segment yet that could hold the separator, so the `::` of
    // `<T>::x` becomes the leading colon.
    if (qself.position == 0)
        path.leading_colon = colon2;
    else
        path.segments.pairs.back().punct = colon2;
    ZELTO_CHECK(parse_segment(in, style, path));
    return parse_more_segments(in, style, path);
}

}  // namespace

Status parse_path(ParseStream& in, PathStyle style, Path& out) {
    // `$p:path` arrives as an invisible group holding the whole path.
    if (in.peek_group(Delimiter::None)) return parse_path_group(in, style, out);
    out.leading_colon = in.parse_optional_sym<2>("::");
    // Most paths are one segment: room for just that one, made in place.
    out.segments.pairs.reserve(1);
    ZELTO_CHECK(parse_segment(in, style, out));
    return parse_more_segments(in, style, out);
}

// `qself` is left as it was when no `<` follows, so callers pass it in empty.
Status parse_qualified_path(ParseStream& in, PathStyle style, Optional<QSelf>& qself, Path& path) {
    if (!in.peek_punct("<")) return parse_path(in, style, path);
    return parse_qself_path(in, style, qself, path);
}

Result<Expr> parse_const_argument(ParseStream& in) {
    // A group is handed over whole. This also covers the labelled, `unsafe` and `const` blocks
    // that begins_const_argument accepts only inside an invisible group.
    if (in.peek_group(Delimiter::Brace) || in.peek_group(Delimiter::None)) return parse_group_expr(in);
    if (in.peek_literal()) return Expr(ExprLit{*in.next()->literal()});
    // Has to come before the path case at the end: both words are reserved, so parse_segment_ident
    // would refuse them in Expr style.
    if (in.peek_keyword("true") || in.peek_keyword("false"))
        return Expr(ExprPath{nullopt, path_from_ident(*in.next()->ident())});
    if (in.peek_punct("-")) {
        Operator minus{{*in.next()->punct()}};
        if (in.peek_group(Delimiter::None)) {
            ZELTO_TRY(operand, parse_group_expr(in));
            return Expr(ExprUnary{std::move(minus), std::move(operand)});
        }
        // The minus is already consumed, so the error points at the tree after it.
        if (!in.peek_literal()) return in.expected("literal");
        return Expr(ExprUnary{std::move(minus), Expr(ExprLit{*in.next()->literal()})});
    }
    Expr e = ExprPath();
    ExprPath& path = e.get<ExprPath>();
    ZELTO_CHECK(parse_qualified_path(in, PathStyle::Expr, path.qself, path.path));
    return e;
}

Status parse_angle_bracketed_args(ParseStream& in, AngleBracketedArgs& args) {
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    args.colon2 = in.parse_optional_sym<2>("::");
    ZELTO_TRY(lt, in.parse_sym<1>("<"));
    args.lt = lt;
    // An empty list and a trailing comma are both accepted. At the end of the input the argument
    // or the comma fails to parse, so only a `>` leads out of the loop, and the `.value()` after
    // it relies on this.
    while (!in.peek_punct(">")) {
        ZELTO_CHECK(parse_generic_argument(in, args.args.pairs.emplace_back().value));
        if (in.peek_punct(">")) break;
        ZELTO_TRY(comma, in.parse_sym<1>(","));
        args.args.pairs.back().punct = comma;
    }
    args.gt = in.parse_sym<1>(">").value();
    return ok_status();
}

namespace {

// The longer operators are excluded because testing for `=` or `:` also matches the first
// character of `==`, `=>` and `::`.
bool peek_assoc_separator(const ParseStream& in) {
    return (in.peek_punct("=") && !in.peek_punct("==") && !in.peek_punct("=>")) ||
           (in.peek_punct(":") && !in.peek_punct("::"));
}

[[gnu::noinline]] Status parse_const_generic_argument(ParseStream& in, GenericArgument& out) {
    ZELTO_TRY(value, parse_const_argument(in));
    out = std::move(value);
    return ok_status();
}

// `Name = T`, `Name = 3` or `Name: Bounds`, with `Name` already read as `ty`.
[[gnu::noinline]] Result<GenericArgument> finish_assoc_argument(ParseStream& in, Type& ty) {
    bool colon = in.peek_punct(":");
    // Valid only for a type that is_assoc_name accepted, which guarantees a TypePath with one
    // segment. The name and its generics are moved out, so `ty` is spent afterwards.
    auto& segment = ty.get<TypePath>().path.segments[0];
    Optional<AngleBracketedArgs> generics;
    if (auto angle = segment.arguments.get_if<AngleBracketedArgs>()) generics = std::move(*angle);
    if (colon) {
        Constraint c{std::move(segment.ident), std::move(generics), in.parse_sym<1>(":").value(), {}};
        ZELTO_TRY(bounds, parse_bounds(in));
        c.bounds = std::move(bounds);
        return GenericArgument(std::move(c));
    }
    auto eq_sym = in.parse_sym<1>("=").value();
    // `N = 3` becomes an AssocConst and `Item = u8` an AssocType. In `N = M` the right side is a
    // plain name, which is read as a type even if it names a constant.
    if (begins_const_argument(in)) {
        ZELTO_TRY(value, parse_const_argument(in));
        return GenericArgument(
            AssocConst{std::move(segment.ident), std::move(generics), eq_sym, std::move(value)});
    }
    AssocType assoc{std::move(segment.ident), std::move(generics), eq_sym, {}};
    ZELTO_CHECK(parse_type(in, assoc.ty));
    return GenericArgument(std::move(assoc));
}

}  // namespace

Status parse_generic_argument(ParseStream& in, GenericArgument& out) {
    // A lifetime followed by `+`, as in `'a + Trait`, begins a type made of bounds, so it is left
    // for parse_type.
    if (in.peek_lifetime() && !in.peek_punct("+", in.lifetime_trees())) {
        out = in.parse_lifetime().value();
        return ok_status();
    }
    if (begins_const_argument(in)) return parse_const_generic_argument(in, out);
    // A default made argument holds a default Type.
    Type& ty = out.get<Type>();
    ZELTO_CHECK(parse_type(in, ty));
    // When the type is not a bare name, as in `a::B = T`, the separator stays unread and
    // parse_angle_bracketed_args then reports a missing comma.
    if (peek_assoc_separator(in) && is_assoc_name(ty)) {
        // `ty` lies inside `out`, so the new argument is completed on its own first. Assigning to
        // `out` earlier would destroy the name still being moved from.
        ZELTO_TRY(assoc, finish_assoc_argument(in, ty));
        out = std::move(assoc);
    }
    return ok_status();
}

// The result may be empty, and a trailing `+` is consumed. For `'a + T` it returns `'a` with its
// `+` and leaves the cursor on `T`.
Result<Punctuated<Lifetime, Sym<1>>> parse_lifetime_bounds(ParseStream& in) {
    Punctuated<Lifetime, Sym<1>> bounds;
    while (in.peek_lifetime()) {
        bounds.pairs.push_back({in.parse_lifetime().value(), nullopt});
        if (!in.peek_punct("+")) break;
        bounds.pairs.back().punct = in.parse_sym<1>("+").value();
    }
    return bounds;
}

Result<BoundLifetimes> parse_bound_lifetimes(ParseStream& in) {
    BoundLifetimes bl;
    ZELTO_TRY(for_token, in.parse_keyword("for"));
    bl.for_token = std::move(for_token);
    ZELTO_TRY(lt, in.parse_sym<1>("<"));
    bl.lt = lt;
    // Accepts `for<>` as well as a trailing comma. Each parameter may have attributes and its own
    // bounds, as `'b` has in `for<'a, 'b: 'a>`.
    while (!in.peek_punct(">")) {
        LifetimeParam param;
        ZELTO_CHECK(parse_outer_attributes(in, param.attrs));
        ZELTO_TRY(lifetime, in.parse_lifetime());
        param.lifetime = std::move(lifetime);
        if (in.peek_punct(":") && !in.peek_punct("::")) {
            param.colon = in.parse_sym<1>(":").value();
            ZELTO_TRY(bounds, parse_lifetime_bounds(in));
            param.bounds = std::move(bounds);
        }
        bl.lifetimes.pairs.push_back({std::move(param), nullopt});
        if (in.peek_punct(">")) break;
        ZELTO_TRY(comma, in.parse_sym<1>(","));
        bl.lifetimes.pairs.back().punct = comma;
    }
    bl.gt = in.parse_sym<1>(">").value();
    return bl;
}

namespace {

// The order is fixed: `?`, then `for<...>`, then the path. Surrounding parentheses are removed by
// parse_type_param_bound, which also records them.
Result<TraitBound> parse_trait_bound(ParseStream& in) {
    TraitBound b;
    b.question = in.parse_optional_sym<1>("?");
    if (in.peek_keyword("for")) {
        ZELTO_TRY(lifetimes, parse_bound_lifetimes(in));
        b.lifetimes = std::move(lifetimes);
    }
    ZELTO_CHECK(parse_path(in, PathStyle::Type, b.path));
    return b;
}

// `use<'a, T>`: kept as tokens up to its closing `>`.
Result<PreciseCapture> parse_precise_capture(ParseStream& in) {
    // Taken before `use` is consumed, so the captured tokens run from `use` through the closing
    // `>`.
    std::size_t start = in.position();
    in.next();
    ZELTO_CHECK(in.parse_sym<1>("<"));
    while (!in.peek_punct(">")) {
        // Needed for the loop to end: at the end of the input `next()` no longer advances, and no
        // `>` would ever appear.
        if (in.is_empty()) return in.expected("`>`");
        in.next();
    }
    in.next();
    return PreciseCapture{in.tokens_since(start)};
}

// Decides whether parse_bounds goes on. `where` and `as` end a list, so `T: A + where` stops
// cleanly. Other keywords count as a beginning, and those that fit no bound are refused when the
// path is read.
bool begins_bound(const ParseStream& in) {
    return in.peek_lifetime() || in.peek_punct("?") || in.peek_punct("::") ||
           in.peek_group(Delimiter::Parenthesis) || in.peek_group(Delimiter::None) ||
           (in.peek_ident() && !in.peek_keyword("where") && !in.peek_keyword("as"));
}

}  // namespace

Result<TypeParamBound> parse_type_param_bound(ParseStream& in) {
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    if (in.peek_lifetime()) {
        ZELTO_TRY(lt, in.parse_lifetime());
        return TypeParamBound(std::move(lt));
    }
    if (in.peek_keyword("use") && in.peek_punct("<", 1)) {
        ZELTO_TRY(capture, parse_precise_capture(in));
        return TypeParamBound(std::move(capture));
    }
    if (in.peek_group(Delimiter::Parenthesis) || in.peek_group(Delimiter::None)) {
        // `(Trait)`, or a bound that a macro passed through in an invisible group.
        const Group& g = *in.next()->group();
        ParseStream inner = in.enter(g);
        // An invisible group may hold any kind of bound, hence the recursion. Real parentheses
        // hold only a trait bound, so `('a)` and `((Trait))` are errors.
        if (g.delimiter == Delimiter::None) {
            ZELTO_TRY(bound, parse_type_param_bound(inner));
            ZELTO_CHECK(inner.expect_end());
            return std::move(bound);
        }
        ZELTO_TRY(bound, parse_trait_bound(inner));
        ZELTO_CHECK(inner.expect_end());
        bound.paren = DelimSpan::of(g);
        return TypeParamBound(std::move(bound));
    }
    ZELTO_TRY(bound, parse_trait_bound(in));
    return TypeParamBound(std::move(bound));
}

// No bounds at all is a valid result, as after the colon in `T:`, and a trailing `+` is accepted.
// Callers that need at least one bound must check for it.
Result<Punctuated<TypeParamBound, Sym<1>>> parse_bounds(ParseStream& in) {
    Punctuated<TypeParamBound, Sym<1>> bounds;
    while (begins_bound(in)) {
        ZELTO_TRY(bound, parse_type_param_bound(in));
        bounds.pairs.push_back({std::move(bound), nullopt});
        if (!in.peek_punct("+")) break;
        bounds.pairs.back().punct = in.parse_sym<1>("+").value();
    }
    return bounds;
}

}  // namespace zelto::syntax
