// Syntax tree of a type definition: the item a derive receives, with its
// attributes, generics, types and the expressions they contain.
//
// Nodes are plain mutable records that own their children; every node copies
// deeply. Each node keeps the spans (and spacing) of the tokens it was parsed
// from, so printing it gives back exactly those tokens. Sum types hold their
// alternatives as a OneOf, like TokenTree.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "containers/box.hpp"
#include "containers/one_of.hpp"
#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

// ---------------------------------------------------------------------------
// Building blocks

// Punctuation of a fixed text (`:`, `::`, `..=`), one span per character.
// Every character but the last is joint by construction; `spacing` is the
// last one's. The text itself is implied by where the token sits.
template <std::size_t N>
struct Sym {
    Span spans[N]{};
    Spacing spacing = Spacing::Alone;

    Span span() const { return spans[0]; }
    static Sym at(Span span, Spacing last = Spacing::Alone) {
        Sym s;
        for (Span& each : s.spans) each = span;
        s.spacing = last;
        return s;
    }
};

// Punctuation whose text varies: operators in expressions (`+`, `<<=`, `!`).
struct Operator {
    Vector<Punct> puncts;

    String text() const;
    Span span() const { return puncts.empty() ? Span::call_site() : puncts.front().span; }
};

// Spans of a delimited group: whole, opening and closing delimiter.
struct DelimSpan {
    Span span;
    Span open;
    Span close;

    static DelimSpan of(const Group& g) { return {g.span, g.open, g.close}; }
    static DelimSpan at(Span s) { return {s, s, s}; }
};

// A separated list that keeps each separator (and a trailing one).
template <class T, class P>
struct Punctuated {
    struct Pair {
        T value;
        Optional<P> punct;
    };
    Vector<Pair> pairs;

    template <class PairIt, class V>
    struct Iter {
        PairIt it;
        V& operator*() const { return it->value; }
        V* operator->() const { return &it->value; }
        Iter& operator++() {
            ++it;
            return *this;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.it == b.it; }
    };
    using iterator = Iter<typename Vector<Pair>::iterator, T>;
    using const_iterator = Iter<typename Vector<Pair>::const_iterator, const T>;

    iterator begin() { return {pairs.begin()}; }
    iterator end() { return {pairs.end()}; }
    const_iterator begin() const { return {pairs.begin()}; }
    const_iterator end() const { return {pairs.end()}; }

    std::size_t size() const { return pairs.size(); }
    bool empty() const { return pairs.empty(); }
    T& operator[](std::size_t i) { return pairs[i].value; }
    const T& operator[](std::size_t i) const { return pairs[i].value; }
    T& front() { return pairs.front().value; }
    const T& front() const { return pairs.front().value; }
    T& back() { return pairs.back().value; }
    const T& back() const { return pairs.back().value; }
    bool trailing_punct() const { return !pairs.empty() && pairs.back().punct.has_value(); }

    // Appends a value; the previous last value gets a default separator
    // (call-site span) when it had none.
    void push(T value) {
        if (!pairs.empty() && !pairs.back().punct) pairs.back().punct = P{};
        pairs.push_back(Pair{std::move(value), nullopt});
    }
    // Inserts at `index`; separators are added so the list stays well formed.
    void insert(std::size_t index, T value) {
        if (index >= pairs.size()) {
            push(std::move(value));
            return;
        }
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(index),
                     Pair{std::move(value), P{}});
    }
    void erase(std::size_t index) {
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(index));
    }
};

// The special members of the sum-type nodes are declared here and defined
// once (syntax/node_members.hpp): each copy, move or destruction of a node
// with many alternatives compiles to a test and a call per alternative, which
// would otherwise be generated again in every file that copies a node.
#define ZELTO_SYNTAX_NODE_MEMBERS(Node) \
    Node();                             \
    Node(const Node&);                  \
    Node(Node&&) noexcept;              \
    Node& operator=(const Node&);       \
    Node& operator=(Node&&) noexcept;   \
    ~Node()

// `'a`: an apostrophe (always joint) and an identifier. Lifetimes compare
// and order by their identifier text alone.
struct Lifetime {
    Span apostrophe;
    Ident ident;

    String text() const { return "'" + ident.text; }
    friend bool operator==(const Lifetime& a, const Lifetime& b) { return a.ident.text == b.ident.text; }
    friend bool operator<(const Lifetime& a, const Lifetime& b) { return a.ident.text < b.ident.text; }
};

struct Type;
struct Expr;
struct Attribute;
struct GenericArgument;
struct TypeParamBound;

// ---------------------------------------------------------------------------
// Paths

