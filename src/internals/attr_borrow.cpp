/*
 * Collects the lifetimes written in a field's type and recognises, by shape, the string and
 * byte-slice types that borrow from the input. Gathering is a recursion through types, path
 * arguments and macro tokens that shares one LifetimeSet, passed by reference and only added to.
 * The tests compose through a TypeTest function pointer: a wrapper test checks its own layer and
 * hands the inner type on. They compare names as written and resolve nothing, so an alias for str
 * is not recognised.
 */
#include "internals/attr_borrow.hpp"

#include "containers/string.hpp"
#include "internals/attr_readers.hpp"
#include "internals/message.hpp"

namespace zelto::internals {
namespace {

using syntax::Type;

// Visits every segment, not just the last, so a::B<'x>::C<&'y T> yields 'x and 'y. Segments whose
// arguments are not angle-bracketed, such as Fn(&'a T), add nothing.
void gather_path_lifetimes(const syntax::Path& path, LifetimeSet& set) {
    for (const syntax::PathSegment& segment : path.segments) {
        const auto* args = segment.arguments.get_if<syntax::AngleBracketedArgs>();
        if (!args) continue;
        for (const syntax::GenericArgument& arg : args->args) {
            if (const auto* lifetime = arg.get_if<syntax::Lifetime>())
                set.insert(*lifetime);
            else if (const auto* ty = arg.get_if<Type>())
                gather_type_lifetimes(*ty, set);
            else if (const auto* assoc = arg.get_if<syntax::AssocType>())
                gather_type_lifetimes(assoc->ty, set);
        }
    }
}

// The one generic-argument list of a path type's last segment, when it is
// angle-bracketed.
const syntax::AngleBracketedArgs* last_segment_args(const Type& ty, syntax::StringView name) {
    const auto* path = syntax::strip_type_groups(ty).get_if<syntax::TypePath>();
    if (!path || path->path.segments.empty()) return nullptr;
    // Just the last segment is compared, so Option<T> and std::option::Option<T> both match
    // "Option".
    const syntax::PathSegment& last = path->path.segments.back();
    if (last.ident.text != name) return nullptr;
    return last.arguments.get_if<syntax::AngleBracketedArgs>();
}

}  // namespace

syntax::Optional<LifetimeSet> lifetimes_in_field_type(const ErrorCollector& collector,
                                                   const SpannedName& source_name,
                                                   const syntax::Field& field) {
    LifetimeSet set;
    gather_type_lifetimes(field.ty, set);
    // A returned set is therefore never empty, and a caller that gets nullopt knows the error has
    // already been reported.
    if (set.empty()) {
        collector.report_at_tokens(
            field, fill_message("field `{}` has no lifetimes to borrow", {source_name.text}));
        return syntax::nullopt;
    }
    return set;
}

// Type kinds outside this chain fall through and add nothing. For &'a [Cow<'b, str>] the reference
// adds 'a, then the walk goes through the slice to the path, whose arguments add 'b.
void gather_type_lifetimes(const Type& ty, LifetimeSet& set) {
    if (const auto* r = ty.get_if<syntax::TypeReference>()) {
        // An elided lifetime adds nothing, but the referenced type is still walked.
        if (r->lifetime) set.insert(*r->lifetime);
        gather_type_lifetimes(*r->elem, set);
    } else if (const auto* s = ty.get_if<syntax::TypeSlice>()) {
        gather_type_lifetimes(*s->elem, set);
    } else if (const auto* a = ty.get_if<syntax::TypeArray>()) {
        // The element type alone is walked; the array's length expression is not.
        gather_type_lifetimes(*a->elem, set);
    } else if (const auto* p = ty.get_if<syntax::TypePtr>()) {
        gather_type_lifetimes(*p->elem, set);
    } else if (const auto* paren = ty.get_if<syntax::TypeParen>()) {
        gather_type_lifetimes(*paren->elem, set);
    } else if (const auto* group = ty.get_if<syntax::TypeGroup>()) {
        gather_type_lifetimes(*group->elem, set);
    } else if (const auto* tuple = ty.get_if<syntax::TypeTuple>()) {
        for (const Type& elem : tuple->elems) gather_type_lifetimes(elem, set);
    } else if (const auto* path = ty.get_if<syntax::TypePath>()) {
        // In <T as Trait<'a>>::Out the self type T is held apart from the path, so each needs its
        // own walk.
        if (path->qself) gather_type_lifetimes(*path->qself->ty, set);
        gather_path_lifetimes(path->path, set);
    } else if (const auto* mac = ty.get_if<syntax::TypeMacro>()) {
        gather_token_lifetimes(mac->mac.tokens, set);
    }
}

void gather_token_lifetimes(const syntax::TokenStream& tokens, LifetimeSet& set) {
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (const syntax::Group* group = it->group()) {
            gather_token_lifetimes(group->stream, set);
            continue;
        }
        const syntax::Punct* punct = it->punct();
        // In a token stream a lifetime is two tokens, an apostrophe with joint spacing and then an
        // identifier. A character literal is a single literal token and does not match.
        if (!punct || punct->ch != '\'' || punct->spacing != syntax::Spacing::Joint) continue;
        // This step consumes the token after the apostrophe. Without the break, the loop's own
        // increment would move past end().
        if (++it == tokens.end()) break;
        if (const syntax::Ident* ident = it->ident()) set.insert(syntax::Lifetime{punct->span, *ident});
    }
}

bool type_is_plain_ident(const Type& ty, syntax::StringView text) {
    const auto* path = syntax::strip_type_groups(ty).get_if<syntax::TypePath>();
    // A qualified self type is refused, since <T>::str is not the primitive.
    return path && !path->qself && path_is_plain_ident(path->path, text);
}

bool type_is_str(const Type& ty) { return type_is_plain_ident(ty, "str"); }

bool type_is_u8_slice(const Type& ty) {
    const auto* slice = syntax::strip_type_groups(ty).get_if<syntax::TypeSlice>();
    return slice && type_is_plain_ident(*slice->elem, "u8");
}

bool type_is_shared_ref_to(const Type& ty, TypeTest inner) {
    const auto* ref = syntax::strip_type_groups(ty).get_if<syntax::TypeReference>();
    // The lifetime plays no part: &str and &'a str both pass, while &mut str fails.
    return ref && !ref->mut_token && inner(*ref->elem);
}

bool type_is_option_of(const Type& ty, TypeTest inner) {
    const syntax::AngleBracketedArgs* args = last_segment_args(ty, "Option");
    if (!args || args->args.size() != 1) return false;
    const Type* arg = args->args[0].get_if<Type>();
    return arg && inner(*arg);
}

bool type_is_cow_of(const Type& ty, TypeTest inner) {
    const syntax::AngleBracketedArgs* args = last_segment_args(ty, "Cow");
    // The lifetime must be written out: Cow<'a, str> can match, Cow<str> cannot.
    if (!args || args->args.size() != 2 || !args->args[0].is<syntax::Lifetime>()) return false;
    const Type* arg = args->args[1].get_if<Type>();
    return arg && inner(*arg);
}

bool type_is_borrowed_str_or_bytes(const Type& ty) {
    return type_is_shared_ref_to(ty, type_is_str) || type_is_shared_ref_to(ty, type_is_u8_slice);
}

bool type_borrows_implicitly(const Type& ty) {
    // One Option layer is looked through, so Option<&str> passes and Option<Option<&str>> does
    // not.
    return type_is_borrowed_str_or_bytes(ty) || type_is_option_of(ty, type_is_borrowed_str_or_bytes);
}

}  // namespace zelto::internals
