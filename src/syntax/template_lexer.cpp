#include "syntax/template_lexer.hpp"

#include "syntax/scan.hpp"

namespace zelto::syntax {

namespace {

enum : unsigned char {
    kBlank = 1,
    kIdentStart = 2,
    kIdentContinue = 4,
    kPunctuation = 8,
    kOpen = 16,
    kClose = 32,
    // Every prefix of a literal, and `r` of a raw identifier, ends before
    // one of these; so does an identifier that goes on beyond ASCII.
    kAfterPrefix = 64,
};

// What each byte may be in a template.
struct ByteClasses {
    unsigned char of[256] = {};

    constexpr ByteClasses() {
        for (char c : StringView(" \t\n\v\f\r")) of[static_cast<unsigned char>(c)] = kBlank;
        for (char c : StringView("=<>!~+-*/%^&|@.,;:$?")) of[static_cast<unsigned char>(c)] = kPunctuation;
        of[static_cast<unsigned char>('#')] = kPunctuation | kAfterPrefix;
        for (char c : StringView("\"'")) of[static_cast<unsigned char>(c)] = kAfterPrefix;
        for (int c = 0x80; c < 0x100; ++c) of[c] = kAfterPrefix;
        for (char c : StringView("([{")) of[static_cast<unsigned char>(c)] = kOpen;
        for (char c : StringView(")]}")) of[static_cast<unsigned char>(c)] = kClose;
        for (int c = '0'; c <= '9'; ++c) of[c] = kIdentContinue;
        for (int c = 'a'; c <= 'z'; ++c) of[c] = of[c - 'a' + 'A'] = kIdentStart | kIdentContinue;
        of[static_cast<unsigned char>('_')] = kIdentStart | kIdentContinue;
    }
};

constexpr ByteClasses kBytes;

unsigned char class_at(StringView text, std::size_t i) {
    return i < text.size() ? kBytes.of[static_cast<unsigned char>(text[i])] : 0;
}

char template_byte_at(StringView text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

TemplateToken token(TemplateTokenKind kind, std::size_t start, std::size_t end) {
    return TemplateToken{kind, false, start, end};
}

TemplateToken unsupported_at(std::size_t start) { return token(TemplateTokenKind::Unsupported, start, start + 1); }

std::size_t ascii_ident_end(StringView text, std::size_t pos) {
    while (pos < text.size() && (kBytes.of[static_cast<unsigned char>(text[pos])] & kIdentContinue)) ++pos;
    return pos;
}

// Past ASCII, the general lexer would go on reading the identifier.
bool ends_in_ascii(StringView text, std::size_t end) {
    return end >= text.size() || static_cast<unsigned char>(text[end]) < 0x80;
}

TemplateToken literal_token(StringView text, std::size_t start, const scan::LiteralExtent& extent) {
    if (extent.error) return unsupported_at(start);
    for (std::size_t i = start; i < extent.end; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return unsupported_at(start);
    return token(TemplateTokenKind::Literal, start, extent.end);
}

// `r#name` at `start`, when it is one: the end of the name; 0 when there
// is none, or it cannot be raw.
std::size_t raw_ident_end(StringView text, std::size_t start, bool& raw) {
    raw = template_byte_at(text, start) == 'r' && template_byte_at(text, start + 1) == '#' &&
          (class_at(text, start + 2) & kIdentStart);
    if (!raw) return 0;
    std::size_t end = ascii_ident_end(text, start + 2);
    return scan::may_not_be_raw(text.substr(start + 2, end - start - 2)) ? 0 : end;
}

// An identifier at `start` that a quote, a `#` or a byte beyond ASCII
// follows: the prefix of a literal, a raw identifier, or unsupported.
[[gnu::noinline]] TemplateToken prefixed_at(StringView text, std::size_t start) {
    char b = text[start];
    if (b == 'b' || b == 'c' || b == 'r')
        if (auto extent = scan::literal_at(text, start)) return literal_token(text, start, *extent);
    bool raw;
    std::size_t end = raw_ident_end(text, start, raw);
    if (end == 0 || !ends_in_ascii(text, end)) return unsupported_at(start);
    return token(TemplateTokenKind::Ident, start, end);
}

// `start` is at an apostrophe that opens no char literal.
TemplateToken lifetime_at(StringView text, std::size_t start) {
    std::size_t name = start + 1;
    bool raw;
    std::size_t end = raw_ident_end(text, name, raw);
    if (raw && end == 0) return unsupported_at(start);
    if (!raw) {
        if (!(class_at(text, name) & kIdentStart)) return unsupported_at(start);
        end = ascii_ident_end(text, name + 1);
        if (template_byte_at(text, end) == '#') return unsupported_at(start);
    }
    if (!ends_in_ascii(text, end)) return unsupported_at(start);
    return token(TemplateTokenKind::Lifetime, start, end);
}

// Literals, lifetimes and what is unsupported.
[[gnu::noinline]] TemplateToken other_token_at(StringView text, std::size_t pos) {
    if (auto extent = scan::literal_at(text, pos)) return literal_token(text, pos, *extent);
    if (text[pos] == '\'') return lifetime_at(text, pos);
    return unsupported_at(pos);
}

}  // namespace

// The common tokens are read here, in a function that calls no other.
TemplateToken template_token_at(StringView text, std::size_t pos) {
    std::size_t size = text.size();
    while (pos < size && (kBytes.of[static_cast<unsigned char>(text[pos])] & kBlank)) ++pos;
    if (pos >= size) return token(TemplateTokenKind::End, pos, pos);
    unsigned char kind = kBytes.of[static_cast<unsigned char>(text[pos])];
    if (kind & kIdentStart) {
        std::size_t end = pos + 1;
        while (end < size && (kBytes.of[static_cast<unsigned char>(text[end])] & kIdentContinue)) ++end;
        if (class_at(text, end) & kAfterPrefix) return prefixed_at(text, pos);
        return token(TemplateTokenKind::Ident, pos, end);
    }
    if (kind & kPunctuation) {
        char next = template_byte_at(text, pos + 1);
        if (text[pos] == '/' && (next == '/' || next == '*')) return unsupported_at(pos);  // a comment
        return TemplateToken{TemplateTokenKind::Punct, (class_at(text, pos + 1) & kPunctuation) != 0, pos, pos + 1};
    }
    if (kind & kOpen) return token(TemplateTokenKind::Open, pos, pos + 1);
    if (kind & kClose) return token(TemplateTokenKind::Close, pos, pos + 1);
    return other_token_at(text, pos);
}

}  // namespace zelto::syntax
