// Attributes, visibility and the type definition itself.
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

// `out` must be freshly made, since the path is read into its default alternative. If neither a
// group nor `=` follows, it stays a plain path, as in `#[test]`.
Status parse_meta(ParseStream& in, Meta& out) {
    // `#[$m]` with `$m:meta` arrives as one invisible group.
    if (in.peek_group(Delimiter::None) && in.peek(1) == nullptr) {
        ParseStream inner = in.enter(*in.next()->group());
        // The group has to hold one whole meta, so the recursion reads it and the end is then
        // required.
        ZELTO_CHECK(parse_meta(inner, out));
        return inner.expect_end();
    }
    // A default made meta is a path: the path is read into it.
    Path& path = out.get<MetaPath>();
    ZELTO_CHECK(parse_path(in, PathStyle::Mod, path));
    if (auto t = in.peek(); t && t->group() && t->group()->delimiter != Delimiter::None) {
        const Group& g = *in.next()->group();
        // `path` refers into `out`. It is moved into the new value before the assignment destroys
        // the old one; the same holds for the name-value form below. The list's tokens, such as
        // `A, B` in `derive(A, B)`, stay unparsed.
        out = MetaList{std::move(path), g.delimiter, DelimSpan::of(g), g.stream};
    } else if (in.peek_punct("=")) {
        auto eq = in.parse_sym<1>("=").value();
        ZELTO_TRY(value, parse_expr(in));
        out = MetaNameValue{std::move(path), eq, std::move(value)};
    }
    return ok_status();
}

Status parse_attribute(ParseStream& in, Attribute& attr) {
    ZELTO_TRY(pound, in.parse_sym<1>("#"));
    attr.pound = pound;
    // `!` is merely recorded here. parse_outer_attributes refuses it before it calls this
    // function.
    attr.bang = in.parse_optional_sym<1>("!");
    ZELTO_TRY(group, in.parse_group(Delimiter::Bracket));
    attr.bracket = DelimSpan::of(*group);
    ParseStream inner = in.enter(*group);
    ZELTO_CHECK(parse_meta(inner, attr.meta));
    return inner.expect_end();
}

// An upper bound for reserving, not an exact count. `a: u8, b: u8,` gives 3 for two fields, and
// the comma in `Map<K, V>` counts too because angle brackets form no group. Commas inside
// parentheses are in nested groups and are not seen.
std::size_t list_room(const Group& group) {
    std::size_t commas = 0;
    for (const TokenTree& tree : group.stream.trees) commas += tree.is_punct(',');
    return commas + 1;
}

Status parse_outer_attributes(ParseStream& in, Vector<Attribute>& out) {
    if (!in.peek_punct("#")) return ok_status();
    // Room for the attributes that follow, each `#` and brackets, so that
    // each is made in place.
    std::size_t count = 0;
    while (in.peek_punct("#", 2 * count) && in.peek_group(Delimiter::Bracket, 2 * count + 1)) ++count;
    // `out` may already hold attributes, so its size is added to the number found ahead.
    out.reserve(out.size() + count);
    // Runs on `#` and not on `count`, so a `#` without brackets gets to parse_attribute and gives
    // an error there.
    while (in.peek_punct("#")) {
        if (in.peek_punct("!", 1)) return in.error("inner attribute is not permitted here");
        ZELTO_CHECK(parse_attribute(in, out.emplace_back()));
    }
    return ok_status();
}

namespace {

// `(crate)`, `(self)`, `(super)` and `(in path)` make `pub` restricted;
// anything else in parentheses after `pub` is a tuple type.
bool is_restriction(const Group& g) {
    if (g.delimiter != Delimiter::Parenthesis) return false;
    const auto& t = g.stream.trees;
    // The word must stand alone: in `pub (crate::A)` the group has more tokens, so it is read as a
    // field's type.
    if (t.size() == 1)
        return t[0].is_ident("crate") || t[0].is_ident("self") || t[0].is_ident("super");
    return !t.empty() && t[0].is_ident("in");
}

}  // namespace

