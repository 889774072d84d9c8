// Attributes, visibility and the type definition itself.
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

Result<Meta> parse_meta(ParseStream& in) {
    // `#[$m]` with `$m:meta` arrives as one invisible group.
    if (in.peek_group(Delimiter::None) && in.peek(1) == nullptr) {
        ParseStream inner = in.enter(*in.next()->group());
        ZELTO_TRY(meta, parse_meta(inner));
        ZELTO_CHECK(inner.expect_end());
        return std::move(meta);
    }
    ZELTO_TRY(path, parse_path(in, PathStyle::Mod));
    if (auto t = in.peek(); t && t->group() && t->group()->delimiter != Delimiter::None) {
        const Group& g = *in.next()->group();
        return Meta(MetaList{std::move(path), g.delimiter, DelimSpan::of(g), g.stream});
    }
    if (in.peek_punct("=")) {
        auto eq = in.parse_sym<1>("=").value();
        ZELTO_TRY(value, parse_expr(in));
        return Meta(MetaNameValue{std::move(path), eq, std::move(value)});
    }
    return Meta(std::move(path));
}

Result<Attribute> parse_attribute(ParseStream& in) {
    Attribute attr;
    ZELTO_TRY(pound, in.parse_sym<1>("#"));
    attr.pound = pound;
    attr.bang = in.parse_optional_sym<1>("!");
    ZELTO_TRY(group, in.parse_group(Delimiter::Bracket));
    attr.bracket = DelimSpan::of(*group);
    ParseStream inner = in.enter(*group);
    ZELTO_TRY(meta, parse_meta(inner));
    ZELTO_CHECK(inner.expect_end());
    attr.meta = std::move(meta);
    return attr;
}

Result<Vector<Attribute>> parse_outer_attributes(ParseStream& in) {
    Vector<Attribute> attrs;
    while (in.peek_punct("#")) {
        if (in.peek_punct("!", 1)) return in.error("inner attribute is not permitted here");
        ZELTO_TRY(attr, parse_attribute(in));
        attrs.push_back(std::move(attr));
    }
    return attrs;
}

namespace {

// `(crate)`, `(self)`, `(super)` and `(in path)` make `pub` restricted;
// anything else in parentheses after `pub` is a tuple type.
bool is_restriction(const Group& g) {
    if (g.delimiter != Delimiter::Parenthesis) return false;
    const auto& t = g.stream.trees;
    if (t.size() == 1)
        return t[0].is_ident("crate") || t[0].is_ident("self") || t[0].is_ident("super");
    return !t.empty() && t[0].is_ident("in");
}

}  // namespace

Result<Visibility> parse_visibility(ParseStream& in) {
    // `$vis:vis` arrives as an invisible group, empty for the inherited one.
    if (auto t = in.peek(); t && t->group() && t->group()->delimiter == Delimiter::None) {
        const Group& g = *t->group();
        if (g.stream.empty()) {
            in.next();
            return Visibility(VisInherited{});
        }
        if (g.stream.trees.front().is_ident("pub")) {
            in.next();
            ParseStream inner = in.enter(g);
            ZELTO_TRY(vis, parse_visibility(inner));
            ZELTO_CHECK(inner.expect_end());
            return std::move(vis);
        }
    }
    auto pub = in.parse_optional_keyword("pub");
    if (!pub) return Visibility(VisInherited{});
    auto t = in.peek();
    if (!t || !t->group() || !is_restriction(*t->group())) return Visibility(VisPublic{std::move(*pub)});
    const Group& g = *in.next()->group();
    ParseStream inner = in.enter(g);
    VisRestricted r{std::move(*pub), DelimSpan::of(g), inner.parse_optional_keyword("in"), {}};
    ZELTO_TRY(path, parse_path(inner, PathStyle::Mod));
    ZELTO_CHECK(inner.expect_end());
    r.path = std::move(path);
    return Visibility(std::move(r));
}