// `-> T`. Where a return type may be left out, it is an Optional.
struct ReturnType {
    Sym<2> arrow;
    Box<Type> ty;
};

// `<'a, T, N = 3>` after a path segment; `::<...>` with a turbofish.
struct AngleBracketedArgs {
    Optional<Sym<2>> colon2;
    Sym<1> lt;
    Punctuated<GenericArgument, Sym<1>> args;  // `,`
    Sym<1> gt;

    ZELTO_SYNTAX_NODE_MEMBERS(AngleBracketedArgs);
};

// `(A, B) -> C` after a path segment (the function-trait form).
struct ParenthesizedArgs {
    DelimSpan paren;
    Punctuated<Type, Sym<1>> inputs;  // `,`
    Optional<ReturnType> output;

    ZELTO_SYNTAX_NODE_MEMBERS(ParenthesizedArgs);
};

struct PathArguments : OneOf<Nothing, AngleBracketedArgs, ParenthesizedArgs> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(PathArguments);
    bool is_none() const { return is<Nothing>(); }
};

struct PathSegment {
    Ident ident;
    PathArguments arguments;
};

struct Path {
    Optional<Sym<2>> leading_colon;
    Punctuated<PathSegment, Sym<2>> segments;  // `::`

    ZELTO_SYNTAX_NODE_MEMBERS(Path);
};

// The `<T as Trait>` of a qualified path. The first `position` segments of
// the path belong to the trait; `<T>::x` has position 0 and no `as`. The
// `::` right after `>` is the path's leading colon when position is 0, else
// the separator after segment position-1.
struct QSelf {
    Sym<1> lt;
    Box<Type> ty;
    std::size_t position = 0;
    Optional<Ident> as_token;
    Sym<1> gt;

    ZELTO_SYNTAX_NODE_MEMBERS(QSelf);
};

// A macro invocation `path!(tokens)` in type or expression position.
struct Macro {
    Path path;
    Sym<1> bang;
    Delimiter delimiter = Delimiter::Parenthesis;
    DelimSpan delim;
    TokenStream tokens;

    ZELTO_SYNTAX_NODE_MEMBERS(Macro);
};

// ---------------------------------------------------------------------------
// Bounds and the lifetime parameters they introduce

struct LifetimeParam {
    Vector<Attribute> attrs;
    Lifetime lifetime;
    Optional<Sym<1>> colon;
    Punctuated<Lifetime, Sym<1>> bounds;  // `+`
};

// `for<'a, 'b>`
struct BoundLifetimes {
    Ident for_token;
    Sym<1> lt;
    Punctuated<LifetimeParam, Sym<1>> lifetimes;  // `,`
    Sym<1> gt;

    ZELTO_SYNTAX_NODE_MEMBERS(BoundLifetimes);
};

// `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)`.
struct TraitBound {
    Optional<DelimSpan> paren;
    Optional<Sym<1>> question;
    Optional<BoundLifetimes> lifetimes;
    Path path;
};

// `use<'a, T>`, kept as its tokens.
struct PreciseCapture {
    TokenStream tokens;
};

struct TypeParamBound : OneOf<TraitBound, Lifetime, PreciseCapture> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(TypeParamBound);
};

// ---------------------------------------------------------------------------
// Types

struct TypePath {
    Optional<QSelf> qself;
    Path path;
};

struct TypeArray {
    DelimSpan bracket;
    Box<Type> elem;
    Sym<1> semi;
    Box<Expr> len;
};

// `extern "C"`
struct Abi {
    Ident extern_token;
    Optional<Literal> name;
};

struct BareFnArg {
    Vector<Attribute> attrs;
    Optional<Ident> name;  // a name or `_`
    Optional<Sym<1>> colon;
    Box<Type> ty;
};

// `...` at the end of a bare function's inputs.
struct BareVariadic {
    Vector<Attribute> attrs;
    Optional<Ident> name;
    Optional<Sym<1>> colon;
    Sym<3> dots;
    Optional<Sym<1>> comma;
};

// The rarely written parts are boxed: they would make every Type large.
struct TypeBareFn {
    Optional<Box<BoundLifetimes>> lifetimes;
    Optional<Box<Ident>> unsafe_token;
    Optional<Box<Abi>> abi;
    Ident fn_token;
    DelimSpan paren;
    Punctuated<BareFnArg, Sym<1>> inputs;  // `,`
    Optional<Box<BareVariadic>> variadic;
    Optional<ReturnType> output;

    ZELTO_SYNTAX_NODE_MEMBERS(TypeBareFn);
};

