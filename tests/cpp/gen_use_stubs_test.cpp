/*
 * Checks the code emit_use_stubs generates to mention a type's fields and build its variants. A
 * model is made from Rust source, the packed flag is passed in by hand, and the output is compared
 * with the expected Rust as tokens. A second test looks at the spans of the output.
 */
#include <gtest/gtest.h>

#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "use_stubs.hpp"

using namespace zelto;
using zelto::test::model_of;
using zelto::test::tokens_match;

// The generated matches work on None, so their Some arms are never run; they only have to compile.
// That lets them name fields and build variants without having a value of the type.
TEST(EmitUseStubs, NamesEveryFieldAndBuildsEveryVariant) {
    struct Case {
        const char* source;
        // The flag is an argument of its own and is not read from the source, so a packed row
        // needs no repr attribute.
        bool packed;
        const char* stubs;
    };
    // Fields marked skip are still bound, and tuple fields are named by index, as in S { 0: __v0
    // }. Type arguments are the declared names without defaults, so S<T = u8, const N: usize = 2>
    // becomes S<T, N>. A packed struct binds the whole value as __v and uses addr_of!, since Rust
    // rejects references to misaligned fields. In an enum, a unit variant gets no arm in the first
    // match but still gets a building match; an empty tuple variant gets both. A unit struct
    // yields no tokens.
    const Case cases[] = {
        {"struct S { a: u8, b: u16 }", false, R"(
            match _zelto::__private229::None::<&S> {
                _zelto::__private229::Some(S { a: __v0, b: __v1 }) => {}
                _ => {}
            })"},
        {"struct S<'a, T>(&'a T, #[zelto(skip)] u8);", false, R"(
            match _zelto::__private229::None::<&S<'a, T>> {
                _zelto::__private229::Some(S { 0: __v0, 1: __v1 }) => {}
                _ => {}
            })"},
        {"struct S<T = u8, const N: usize = 2>([T; N]);", false, R"(
            match _zelto::__private229::None::<&S<T, N>> {
                _zelto::__private229::Some(S { 0: __v0 }) => {}
                _ => {}
            })"},
        {"struct S {}", false, R"(
            match _zelto::__private229::None::<&S> {
                _zelto::__private229::Some(S {}) => {}
                _ => {}
            })"},
        {"struct S;", false, ""},
        {"struct S;", true, ""},
        {"struct S { a: u8, b: u16 }", true, R"(
            match _zelto::__private229::None::<&S> {
                _zelto::__private229::Some(__v @ S { a: _, b: _ }) => {
                    let _ = _zelto::__private229::ptr::addr_of!(__v.a);
                    let _ = _zelto::__private229::ptr::addr_of!(__v.b);
                }
                _ => {}
            })"},
        {"struct S(u8, u16);", true, R"(
            match _zelto::__private229::None::<&S> {
                _zelto::__private229::Some(__v @ S { 0: _, 1: _ }) => {
                    let _ = _zelto::__private229::ptr::addr_of!(__v.0);
                    let _ = _zelto::__private229::ptr::addr_of!(__v.1);
                }
                _ => {}
            })"},
        {"enum E<T> { A, B(T), #[zelto(skip)] C(), D { x: T, #[zelto(skip)] y: u8 } }", false, R"(
            match _zelto::__private229::None::<&E<T>> {
                _zelto::__private229::Some(E::B { 0: __v0 }) => {}
                _zelto::__private229::Some(E::C {}) => {}
                _zelto::__private229::Some(E::D { x: __v0, y: __v1 }) => {}
                _ => {}
            }
            match _zelto::__private229::None {
                _zelto::__private229::Some(()) => { let _ = E::A::<T>; }
                _ => {}
            }
            match _zelto::__private229::None {
                _zelto::__private229::Some((__v0,)) => { let _ = E::B::<T>(__v0); }
                _ => {}
            }
            match _zelto::__private229::None {
                _zelto::__private229::Some(()) => { let _ = E::C::<T>(); }
                _ => {}
            }
            match _zelto::__private229::None {
                _zelto::__private229::Some((__v0, __v1,)) => { let _ = E::D::<T> { x: __v0, y: __v1 }; }
                _ => {}
            })"},
        // Packing changes nothing for an enum, and no generics means no turbofish.
        {"enum E { V(u8) }", true, R"(
            match _zelto::__private229::None::<&E> {
                _zelto::__private229::Some(E::V { 0: __v0 }) => {}
                _ => {}
            }
            match _zelto::__private229::None {
                _zelto::__private229::Some((__v0,)) => { let _ = E::V(__v0); }
                _ => {}
            })"},
        {"enum E {}", false, "match _zelto::__private229::None::<&E> { _ => {} }"},
    };
    for (const auto& c : cases) {
        auto fixture = model_of(c.source);
        ASSERT_TRUE(fixture->model) << c.source;
        // The source is printed on a mismatch, but the packed flag is not, so the two struct S;
        // rows give the same label.
        EXPECT_TRUE(tokens_match(emit_use_stubs(*fixture->model, c.packed), c.stubs)) << c.source;
    }
}

TEST(EmitUseStubs, TypeAndVariantNamesKeepTheirLocations) {
    auto fixture = model_of("enum E { V }");
    ASSERT_TRUE(fixture->model);
    syntax::TokenStream out = emit_use_stubs(*fixture->model, false);
    // match _zelto :: __private229 :: None :: < & E > { ... }
    const syntax::TokenTree& type_ident = out.trees[12];
    ASSERT_TRUE(type_ident.is_ident("E"));
    EXPECT_EQ(type_ident.span(), fixture->model->ident.span);
    EXPECT_FALSE(type_ident.span().is_call_site());
    // The match keyword is generated, so it has the call-site span, unlike the name copied from
    // the input.
    EXPECT_TRUE(out.trees[0].span().is_call_site());
}
