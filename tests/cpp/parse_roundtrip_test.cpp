// Parsing then printing gives back exactly the input tokens: texts, spans,
// spacing and group spans.
#include <gtest/gtest.h>

#include "parse_support.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

using namespace parse_test;

namespace {

// Lexes a text, parses it with the given entry point, prints the node and compares the result with
// the tokens that went in. The tests below supply definitions, types, paths, predicates and
// expression paths. Each text must be accepted in full, because a token lost, added or moved makes
// the two flattened lists differ.
template <class Parse>
void expect_round_trip(zelto::syntax::StringView text, Parse parse) {
    SourceMap map;
    TokenStream input = lex_ok(text, map);
    auto node = parse(input);
    // This leaves only the helper, so the caller's loop goes on with its next text.
    ASSERT_TRUE(node.ok()) << text << "\n  " << node.error().messages[0].text << " at "
                           << where(node.error(), map);
    // The flattened form holds span ids as well as text, so a token rebuilt with the right
    // spelling but a new span is caught. Both sides stem from one lexing, which makes the ids
    // comparable.
    EXPECT_EQ(flat(tokens_of(*node)), flat(input)) << text;
}

TEST(ParseRoundTrip, Definitions) {
    // Many rows differ only in optional tokens that the tree has to remember: a trailing comma,
    // the empty `<>`, a `where` without predicates, or `S {}` against `S()` and `S;`. In `pub (u8,
    // u16)` the parentheses belong to the field's tuple type, not to the visibility.
    const char* cases[] = {
        "struct S;",
        "struct S {}",
        "struct S();",
        "pub struct S(pub u8, pub(crate) u16, pub(in crate::a) u32, pub (u8, u16));",
        "/// Doc line.\n#[derive(Serialize)] #[zelto(rename = \"a\", bound(serialize = \"T: S\"))]\n"
        "#[repr(C, packed(2))] pub(crate) struct S<'a, 'b: 'a + 'c, T: ?Sized + Clone + 'a = u8, "
        "const N: usize = 3, const M: i8 = -1, const K: u8 = { 1 + 1 }> where T: for<'c> Fn(&'c u8) -> bool, "
        "'b: 'a, { #[zelto(default = \"f\")] pub a: &'a mut T, b: [u8; N * 2], }",
        "struct S<T>(T) where T: Copy;",
        "struct S<T> where T: Copy;",
        "struct S<> where;",
        "struct S<T> where T: Copy + ?Sized, { a: T }",
        "struct S<T: Trait<Item = u8, Assoc: Copy + 'static, N = 3, {N}, 'a, GAT<'a> = &'a u8>>;",
        "enum E {}",
        "pub(super) enum E<T> where T: X { A, B(T,), C { x: u8, #[a] y: u8 }, D = 3, }",
        "enum E { A = 1 << 2 | 3 & !4, B = -1 as isize, C = N::<u8, u16>::X + f(2, 3).g.0, "
        "D = { const X: u8 = 1; X }, E = [0; 4][1], F = if a { 1 } else if b { 2 } else { 3 }, "
        "G = (|x: u8| x + 1)(2), H = match x { _ => 0 }, I = S { a: 1 }.a, J = m!(1, 2) * 2, "
        "K = <T as Tr>::C, L = x.f::<u8>(1, 2)?, M = ..3, N = 1..=2, O = (1, 2).0, P = &mut x, "
        "Q = a && b || !c, R = x.0.1, S = 'l: loop { break 'l 1 }, T = unsafe { 1 }, U = true }",
        "union U<T: Copy> where T: Send { a: u32, b: ManuallyDrop<T> }",
        "struct S { a: for<'a> fn(&'a u8), b: unsafe extern \"C\" fn(u8, ...) -> !, c: fn(x: u8, _: u16) }",
    };
    for (const char* c : cases)
        expect_round_trip(c, [](const TokenStream& t) { return parse_derive_input(t); });
}

TEST(ParseRoundTrip, Types) {
    // Pairs that mean much the same must stay distinct, such as `Vec::<u8>` and `Vec<u8>`. The
    // comma in `(u8,)` is what makes it a tuple, while `(dyn Tr)` is only parenthesised. The `>>>`
    // in the nested Vec closes three lists and must keep its joint spacing.
    const char* cases[] = {
        "u8",
        "&'a mut &&T",
        "Vec<Vec<Vec<T>>>",
        "<Vec<T> as IntoIterator>::IntoIter",
        "<T as ::a::B<U>>::C::D<E>",
        "<T>::Item",
        "::std::option::Option<u8>",
        "Vec::<u8>",
        "Box<dyn Fn(u8, &str) -> Result<(), E> + Send + 'static>",
        "dyn for<'a> Tr<'a> + Send",
        "impl Iterator<Item = u8> + use<'a, T>",
        "(u8,)",
        "()",
        "(u8, [u16; 3], [u32])",
        "*const *mut u8",
        "!",
        "_",
        "mac!{a b c}",
        "Self::X",
        "(dyn Tr)",
        "Box<(dyn Tr + Send)>",
        "fn() -> impl Fn(u8) -> u8",
        "[u8; Self::N as usize + <T as Tr>::M]",
    };
    for (const char* c : cases) expect_round_trip(c, [](const TokenStream& t) { return parse_type(t); });
}

TEST(ParseRoundTrip, PathsPredicatesAndExpressionPaths) {
    expect_round_trip("a::b::C<T>", [](const TokenStream& t) { return parse_path(t); });
    expect_round_trip("Fn(u8) -> u8", [](const TokenStream& t) { return parse_path(t); });
    for (const char* c : {"f", "a::f::<T>", "<T as Tr>::f", "<T>::f::<U>", "::f"})
        expect_round_trip(c, [](const TokenStream& t) { return parse_expr_path(t); });
    // An empty text is a valid list of no predicates, and `T:` is a predicate with no bounds; both
    // must print back as written.
    for (const char* c : {"", "T: A", "T: A + B<'a>,", "'a: 'b + 'c, for<'x> &'x T: Tr<'x>", "T:", "Vec<T>: Clone"})
        expect_round_trip(c, [](const TokenStream& t) { return parse_where_predicates(t); });
}

}  // namespace
