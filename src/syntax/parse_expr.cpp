// Expressions. The derive only looks into a few kinds (literals, paths,
// operators, casts, calls...); the others are kept as verbatim tokens, but
// every expression is read to its exact end.
//
// Branches that hold large nodes are kept out of line, so that the frames
// on a recursive path stay small (see parse_type.cpp).
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

namespace {

// Operators made of punctuation, longest first, so the first match is the
// operator the compiler sees.
constexpr StringView kOperators[] = {
    "<<=", ">>=", "...", "..=", "::", "->", "=>", "==", "!=", "<=", ">=", "&&", "||", "+=",
    "-=",  "*=",  "/=",  "%=",  "^=", "&=", "|=", "<<", ">>", "..", "+",  "-",  "*",  "/",
    "%",   "^",   "&",   "|",   "<",  ">",  "=",  "!",  "?",  ".",  ",",  ";",  ":",  "#",
    "@",   "~",   "$"};

// Every level of precedence asks, so only the operators that begin with the
// next character are tried.
StringView peek_operator(const ParseStream& in) {
    // Returns an empty view at the end of input or before a token that is not punctuation. Callers
    // rely on this: binary_precedence gives 0 for it and is_assign_operator gives false.
    auto t = in.peek();
    auto p = t ? t->punct() : nullptr;
    if (!p) return {};
    // The table order decides the result. At `<<=` the entry `<<=` is met before `<<` and `<`, so
    // parse_binary sees an assignment operator and stops instead of reading a shift. A new
    // operator must go above its own prefixes.
    for (auto op : kOperators)
        if (op[0] == p->ch && in.peek_punct(op)) return op;
    return {};
}

// The stream holds one punct per character, so `<<=` takes three tokens. `op` must be what
// peek_operator just returned at this position, because the tokens are dereferenced without a
// check.
Operator take_operator(ParseStream& in, StringView op) {
    Operator out;
    for (std::size_t i = 0; i < op.size(); ++i) out.puncts.push_back(*in.next()->punct());
    return out;
}

// A higher number binds tighter. 0 means "not a binary operator" and ends the loop in
// parse_binary; it covers the empty view, ranges and assignments, which parse_range and
// parse_assign handle. `as` is no punctuation and is read in parse_cast, so it binds tighter than
// all of these.
int binary_precedence(StringView op) {
    if (op.empty()) return 0;
    if (op == "||") return 1;
    if (op == "&&") return 2;
    if (op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=") return 3;
    if (op == "|") return 4;
    if (op == "^") return 5;
    if (op == "&") return 6;
    if (op == "<<" || op == ">>") return 7;
    if (op == "+" || op == "-") return 8;
    if (op == "*" || op == "/" || op == "%") return 9;
    return 0;
}

bool is_assign_operator(StringView op) {
    // The empty test must come first, since back() needs at least one character. The list below is
    // still needed: `==`, `!=`, `<=`, `>=` and `..=` also end in `=` but assign nothing.
    if (op.empty() || op.back() != '=') return false;
    return op == "=" || op == "+=" || op == "-=" || op == "*=" || op == "/=" || op == "%=" ||
           op == "^=" || op == "&=" || op == "|=" || op == "<<=" || op == ">>=";
}

// Tells whether an optional operand follows, without reading it: the end of a range, or the value
// after `return` or `break`. At a `,`, a `;` or the end of input it answers false, and the operand
// is left out.
bool can_begin_expr(const ParseStream& in) {
    auto t = in.peek();
    if (!t) return false;
    if (t->group() || t->literal()) return true;
    // These three words continue or close the surrounding syntax, so they are not the start of an
    // operand.
    if (auto id = t->ident()) return id->text != "as" && id->text != "else" && id->text != "in";
    auto op = peek_operator(in);
    return op == "-" || op == "!" || op == "*" || op == "&" || op == "&&" || op == "|" ||
           op == "||" || op == "<" || op == "::" || op == ".." || op == "..=" || op == "#" ||
           in.peek_lifetime();
}

Result<Expr> parse_assign(ParseStream& in);

// Reads up to the end of `inner`, so the caller needs no expect_end. An empty list and a trailing
// comma are both accepted.
Result<Punctuated<Expr, Sym<1>>> parse_expr_list(ParseStream& inner) {
    Punctuated<Expr, Sym<1>> list;
    while (!inner.is_empty()) {
        ZELTO_TRY(e, parse_expr(inner));
        // The expression is stored without a comma and the comma is filled in afterwards. For `a,
        // b` the pairs become (a, comma) and (b, none), so the presence of a trailing comma is
        // kept in the last pair.
        list.pairs.push_back({std::move(e), nullopt});
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        list.pairs.back().punct = comma;
    }
    return list;
}

// A block: braces, or an invisible group holding only braces, as macro
// expansion leaves `$b:block`.
bool peek_block(const ParseStream& in) {
    auto t = in.peek_unwrapped();
    return t && t->group() && t->group()->delimiter == Delimiter::Brace;
}

// Skips the tokens of a condition or scrutinee up to the block that follows
// it (struct literals are not allowed there, so the first braces are it).
Status skip_to_block(ParseStream& in) {
    // A block straight after the keyword means that the condition is missing, as in `if { }`.
    if (peek_block(in)) return in.expected("expression");
    // The condition is passed over token by token instead of being parsed: parse_path_expr would
    // read the `x { ... }` of `if x { ... }` as a struct literal. Braces inside parentheses or
    // brackets belong to that group's token and do not stop the loop.
    while (!peek_block(in)) {
        // The test for the end also keeps the loop finite when no block follows.
        if (in.is_empty() || in.peek_punct(",") || in.peek_punct(";")) return in.expected("`{`");
        in.next();
    }
    in.next();
    return ok_status();
}

Status expect_block(ParseStream& in) {
    if (!peek_block(in)) return in.expected("curly braces");
    // A block is a single group token, so one step passes all of its contents unread.
    in.next();
    return ok_status();
}

// `if`, `match`, `while`, `for`, `loop`, `unsafe {}`, `const {}`,
// `async {}`, with an optional label before the loops and blocks.
[[gnu::noinline]] Status skip_control_flow(ParseStream& in) {
    // `else if` is handled by recursion, so a long chain counts towards the nesting limit here
    // instead of using up the stack.
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    if (in.peek_lifetime()) {
        ZELTO_CHECK(in.parse_lifetime());
        ZELTO_CHECK(in.parse_sym<1>(":"));
        // `'a: { ... }` is complete at this point; otherwise the labelled keyword is read below.
        if (peek_block(in)) return expect_block(in);
    }
    ZELTO_TRY(word, in.parse_ident());
    const String& w = word.text;
    if (w == "if") {
        ZELTO_CHECK(skip_to_block(in));
        // Without `else` the expression ends after the first block, and what follows is left to
        // the caller.
        if (!in.peek_keyword("else")) return ok_status();
        in.next();
        if (in.peek_keyword("if")) return skip_control_flow(in);
        return expect_block(in);
    }
    // The arms of a `match` lie inside the brace group, so they are skipped in the same way as a
    // loop body.
    if (w == "match" || w == "while" || w == "for") return skip_to_block(in);
    if (w == "async") in.parse_optional_keyword("move");
    if (w == "loop" || w == "unsafe" || w == "const" || w == "async") return expect_block(in);
    // Reached when a label is followed by some other word, as in `'a: foo`. Without a label,
    // begins_control_flow has already limited the word to those handled above.
    return error_at(word.span, "expected expression");
}

// `move |a, b| body`, `|| -> T { ... }`, `async move || ...`.
[[gnu::noinline]] Status skip_closure(ParseStream& in) {
    while (in.peek_keyword("move") || in.peek_keyword("async") || in.peek_keyword("static")) in.next();
    // An empty parameter list is two `|` tokens, hence the two steps.
    if (in.peek_punct("||")) {
        in.next();
        in.next();
    } else {
        ZELTO_CHECK(in.parse_sym<1>("|"));
        // Parameters are skipped, not parsed. The closing `|` is the next one at this level; those
        // inside a parenthesised pattern are hidden in its group.
        while (!in.peek_punct("|")) {
            if (in.is_empty()) return in.expected("`|`");
            in.next();
        }
        in.next();
    }
    if (in.peek_punct("->")) {
        in.parse_sym<2>("->").value();
        Type ty;
        // The type is parsed just to find where it ends, and is then dropped. After a return type
        // the body has to be a block.
        ZELTO_CHECK(parse_type(in, ty, false));
        return expect_block(in);
    }
    // Without a return type the body is an arbitrary expression, and the closure ends where that
    // expression ends.
    ZELTO_CHECK(parse_expr(in));
    return ok_status();
}

// `return x`, `break 'a x`, `continue 'a`, `yield x`, `become f()`.
[[gnu::noinline]] Status skip_jump(ParseStream& in) {
    // The caller has already seen one of the jump words, so the next token is an identifier.
    String word = in.next()->ident()->text;
    if ((word == "break" || word == "continue") && in.peek_lifetime()) ZELTO_CHECK(in.parse_lifetime());
    // The value is optional: `return` before a `,` or at the end of the input stands alone.
    // `continue` takes a label but no value.
    if (word != "continue" && can_begin_expr(in) && !in.peek_group(Delimiter::Brace)) {
        ZELTO_CHECK(parse_expr(in));
    }
    return ok_status();
}

// The leading words count just when a bar follows them: `async move |x|` has i = 2 and a `|` at
// offset 2, while `async { }` has i = 1 and a group there, so it is no closure.
bool begins_closure(const ParseStream& in) {
    if (in.peek_punct("|") || in.peek_punct("||")) return true;
    std::size_t i = 0;
    while (in.peek_keyword("move", i) || in.peek_keyword("async", i) || in.peek_keyword("static", i)) ++i;
    return i > 0 && (in.peek_punct("|", i) || in.peek_punct("||", i));
}

bool begins_control_flow(const ParseStream& in) {
    if (in.peek_lifetime()) return true;
    for (auto w : {"if", "match", "while", "for", "loop", "unsafe"})
        if (in.peek_keyword(w)) return true;
    // `const` and `async` need a second token to decide, because `async` may also introduce a
    // closure.
    return (in.peek_keyword("const") || in.peek_keyword("async")) &&
           (in.peek_group(Delimiter::Brace, 1) || in.peek_keyword("move", 1));
}

[[gnu::noinline]] Result<Expr> parse_path_expr(ParseStream& in) {
    std::size_t start = in.position();
    Expr e = ExprPath();
    // A reference into `e`, so that the path is read in place and `e` can be returned as it is.
    ExprPath& qpath = e.get<ExprPath>();
    ZELTO_CHECK(parse_qualified_path(in, PathStyle::Expr, qpath.qself, qpath.path));
    // A macro name cannot have a qualified self, so `!` is looked at just for a plain path. The
    // path is moved out of `e`, which is dropped.
    if (!qpath.qself && peek_macro_bang(in)) return Expr(ExprMacro{finish_macro(in, std::move(qpath.path))});
    if (in.peek_group(Delimiter::Brace)) {
        // A struct literal `Path { field: value, .. }`.
        in.next();
        // The fields are not looked into. Counting from `start` puts the path as well as the
        // braces into the verbatim tokens.
        return Expr(ExprVerbatim{in.tokens_since(start)});
    }
    return e;
}

// Reads an operand without prefix operators or suffixes. The tests run from the most specific to
// the most general, with plain paths last.
Result<Expr> parse_primary(ParseStream& in) {
    auto t = in.peek();
    if (!t) return in.expected("expression");
    if (t->literal()) return Expr(ExprLit{*in.next()->literal()});
    // A label may arrive in an invisible group.
    if (t->group() && !in.peek_lifetime()) return parse_group_expr(in);
    std::size_t start = in.position();
    // This must come before begins_control_flow, which also accepts `async move`. For `async move
    // || x` the other order would end in an error, because skip_control_flow wants a block after
    // `move`.
    if (begins_closure(in)) {
        ZELTO_CHECK(skip_closure(in));
        return Expr(ExprVerbatim{in.tokens_since(start)});
    }
    if (begins_control_flow(in)) {
        ZELTO_CHECK(skip_control_flow(in));
        return Expr(ExprVerbatim{in.tokens_since(start)});
    }
    // `<` opens a qualified self such as `<T as Trait>::f`, and `::` a path from the root.
    if (in.peek_punct("<") || in.peek_punct("::")) return parse_path_expr(in);
    if (auto id = t->ident()) {
        const String& w = id->text;
        // These two arrive as identifiers, not as literals, and are kept as paths of one segment.
        if (w == "true" || w == "false") return Expr(ExprPath{nullopt, path_from_ident(*in.next()->ident())});
        if (w == "return" || w == "break" || w == "continue" || w == "yield" || w == "become") {
            ZELTO_CHECK(skip_jump(in));
            return Expr(ExprVerbatim{in.tokens_since(start)});
        }
        return parse_path_expr(in);
    }
    return in.expected("expression");
}

// `.member`, `.method::<T>(args)`.
[[gnu::noinline]] Status parse_dot_suffix(ParseStream& in, Expr& e) {
    // The caller has already seen the dot, so value() holds a result.
    auto dot = in.parse_sym<1>(".").value();
    if (in.peek_literal()) {
        // The new node is built, taking the old `e` into itself, before the assignment replaces
        // `e`. The other suffixes use the same step.
        e = ExprField{std::move(e), dot, *in.next()->literal()};
        return ok_status();
    }
    ZELTO_TRY(member, in.parse_ident());
    // `::` takes up two tokens, so the `<` is looked for at offset 2.
    bool turbofish = in.peek_punct("::") && in.peek_punct("<", 2);
    if (!turbofish && !in.peek_group(Delimiter::Parenthesis)) {
        e = ExprField{std::move(e), dot, std::move(member)};
        return ok_status();
    }
    // From here `e` is moved out. If a later step fails `e` is unusable, which is fine because
    // parse_postfix then returns the error and drops it.
    ExprMethodCall call{std::move(e), dot, std::move(member), nullopt, {}, {}};
    if (turbofish) {
        ZELTO_CHECK(parse_angle_bracketed_args(in, call.turbofish.emplace()));
    }
    // After a turbofish the parentheses are required: `x.f::<T>` alone is an error.
    ZELTO_TRY(group, in.parse_group(Delimiter::Parenthesis));
    call.paren = DelimSpan::of(*group);
    ParseStream inner = in.enter(*group);
    ZELTO_TRY(args, parse_expr_list(inner));
    call.args = std::move(args);
    e = std::move(call);
    return ok_status();
}

// One suffix folded into `e`; false when none follows.
[[gnu::noinline]] Result<bool> parse_suffix(ParseStream& in, Expr& e, std::size_t start) {
    if (in.peek_punct("?")) {
        in.next();
        // The nodes built so far are replaced by their source tokens: `a.b()?` becomes one
        // verbatim expression from `a` to `?`. Later suffixes wrap it, so `a?.b` is a field of a
        // verbatim expression.
        e = ExprVerbatim{in.tokens_since(start)};
    } else if (in.peek_punct(".") && !in.peek_punct("..")) {
        // `..` also begins with a dot but is a range, left for parse_range.
        ZELTO_CHECK(parse_dot_suffix(in, e));
    } else if (in.peek_group(Delimiter::Parenthesis)) {
        const Group& g = *in.next()->group();
        ParseStream inner = in.enter(g);
        ZELTO_TRY(args, parse_expr_list(inner));
        e = ExprCall{std::move(e), DelimSpan::of(g), std::move(args)};
    } else if (in.peek_group(Delimiter::Bracket)) {
        const Group& g = *in.next()->group();
        ParseStream inner = in.enter(g);
        ZELTO_TRY(index, parse_expr(inner));
        // An index is exactly one expression. `a[]` fails in parse_expr, and `a[b, c]` fails here.
        ZELTO_CHECK(inner.expect_end());
        e = ExprIndex{std::move(e), DelimSpan::of(g), std::move(index)};
    } else {
        return false;
    }
    return true;
}

// Calls, method calls, fields, indexing and `?`, folded to the left.
Result<Expr> parse_postfix(ParseStream& in) {
    // The guard starts with no levels; they are added once the operand is read and for each
    // suffix.
    auto guard = in.nest(0);
    std::size_t start = in.position();
    std::size_t saved = in.begin_height();
    auto e = parse_primary(in);
    // end_height comes before the error test, so that it is paired with begin_height on failure
    // too. The other levels of precedence do the same.
    guard.add_levels(in.end_height(saved));
    if (!e) return e;
    for (;;) {
        ZELTO_TRY(more, parse_suffix(in, e.value(), start));
        if (!more) return e;
        // The loop uses no stack, but `a.b.c` still nests as a field of a field of `a`. Counting a
        // level per suffix keeps long chains within the same limit as recursion.
        guard.add_levels(1);
        if (guard.too_deep()) return in.too_deep();
    }
}

Result<Expr> parse_unary(ParseStream& in) {
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    if (in.peek_punct("-") || in.peek_punct("!") || in.peek_punct("*")) {
        Operator op{{*in.next()->punct()}};
        // The operand is again a unary expression, so `- !x` nests. Suffixes are read further down
        // and casts further up: `-a.b` is -(a.b), and `-x as T` is (-x) as T.
        ZELTO_TRY(operand, parse_unary(in));
        return Expr(ExprUnary{std::move(op), std::move(operand)});
    }
    if (in.peek_punct("&")) {
        ExprReference ref;
        // One `&` is taken at a time, so `&&x` becomes a reference to a reference through the
        // recursion below.
        ref.and_token = in.parse_sym<1>("&").value();
        ref.mut_token = in.parse_optional_keyword("mut");
        ZELTO_TRY(operand, parse_unary(in));
        ref.expr = std::move(operand);
        return Expr(std::move(ref));
    }
    return parse_postfix(in);
}

Result<Expr> parse_cast(ParseStream& in) {
    auto guard = in.nest(0);
    std::size_t saved = in.begin_height();
    auto operand = parse_unary(in);
    guard.add_levels(in.end_height(saved));
    if (!operand) return std::move(operand).error();
    Expr e = std::move(operand).value();
    // Casts fold to the left: `x as u8 as u32` is a cast to u32 of a cast to u8.
    while (in.peek_keyword("as")) {
        guard.add_levels(1);
        if (guard.too_deep()) return in.too_deep();
        Ident as_token = *in.next()->ident();
        ExprCast cast{std::move(e), std::move(as_token), {}};
        // `+` is not allowed in the type, so that in `x as T + y` it is left for parse_binary as
        // an addition.
        ZELTO_CHECK(parse_type(in, *cast.ty, false));
        e = std::move(cast);
    }
    return e;
}

// Binary operators by precedence climbing; each operator at `min` or above
// is folded to the left.
Result<Expr> parse_binary(ParseStream& in, int min) {
    auto guard = in.nest(0);
    std::size_t saved = in.begin_height();
    auto operand = parse_cast(in);
    guard.add_levels(in.end_height(saved));
    if (!operand) return std::move(operand).error();
    Expr lhs = std::move(operand).value();
    for (;;) {
        auto op = peek_operator(in);
        int prec = binary_precedence(op);
        // An operator below `min` stays unread, and a caller further up picks it up in its own
        // loop.
        if (prec == 0 || prec < min) return lhs;
        guard.add_levels(1);
        if (guard.too_deep()) return in.too_deep();
        Operator taken = take_operator(in, op);
        // The `+ 1` makes an equal operator stop the right side. In `a - b * c - d`, `-` (8) reads
        // its right side with min 9: `*` (9) joins b and c, and the second `-` stops it. The loop
        // then folds again, giving (a - (b * c)) - d.
        ZELTO_TRY(rhs, parse_binary(in, prec + 1));
        lhs = ExprBinary{std::move(lhs), std::move(taken), std::move(rhs)};
    }
}

// `...` does not count, because peek_operator matches it whole before it gets to `..`.
bool peek_range_operator(const ParseStream& in) {
    auto op = peek_operator(in);
    return op == ".." || op == "..=";
}

// Handles `a..b`, `a..`, `..b` and `..`. Without a range operator the operand is passed up
// unchanged.
Result<Expr> parse_range(ParseStream& in) {
    auto guard = in.nest(0);
    Optional<Box<Expr>> start;
    if (!peek_range_operator(in)) {
        std::size_t saved = in.begin_height();
        auto lhs = parse_binary(in, 1);
        guard.add_levels(in.end_height(saved));
        if (!lhs) return std::move(lhs).error();
        if (!peek_range_operator(in)) return std::move(lhs).value();
        start = Box<Expr>(std::move(lhs).value());
    }
    guard.add_levels(1);
    if (guard.too_deep()) return in.too_deep();
    ExprRange range{std::move(start), take_operator(in, peek_operator(in)), nullopt};
    // The second test is needed because can_begin_expr accepts a range operator too, and
    // parse_binary could not read one as the end.
    if (can_begin_expr(in) && !peek_range_operator(in)) {
        // Both ends are binary expressions, so `a + 1..b * 2` is (a + 1)..(b * 2), and ranges do
        // not chain.
        ZELTO_TRY(end, parse_binary(in, 1));
        range.end = Box<Expr>(std::move(end));
    }
    return Expr(std::move(range));
}

Result<Expr> parse_assign(ParseStream& in) {
    auto guard = in.nest(0);
    std::size_t saved = in.begin_height();
    auto lhs = parse_range(in);
    guard.add_levels(in.end_height(saved));
    if (!lhs) return std::move(lhs).error();
    auto op = peek_operator(in);
    if (!is_assign_operator(op)) return std::move(lhs).value();
    guard.add_levels(1);
    if (guard.too_deep()) return in.too_deep();
    Operator taken = take_operator(in, op);
    // The right side is a whole expression, which makes assignment group to the right: `a = b = c`
    // is a = (b = c). It is stored as an ExprBinary like the other operators.
    ZELTO_TRY(rhs, parse_expr(in));
    return Expr(ExprBinary{std::move(lhs).value(), std::move(taken), std::move(rhs)});
}

}  // namespace

// The next token must be a group; callers check this first.
[[gnu::noinline]] Result<Expr> parse_group_expr(ParseStream& in) {
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    switch (g.delimiter) {
        case Delimiter::Brace:
            // The contents of a block stay as tokens and are not parsed.
            return Expr(ExprBlock{DelimSpan::of(g), g.stream});
        case Delimiter::None: {
            ZELTO_TRY(e, parse_expr(inner));
            ZELTO_CHECK(inner.expect_end());
            // The group is kept as a node, so `a + b` substituted for `$e` in `$e * 2` remains one
            // operand.
            return Expr(ExprGroup{DelimSpan::of(g), std::move(e)});
        }
        case Delimiter::Parenthesis: {
            if (inner.is_empty()) return Expr(ExprTuple{DelimSpan::of(g), {}});
            ZELTO_TRY(first, parse_expr(inner));
            // The comma makes the difference: `(a)` is a parenthesised expression, `(a,)` a tuple
            // of one, and `()` the empty tuple above.
            if (inner.is_empty()) return Expr(ExprParen{DelimSpan::of(g), std::move(first)});
            ExprTuple tuple{DelimSpan::of(g), {}};
            tuple.elems.pairs.push_back({std::move(first), nullopt});
            ZELTO_TRY(comma, inner.parse_sym<1>(","));
            tuple.elems.pairs.back().punct = comma;
            // Accepts an empty rest, so `(a,)` ends here with one element and its comma.
            ZELTO_TRY(rest, parse_expr_list(inner));
            tuple.elems.pairs.insert(tuple.elems.pairs.end(), rest.pairs.begin(), rest.pairs.end());
            return Expr(std::move(tuple));
        }
        case Delimiter::Bracket: {
            if (inner.is_empty()) return Expr(ExprArray{DelimSpan::of(g), {}});
            ZELTO_TRY(first, parse_expr(inner));
            if (inner.peek_punct(";")) {
                // `[value; count]`
                inner.next();
                // Value and count are parsed to make sure that both are expressions, then dropped;
                // the group's own token is what is kept.
                ZELTO_CHECK(parse_expr(inner));
                ZELTO_CHECK(inner.expect_end());
                TokenStream tokens;
                tokens.push(TokenTree(g));
                return Expr(ExprVerbatim{std::move(tokens)});
            }
            ExprArray array{DelimSpan::of(g), {}};
            array.elems.pairs.push_back({std::move(first), nullopt});
            if (!inner.is_empty()) {
                ZELTO_TRY(comma, inner.parse_sym<1>(","));
                array.elems.pairs.back().punct = comma;
                ZELTO_TRY(rest, parse_expr_list(inner));
                array.elems.pairs.insert(array.elems.pairs.end(), rest.pairs.begin(), rest.pairs.end());
            }
            return Expr(std::move(array));
        }
    }
    return in.expected("expression");
}

Result<Expr> parse_expr(ParseStream& in) {
    // Two levels: a nested expression costs several frames of stack.
    auto guard = in.nest(2);
    // Tested before a token is read, so that deeply nested input gives an error instead of
    // overflowing the stack.
    if (guard.too_deep()) return in.too_deep();
    // A literal that nothing continues (a doc comment's text, an attribute's
    // value, an array length) skips the levels of precedence, which would
    // each pass it up; it is nested as deep as parse_unary would nest it.
    if (in.peek_literal() && (!in.peek(1) || in.peek_punct(",", 1) || in.peek_punct(";", 1))) {
        auto unary = in.nest();
        if (unary.too_deep()) return in.too_deep();
        return Expr(ExprLit{*in.next()->literal()});
    }
    return parse_assign(in);
}

}  // namespace zelto::syntax
