#include "syntax/quote.hpp"

#include <utility>

#include "syntax/lexer.hpp"
#include "syntax/stop.hpp"
#include "syntax/string.hpp"

namespace zelto::syntax {

void to_tokens(const TokenStream& stream, TokenStream& out) { out.append(stream); }
void to_tokens(const TokenTree& tree, TokenStream& out) { out.push(tree); }
void to_tokens(const Group& group, TokenStream& out) { out.push(group); }
void to_tokens(const Ident& ident, TokenStream& out) { out.push(ident); }
void to_tokens(const Punct& punct, TokenStream& out) { out.push(punct); }
void to_tokens(const Literal& literal, TokenStream& out) { out.push(literal); }

void QuoteArg::append_to(TokenStream& out) const {
    if (is_list()) unreachable("template error: a list piece is used outside a repetition");
    ops_->emit(value_, out);
}

const QuoteArg::Ops QuoteArg::kHandedOver{&PieceOps<TokenStream>::emit, nullptr, nullptr};

// The stream was bound as an rvalue: it is not const, and nothing reads it
// after the quote.
void QuoteArg::move_to(TokenStream& out) const {
    out.append(std::move(*const_cast<TokenStream*>(static_cast<const TokenStream*>(value_))));
}

namespace {

bool is_piece_start(const TokenStream& s, std::size_t i) {
    if (i + 1 >= s.size() || !s.trees[i].is_punct('#')) return false;
    const auto& next = s.trees[i + 1];
    if (next.ident()) return true;
    auto g = next.group();
    return g && g->delimiter == Delimiter::Parenthesis;
}

void collect_piece_names(const TokenStream& s, Vector<StringView>& names) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (is_piece_start(s, i)) {
            if (auto id = s.trees[i + 1].ident()) {
                names.push_back(id->text);
                ++i;
                continue;
            }
        }
        if (auto g = s.trees[i].group()) collect_piece_names(g->stream, names);
    }
}

class Expander {
public:
    // `named`: every use of a piece in the template, repetitions included.
    Expander(std::initializer_list<QuoteBinding> args, const Vector<StringView>& named)
        : named_(named) {
        scope_.reserve(args.size());
        for (const auto& a : args) scope_.emplace_back(a.name, a.value);
    }

    // Expands `tmpl` into `out`. The template is lexed for this call only,
    // so its trees are moved out once they are used for the last time
    // (`last`); the names of pieces stay in place, bindings refer to them.
    void expand(TokenStream& tmpl, TokenStream& out, bool last) {
        // A fresh stream holds at least the template's own tokens; growing
        // it step by step would move every token each time.
        if (out.empty()) out.trees.reserve(tmpl.size());
        for (std::size_t i = 0; i < tmpl.size(); ++i) {
            TokenTree& tree = tmpl.trees[i];
            if (is_piece_start(tmpl, i)) {
                const TokenTree& next = tmpl.trees[i + 1];
                if (auto id = next.ident()) {
                    const QuoteArg& piece = find(id->text);
                    if (piece.is_handed_over() && repetitions_ == 0 && uses(id->text) == 1) piece.move_to(out);
                    else piece.append_to(out);
                    ++i;
                } else {
                    i = repetition(tmpl, i, out, last);
                }
                continue;
            }
            if (auto g = tree.group()) {
                Group copy{g->delimiter, {}, g->span, g->open, g->close};
                expand(g->stream, copy.stream, last);
                out.trees.emplace_back(std::move(copy));
                continue;
            }
            bool punct = tree.punct() != nullptr;
            if (last) out.trees.push_back(std::move(tree));
            else out.trees.push_back(tree);
            // What follows is a piece, not this punctuation's partner.
            if (punct && is_piece_start(tmpl, i + 1))
                out.trees.back().node.get_if<Punct>()->spacing = Spacing::Alone;
        }
    }

private:
    Vector<std::pair<StringView, QuoteArg>> scope_;  // innermost binding last
    const Vector<StringView>& named_;
    int repetitions_ = 0;  // repetitions around the tokens being expanded

