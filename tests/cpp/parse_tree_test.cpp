// What the parser builds: node kinds, extents of expressions, the place of
// the where clause, qualified paths, and the edits other passes make.
#include <gtest/gtest.h>

#include "parse_support.hpp"
#include "support/string_print.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/parse.hpp"
#include "token_describe.hpp"

using namespace parse_test;

namespace {

// Parses short texts and looks into the resulting nodes: their kinds, how operators group, where
// clauses and qualified selves are stored, and what the generics views print. Helpers parse a
// definition or a type, record a failure if it is refused and return an empty node in that case.
// Expected token text comes from describe, which marks joint punctuation with J. Some tests also
// edit nodes and print them again, which shows that printing follows the fields as they now stand.
DeriveInput input_of(zelto::syntax::StringView text) {
    auto r = parse_derive_input(lex_ok(text));
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().messages[0].text);
    return r.ok() ? std::move(r).value() : DeriveInput{};
}

Type type_of(zelto::syntax::StringView text) {
    auto r = parse_type(lex_ok(text));
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().messages[0].text);
    return r.ok() ? std::move(r).value() : Type{};
}

template <class Node>
zelto::syntax::String text_of(const Node& node) {
    return describe(tokens_of(node));
}

TEST(ParseTree, WhereClauseSitsWhereTheShapePutsIt) {
    struct Case {
        const char* text;
        std::size_t fields;
    };
    // The clause is written before the braces in the named, enum and union forms but after the
    // parentheses in the tuple form. In every case it ends up in the generics, so later code has
    // one place to look.
    for (auto c : {Case{"struct S<T> where T: A { a: T }", 1}, Case{"struct S<T>(T, T) where T: A;", 2},
                   Case{"struct S<T> where T: A;", 0}, Case{"enum S<T> where T: A { X }", 0},
                   Case{"union S<T> where T: A { a: T }", 1}}) {
        auto d = input_of(c.text);
        ASSERT_TRUE(d.generics.where_clause) << c.text;
        EXPECT_EQ(text_of(d.generics.where_clause->predicates), "T : A") << c.text;
        // Only the struct cases hold a DataStruct, so the field count is compared for those alone.
        if (auto s = d.data.get_if<DataStruct>()) {
            EXPECT_EQ(s->fields.size(), c.fields) << c.text;
        }
    }
}

TEST(ParseTree, ShapesAndKeywords) {
    auto unit = input_of("struct S;");
    // A struct without fields still has three distinct shapes, `S;`, `S()` and `S {}`, and each
    // keeps its own kind.
    EXPECT_TRUE(unit.data.get_if<DataStruct>()->fields.is<FieldsUnit>());
    EXPECT_EQ(unit.data.get_if<DataStruct>()->struct_token.text, "struct");
    EXPECT_TRUE(input_of("struct S();").data.get_if<DataStruct>()->fields.is<FieldsUnnamed>());
    EXPECT_TRUE(input_of("struct S {}").data.get_if<DataStruct>()->fields.is<FieldsNamed>());
    EXPECT_EQ(input_of("union U { a: u8 }").data.get_if<DataUnion>()->union_token.text, "union");
    // `union` is a keyword only before the type's name.
    EXPECT_EQ(input_of("struct union;").ident.text, "union");
    // The raw prefix lets keywords serve as names, here for both the type and a field; unraw gives
    // the name without it.
    auto r = input_of("struct r#type { r#fn: u8 }");
    EXPECT_EQ(r.ident.unraw(), "type");
    // What follows `pub` decides its meaning: `(crate)` and `(self)` restrict it, while `(u8,
    // u16)` is the type of a field that is plainly public.
    auto vis = input_of("pub(crate) struct S(pub (u8, u16), pub(self) u8);");
    EXPECT_EQ(vis.vis.get_if<VisRestricted>()->path.segments[0].ident.text, "crate");
    const auto& fields = *vis.data.get_if<DataStruct>()->fields.list();
    EXPECT_TRUE(fields[0].vis.is<VisPublic>());
    EXPECT_TRUE(fields[0].ty.is<TypeTuple>());
    EXPECT_TRUE(fields[1].vis.is<VisRestricted>());
}

