#include "support/invisible.hpp"

#include <gtest/gtest.h>

#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "syntax/lexer.hpp"

namespace zelto::test {

namespace {

using syntax::LineColumn;
using syntax::TokenStream;

constexpr syntax::StringView kOpen = "\xC2\xAB", kClose = "\xC2\xBB";

struct Mark {
    LineColumn at;
    bool open;
};

bool before(LineColumn a, LineColumn b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }

// Rebuilds each level of the lexed stream, opening and closing the marked
// groups at the marks that lie between its trees.
class Regrouper {
public:
    Regrouper(const syntax::SourceMap& map, zelto::syntax::Vector<Mark> marks) : map_(map), marks_(std::move(marks)) {}

    TokenStream level(const TokenStream& in, zelto::syntax::Optional<LineColumn> end) {
        zelto::syntax::Vector<TokenStream> open(1);
        for (const auto& tree : in) {
            const syntax::Group* g = tree.group();
            apply_marks(open, map_.at(g ? g->open : tree.span()));
            if (g) {
                syntax::Group inner = *g;
                inner.stream = level(g->stream, map_.at(g->close));
                open.back().push(std::move(inner));
            } else {
                open.back().push(tree);
            }
        }
        apply_marks(open, end);
        if (open.size() != 1) ADD_FAILURE() << "a marked group crosses a delimiter";
        return std::move(open.front());
    }

    bool used_up() const { return next_ == marks_.size(); }

private:
    void apply_marks(zelto::syntax::Vector<TokenStream>& open, zelto::syntax::Optional<LineColumn> limit) {
        while (next_ < marks_.size() && (!limit || before(marks_[next_].at, *limit))) {
            if (marks_[next_++].open) {
                open.emplace_back();
                continue;
            }
            if (open.size() < 2) {
                ADD_FAILURE() << "a mark closes no group";
                continue;
            }
            syntax::Group g;
            g.delimiter = syntax::Delimiter::None;
            g.stream = std::move(open.back());
            g.span = g.open = syntax::first_span(g.stream);
            g.close = syntax::last_span(g.stream);
            open.pop_back();
            open.back().push(std::move(g));
        }
    }

    const syntax::SourceMap& map_;
    zelto::syntax::Vector<Mark> marks_;
    std::size_t next_ = 0;
};

}  // namespace

TokenStream lex_marked(syntax::StringView text, syntax::SourceMap& map) {
    syntax::String plain;
    zelto::syntax::Vector<Mark> marks;
    LineColumn at{1, 1};
    for (std::size_t i = 0; i < text.size();) {
        syntax::StringView rest = text.substr(i);
        if (rest.starts_with(kOpen) || rest.starts_with(kClose)) {
            marks.push_back({at, rest.starts_with(kOpen)});
            plain += ' ';
            ++at.column;
            i += kOpen.size();
            continue;
        }
        char c = text[i++];
        plain += c;
        if (c == '\n') {
            at = {at.line + 1, 1};
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++at.column;
        }
    }
    auto lexed = syntax::lex(plain, map);
    if (!lexed) {
        ADD_FAILURE() << "does not lex: " << text;
        return {};
    }
    Regrouper regrouper(map, std::move(marks));
    TokenStream out = regrouper.level(*lexed, zelto::syntax::nullopt);
    EXPECT_TRUE(regrouper.used_up());
    return out;
}

}  // namespace zelto::test