// A type in an invisible group, as macro expansion leaves `$t:ty`.
struct TypeGroup {
    DelimSpan group;
    Box<Type> elem;
};

struct TypeImplTrait {
    Ident impl_token;
    Punctuated<TypeParamBound, Sym<1>> bounds;  // `+`
};

struct TypeTraitObject {
    Optional<Ident> dyn_token;
    Punctuated<TypeParamBound, Sym<1>> bounds;  // `+`
};

struct TypeParen {
    DelimSpan paren;
    Box<Type> elem;
};

struct TypePtr {
    Sym<1> star;
    Optional<Ident> const_token;
    Optional<Ident> mut_token;
    Box<Type> elem;
};

struct TypeReference {
    Sym<1> and_token;
    Optional<Lifetime> lifetime;
    Optional<Ident> mut_token;
    Box<Type> elem;
};

struct TypeSlice {
    DelimSpan bracket;
    Box<Type> elem;
};

struct TypeTuple {
    DelimSpan paren;
    Punctuated<Type, Sym<1>> elems;  // `,`; a one-element tuple keeps its comma
};

struct TypeMacro {
    Macro mac;
};

struct TypeInfer {
    Ident underscore;
};

struct TypeNever {
    Sym<1> bang;
};

struct TypeVerbatim {
    TokenStream tokens;
};

struct Type : OneOf<TypePath, TypeArray, TypeBareFn, TypeGroup, TypeImplTrait, TypeTraitObject,
                    TypeParen, TypePtr, TypeReference, TypeSlice, TypeTuple, TypeMacro, TypeInfer,
                    TypeNever, TypeVerbatim> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(Type);
};

// ---------------------------------------------------------------------------
// Expressions. Kinds the derive never looks into (closures, blocks with
// labels, if/match/loops, struct literals, ...) are kept as verbatim tokens,
// with their extent found by the parser.

struct ExprLit {
    Literal lit;
};

struct ExprPath {
    Optional<QSelf> qself;
    Path path;
};

// Binary operators, compound assignment and `=` included.
struct ExprBinary {
    Box<Expr> left;
    Operator op;
    Box<Expr> right;
};

// `-x`, `!x`, `*x`.
struct ExprUnary {
    Operator op;
    Box<Expr> expr;
};

struct ExprCall {
    Box<Expr> func;
    DelimSpan paren;
    Punctuated<Expr, Sym<1>> args;  // `,`
};

struct ExprMethodCall {
    Box<Expr> receiver;
    Sym<1> dot;
    Ident method;
    Optional<AngleBracketedArgs> turbofish;
    DelimSpan paren;
    Punctuated<Expr, Sym<1>> args;  // `,`
};

struct ExprCast {
    Box<Expr> expr;
    Ident as_token;
    Box<Type> ty;
};

// `base.name` or `base.0`. A member written `0.1` stays one literal.
struct ExprField {
    Box<Expr> base;
    Sym<1> dot;
    OneOf<Ident, Literal> member;
};

struct ExprIndex {
    Box<Expr> expr;
    DelimSpan bracket;
    Box<Expr> index;
};

struct ExprParen {
    DelimSpan paren;
    Box<Expr> expr;
};

// `{ ... }`; the statements stay tokens.
struct ExprBlock {
    DelimSpan brace;
    TokenStream stmts;
};

struct ExprTuple {
    DelimSpan paren;
    Punctuated<Expr, Sym<1>> elems;  // `,`
};

struct ExprArray {
    DelimSpan bracket;
    Punctuated<Expr, Sym<1>> elems;  // `,`
};

struct ExprMacro {
    Macro mac;
};

// An expression in an invisible group, as macro expansion leaves `$e:expr`
// and `$l:literal`.
struct ExprGroup {
    DelimSpan group;
    Box<Expr> expr;
};

struct ExprReference {
    Sym<1> and_token;
    Optional<Ident> mut_token;
    Box<Expr> expr;
};

// `a..b`, `a..=b`, `..b`, `a..`, `..`.
struct ExprRange {
    Optional<Box<Expr>> start;
    Operator limits;
    Optional<Box<Expr>> end;
};

struct ExprVerbatim {
    TokenStream tokens;
};

struct Expr : OneOf<ExprLit, ExprPath, ExprBinary, ExprUnary, ExprCall, ExprMethodCall, ExprCast,
                    ExprField, ExprIndex, ExprParen, ExprBlock, ExprTuple, ExprArray, ExprMacro,
                    ExprGroup, ExprReference, ExprRange, ExprVerbatim> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(Expr);
};

// ---------------------------------------------------------------------------
// Generic arguments

