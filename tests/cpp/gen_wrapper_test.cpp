/*
 * Checks the anonymous const that enclose_in_anonymous_const puts around an impl. The pointer
 * argument decides how the runtime is bound to _zelto: null gives an extern crate item, a path
 * gives a use item. In both forms the impl comes after the binding and the macro call.
 */
#include <gtest/gtest.h>

#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/quote.hpp"
#include "wrapper.hpp"

using namespace zelto;
using namespace zelto::syntax;

using zelto::test::tokens_match;

TEST(EncloseInAnonymousConst, BindsTheRuntimeAndPutsTheImplLast) {
    TokenStream impl = quote("impl X for S {}", {});
    EXPECT_TRUE(tokens_match(enclose_in_anonymous_const(nullptr, impl), R"(
        #[doc(hidden)]
        #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
        const _: () = {
            #[allow(unused_extern_crates, clippy::useless_attribute)]
            extern crate zelto as _zelto;
            _zelto::__require_zelto_not_zelto_core!();
            impl X for S {}
        };
    )"));
}

TEST(EncloseInAnonymousConst, UsesTheCratePathInsteadOfExternCrate) {
    // Each part of the path gets a different span, so the checks at the end can tell which part a
    // token came from.
    Path path;
    path.leading_colon = Sym<2>::at(Span{5});
    path.segments.push(PathSegment{Ident{"my", Span{6}}, {}});
    path.segments.push(PathSegment{Ident{"zelto", Span{7}}, {}});
    TokenStream out = enclose_in_anonymous_const(&path, quote("impl X for S {}", {}));
    EXPECT_TRUE(tokens_match(out, R"(
        #[doc(hidden)]
        #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
        const _: () = {
            use ::my::zelto as _zelto;
            _zelto::__require_zelto_not_zelto_core!();
            impl X for S {}
        };
    )"));
    // The user's path keeps its own locations; the rest is at the call site.
    const Group& block = *out.trees[out.size() - 2].group();
    // The block is next to last because a semicolon closes the const. Inside it, use is tree 0,
    // the leading colons are 1 and 2, and my is 3.
    EXPECT_TRUE(block.span.is_call_site());
    EXPECT_TRUE(block.stream.trees[0].span().is_call_site());  // `use`
    EXPECT_EQ(block.stream.trees[1].span(), Span{5});
    EXPECT_EQ(block.stream.trees[3].span(), Span{6});
}
