#include "syntax/quote.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "syntax/lexer.hpp"
#include "syntax/template_lexer.hpp"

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

using Kind = TemplateTokenKind;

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

// What a template must pass before it is expanded, checked over the whole
// text with the general lexer: it lexes, and it names every piece bound.
void check_before_expanding(StringView tmpl, Span span, std::initializer_list<QuoteBinding> args) {
    auto tokens = lex_at(tmpl, span);
    if (!tokens) unreachable("template error: " + tokens.error().messages.front().text + " in `" + String(tmpl) + "`");
    Vector<StringView> named;
    collect_piece_names(*tokens, named);
    for (const auto& a : args) {
        bool used = false;
        for (auto name : named) used = used || name == a.name;
        if (!used) unreachable("template error: piece `#" + String(a.name) + "` is bound but never used");
    }
}

// A template failed to expand at `problem` (empty: it did not lex here).
// It stops as its checks in their order find: those before expanding,
// then the expansion.
[[noreturn]] void stop_for_template(StringView tmpl, Span span, std::initializer_list<QuoteBinding> args,
                                    StringView problem) {
    check_before_expanding(tmpl, span, args);
    if (problem.empty())
        unreachable("template error: comments and text beyond ASCII are not supported in `" + String(tmpl) + "`");
    unreachable("template error: " + String(problem));
}

Delimiter delimiter_opened_by(char open) {
    return open == '(' ? Delimiter::Parenthesis : open == '{' ? Delimiter::Brace : Delimiter::Bracket;
}

char closer_for(char open) { return open == '(' ? ')' : open == '{' ? '}' : ']'; }

// The first `#` in [from, end), or null.
const char* hash_in(const char* from, const char* end) {
    return static_cast<const char*>(__builtin_memchr(from, '#', static_cast<std::size_t>(end - from)));
}

// A list piece that a repetition steps through, and the element it is at.
struct ListStep {
    StringView name;
    QuoteArg list;
    QuoteArg element;
};

// The lists of the repetitions around the tokens being expanded.
struct Repetition {
    const Repetition* outer;
    const Vector<ListStep>* lists;
};

// Lexes the template and writes its trees straight into the output,
// substituting pieces as it meets them. A repetition's body is read once
// for the pieces it names, then lexed again for each element.
class Expander {
public:
    Expander(StringView text, Span span, std::initializer_list<QuoteBinding> args)
        : text_(text), span_(span), args_(args) {}

    TokenStream run() {
        TokenStream out;
        // Room for a token per four bytes of text, as Rust has about, and
        // for most groups, so that few streams grow step by step.
        out.trees.reserve(text_.size() / 4 + 4);
        expand(0, out, '\0');
        if (args_.size() > kMarked) check_before_expanding(text_, span_, args_);
        else
            for (std::size_t i = 0; i < args_.size(); ++i)
                if (!used_[i]) fail("piece `#" + String(args_.begin()[i].name) + "` is bound but never used");
        return out;
    }

private:
    StringView text_;
    Span span_;
    std::initializer_list<QuoteBinding> args_;
    // Which of the first bindings the template names, found as it is
    // read; the general lexer checks a longer list at the end.
    static constexpr std::size_t kMarked = 16;
    bool used_[kMarked] = {};
    const Repetition* innermost_ = nullptr;
    std::size_t depth_ = 0;  // groups open around the tokens being read

    [[noreturn]] void fail(StringView problem) const { stop_for_template(text_, span_, args_, problem); }

    // The binding of `name`: the last of that name, as a later one hides
    // an earlier; every one of that name counts as used.
    const QuoteArg* bound(StringView name) {
        const QuoteArg* found = nullptr;
        for (std::size_t i = 0; i < args_.size(); ++i) {
            if (args_.begin()[i].name == name) {
                if (i < kMarked) used_[i] = true;
                found = &args_.begin()[i].value;
            }
        }
        return found;
    }

    const QuoteArg* find(StringView name) {
        for (const Repetition* r = innermost_; r; r = r->outer)
            for (const ListStep& step : *r->lists)
                if (step.name == name) return &step.element;
        return bound(name);
    }

    // How often the template may name `name`: each time it does, and
    // perhaps more (a `#name` within a literal counts too).
    std::size_t mentions(StringView name) const {
        std::size_t count = 0;
        const char* end = text_.end();
        for (const char* at = text_.begin(); (at = hash_in(at, end)); ++at) {
            TemplateToken next = token_at(static_cast<std::size_t>(at - text_.begin()) + 1);
            count += next.kind == Kind::Ident && text_of(next) == name;
        }
        return count;
    }

    TemplateToken token_at(std::size_t pos) const { return template_token_at(text_, pos); }

    // Whether a piece or a repetition starts at `pos`, at a `#`.
    bool piece_at(std::size_t pos) const {
        if (pos >= text_.size() || text_[pos] != '#') return false;
        TemplateToken next = token_at(pos + 1);
        return next.kind == Kind::Ident || (next.kind == Kind::Open && text_[next.start] == '(');
    }

    StringView text_of(const TemplateToken& t) const { return text_.substr(t.start, t.end - t.start); }