TEST(ParseTree, DiscriminantsEndAtTheirComma) {
    // Commas inside generic arguments, calls, arrays, closure parameters and struct literals do
    // not end a discriminant. If one did, the count of eight variants below would be wrong.
    auto d = input_of(
        "enum E { A = N::<u8, u16>::X, B = f(1, 2) + [1, 2][0], C = |a, b| a + b, D = S { x: 1, y: 2 }, "
        "E = if a { 1 } else { 2 }, F = 1 < 2, G = x as u8 as u16, H }");
    const auto& vs = d.data.get_if<DataEnum>()->variants;
    ASSERT_EQ(vs.size(), 8u);
    EXPECT_EQ(text_of(vs[0].discriminant->expr), "N :J :J < u8 , u16 >J :J : X");
    EXPECT_TRUE(vs[1].discriminant->expr.is<ExprBinary>());
    EXPECT_EQ(text_of(vs[2].discriminant->expr), "| a , b | a + b");
    // Struct literals and `if` have their tokens kept in an ExprVerbatim instead of being split
    // into operands.
    EXPECT_TRUE(vs[3].discriminant->expr.is<ExprVerbatim>());
    EXPECT_TRUE(vs[4].discriminant->expr.is<ExprVerbatim>());
    // Casts group to the left: the outer node is `as u16`, and its operand is the cast `x as u8`.
    EXPECT_TRUE(vs[6].discriminant->expr.get_if<ExprCast>()->expr->is<ExprCast>());
    EXPECT_FALSE(vs[7].discriminant);
}

TEST(ParseTree, OperatorsBindByPrecedence) {
    auto e = parse_expr(lex_ok("1 + 2 * 3 - -x as i8 == y << 1 && !z"));
    ASSERT_TRUE(e.ok());
    // (((1 + (2 * 3)) - ((-x) as i8)) == (y << 1)) && (!z)
    auto top = e->get_if<ExprBinary>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->op.text(), "&&");
    auto eq = top->left->get_if<ExprBinary>();
    EXPECT_EQ(eq->op.text(), "==");
    EXPECT_EQ(eq->right->get_if<ExprBinary>()->op.text(), "<<");
    auto minus = eq->left->get_if<ExprBinary>();
    EXPECT_EQ(minus->op.text(), "-");
    // The minus sign binds tighter than `as`, so the cast holds the negation and not the other way
    // round.
    EXPECT_TRUE(minus->right->get_if<ExprCast>()->expr->is<ExprUnary>());
    // Operators of equal rank group to the left, so the left side of `-` is the whole `1 + 2 * 3`,
    // whose right operand is the product.
    EXPECT_EQ(minus->left->get_if<ExprBinary>()->right->get_if<ExprBinary>()->op.text(), "*");
    EXPECT_TRUE(top->right->is<ExprUnary>());
}

TEST(ParseTree, GenericArgumentKinds) {
    auto ty = type_of("Tr<'a, T, 3, {N}, -1, N, Item = u8, Out: Copy, C = 3, G<'b> = &'b u8>");
    const auto& args = ty.get_if<TypePath>()->path.segments[0].arguments.get_if<AngleBracketedArgs>()->args;
    // Stops here on a wrong count, since the checks below index up to args[9].
    ASSERT_EQ(args.size(), 10u);
    EXPECT_TRUE(args[0].is<Lifetime>());
    EXPECT_TRUE(args[1].is<Type>());
    EXPECT_TRUE(args[2].is<Expr>());
    EXPECT_TRUE(args[3].get_if<Expr>()->is<ExprBlock>());
    EXPECT_TRUE(args[4].get_if<Expr>()->is<ExprUnary>());
    // A lone name could be a type or a constant, and the parser settles on a type. Braces, a
    // literal or a minus sign make the argument an expression.
    EXPECT_TRUE(args[5].is<Type>());
    EXPECT_EQ(args[6].get_if<AssocType>()->ident.text, "Item");
    EXPECT_EQ(args[7].get_if<Constraint>()->bounds.size(), 1u);
    // After `=`, a literal gives an associated constant and a type gives an associated type; a
    // colon gives a constraint.
    EXPECT_TRUE(args[8].is<AssocConst>());
    EXPECT_TRUE(args[9].get_if<AssocType>()->generics);
}

