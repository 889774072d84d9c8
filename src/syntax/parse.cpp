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
    if (!result) return result;
    ZELTO_CHECK(in.expect_end());
    return result;
}

}  // namespace

Result<DeriveInput> parse_derive_input(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) { return parse_derive_input(in); });
}

Result<TokenStream> drive_derive_input(const TokenStream& tokens, DeriveDriver driver) {
    Result<DeriveInput> parsed = parse_derive_input(tokens);
    if (!parsed) return std::move(parsed).error();
    return driver(*parsed);
}

Result<Type> parse_type(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) { return parse_type(in); });
}

Result<Path> parse_path(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) { return parse_path(in, PathStyle::Type); });
}

Result<ExprPath> parse_expr_path(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) { return parse_qualified_path(in, PathStyle::Expr); });
}

Result<WherePredicates> parse_where_predicates(const TokenStream& tokens) {
    return parse_all(tokens, [](ParseStream& in) -> Result<WherePredicates> {
        WherePredicates preds;
        while (!in.is_empty()) {
            ZELTO_TRY(pred, parse_where_predicate(in));
            preds.pairs.push_back({std::move(pred), nullopt});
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