    // Expands the tokens from `pos` up to `closer` (the end of the text for
    // '\0'); returns where the closer is.
    std::size_t expand(std::size_t pos, TokenStream& out, char closer) {
        for (;;) {
            TemplateToken t = token_at(pos);
            switch (t.kind) {
                case Kind::End:
                    if (closer) fail("");
                    return t.start;
                case Kind::Close:
                    if (text_[t.start] != closer) fail("");
                    return t.start;
                case Kind::Unsupported: fail("");
                case Kind::Ident: out.trees.emplace_back(Ident{String(text_of(t)), span_}); break;
                case Kind::Literal: out.trees.emplace_back(Literal{String(text_of(t)), span_}); break;
                case Kind::Lifetime:
                    out.trees.emplace_back(Punct{'\'', Spacing::Joint, span_});
                    out.trees.emplace_back(Ident{String(text_.substr(t.start + 1, t.end - t.start - 1)), span_});
                    break;
                case Kind::Open: {
                    if (depth_ >= kMaxNesting) fail("");
                    char open = text_[t.start];
                    Group& group =
                        *out.trees.emplace_back(Group{delimiter_opened_by(open), {}, span_, span_, span_}).group();
                    group.stream.trees.reserve(16);
                    ++depth_;
                    pos = expand(t.end, group.stream, closer_for(open)) + 1;
                    --depth_;
                    continue;
                }
                case Kind::Punct: {
                    char c = text_[t.start];
                    if (c == '#') {
                        TemplateToken next = token_at(t.end);
                        if (next.kind == Kind::Ident) {
                            piece(text_of(next), out);
                            pos = next.end;
                            continue;
                        }
                        if (next.kind == Kind::Open && text_[next.start] == '(') {
                            pos = repetition(next.start, out);
                            continue;
                        }
                    }
                    // What follows is a piece, not this punctuation's partner.
                    bool joint = t.joint && !piece_at(t.end);
                    out.trees.emplace_back(Punct{c, joint ? Spacing::Joint : Spacing::Alone, span_});
                    break;
                }
            }
            pos = t.end;
        }
    }

    void piece(StringView name, TokenStream& out) {
        const QuoteArg* arg = find(name);
        if (!arg) fail("unknown piece `#" + String(name) + "`");
        if (arg->is_list()) fail("a list piece is used outside a repetition");
        if (arg->is_handed_over() && !innermost_ && mentions(name) == 1) arg->move_to(out);
        else arg->append_to(out);
    }

    // Reads a repetition's body from `pos` up to `closer`, checking that it
    // lexes, and notes the pieces it names: the lists among them go to
    // `lists`, the first that is unknown to `unknown`. Returns where the
    // closer is.
    std::size_t scan(std::size_t pos, char closer, Vector<ListStep>& lists, StringView& unknown) {
        for (;;) {
            TemplateToken t = token_at(pos);
            switch (t.kind) {
                case Kind::End:
                case Kind::Unsupported: fail("");
                case Kind::Close:
                    if (text_[t.start] != closer) fail("");
                    return t.start;
                case Kind::Open:
                    if (depth_ >= kMaxNesting) fail("");
                    ++depth_;
                    pos = scan(t.end, closer_for(text_[t.start]), lists, unknown) + 1;
                    --depth_;
                    continue;
                case Kind::Punct:
                    if (text_[t.start] == '#') {
                        TemplateToken next = token_at(t.end);
                        if (next.kind == Kind::Ident) {
                            note_piece(text_of(next), lists, unknown);
                            pos = next.end;
                            continue;
                        }
                    }
                    break;
                default: break;
            }
            pos = t.end;
        }
    }

    void note_piece(StringView name, Vector<ListStep>& lists, StringView& unknown) {
        const QuoteArg* arg = find(name);
        if (!arg) {
            if (!unknown.data()) unknown = name;
            return;
        }
        if (!arg->is_list()) return;
        for (const ListStep& step : lists)
            if (step.name == name) return;
        lists.push_back(ListStep{name, *arg, *arg});
    }

    // `#(body)*` or `#(body) sep *`, its `(` at `open`; returns where the
    // star ends.
    std::size_t repetition(std::size_t open, TokenStream& out) {
        if (depth_ >= kMaxNesting) fail("");
        Vector<ListStep> lists;
        StringView unknown;  // none while null
        ++depth_;
        std::size_t body_end = scan(open + 1, ')', lists, unknown);
        --depth_;
        TemplateToken star = token_at(body_end + 1);
        char separator = '\0';  // none
        if (star.kind == Kind::Punct && text_[star.start] != '*') {
            separator = text_[star.start];
            star = token_at(star.end);
        }
        if (star.kind != Kind::Punct || text_[star.start] != '*')
            fail("`#(...)` must be followed by `*` or by a separator and `*`");
        if (unknown.data()) fail("unknown piece `#" + String(unknown) + "`");
        if (lists.empty()) fail("a repetition names no list piece");
        std::size_t count = lists.front().list.size();
        for (const ListStep& step : lists)
            if (step.list.size() != count)
                fail("lists of unequal length in one repetition: `#" + String(lists.front().name) + "` has " +
                     to_string(count) + ", `#" + String(step.name) + "` has " + to_string(step.list.size()));

        Repetition frame{innermost_, &lists};
        innermost_ = &frame;
        ++depth_;
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0 && separator) out.trees.emplace_back(Punct{separator, Spacing::Alone, span_});
            for (ListStep& step : lists) step.element = step.list.at(k);
            expand(open + 1, out, ')');
        }
        --depth_;
        innermost_ = frame.outer;
        return star.end;
    }
};

// Not inlined into its callers, so that a profile shows what quoting costs
// under one name.
[[gnu::noinline]] TokenStream expand_template(StringView tmpl, Span span, std::initializer_list<QuoteBinding> args) {
    return Expander(tmpl, span, args).run();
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