// Takes nothing and leaves `out` unchanged when there is no visibility, so it can be called
// wherever one is optional.
Status parse_visibility(ParseStream& in, Visibility& out) {
    // `$vis:vis` arrives as an invisible group, empty for the inherited one.
    if (auto t = in.peek(); t && t->group() && t->group()->delimiter == Delimiter::None) {
        const Group& g = *t->group();
        if (g.stream.empty()) {
            in.next();
            return ok_status();
        }
        // Another invisible group, such as a substituted field type, is not a visibility and stays
        // unread for parse_type.
        if (g.stream.trees.front().is_ident("pub")) {
            in.next();
            ParseStream inner = in.enter(g);
            ZELTO_CHECK(parse_visibility(inner, out));
            return inner.expect_end();
        }
    }
    if (!in.peek_keyword("pub")) return ok_status();
    auto t = in.peek(1);
    // The parentheses in `pub (A, B)` are left in the stream, because they are the field's type.
    if (!t || !t->group() || !is_restriction(*t->group())) {
        out = VisPublic{*in.next()->ident()};
        return ok_status();
    }
    Ident pub = *in.next()->ident();
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    VisRestricted r{std::move(pub), DelimSpan::of(g), inner.parse_optional_keyword("in"), {}};
    // The Mod style accepts keywords, which `crate`, `self` and `super` need.
    ZELTO_CHECK(parse_path(inner, PathStyle::Mod, r.path));
    ZELTO_CHECK(inner.expect_end());
    out = std::move(r);
    return ok_status();
}

namespace {

// For a tuple field, `named` is false: name and colon are not looked for and keep their default
// values.
Status parse_field(ParseStream& in, bool named, Field& f) {
    ZELTO_CHECK(parse_outer_attributes(in, f.attrs));
    ZELTO_CHECK(parse_visibility(in, f.vis));
    if (named) {
        ZELTO_TRY(ident, in.parse_ident());
        f.ident = std::move(ident);
        ZELTO_TRY(colon, in.parse_sym<1>(":"));
        f.colon = colon;
    }
    return parse_type(in, f.ty);
}

// The fields of `group`, which was just consumed, read into `fields`.
Status parse_field_list(ParseStream& in, const Group& group, bool named, Punctuated<Field, Sym<1>>& fields) {
    ParseStream inner = in.enter(group);
    if (inner.is_empty()) return ok_status();
    fields.pairs.reserve(list_room(group));
    while (!inner.is_empty()) {
        // The field is made in the list first and then filled. On an error a partly read field
        // remains there, and the caller passes the error on.
        ZELTO_CHECK(parse_field(inner, named, fields.pairs.emplace_back().value));
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        fields.pairs.back().punct = comma;
    }
    return ok_status();
}

Status parse_fields_named(ParseStream& in, FieldsNamed& out) {
    ZELTO_TRY(group, in.parse_group(Delimiter::Brace));
    out.brace = DelimSpan::of(*group);
    return parse_field_list(in, *group, true, out.named);
}

// Braced fields when `named`, else parenthesised ones, into `out`.
Status parse_fields(ParseStream& in, bool named, Fields& out) {
    if (named) {
        // The alternative must be set before get can refer to it; the fields are then read in
        // place.
        out = FieldsNamed();
        return parse_fields_named(in, out.get<FieldsNamed>());
    }
    ZELTO_TRY(group, in.parse_group(Delimiter::Parenthesis));
    out = FieldsUnnamed{DelimSpan::of(*group), {}};
    return parse_field_list(in, *group, false, out.get<FieldsUnnamed>().unnamed);
}

Status parse_variant(ParseStream& in, Variant& v) {
    ZELTO_CHECK(parse_outer_attributes(in, v.attrs));
    // Read into a local just to be refused. An empty `$vis:vis` group is consumed here as well and
    // leaves the visibility inherited, so it passes.
    Visibility vis;
    ZELTO_CHECK(parse_visibility(in, vis));
    if (!vis.is<VisInherited>()) return error_at_node(vis, "visibility is not permitted on an enum variant");
    ZELTO_TRY(ident, in.parse_ident());
    v.ident = std::move(ident);
    if (in.peek_group(Delimiter::Brace)) {
        ZELTO_CHECK(parse_fields(in, true, v.fields));
    } else if (in.peek_group(Delimiter::Parenthesis)) {
        ZELTO_CHECK(parse_fields(in, false, v.fields));
    }
    // A discriminant may follow fields as well as a bare name. The expression ends before the
    // comma that separates the variants.
    if (in.peek_punct("=") && !in.peek_punct("=>")) {
        auto eq = in.parse_sym<1>("=").value();
        ZELTO_TRY(expr, parse_expr(in));
        v.discriminant = Discriminant{eq, std::move(expr)};
    }
    return ok_status();
}

Status parse_struct_body(ParseStream& in, DeriveInput& input, Ident struct_token) {
    // The data is set first because `data` below refers into it; input.data must not be assigned
    // again while that reference is in use.
    input.data = DataStruct{std::move(struct_token), FieldsUnit{}, nullopt};
    DataStruct& data = input.data.get<DataStruct>();
    // A braced struct has its where clause before the fields, a tuple struct after them. Both
    // places are tried, and a clause found here rules out the parenthesised form.
    ZELTO_TRY(where, parse_where_clause(in));
    input.generics.where_clause = std::move(where);
    if (in.peek_group(Delimiter::Brace)) {
        ZELTO_CHECK(parse_fields(in, true, data.fields));
    } else if (in.peek_group(Delimiter::Parenthesis) && !input.generics.where_clause) {
        ZELTO_CHECK(parse_fields(in, false, data.fields));
        ZELTO_TRY(after, parse_where_clause(in));
        input.generics.where_clause = std::move(after);
        // `struct A(u8);` needs its semicolon, whereas a braced struct takes none.
        ZELTO_TRY(semi, in.parse_sym<1>(";"));
        data.semi = semi;
    } else if (in.peek_punct(";")) {
        data.semi = in.parse_sym<1>(";").value();
    } else {
        // After a where clause `(` is no longer possible, so the message leaves it out.
        return in.expected(input.generics.where_clause ? "`{` or `;`" : "`{`, `(` or `;`");
    }
    return ok_status();
}

Status parse_enum_body(ParseStream& in, DeriveInput& input, Ident enum_token) {
    ZELTO_TRY(where, parse_where_clause(in));
    input.generics.where_clause = std::move(where);
    ZELTO_TRY(group, in.parse_group(Delimiter::Brace));
    input.data = DataEnum{std::move(enum_token), DelimSpan::of(*group), {}};
    auto& variants = input.data.get<DataEnum>().variants;
    ParseStream inner = in.enter(*group);
    // An enum without variants is accepted, and so is a trailing comma.
    while (!inner.is_empty()) {
        ZELTO_CHECK(parse_variant(inner, variants.pairs.emplace_back().value));
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        variants.pairs.back().punct = comma;
    }
    return ok_status();
}

Status parse_union_body(ParseStream& in, DeriveInput& input, Ident union_token) {
    ZELTO_TRY(where, parse_where_clause(in));
    input.generics.where_clause = std::move(where);
    input.data = DataUnion{std::move(union_token), {}};
    // A union has braced fields and no other form, so a missing brace is an error.
    return parse_fields_named(in, input.data.get<DataUnion>().fields);
}

}  // namespace

