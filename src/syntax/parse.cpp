/*
 * Entry points that read a complete token stream as one piece of syntax. Each opens a ParseStream,
 * runs the matching stream-level parser and then requires the end of the input, so leftover tokens
 * are an error. The definition parser fills an object owned by its caller, while the others return
 * their node through parse_all.
 */
#include "syntax/parse.hpp"

#include "syntax/derive_input.hpp"
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

namespace {

// Runs one grammar piece over the whole stream.
template <class Parse>
auto parse_all(const TokenStream& tokens, Parse parse) -> decltype(parse(std::declval<ParseStream&>())) {
    ParseStream in(tokens);
    auto result = parse(in);
    // The parser's own error is returned first; the end is checked only after a success.
    if (!result) return result;
    ZELTO_CHECK(in.expect_end());
    return result;
}

// The definition read straight into `out`, which the driver then gets
// without the moves of a Result.
Status parse_whole_derive_input(const TokenStream& tokens, DeriveInput& out) {
    ParseStream in(tokens);
    ZELTO_CHECK(parse_derive_input(in, out));
    return in.expect_end();
}

}  // namespace

Result<DeriveInput> parse_derive_input(const TokenStream& tokens) {
    DeriveInput input;
    ZELTO_CHECK(parse_whole_derive_input(tokens, input));
    return input;
}

Result<TokenStream> drive_derive_input(const TokenStream& tokens, DeriveDriver driver) {
    // Lives on this stack frame, so the driver may use the definition only until it returns.
    DeriveInput input;
    ZELTO_CHECK(parse_whole_derive_input(tokens, input));
    // Reached only when the whole input has parsed, so the driver is not called for a broken
    // definition.
    return driver(input);
}

Result<Type> parse_type(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) -> Result<Type> {
        Type ty;
        ZELTO_CHECK(parse_type(in, ty));
        return ty;
    });
}

Result<Path> parse_path(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) -> Result<Path> {
        Path path;
        ZELTO_CHECK(parse_path(in, PathStyle::Type, path));
        return path;
    });
}

Result<ExprPath> parse_expr_path(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) -> Result<ExprPath> {
        ExprPath path;
        ZELTO_CHECK(parse_qualified_path(in, PathStyle::Expr, path.qself, path.path));
        return path;
    });
}

Result<WherePredicates> parse_where_predicates(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) -> Result<WherePredicates> {
        WherePredicates preds;
        // An empty stream gives an empty list.
        while (!in.is_empty()) {
            ZELTO_TRY(pred, parse_where_predicate(in));
            // Stored without a comma at first; the comma is filled in below once it is read. For
            // `T: A, U: B` the first pair gets its comma and the second keeps nullopt.
            preds.pairs.push_back({std::move(pred), nullopt});
            // Accepts a list without a trailing comma, while the loop condition accepts one with
            // it.
            if (in.is_empty()) break;
            ZELTO_TRY(comma, in.parse_sym<1>(","));
            preds.pairs.back().punct = comma;
        }
        return preds;
    });
}

Result<Expr> parse_expr(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) { return parse_expr(in); });
}

Result<Lifetime> parse_lifetime(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) { return in.parse_lifetime(); });
}

}  // namespace zelto::syntax