// `Item = T` or `Item<'a> = T`.
struct AssocType {
    Ident ident;
    Optional<AngleBracketedArgs> generics;
    Sym<1> eq;
    Type ty;
};

// `N = 3`.
struct AssocConst {
    Ident ident;
    Optional<AngleBracketedArgs> generics;
    Sym<1> eq;
    Expr value;
};

// `Item: Bound + Other`.
struct Constraint {
    Ident ident;
    Optional<AngleBracketedArgs> generics;
    Sym<1> colon;
    Punctuated<TypeParamBound, Sym<1>> bounds;  // `+`
};

// A const argument: a literal, `{ expr }`, or `-literal`. A bare path
// argument `N` parses as a Type, as the compiler reads it. A type comes
// first, so that a default made argument is the one the parser most often
// reads into.
struct GenericArgument : OneOf<Type, Lifetime, Expr, AssocType, AssocConst, Constraint> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(GenericArgument);
};

// ---------------------------------------------------------------------------
// Attributes

using MetaPath = Path;

// `path(tokens)`, `path[tokens]`, `path{tokens}`.
struct MetaList {
    Path path;
    Delimiter delimiter = Delimiter::Parenthesis;
    DelimSpan delim;
    TokenStream tokens;
};

struct MetaNameValue {
    Path path;
    Sym<1> eq;
    Expr value;
};

struct Meta : OneOf<MetaPath, MetaList, MetaNameValue> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(Meta);
    const Path& path() const;
    Path& path();
};

// `#[meta]`, or `#![meta]` with `bang`. Doc comments arrive as
// `#[doc = "..."]`.
struct Attribute {
    Sym<1> pound;
    Optional<Sym<1>> bang;
    DelimSpan bracket;
    Meta meta;

    const Path& path() const { return meta.path(); }

    ZELTO_SYNTAX_NODE_MEMBERS(Attribute);
};

// ---------------------------------------------------------------------------
// Generics

struct TypeParam {
    Vector<Attribute> attrs;
    Ident ident;
    Optional<Sym<1>> colon;
    Punctuated<TypeParamBound, Sym<1>> bounds;  // `+`
    Optional<Sym<1>> eq;
    Optional<Type> default_type;

    ZELTO_SYNTAX_NODE_MEMBERS(TypeParam);
};

struct ConstParam {
    Vector<Attribute> attrs;
    Ident const_token;
    Ident ident;
    Sym<1> colon;
    Type ty;
    Optional<Sym<1>> eq;
    Optional<Expr> default_value;

    ZELTO_SYNTAX_NODE_MEMBERS(ConstParam);
};

struct GenericParam : OneOf<LifetimeParam, TypeParam, ConstParam> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(GenericParam);
};

// `for<'a> T: Bound + 'b`
struct PredicateType {
    Optional<BoundLifetimes> lifetimes;
    Type bounded_ty;
    Sym<1> colon;
    Punctuated<TypeParamBound, Sym<1>> bounds;  // `+`
};

// `'a: 'b + 'c`
struct PredicateLifetime {
    Lifetime lifetime;
    Sym<1> colon;
    Punctuated<Lifetime, Sym<1>> bounds;  // `+`
};

struct WherePredicate : OneOf<PredicateType, PredicateLifetime> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(WherePredicate);
};

using WherePredicates = Punctuated<WherePredicate, Sym<1>>;  // `,`

struct WhereClause {
    Ident where_token{"where", Span::call_site()};
    WherePredicates predicates;

    ZELTO_SYNTAX_NODE_MEMBERS(WhereClause);
};

struct Generics {
    Optional<Sym<1>> lt;
    Punctuated<GenericParam, Sym<1>> params;  // `,`
    Optional<Sym<1>> gt;
    Optional<WhereClause> where_clause;

    // The where clause, created empty when there is none.
    WhereClause& make_where_clause();

    ZELTO_SYNTAX_NODE_MEMBERS(Generics);
};

// ---------------------------------------------------------------------------
// Visibility

struct VisInherited {};

struct VisPublic {
    Ident pub_token;
};

// `pub(crate)`, `pub(self)`, `pub(super)` (one-segment path, no `in`) and
// `pub(in path)`.
struct VisRestricted {
    Ident pub_token;
    DelimSpan paren;
    Optional<Ident> in_token;
    Path path;
};

struct Visibility : OneOf<VisInherited, VisPublic, VisRestricted> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(Visibility);
};

// ---------------------------------------------------------------------------
// Fields, variants, the definition

struct Field {
    Vector<Attribute> attrs;
    Visibility vis;
    Optional<Ident> ident;
    Optional<Sym<1>> colon;
    Type ty;

