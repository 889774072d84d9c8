/*
 * Turns source text into a token stream, with delimiters nested into groups and doc comments
 * rewritten as attributes. The text is first checked as UTF-8; then one step after another reads a
 * single token, comment or run of blanks at the current position and moves past it, or ends the
 * run with an error. Finished trees gather in one flat list, while a stack of open groups
 * remembers where each group's trees begin, so a closing delimiter can move that tail into its
 * group. Spans come either from a source map or from one fixed span shared by all tokens.
 */
#include "syntax/lexer.hpp"

#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/scan.hpp"
#include "syntax/unicode.hpp"

namespace zelto::syntax {

namespace {

// The quote is not in this set, so the `&` of `&'a` is not marked joint.
bool is_punctuation(char c) {
    switch (c) {
        case '=': case '<': case '>': case '!': case '~': case '+': case '-': case '*': case '/':
        case '%': case '^': case '&': case '|': case '@': case '.': case ',': case ';': case ':':
        case '#': case '$': case '?':
            return true;
        default:
            return false;
    }
}

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool is_ascii_whitespace(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// Adds next line, the two direction marks and the line and paragraph separators to the ASCII
// blanks. Other Unicode spaces, such as U+00A0, are not skipped.
bool is_whitespace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x200E || c == 0x200F ||
           c == 0x2028 || c == 0x2029;
}

// An unprintable character is shown as its escape, since it would be invisible in the message.
String char_for_message(char32_t c) {
    String out;
    if (unicode::is_printable(c)) unicode::append_utf8(out, c);
    else unicode::append_unicode_escape(out, c);
    return out;
}

// Expects one of the three openers: anything but `(` and `{` counts as a bracket, here and in
// closer_of.
Delimiter delimiter_of(char open) {
    return open == '(' ? Delimiter::Parenthesis : open == '{' ? Delimiter::Brace : Delimiter::Bracket;
}

char closer_of(char open) { return open == '(' ? ')' : open == '{' ? '}' : ']'; }

class Lexer {
public:
    Lexer(StringView text, SourceMap* map, Span fixed) : text_(text), map_(map), fixed_(fixed) {}

    Result<TokenStream> run() {
        // Rust text has a token per few bytes.
        trees_.trees.reserve(text_.size() / 4 + 1);
        // Comes before the loop, so the steps decode characters only from valid text.
        if (auto bad = unicode::invalid_utf8_offset(text_); bad != StringView::npos)
            return fail(bad, "invalid UTF-8 in source text");
        while (pos_ < text_.size()) {
            Status step = next();
            if (!step) return std::move(step).error();
        }
        // Names the innermost open group, at its opening delimiter: for `( [` the message points
        // at `[`.
        if (!open_.empty()) {
            char open = open_.back().open;
            return error_at(open_.back().group.open,
                            String("unclosed delimiter `") + open + "`");
        }
        return std::move(trees_);
    }

private:
    struct Frame {
        Group group;  // its trees are still in `trees_`
        char open;
        std::size_t first;  // where its trees start in `trees_`
    };

    StringView text_;
    SourceMap* map_;
    Span fixed_;
    std::size_t pos_ = 0;
    // Where the last span was taken, so that positions are counted once.
    std::size_t cursor_ = 0;
    LineColumn cursor_at_{1, 1};
    Vector<Frame> open_;  // the groups being read, innermost last
    // The trees read so far, of the top level and of the open groups, in
    // order; a group takes its own when it closes, at their final count,
    // so no stream grows step by step.
    TokenStream trees_;

    Span span_at(std::size_t offset) {
        if (!map_) return fixed_;
        if (offset < cursor_) {
            cursor_ = 0;
            cursor_at_ = {1, 1};
        }
        for (; cursor_ < offset; ++cursor_) {
            auto byte = static_cast<unsigned char>(text_[cursor_]);
            if (byte == '\n') {
                ++cursor_at_.line;
                cursor_at_.column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                // Columns count characters, not bytes: UTF-8 continuation bytes are skipped. After
                // a two-byte `é` at the start of a line, the next character is in column 2.
                ++cursor_at_.column;
            }
        }
        return map_->add(cursor_at_);
    }

    Error fail(std::size_t offset, String message) {
        return error_at(span_at(offset), std::move(message));
    }