namespace {

Result<Field> parse_field(ParseStream& in, bool named) {
    Field f;
    ZELTO_TRY(attrs, parse_outer_attributes(in));
    f.attrs = std::move(attrs);
    ZELTO_TRY(vis, parse_visibility(in));
    f.vis = std::move(vis);
    if (named) {
        ZELTO_TRY(ident, in.parse_ident());
        f.ident = std::move(ident);
        ZELTO_TRY(colon, in.parse_sym<1>(":"));
        f.colon = colon;
    }
    ZELTO_TRY(ty, parse_type(in));
    f.ty = std::move(ty);
    return f;
}

Result<Punctuated<Field, Sym<1>>> parse_field_list(ParseStream& inner, bool named) {
    Punctuated<Field, Sym<1>> fields;
    while (!inner.is_empty()) {
        ZELTO_TRY(f, parse_field(inner, named));
        fields.pairs.push_back({std::move(f), nullopt});
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        fields.pairs.back().punct = comma;
    }
    return fields;
}

Result<FieldsNamed> parse_fields_named(ParseStream& in) {
    ZELTO_TRY(group, in.parse_group(Delimiter::Brace));
    ParseStream inner = in.enter(*group);
    ZELTO_TRY(fields, parse_field_list(inner, true));
    return FieldsNamed{DelimSpan::of(*group), std::move(fields)};
}

Result<FieldsUnnamed> parse_fields_unnamed(ParseStream& in) {
    ZELTO_TRY(group, in.parse_group(Delimiter::Parenthesis));
    ParseStream inner = in.enter(*group);
    ZELTO_TRY(fields, parse_field_list(inner, false));
    return FieldsUnnamed{DelimSpan::of(*group), std::move(fields)};
}

Result<Variant> parse_variant(ParseStream& in) {
    Variant v;
    ZELTO_TRY(attrs, parse_outer_attributes(in));
    v.attrs = std::move(attrs);
    ZELTO_TRY(vis, parse_visibility(in));
    if (!vis.is<VisInherited>()) return error_at_node(vis, "visibility is not permitted on an enum variant");
    ZELTO_TRY(ident, in.parse_ident());
    v.ident = std::move(ident);
    if (in.peek_group(Delimiter::Brace)) {
        ZELTO_TRY(named, parse_fields_named(in));
        v.fields = std::move(named);
    } else if (in.peek_group(Delimiter::Parenthesis)) {
        ZELTO_TRY(unnamed, parse_fields_unnamed(in));
        v.fields = std::move(unnamed);
    }
    if (in.peek_punct("=") && !in.peek_punct("=>")) {
        auto eq = in.parse_sym<1>("=").value();
        ZELTO_TRY(expr, parse_expr(in));
        v.discriminant = Discriminant{eq, std::move(expr)};
    }
    return v;
}

Status parse_struct_body(ParseStream& in, DeriveInput& input, Ident struct_token) {
    DataStruct data{std::move(struct_token), FieldsUnit{}, nullopt};
    ZELTO_TRY(where, parse_where_clause(in));
    input.generics.where_clause = std::move(where);
    if (in.peek_group(Delimiter::Brace)) {
        ZELTO_TRY(named, parse_fields_named(in));
        data.fields = std::move(named);
    } else if (in.peek_group(Delimiter::Parenthesis) && !input.generics.where_clause) {
        ZELTO_TRY(unnamed, parse_fields_unnamed(in));
        data.fields = std::move(unnamed);
        ZELTO_TRY(after, parse_where_clause(in));
        input.generics.where_clause = std::move(after);
        ZELTO_TRY(semi, in.parse_sym<1>(";"));
        data.semi = semi;
    } else if (in.peek_punct(";")) {
        data.semi = in.parse_sym<1>(";").value();
    } else {
        return in.expected(input.generics.where_clause ? "`{` or `;`" : "`{`, `(` or `;`");
    }
    input.data = std::move(data);
    return ok_status();
}

Status parse_enum_body(ParseStream& in, DeriveInput& input, Ident enum_token) {
    ZELTO_TRY(where, parse_where_clause(in));
    input.generics.where_clause = std::move(where);
    ZELTO_TRY(group, in.parse_group(Delimiter::Brace));
    DataEnum data{std::move(enum_token), DelimSpan::of(*group), {}};
    ParseStream inner = in.enter(*group);
    while (!inner.is_empty()) {
        ZELTO_TRY(v, parse_variant(inner));
        data.variants.pairs.push_back({std::move(v), nullopt});
        if (inner.is_empty()) break;
        ZELTO_TRY(comma, inner.parse_sym<1>(","));
        data.variants.pairs.back().punct = comma;
    }
    input.data = std::move(data);
    return ok_status();
}

Status parse_union_body(ParseStream& in, DeriveInput& input, Ident union_token) {
    ZELTO_TRY(where, parse_where_clause(in));
    input.generics.where_clause = std::move(where);
    ZELTO_TRY(fields, parse_fields_named(in));
    input.data = DataUnion{std::move(union_token), std::move(fields)};
    return ok_status();
}

}  // namespace

Result<DeriveInput> parse_derive_input(ParseStream& in) {
    DeriveInput input;
    ZELTO_TRY(attrs, parse_outer_attributes(in));
    input.attrs = std::move(attrs);
    ZELTO_TRY(vis, parse_visibility(in));
    input.vis = std::move(vis);
    bool is_union = in.peek_keyword("union") && in.peek_ident(1);
    if (!in.peek_keyword("struct") && !in.peek_keyword("enum") && !is_union)
        return in.expected("`struct`, `enum` or `union`");
    Ident keyword = *in.next()->ident();
    ZELTO_TRY(ident, in.parse_ident());
    if (is_reserved_word(ident.text)) return error_at(ident.span, "expected identifier, found keyword `" + ident.text + "`");
    input.ident = std::move(ident);
    ZELTO_TRY(generics, parse_generics(in));
    input.generics = std::move(generics);
    auto body = keyword.text == "struct" ? parse_struct_body(in, input, std::move(keyword))
                : keyword.text == "enum" ? parse_enum_body(in, input, std::move(keyword))
                                         : parse_union_body(in, input, std::move(keyword));
    if (!body) return std::move(body).error();
    return input;
}

}  // namespace zelto::syntax