TEST(ParseTree, QualifiedPathsCountTheTraitSegments) {
    auto ty = type_of("<T as a::B>::C::D");
    const auto& tp = *ty.get_if<TypePath>();
    ASSERT_TRUE(tp.qself);
    // The position counts the segments inside the angle brackets. For `<T as a::B>::C::D` the path
    // is `a::B::C::D`, four segments of which the first two name the trait.
    EXPECT_EQ(tp.qself->position, 2u);
    EXPECT_EQ(tp.path.segments.size(), 4u);
    EXPECT_TRUE(tp.qself->ty->is<TypePath>());

    auto bare = type_of("<T>::C");
    // Without `as` no segment lies inside the brackets, so the position is 0 and the `::` after
    // `>` is stored as the path's leading colon.
    EXPECT_EQ(bare.get_if<TypePath>()->qself->position, 0u);
    EXPECT_TRUE(bare.get_if<TypePath>()->path.leading_colon);

    auto e = parse_expr_path(lex_ok("<T as Tr>::f::<U>"));
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e->qself->position, 1u);
    // Segment 0 is the trait `Tr`, so segment 1 is `f`, whose arguments were written with `::` in
    // front.
    EXPECT_TRUE(e->path.segments[1].arguments.get_if<AngleBracketedArgs>()->colon2);
}

TEST(ParseTree, NodesTakeTheEditsOfTheSelfRewrite) {
    // `Self::Item` becomes `<Node<T>>::Item`: a qualified self in front, the
    // `::` after `Self` as the leading colon, the `Self` segment dropped.
    auto ty = type_of("Self::Item");
    // A reference into ty, so the edits below show up when ty is printed.
    auto& tp = *ty.get_if<TypePath>();
    auto node = type_of("Node<T>");
    QSelf q;
    // Takes a copy, because node is used again further down and its path is moved out there.
    q.ty = node;
    // Must come before the erase: the `::` is stored in the same pair as the `Self` segment and
    // goes away with it.
    tp.path.leading_colon = tp.path.segments.pairs[0].punct;
    tp.path.segments.erase(0);
    tp.qself = q;
    EXPECT_EQ(text_of(ty), "< Node < T > > :J : Item");

    // The expression form of `Node<T>` gets `::` before its arguments.
    auto path = std::move(node.get_if<TypePath>()->path);
    path.segments[0].arguments.get_if<AngleBracketedArgs>()->colon2 = Sym<2>{};
    EXPECT_EQ(text_of(ExprPath{zelto::syntax::nullopt, path}), "Node :J : < T >");

    // Copies are deep: editing the copy leaves the original.
    Type copy = ty;
    // Changes the self type inside the copy only; shared storage would make ty print `u8` here.
    copy.get_if<TypePath>()->qself->ty = type_of("u8");
    EXPECT_EQ(text_of(ty), "< Node < T > > :J : Item");
}

TEST(ParseTree, GenericsViews) {
    auto d = input_of("struct S<T: Clone = u8, 'a: 'b, #[x] const N: usize = 3, U> where T: 'a { a: T }");
    // The form for `impl<...>` puts lifetimes first, whatever the source order, keeps bounds and
    // attributes, and drops the defaults `= u8` and `= 3`.
    EXPECT_EQ(describe(impl_generics_tokens(d.generics)),
              "< 'J a : 'J b , T : Clone , # [x] const N : usize , U >");
    // The form used after the type's name carries names alone, in the same order; the turbofish
    // only adds `::` in front.
    EXPECT_EQ(describe(type_generics_tokens(d.generics)), "< 'J a , T , N , U >");
    EXPECT_EQ(describe(turbofish_tokens(d.generics)), ":J : < 'J a , T , N , U >");
    EXPECT_EQ(describe(where_clause_tokens(d.generics)), "where T : 'J a");

    // A `where` with no predicates prints as nothing, just like generics that were never written.
    auto plain = input_of("struct S where;");
    EXPECT_TRUE(impl_generics_tokens(plain.generics).empty());
    EXPECT_TRUE(type_generics_tokens(plain.generics).empty());
    EXPECT_TRUE(turbofish_tokens(plain.generics).empty());
    EXPECT_TRUE(where_clause_tokens(plain.generics).empty());

    // A predicate added to generics without a where clause creates one.
    auto pred = parse_where_predicates(lex_ok("T: X"));
    ASSERT_TRUE(pred.ok());
    Generics g;
    g.make_where_clause().predicates.push(pred->front());
    // The second call finds the clause made by the first, so both predicates follow a single
    // `where`. Duplicates are not merged.
    g.make_where_clause().predicates.push(pred->front());
    EXPECT_EQ(describe(where_clause_tokens(g)), "where T : X , T : X");
}