Status parse_derive_input(ParseStream& in, DeriveInput& input) {
    ZELTO_CHECK(parse_outer_attributes(in, input.attrs));
    ZELTO_CHECK(parse_visibility(in, input.vis));
    // `union` is an ordinary identifier elsewhere in the language, so it counts as a keyword just
    // when a name follows it.
    bool is_union = in.peek_keyword("union") && in.peek_ident(1);
    if (!in.peek_keyword("struct") && !in.peek_keyword("enum") && !is_union)
        return in.expected("`struct`, `enum` or `union`");
    // Copied, because the keyword is needed again after the name and generics have been read.
    Ident keyword = *in.next()->ident();
    ZELTO_TRY(ident, in.parse_ident());
    if (is_reserved_word(ident.text)) return error_at(ident.span, "expected identifier, found keyword `" + ident.text + "`");
    input.ident = std::move(ident);
    // Must run before the bodies: they read the where clause, which comes after the parameters,
    // into the same generics.
    ZELTO_CHECK(parse_generics(in, input.generics));
    if (keyword.text == "struct") return parse_struct_body(in, input, std::move(keyword));
    if (keyword.text == "enum") return parse_enum_body(in, input, std::move(keyword));
    // The test above let three keywords through, so this one is `union`.
    return parse_union_body(in, input, std::move(keyword));
}

}  // namespace zelto::syntax
