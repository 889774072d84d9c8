/*
 * Checks the functions that rewrite a definition's generics for the generated impls. Models are
 * built from short definitions, passed through one function, and the resulting parameters or where
 * clause are compared as tokens. Tables cover bounds inferred from field types and explicit
 * bounds, the dropping of defaults, the added lifetime and the bound on the type itself. Separate
 * tests cover the location of an inferred bound and the stop on const parameters.
 */
#include <gtest/gtest.h>

#include "bound.hpp"
#include "containers/stop.hpp"
#include "ser/params.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "syntax/generics_split.hpp"

using namespace zelto;
using namespace zelto::internals;
using namespace zelto::syntax;
using zelto::test::model_of;
using zelto::test::tokens_match;

namespace {

Path parsed_path(StringView text) {
    auto source = zelto::test::lex_source(text);
    auto path = parse_path(source.tokens);
    EXPECT_TRUE(path.ok()) << text;
    // ASSERT needs a function that returns void, so a failed parse is recorded above and an empty
    // path is returned to let the test continue.
    return path ? path.value() : Path{};
}

}  // namespace

TEST(InferBounds, WhereClauseOfSerializeImpls) {
    struct Case {
        const char* source;
        const char* where_clause;
    };
    // Inferred parameter bounds follow the declaration, not the fields: `S<T, U> { u: U, t: T }`
    // gives `T` before `U`. Bounds on associated types come after them and are not merged, so two
    // fields of type `T::Assoc` give two predicates. An explicit bound on a field turns inference
    // off for that field, and one on the container turns it off altogether: with "T: X" the field
    // `t: T` adds nothing. An empty text expects no where clause.
    const Case cases[] = {
        {"struct S<T, U> { a: T, #[zelto(skip_serializing)] b: U }", "where T: _zelto::Serialize"},
        {"struct S<T> { a: PhantomData<T> }", ""},
        {"struct S<T> { a: Vec<PhantomData<T>> }", ""},
        {"struct S<T> { a: std::marker::PhantomData<T>, b: Option<T> }",
         "where T: _zelto::Serialize"},
        {"struct S<T: Tr> { a: T::Assoc, b: T::Assoc }",
         "where T::Assoc: _zelto::Serialize, T::Assoc: _zelto::Serialize"},
        {"struct S<T: Tr> { a: Vec<T::Assoc> }", ""},
        {"struct S<T> { a: <T as Tr>::Assoc }", "where T: _zelto::Serialize"},
        {"struct S<T> { a: m!(T) }", ""},
        {"struct S<T> { a: [u8; T] }", ""},
        {"struct S<T> { a: ::T }", ""},
        {"struct S<T, U> { u: U, t: T }", "where T: _zelto::Serialize, U: _zelto::Serialize"},
        {"struct S<'a, T, const N: usize> { a: &'a [T; N], b: fn(T) -> T, c: (T,), d: *const [T] }",
         "where T: _zelto::Serialize"},
        {"struct S<A, B, C, D> { a: Box<dyn Fn(A) -> B>, c: Box<dyn Iterator<Item = C> + Send>, d: Box<dyn Tr<D>> }",
         "where A: _zelto::Serialize, B: _zelto::Serialize, C: _zelto::Serialize, D: _zelto::Serialize"},
        {"struct S<'a, const N: usize> { a: &'a [u8; N] }", ""},
        {"struct S<T>(T::Assoc, T);", "where T: _zelto::Serialize, T::Assoc: _zelto::Serialize"},
        // Explicit predicates: the field's first, then the inferred ones
        // for the fields without their own.
        {"struct S<T, U> where T: Clone { #[zelto(bound = \"U: Tr\")] u: U, t: T }",
         "where T: Clone, U: Tr, T: _zelto::Serialize"},
        {"#[zelto(bound = \"T: X\")] struct S<T, U> { #[zelto(bound = \"U: Y\")] u: U, t: T }",
         "where U: Y, T: X"},
        {"enum E<T, U, V> { #[zelto(bound = \"T: A\")] P(#[zelto(bound = \"U: B\")] U, T), Q(V), R }",
         "where U: B, T: A, V: _zelto::Serialize"},
        {"enum E<T, U> { #[zelto(skip_serializing)] P(T), Q { u: U } }", "where U: _zelto::Serialize"},
    };
    for (const auto& c : cases) {
        auto fixture = model_of(c.source);
        ASSERT_TRUE(fixture->model) << c.source;
        EXPECT_TRUE(tokens_match(where_clause_tokens(ser::ser_generics_with_bounds(*fixture->model)), c.where_clause))
            << c.source;
    }
}