    // Reading past the end gives a zero byte, which matches none of the characters looked for, so
    // lookahead needs no bounds checks.
    char byte_at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    // The order of the tests matters. Comments come before punctuation, which also contains `/`,
    // and literals come before lifetimes and identifiers, because `'a'` starts like `'a` and
    // `b"x"` starts like a name.
    Status next() {
        std::size_t start = pos_;
        char b = text_[start];
        // Templates are ASCII with spaces between tokens: runs of blanks and
        // identifiers that cannot start a literal take the short way.
        if (is_ascii_whitespace(b)) {
            do ++pos_;
            while (pos_ < text_.size() && is_ascii_whitespace(text_[pos_]));
            return ok_status();
        }
        if (((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_') && b != 'b' && b != 'c' && b != 'r')
            return ident();
        char32_t c = scan::char_at(text_, start);
        if (is_whitespace(c)) {
            pos_ += scan::char_size(text_, start);
            return ok_status();
        }
        if (b == '/' && byte_at(start + 1) == '/') return line_comment();
        if (b == '/' && byte_at(start + 1) == '*') return block_comment();
        if (auto lit = scan::literal_at(text_, start)) {
            if (lit->error) return fail(start, lit->error);
            // The literal keeps its source spelling, quotes and escapes included.
            trees_.push(Literal{String(text_.substr(start, lit->end - start)), span_at(start)});
            pos_ = lit->end;
            return ok_status();
        }
        if (b == '\'') return lifetime();
        if (scan::is_ident_start(c)) return ident();
        if (b == '(' || b == '[' || b == '{') return open_group();
        if (b == ')' || b == ']' || b == '}') return close_group();
        if (is_punctuation(b)) {
            // Joint when another punctuation character follows at once, as
            // the compiler marks it; a comment in between separates them.
            char n = byte_at(start + 1);
            char n2 = byte_at(start + 2);
            // In `a+=b` the `+` is joint and the `=` is alone; in `=// x` the `=` is alone as
            // well.
            bool joint = is_punctuation(n) && !(n == '/' && (n2 == '/' || n2 == '*'));
            trees_.push(Punct{b, joint ? Spacing::Joint : Spacing::Alone, span_at(start)});
            ++pos_;
            return ok_status();
        }
        return fail(start, "unknown start of token: " + char_for_message(c));
    }

    Status ident() {
        std::size_t start = pos_;
        // The `r#` stays in the identifier's text, while the check for forbidden names sees the
        // name without it. An `r#` with no name after it falls through and is reported below as an
        // unknown prefix.
        if (text_[start] == 'r' && byte_at(start + 1) == '#' && scan::is_ident_start(scan::char_at(text_, start + 2))) {
            std::size_t end = scan::ident_end(text_, start + 2);
            StringView name = text_.substr(start + 2, end - start - 2);
            if (scan::may_not_be_raw(name))
                return fail(start, "`" + String(name) + "` cannot be a raw identifier");
            trees_.push(Ident{String(text_.substr(start, end - start)), span_at(start)});
            pos_ = end;
            return ok_status();
        }
        std::size_t end = scan::ident_end(text_, start);
        StringView name = text_.substr(start, end - start);
        char n = byte_at(end);
        // Only a character that touches the name counts: `ab"x"` fails, whereas `ab "x"` gives two
        // tokens.
        if (n == '#' || n == '"' || n == '\'')
            return fail(start, "prefix `" + String(name) + "` is unknown");
        trees_.push(Ident{String(name), span_at(start)});
        pos_ = end;
        return ok_status();
    }

    // A lifetime or label: a joint `'` and an identifier.
    Status lifetime() {
        std::size_t start = pos_;
        std::size_t name_start = start + 1;
        if (scan::char_at(text_, name_start) >= '0' && scan::char_at(text_, name_start) <= '9')
            return fail(start, "lifetimes cannot start with a number");
        std::size_t end;
        // For `'r#a` the identifier's text is `r#a`, so the prefix is kept as it is for raw
        // identifiers.
        if (text_.substr(name_start, 2) == "r#" &&
            scan::is_ident_start(scan::char_at(text_, name_start + 2))) {
            end = scan::ident_end(text_, name_start + 2);
            StringView name = text_.substr(name_start + 2, end - name_start - 2);
            if (scan::may_not_be_raw(name))
                return fail(start, "`" + String(name) + "` cannot be a raw lifetime");
        } else {
            end = scan::ident_end(text_, name_start);
            if (byte_at(end) == '#')
                return fail(start, "prefix `" + String(text_.substr(start, end - start)) +
                                       "` is unknown");
        }
        // The quote and the name are separate trees with their own positions: `'a` at column 5
        // puts `a` at column 6.
        trees_.push(Punct{'\'', Spacing::Joint, span_at(start)});
        trees_.push(Ident{String(text_.substr(name_start, end - name_start)), span_at(name_start)});
        pos_ = end;
        return ok_status();
    }

    Status open_group() {
        std::size_t start = pos_;
        // Tested before the push, so kMaxNesting groups may be open at once and the next opener
        // fails.
        if (open_.size() >= kMaxNesting)
            return fail(start, "delimiters nested deeper than " + to_string(kMaxNesting) + " levels");
        char open = text_[start];
        // The opener is not stored as a tree, so the current size is the index the group's first
        // inner tree will get.
        Frame frame{Group{}, open, trees_.size()};
        frame.group.delimiter = delimiter_of(open);
        frame.group.open = span_at(start);
        frame.group.span = span_at(start);
        open_.push_back(std::move(frame));
        ++pos_;
        return ok_status();
    }

    Status close_group() {
        std::size_t start = pos_;
        char close = text_[start];
        if (open_.empty())
            return fail(start, String("unexpected closing delimiter: `") + close + "`");
        // Only the innermost group can be closed: `([)` fails at `)`, although a parenthesis is
        // open further out.
        if (closer_of(open_.back().open) != close)
            return fail(start, String("mismatched closing delimiter: `") + close + "`");
        // The group and its start index must be taken out before the frame is popped.
        Group group = std::move(open_.back().group);
        std::size_t first = open_.back().first;
        open_.pop_back();
        group.close = span_at(start);
        auto& trees = trees_.trees;
        group.stream.trees.reserve(trees.size() - first);
        // For `a (b c)`, the list holds a, b, c and `first` is 1 when `)` is read. Here b and c
        // move into the group, the erase drops their emptied slots, and the push leaves a and the
        // group.
        for (std::size_t i = first; i < trees.size(); ++i) group.stream.trees.push_back(std::move(trees[i]));
        trees.erase(trees.begin() + static_cast<std::ptrdiff_t>(first), trees.end());
        trees_.push(std::move(group));
        ++pos_;
        return ok_status();
    }

    Status line_comment() {
        std::size_t start = pos_;
        std::size_t end = text_.find('\n', start);
        if (end == StringView::npos) end = text_.size();
        // The newline is not consumed; the next step skips it as a blank.
        pos_ = end;
        char kind = byte_at(start + 2);
        // `///` starts an outer doc comment and `//!` an inner one, while `////` is a plain
        // comment.
        bool outer = kind == '/' && byte_at(start + 3) != '/';
        if (!outer && kind != '!') return ok_status();
        StringView doc = text_.substr(start + 3, end - start - 3);
        if (!doc.empty() && doc.back() == '\r') doc.remove_suffix(1);  // CRLF line end
        return doc_attribute(start, doc, !outer);
    }

    Status block_comment() {
        std::size_t start = pos_;
        std::size_t depth = 1;
        std::size_t i = start + 2;
        while (i < text_.size() && depth > 0) {
            if (text_[i] == '/' && byte_at(i + 1) == '*') {
                ++depth;
                i += 2;
            } else if (text_[i] == '*' && byte_at(i + 1) == '/') {
                --depth;
                i += 2;
            } else {
                ++i;
            }
        }
        if (depth > 0) return fail(start, "unterminated block comment");
        pos_ = i;
        char kind = byte_at(start + 2);
        // `/**/` and `/***...` are plain comments.
        bool outer = kind == '*' && i - start > 4 && byte_at(start + 3) != '*';
        if (!outer && kind != '!') return ok_status();
        return doc_attribute(start, text_.substr(start + 3, i - start - 5), !outer);
    }

    // Writes `/// hi` as `#[doc = " hi"]`, and an inner comment with `!` after the `#`. Every
    // token takes the span of the comment's start.
    Status doc_attribute(std::size_t start, StringView doc, bool inner) {
        // The bracket group built here never enters the stack but still adds a level, so it obeys
        // the same limit as a written one.
        if (open_.size() >= kMaxNesting)
            return fail(start, "delimiters nested deeper than " + to_string(kMaxNesting) + " levels");
        Span at = span_at(start);
        Group attr;
        attr.delimiter = Delimiter::Bracket;
        attr.span = attr.open = attr.close = at;
        attr.stream.push(Ident{"doc", at});
        attr.stream.push(Punct{'=', Spacing::Alone, at});
        attr.stream.push(string_literal(doc, at));
        trees_.push(Punct{'#', Spacing::Alone, at});
        if (inner) trees_.push(Punct{'!', Spacing::Alone, at});
        trees_.push(std::move(attr));
        return ok_status();
    }
};

}  // namespace

// With a map present the fixed span goes unused; each token gets its own position.
Result<TokenStream> lex(StringView text, SourceMap& map) {
    return Lexer(text, &map, Span::call_site()).run();
}

// Without a map no positions are counted, and errors carry the given span too.
Result<TokenStream> lex_at(StringView text, Span span) {
    return Lexer(text, nullptr, span).run();
}

}  // namespace zelto::syntax
