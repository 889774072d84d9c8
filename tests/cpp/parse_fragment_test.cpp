// Definitions written by macros: every fragment that macro expansion hands
// over in an invisible group («...») parses where the fragment may stand,
// prints back to the same tokens, and errors inside it keep their places.
#include <gtest/gtest.h>

#include "fragments.hpp"
#include "parse_support.hpp"
#include "support/invisible.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"
#include "token_describe.hpp"

using namespace parse_test;
using zelto::test::lex_marked;
using zelto::fuzz::without_invisible_groups;

namespace {

TEST(ParseFragment, EveryFragmentKindWhereItMayStand) {
    const char* cases[] = {
        // $l:lifetime
        "struct S<«'a», «'b»: «'a» + 'c, T: «'a»> where «'a»: «'b», for<«'c»> T: Fn(&«'c» u8) "
        "{ a: &«'a» mut T, b: Cow<«'b», str>, c: Box<dyn Tr + «'a»>, d: for<«'d»> fn(&«'d» u8) }",
        "struct S<T>(Box<«'static» + Send>, T);",
        // a path that begins a trait object without `dyn`
        "struct S(Box<«Tr» + Send>, Box<««Tr»» + «'static»>);",
        // $n:literal, $n:expr, $n:block as const arguments; `true` and `false`
        "struct S { a: Buf<«16»>, b: Buf<«{ 4 * 4 }»>, c: Buf<«-1»>, d: Buf<-«1»>, e: Buf<«N»>, "
        "f: Buf<«true»>, g: Buf<true, false>, h: Buf<««3»»>, i: Buf<«'l: { 3 }»>, j: Buf<«unsafe { 3 }»>, "
        "k: Buf<«N», «u8»>, l: Tr<C = «3»> }",
        // const defaults
        "struct S<const F: bool = true, const G: bool = «false», const N: usize = «3», const M: i8 = -«1», "
        "const K: usize = «{ 1 }», const P: usize = «1 + 2», const Q: usize = «m::C», const R: usize = m::C>;",
        // $t:ty and $p:path
        "struct S<T: «Clone» + ?«Sized», U: for<'a> «Fn(&'a u8)» = «u8»> where «Vec<T>»: «Tr», U: «Tr» "
        "{ a: <T as «Tr»>::X, b: <«T» as Tr>::X, c: Box<dyn «Tr» + Send>, d: «zelto::syntax::String::String», e: [«u8»; 2] }",
        // $e:expr in lengths and discriminants, with labels and blocks
        "enum E { A = «1 + 2», B = «'l»: loop { break «'l» 3; }, C = «f(«x»)» * 2, D = if «c» «{ 1 }» else «{ 2 }» }",
        // $abi:literal
        "struct S(extern «\"C\"» fn());",
        // $v:vis, empty and not
        "«pub(in «crate::m»)» struct S { «» a: u8, «pub» b: u8, «pub(crate)» c: u8 }",
        // $m:meta and $p:path in attributes, $e:expr as their values
        "#[«doc = \"d\"»] #[doc = «\"e\"»] #[«zelto»(rename = \"x\")] #[«zelto» = 1] #[zelto(«rename = \"y\"», «default»)] struct S;",
    };
    for (const char* text : cases) {
        SourceMap map;
        TokenStream tokens = lex_marked(text, map);
        auto parsed = parse_derive_input(tokens);
        ASSERT_TRUE(parsed.ok()) << text << "\n" << parsed.error().messages[0].text << " at "
                                 << where(parsed.error(), map);
        // Printed back: the same tokens at the same spans, whatever groups
        // were kept.
        EXPECT_EQ(flat(without_invisible_groups(tokens_of(*parsed))), flat(without_invisible_groups(tokens)))
            << text;
    }
}

TEST(ParseFragment, ConstArgumentsAndDefaultsAreExpressionsAndTypesAsWritten) {
    SourceMap map;
    auto parsed = parse_derive_input(lex_marked("struct S<const F: bool = true> { a: A<«3», «u8», «N», «{ N }»> }", map));
    ASSERT_TRUE(parsed.ok());
    auto& param = *parsed->generics.params[0].get_if<ConstParam>();
    EXPECT_EQ(describe(tokens_of(*param.default_value)), "true");
    const auto& field = parsed->data.get_if<DataStruct>()->fields.list()->front();
    const auto& args = field.ty.get_if<TypePath>()->path.segments[0].arguments.get_if<AngleBracketedArgs>()->args;
    EXPECT_TRUE(strip_expr_groups(*args[0].get_if<Expr>()).is<ExprLit>());
    EXPECT_TRUE(strip_type_groups(*args[1].get_if<Type>()).is<TypePath>());
    EXPECT_TRUE(args[2].is<Type>());
    EXPECT_TRUE(strip_expr_groups(*args[3].get_if<Expr>()).is<ExprBlock>());
}

TEST(ParseFragment, ErrorsInsideAGroupAreAtTheTokensInside) {
    struct Case {
        const char* text;
        const char* message;
        const char* at;
    };
    const Case cases[] = {
        {"struct S { a: Buf<«3 3»> }", "unexpected token", "1:22-1:22"},
        // The input inside a group ends at the token after it.
        {"struct S<const N: usize = «1 +»>;", "expected expression", "1:32-1:32"},
        {"struct S { a: Buf<«-»> }", "expected type", "1:20-1:20"},
        {"#[doc = «»] struct S;", "unexpected end of input, expected expression", "1:11-1:11"},
        {"struct S<const N: usize = ««1 +»»", "unexpected end of input, expected expression", "1:31-1:31"},
        {"struct S { a: &«'a b» u8 }", "unexpected token", "1:20-1:20"},
        {"struct S { a: <T as «Tr x»>::X }", "unexpected token", "1:25-1:25"},
        {"#[«zelto x»(a)] struct S;", "unexpected token", "1:10-1:10"},
        // An error at a whole group covers the tokens inside.
        {"struct S(extern «\"C\" 1» fn());", "expected `fn`", "1:18-1:22"},
    };
    for (const auto& c : cases) {
        SourceMap map;
        auto r = parse_derive_input(lex_marked(c.text, map));
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error().messages[0].text, c.message) << c.text;
        EXPECT_EQ(where(r.error(), map), c.at) << c.text;
    }
}

}  // namespace