TEST(ParseTree, InvisibleGroups) {
    // What macro expansion hands over for `$t:ty`, `$vis:vis`, `$m:meta`.
    auto wrap = [](TokenStream inner) {
        Group g;
        g.delimiter = Delimiter::None;
        g.stream = std::move(inner);
        return TokenTree(std::move(g));
    };
    TokenStream ty;
    // Two groups around one type, as when one macro passes its fragment on to another.
    // strip_type_groups has to remove both.
    ty.push(wrap(TokenStream{{wrap(lex_ok("Vec<u8>"))}}));
    auto parsed = parse_type(ty);
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed->is<TypeGroup>());
    EXPECT_TRUE(strip_type_groups(*parsed).is<TypePath>());
    Type plain = type_of("u8");
    // Comparing addresses shows that a type without groups comes back as the same object and not
    // as a copy.
    EXPECT_EQ(&strip_type_groups(plain), &plain);

    TokenStream def;
    def.push(lex_ok("#").trees[0]);
    Group bracket;
    bracket.delimiter = Delimiter::Bracket;
    bracket.stream.push(wrap(lex_ok("zelto(rename = \"a\")")));
    def.push(std::move(bracket));
    // An empty group stands for a visibility that matched nothing, which must read as inherited.
    def.push(wrap(TokenStream{}));
    def.append(lex_ok("struct S"));
    def.push(wrap(lex_ok("pub")));
    def.push(wrap(lex_ok("u8")));
    def.append(lex_ok(";"));
    // `struct S «pub» «u8»;` is not a definition; only the leading groups are.
    EXPECT_FALSE(parse_derive_input(def).ok());
    // Removes the `pub` and `u8` groups but leaves the final `;`, since the end of the range is
    // exclusive. What remains is a valid `struct S;` with its leading groups.
    def.trees.erase(def.trees.end() - 3, def.trees.end() - 1);
    auto d = parse_derive_input(def);
    ASSERT_TRUE(d.ok()) << d.error().messages[0].text;
    EXPECT_TRUE(d->attrs[0].meta.is<MetaList>());
    EXPECT_TRUE(d->vis.is<VisInherited>());
}

TEST(ParseTree, PathEqualsKeyword) {
    struct Case {
        const char* text;
        bool equal;
    };
    // A match needs exactly one segment with the given name, no leading `::` and no generic
    // arguments.
    for (auto c : {Case{"key", true}, Case{"::key", false}, Case{"key::x", false}, Case{"key<T>", false},
                   Case{"other", false}, Case{"x::key", false}}) {
        auto p = parse_path(lex_ok(c.text));
        ASSERT_TRUE(p.ok()) << c.text;
        EXPECT_EQ(path_equals_keyword(*p, "key"), c.equal) << c.text;
    }
}

TEST(ParseTree, AttributeForms) {
    auto d = input_of("#[a] #[a::b(x, y)] #[doc = \"text\"] #[c = 1 + 2] #[unsafe(no_mangle)] #[d[e]] struct S;");
    ASSERT_EQ(d.attrs.size(), 6u);
    EXPECT_TRUE(d.attrs[0].meta.is<MetaPath>());
    EXPECT_EQ(describe(d.attrs[1].meta.get_if<MetaList>()->tokens), "x , y");
    EXPECT_TRUE(d.attrs[2].meta.get_if<MetaNameValue>()->value.is<ExprLit>());
    EXPECT_TRUE(d.attrs[3].meta.get_if<MetaNameValue>()->value.is<ExprBinary>());
    // `unsafe` is refused as a type's name but is accepted as an attribute's path.
    EXPECT_TRUE(path_equals_keyword(d.attrs[4].path(), "unsafe"));
    // Arguments may stand in brackets as well as parentheses, and the list remembers which.
    EXPECT_EQ(d.attrs[5].meta.get_if<MetaList>()->delimiter, Delimiter::Bracket);
    // Doc comments arrive as attributes.
    auto doc = input_of("/// Hello\nstruct S;");
    EXPECT_TRUE(path_equals_keyword(doc.attrs[0].path(), "doc"));
}

}  // namespace
