#include "bridge/wire.hpp"

#include <utility>

#include "syntax/stop.hpp"
#include "syntax/vector.hpp"

namespace zelto::bridge {

namespace {

using syntax::Delimiter;
using syntax::Group;
using syntax::Span;
using syntax::Spacing;
using syntax::TokenStream;

[[noreturn]] void malformed(syntax::StringView what) {
    syntax::String m = "internal error: malformed token buffer from the compiler bridge: ";
    m += what;
    stop(std::move(m));
}

class Reader {
public:
    explicit Reader(syntax::StringView bytes) : bytes_(bytes) {}

    bool at_end() const { return pos_ == bytes_.size(); }

    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    std::uint32_t u32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= std::uint32_t{static_cast<std::uint8_t>(bytes_[pos_ + i])} << (8 * i);
        }
        pos_ += 4;
        return v;
    }

    syntax::String text() {
        std::uint32_t len = u32();
        need(len);
        syntax::String s(bytes_.substr(pos_, len));
        pos_ += len;
        return s;
    }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - pos_ < n) malformed("truncated");
    }

    syntax::StringView bytes_;
    std::size_t pos_ = 0;
};

class Decoder {
public:
    Decoder(Reader& reader, std::uint32_t span_count) : reader_(reader), span_count_(span_count) {}

    Span span() {
        std::uint32_t id = reader_.u32();
        if (id >= span_count_) malformed("span handle out of range");
        return Span{id};
    }

    // False when the input nests deeper than kMaxNesting.
    bool run(TokenStream& root) {
        while (!reader_.at_end()) {
            auto tag = static_cast<TreeTag>(reader_.u8());
            switch (tag) {
            case TreeTag::GroupStart: {
                if (open_.size() == syntax::kMaxNesting) return false;
                Group g;
                std::uint8_t d = reader_.u8();
                if (d > static_cast<std::uint8_t>(Delimiter::None)) malformed("bad delimiter");
                g.delimiter = static_cast<Delimiter>(d);
                g.span = span();
                g.open = span();
                g.close = span();
                open_.push_back(std::move(g));
                break;
            }
            case TreeTag::GroupEnd: {
                if (open_.empty()) malformed("group end without a start");
                Group g = std::move(open_.back());
                open_.pop_back();
                current(root).push(std::move(g));
                break;
            }
            case TreeTag::Ident: {
                Span s = span();
                current(root).push(syntax::Ident{reader_.text(), s});
                break;
            }
            case TreeTag::Punct: {
                char ch = static_cast<char>(reader_.u8());
                std::uint8_t sp = reader_.u8();
                if (sp > static_cast<std::uint8_t>(Spacing::Joint)) malformed("bad spacing");
                current(root).push(syntax::Punct{ch, static_cast<Spacing>(sp), span()});
                break;
            }
            case TreeTag::Literal: {
                Span s = span();
                current(root).push(syntax::Literal{reader_.text(), s});
                break;
            }
            default:
                malformed("unknown tree tag");
            }
        }
        if (!open_.empty()) malformed("unclosed group");
        return true;
    }

private:
    TokenStream& current(TokenStream& root) { return open_.empty() ? root : open_.back().stream; }

    Reader& reader_;
    std::uint32_t span_count_;
    syntax::Vector<Group> open_;  // groups started and not yet ended, outermost first
};

void put_u8(syntax::String& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }

// One record of up to a group start's size, gathered before it is appended
// in one go: appending byte by byte costs a capacity check per byte.
class Record {
public:
    Record& u8(std::uint8_t v) {
        bytes_[size_++] = static_cast<char>(v);
        return *this;
    }
    Record& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[size_++] = static_cast<char>(v >> (8 * i));
        return *this;
    }
    Record& tag(TreeTag tag) { return u8(static_cast<std::uint8_t>(tag)); }
    void append_to(syntax::String& out) const { out.append(bytes_, size_); }

private:
    char bytes_[14];
    std::size_t size_ = 0;
};

void put_text(syntax::String& out, Record record, syntax::StringView s) {
    if (s.size() > UINT32_MAX) stop("internal error: token text too long for the compiler bridge");
    record.u32(static_cast<std::uint32_t>(s.size())).append_to(out);
    out.append(s);
}

void encode_leaf(const syntax::TokenTree& tree, syntax::String& out) {
    if (auto i = tree.ident()) {
        put_text(out, Record().tag(TreeTag::Ident).u32(i->span.id), i->text);
    } else if (auto p = tree.punct()) {
        Record()
            .tag(TreeTag::Punct)
            .u8(static_cast<std::uint8_t>(p->ch))
            .u8(static_cast<std::uint8_t>(p->spacing))
            .u32(p->span.id)
            .append_to(out);
    } else {
        auto l = tree.literal();
        put_text(out, Record().tag(TreeTag::Literal).u32(l->span.id), l->text);
    }
}

}  // namespace

syntax::OneOf<DecodedRequest, TooDeep> decode_request(syntax::StringView bytes) {
    Reader reader(bytes);
    DecodedRequest request;
    request.span_count = reader.u32();
    if (request.span_count == 0) malformed("no call-site span");
    Decoder decoder(reader, request.span_count);
    if (!decoder.run(request.stream)) return TooDeep{};
    return request;
}

void encode_trees(const TokenStream& stream, syntax::String& out) {
    // Each frame walks one stream; a group's end is written when its
    // frame is exhausted.
    struct Frame {
        const TokenStream* stream;
        std::size_t next;
    };
    syntax::Vector<Frame> frames{{&stream, 0}};
    while (!frames.empty()) {
        Frame& f = frames.back();
        if (f.next == f.stream->size()) {
            frames.pop_back();
            if (!frames.empty()) put_u8(out, static_cast<std::uint8_t>(TreeTag::GroupEnd));
            continue;
        }
        const auto& tree = f.stream->trees[f.next++];
        if (auto g = tree.group()) {
            Record()
                .tag(TreeTag::GroupStart)
                .u8(static_cast<std::uint8_t>(g->delimiter))
                .u32(g->span.id)
                .u32(g->open.id)
                .u32(g->close.id)
                .append_to(out);
            frames.push_back({&g->stream, 0});
        } else {
            encode_leaf(tree, out);
        }
    }
}

syntax::String encode_tokens_reply(const TokenStream& stream) {
    syntax::String out;
    put_u8(out, static_cast<std::uint8_t>(ReplyTag::Tokens));
    encode_trees(stream, out);
    return out;
}

syntax::String encode_stop_reply(syntax::StringView message) {
    syntax::String out;
    put_text(out, Record().u8(static_cast<std::uint8_t>(ReplyTag::Stop)), message);
    return out;
}

}  // namespace zelto::bridge