TEST(InferBounds, ParameterPredicateKeepsTheDeclarationLocation) {
    auto fixture = model_of("struct S<T> { a: T }");
    ASSERT_TRUE(fixture->model);
    Generics out = ser::ser_generics_with_bounds(*fixture->model);
    // The definition has no where clause of its own, so predicate 0 is the inferred one.
    const auto& predicate = out.where_clause->predicates[0].get_if<PredicateType>()->bounded_ty;
    const Ident& bounded = predicate.get_if<TypePath>()->path.segments[0].ident;
    // The bound is compared with the `T` in `<T>`, not with its use in the field, which has a
    // different span.
    EXPECT_EQ(bounded.span, fixture->model->generics.params[0].get_if<TypeParam>()->ident.span);
    // Two call-site spans could also be equal, so this line makes sure that the location is a real
    // one.
    EXPECT_FALSE(bounded.span.is_call_site());
}

TEST(StripParamDefaults, DropsTypeAndConstDefaultsOnly) {
    // The input mixes what must go, `= u32` and `= 3`, with what must stay: lifetime bounds, the
    // inline `Clone` and the where clause.
    auto fixture = model_of("struct S<'a: 'b, 'b, T: Clone = u32, const N: usize = 3> where T: Copy { a: &'a [T; N] }");
    ASSERT_TRUE(fixture->model);
    Generics out = strip_param_defaults(fixture->model->generics);
    EXPECT_TRUE(tokens_match(tokens_of(out), "<'a: 'b, 'b, T: Clone, const N: usize>"));
    EXPECT_TRUE(tokens_match(where_clause_tokens(out), "where T: Copy"));
}

TEST(PrependLifetimeBound, BoundsEveryLifetimeAndTypeParameter) {
    struct Case {
        const char* source;
        const char* impl_generics;
    };
    // The new lifetime comes first and is added with `+` where a bound exists, as in `'a: 'b +
    // '__a`. Const parameters stay as they are, and a type without generics still gets `<'__a>`.
    const Case cases[] = {
        {"struct S<'a, T: Clone, const N: usize>(&'a [T; N]);",
         "<'__a, 'a: '__a, T: Clone + '__a, const N: usize>"},
        {"struct S<'a: 'b, 'b, T>(&'a &'b T);", "<'__a, 'a: 'b + '__a, 'b: '__a, T: '__a>"},
        {"struct S;", "<'__a>"},
    };
    for (const auto& c : cases) {
        auto fixture = model_of(c.source);
        ASSERT_TRUE(fixture->model) << c.source;
        Generics out = prepend_lifetime_bound(fixture->model->generics, "'__a");
        EXPECT_TRUE(tokens_match(impl_generics_tokens(out), c.impl_generics)) << c.source;
    }
}

TEST(AddItemTypeBound, BoundsTheTypeWithItsOwnParameters) {
    struct Case {
        const char* source;
        const char* where_clause;
    };
    // The type is written with the names of its parameters, without their bounds. Its predicate
    // goes after existing ones, and a type without parameters appears as `S<>`.
    const Case cases[] = {
        {"struct S<'a, T> { a: &'a T }", "where S<'a, T>: _zelto::__private229::Default"},
        {"struct S;", "where S<>: _zelto::__private229::Default"},
        {"struct S<T> where T: Tr { a: T }", "where T: Tr, S<T>: _zelto::__private229::Default"},
    };
    Path bound = parsed_path("_zelto::__private229::Default");
    for (const auto& c : cases) {
        auto fixture = model_of(c.source, DeriveKind::Deserialize);
        ASSERT_TRUE(fixture->model) << c.source;
        Generics out = add_item_type_bound(*fixture->model, fixture->model->generics, bound);
        EXPECT_TRUE(tokens_match(where_clause_tokens(out), c.where_clause)) << c.source;
    }
}

TEST(AddItemTypeBound, StopsOnConstParameters) {
    auto fixture = model_of("struct S<T, const N: usize>([T; N]);", DeriveKind::Deserialize);
    ASSERT_TRUE(fixture->model);
    // The stop arrives as an exception. Reaching the line after the call means that none was
    // thrown, which is recorded as a failure.
    try {
        (void)add_item_type_bound(*fixture->model, fixture->model->generics,
                                  parsed_path("_zelto::__private229::Default"));
        ADD_FAILURE() << "no stop";
    } catch (const Stop& stop) {
        EXPECT_EQ(stop.message, "Zelto does not support const generics yet");
    }
}