    ZELTO_SYNTAX_NODE_MEMBERS(Field);
};

struct FieldsNamed {
    DelimSpan brace;
    Punctuated<Field, Sym<1>> named;  // `,`
};

struct FieldsUnnamed {
    DelimSpan paren;
    Punctuated<Field, Sym<1>> unnamed;  // `,`
};

struct FieldsUnit {};

struct Fields : OneOf<FieldsUnit, FieldsNamed, FieldsUnnamed> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(Fields);
    // The field list of either braced or parenthesised fields; null for unit.
    Punctuated<Field, Sym<1>>* list();
    const Punctuated<Field, Sym<1>>* list() const;
    std::size_t size() const;
};

// `= expr` after a variant.
struct Discriminant {
    Sym<1> eq;
    Expr expr;
};

struct Variant {
    Vector<Attribute> attrs;
    Ident ident;
    Fields fields;
    Optional<Discriminant> discriminant;

    ZELTO_SYNTAX_NODE_MEMBERS(Variant);
};

struct DataStruct {
    Ident struct_token;
    Fields fields;
    Optional<Sym<1>> semi;
};

struct DataEnum {
    Ident enum_token;
    DelimSpan brace;
    Punctuated<Variant, Sym<1>> variants;  // `,`
};

struct DataUnion {
    Ident union_token;
    FieldsNamed fields;
};

struct Data : OneOf<DataStruct, DataEnum, DataUnion> {
    using OneOf::OneOf;
    ZELTO_SYNTAX_NODE_MEMBERS(Data);
};

struct DeriveInput {
    Vector<Attribute> attrs;
    Visibility vis;
    Ident ident;
    Generics generics;
    Data data;

    ZELTO_SYNTAX_NODE_MEMBERS(DeriveInput);
};

// ---------------------------------------------------------------------------
// Queries

// Looks through invisible groups around a type.
const Type& strip_type_groups(const Type& ty);
// Looks through invisible groups around an expression.
const Expr& strip_expr_groups(const Expr& expr);
// True for a path of exactly one segment, no leading `::`, no arguments,
// whose identifier text is `keyword`.
bool path_equals_keyword(const Path& path, StringView keyword);
// A one-segment path `ident` at the ident's span.
Path path_from_ident(Ident ident);
// The path `a::b::c` of plain segments at the call site, as the parser
// would make it of those tokens.
Path call_site_path(std::initializer_list<StringView> names);

// ---------------------------------------------------------------------------
// Printing: each node appends exactly the tokens it was parsed from.

void to_tokens(const Lifetime&, TokenStream&);
void to_tokens(const Path&, TokenStream&);
void to_tokens(const PathSegment&, TokenStream&);
void to_tokens(const PathArguments&, TokenStream&);
void to_tokens(const AngleBracketedArgs&, TokenStream&);
void to_tokens(const ParenthesizedArgs&, TokenStream&);
void to_tokens(const ReturnType&, TokenStream&);
void to_tokens(const GenericArgument&, TokenStream&);
void to_tokens(const Macro&, TokenStream&);
void to_tokens(const BoundLifetimes&, TokenStream&);
void to_tokens(const TraitBound&, TokenStream&);
void to_tokens(const TypeParamBound&, TokenStream&);
void to_tokens(const Type&, TokenStream&);
void to_tokens(const TypePath&, TokenStream&);
void to_tokens(const Expr&, TokenStream&);
void to_tokens(const ExprPath&, TokenStream&);
void to_tokens(const Meta&, TokenStream&);
void to_tokens(const Attribute&, TokenStream&);
void to_tokens(const LifetimeParam&, TokenStream&);
void to_tokens(const TypeParam&, TokenStream&);
void to_tokens(const ConstParam&, TokenStream&);
void to_tokens(const GenericParam&, TokenStream&);
void to_tokens(const WherePredicate&, TokenStream&);
void to_tokens(const WherePredicates&, TokenStream&);
// Nothing when there is no predicate.
void to_tokens(const WhereClause&, TokenStream&);
// The parameters in angle brackets; the where clause is printed by the
// definition, in its place.
void to_tokens(const Generics&, TokenStream&);
void to_tokens(const Visibility&, TokenStream&);
void to_tokens(const Field&, TokenStream&);
void to_tokens(const Fields&, TokenStream&);
void to_tokens(const Variant&, TokenStream&);
void to_tokens(const DeriveInput&, TokenStream&);

template <class Node>
TokenStream tokens_of(const Node& node) {
    TokenStream out;
    to_tokens(node, out);
    return out;
}

}  // namespace zelto::syntax