    std::size_t uses(StringView name) const {
        std::size_t count = 0;
        for (auto n : named_) count += n == name;
        return count;
    }

    const QuoteArg& find(StringView name) const {
        for (std::size_t i = scope_.size(); i-- > 0;)
            if (scope_[i].first == name) return scope_[i].second;
        unreachable("template error: unknown piece `#" + String(name) + "`");
    }

    // `#(body)*` or `#(body) sep *` starting at `i`; returns the index of the star.
    std::size_t repetition(TokenStream& tmpl, std::size_t i, TokenStream& out, bool last) {
        TokenStream& body = tmpl.trees[i + 1].group()->stream;
        Optional<Punct> separator;
        std::size_t star = i + 2;
        if (star < tmpl.size() && !tmpl.trees[star].is_punct('*') && tmpl.trees[star].punct()) {
            separator = *tmpl.trees[star].punct();
            separator->spacing = Spacing::Alone;
            ++star;
        }
        if (star >= tmpl.size() || !tmpl.trees[star].is_punct('*'))
            unreachable("template error: `#(...)` must be followed by `*` or by a separator and `*`");

        Vector<StringView> names;
        collect_piece_names(body, names);
        Vector<std::pair<StringView, QuoteArg>> lists;
        for (auto name : names) {
            const QuoteArg& arg = find(name);
            bool seen = false;
            for (const auto& l : lists) seen = seen || l.first == name;
            if (arg.is_list() && !seen) lists.emplace_back(name, arg);
        }
        if (lists.empty()) unreachable("template error: a repetition names no list piece");
        std::size_t count = lists.front().second.size();
        for (const auto& [name, list] : lists)
            if (list.size() != count)
                unreachable("template error: lists of unequal length in one repetition: `#" +
                     String(lists.front().first) + "` has " + to_string(count) + ", `#" +
                     String(name) + "` has " + to_string(list.size()));

        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0 && separator) out.push(*separator);
            for (const auto& [name, list] : lists) scope_.emplace_back(name, list.at(k));
            ++repetitions_;
            expand(body, out, last && k + 1 == count);
            --repetitions_;
            for (std::size_t n = 0; n < lists.size(); ++n) scope_.pop_back();
        }
        return star;
    }
};

TokenStream expand_template(StringView tmpl, Span span, std::initializer_list<QuoteBinding> args) {
    auto tokens = lex_at(tmpl, span);
    if (!tokens) unreachable("template error: " + tokens.error().messages.front().text + " in `" + String(tmpl) + "`");
    Vector<StringView> named;
    collect_piece_names(*tokens, named);
    for (const auto& a : args) {
        bool used = false;
        for (auto name : named) used = used || name == a.name;
        if (!used) unreachable("template error: piece `#" + String(a.name) + "` is bound but never used");
    }
    TokenStream out;
    Expander(args, named).expand(*tokens, out, true);
    return out;
}

}  // namespace

TokenStream quote(StringView tmpl, std::initializer_list<QuoteBinding> args) {
    return expand_template(tmpl, Span::call_site(), args);
}

TokenStream quote_spanned(Span span, StringView tmpl, std::initializer_list<QuoteBinding> args) {
    return expand_template(tmpl, span, args);
}

Ident make_ident(StringView text, Span span) { return Ident{String(text), span}; }

TokenStream lifetime(StringView name, Span span) {
    if (name.size() < 2 || name.front() != '\'')
        unreachable("template error: a lifetime name starts with an apostrophe: `" + String(name) + "`");
    TokenStream out;
    out.push(Punct{'\'', Spacing::Joint, span});
    out.push(Ident{String(name.substr(1)), span});
    return out;
}

Ident bool_ident(bool value) { return Ident{value ? "true" : "false", Span::call_site()}; }

}  // namespace zelto::syntax
