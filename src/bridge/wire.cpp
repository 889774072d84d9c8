#include "bridge/wire.hpp"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "containers/stop.hpp"
#include "containers/vector.hpp"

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

    syntax::StringView text() {
        std::uint32_t len = u32();
        need(len);
        syntax::StringView s = bytes_.substr(pos_, len);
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
            std::uint32_t count = reader_.u32();
            std::uint32_t groups = reader_.u32();
            if (groups > built_.size()) malformed("a stream with more groups than streams before it");
            std::size_t first = built_.size() - groups;
            std::size_t next = first;
            Built stream;
            for (std::uint32_t n = 0; n < count; ++n) {
                std::uint8_t tag = reader_.u8();
                if (tag == static_cast<std::uint8_t>(TreeTag::Group)) {
                    if (next == built_.size()) malformed("a stream with more groups than it counts");
                    Built& inner = built_[next++];
                    if (inner.depth + 1 > stream.depth) stream.depth = inner.depth + 1;
                    stream.stream.push(group(std::move(inner.stream)));
                } else {
                    stream.stream.push(leaf(tag));
                }
            }
            if (next != built_.size()) malformed("a stream with fewer groups than it counts");
            if (stream.depth > syntax::kMaxNesting) return false;
            built_.resize(first);
            built_.push_back(std::move(stream));
        }
        if (built_.size() != 1) malformed("not one top-level stream");
        root = std::move(built_[0].stream);
        return true;
    }

private:
    // A stream decoded and not yet taken by its group, with the depth of
    // the groups nested in it.
    struct Built {
        TokenStream stream;
        std::size_t depth = 0;
    };

    Group group(TokenStream inner) {
        Group g;
        std::uint8_t d = reader_.u8();
        if (d > static_cast<std::uint8_t>(Delimiter::None)) malformed("bad delimiter");
        g.delimiter = static_cast<Delimiter>(d);
        g.span = span();
        g.open = span();
        g.close = span();
        g.stream = std::move(inner);
        return g;
    }

    syntax::TokenTree leaf(std::uint8_t tag) {
        switch (static_cast<TreeTag>(tag)) {
        case TreeTag::Ident: {
            Span s = span();
            syntax::StringView text = reader_.text();
            spellings_.push_back(text);
            return syntax::Ident{syntax::String(text), s};
        }
        case TreeTag::IdentAgain: {
            Span s = span();
            std::uint32_t number = reader_.u32();
            if (number >= spellings_.size()) malformed("identifier number out of range");
            return syntax::Ident{syntax::String(spellings_[number]), s};
        }
        case TreeTag::Punct: {
            char ch = static_cast<char>(reader_.u8());
            std::uint8_t sp = reader_.u8();
            if (sp > static_cast<std::uint8_t>(Spacing::Joint)) malformed("bad spacing");
            return syntax::Punct{ch, static_cast<Spacing>(sp), span()};
        }
        case TreeTag::Literal: {
            Span s = span();
            return syntax::Literal{syntax::String(reader_.text()), s};
        }
        default:
            malformed("unknown tree tag");
        }
    }

    Reader& reader_;
    std::uint32_t span_count_;
    syntax::Vector<Built> built_;
    syntax::Vector<syntax::StringView> spellings_;  // the texts of the Ident records, in order
};

// The texts of the identifiers written so far, numbered in order, so that
// a repeated one is written as the number of its first record: the Rust
// side then copies that identifier instead of checking and interning its
// text again. Open addressing over the texts' hashes; the texts stay in
// the stream being encoded.
class Spellings {
public:
    static constexpr std::uint32_t kNew = UINT32_MAX;

    Spellings() = default;
    Spellings(const Spellings&) = delete;
    Spellings& operator=(const Spellings&) = delete;
    ~Spellings() { delete[] slots_; }

    // The number of the earlier identifier spelled `text`, or kNew after
    // numbering this one as the next.
    std::uint32_t find_or_add(syntax::StringView text) {
        if (2 * (entries_.size() + 1) > slot_count_) grow();
        std::uint32_t h = hash(text);
        std::size_t mask = slot_count_ - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            std::uint32_t slot = slots_[i];
            if (slot == 0) {
                slots_[i] = static_cast<std::uint32_t>(entries_.size() + 1);
                entries_.push_back({text, h});
                return kNew;
            }
            const Entry& e = entries_[slot - 1];
            if (e.hash == h && e.text == text) return slot - 1;
        }
    }

private:
    struct Entry {
        syntax::StringView text;
        std::uint32_t hash;
    };

    // From the length and the first and last eight bytes, which tell most
    // identifiers apart; texts that agree there are told apart by comparing
    // them.
    static std::uint32_t hash(syntax::StringView text) {
        std::uint64_t h = text.size();
        if (text.size() >= 8) {
            std::uint64_t first = 0;
            std::uint64_t last = 0;
            __builtin_memcpy(&first, text.data(), 8);
            __builtin_memcpy(&last, text.data() + text.size() - 8, 8);
            h ^= first * 0x9E3779B97F4A7C15u ^ last;
        } else {
            for (char c : text) h = h * 31 + static_cast<std::uint8_t>(c);
        }
        h *= 0x9E3779B97F4A7C15u;
        return static_cast<std::uint32_t>(h >> 32);
    }

    void grow() {
        std::size_t count = slot_count_ == 0 ? 128 : 2 * slot_count_;
        auto* slots = new std::uint32_t[count]();
        for (std::size_t n = 0; n < entries_.size(); ++n) {
            std::size_t i = entries_[n].hash & (count - 1);
            while (slots[i] != 0) i = (i + 1) & (count - 1);
            slots[i] = static_cast<std::uint32_t>(n + 1);
        }
        delete[] slots_;
        slots_ = slots;
        slot_count_ = count;
        entries_.reserve(count / 2);
    }

    std::uint32_t* slots_ = nullptr;  // number + 1 of the text there, 0 when empty
    std::size_t slot_count_ = 0;      // a power of two, at least twice the entries
    syntax::Vector<Entry> entries_;
};

// Writes records by position into a buffer of its own, grown ahead of
// them: a record costs one check for room instead of an append per field,
// and growing copies the bytes once without filling the new ones first, as
// growing a String would. The buffer is malloc's, so that a reply leaves as
// it was written.
class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { std::free(data_); }

    // Where the next `n` bytes go; `done` takes the end of what was put there.
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_ + size_;
    }
    void done(char* end) { size_ = static_cast<std::size_t>(end - data_); }
    syntax::StringView bytes() const { return {data_, size_}; }
    ReplyBytes take() {
        ReplyBytes taken(data_, size_);
        data_ = nullptr;
        size_ = capacity_ = 0;
        return taken;
    }

private:
    void grow(std::size_t n) {
        if (n > SIZE_MAX / 2 - size_) throw std::bad_alloc();
        std::size_t capacity = capacity_ < 512 ? 1024 : 2 * capacity_;
        if (capacity - size_ < n) capacity = size_ + n;
        char* fresh = static_cast<char*>(std::malloc(capacity));
        if (fresh == nullptr) throw std::bad_alloc();
        if (size_ != 0) __builtin_memcpy(fresh, data_, size_);
        std::free(data_);
        data_ = fresh;
        capacity_ = capacity;
    }

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Inlined even at -O1, where a call per field would cost more than the field.
[[gnu::always_inline]] inline char* put_u8(char* p, std::uint8_t v) {
    *p = static_cast<char>(v);
    return p + 1;
}

[[gnu::always_inline]] inline char* put_u32(char* p, std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        __builtin_memcpy(p, &v, 4);
        return p + 4;
    }
    p[0] = static_cast<char>(v);
    p[1] = static_cast<char>(v >> 8);
    p[2] = static_cast<char>(v >> 16);
    p[3] = static_cast<char>(v >> 24);
    return p + 4;
}

[[gnu::always_inline]] inline char* put_tag(char* p, TreeTag tag) {
    return put_u8(p, static_cast<std::uint8_t>(tag));
}

// A text's length, then its bytes.
void put_text(Writer& out, syntax::StringView s) {
    if (s.size() > UINT32_MAX) stop("internal error: token text too long for the compiler bridge");
    out.done(put_u32(out.room(4), static_cast<std::uint32_t>(s.size())));
    char* p = out.room(s.size());
    if (!s.empty()) __builtin_memcpy(p, s.data(), s.size());
    out.done(p + s.size());
}

void encode_leaf(const syntax::TokenTree& tree, Writer& out, Spellings& spellings) {
    if (auto i = tree.ident()) {
        std::uint32_t number = spellings.find_or_add(i->text);
        if (number != Spellings::kNew) {
            out.done(put_u32(put_u32(put_tag(out.room(9), TreeTag::IdentAgain), i->span.id), number));
            return;
        }
        out.done(put_u32(put_tag(out.room(5), TreeTag::Ident), i->span.id));
        put_text(out, i->text);
    } else if (auto p = tree.punct()) {
        char* at = put_tag(out.room(7), TreeTag::Punct);
        at = put_u8(at, static_cast<std::uint8_t>(p->ch));
        at = put_u8(at, static_cast<std::uint8_t>(p->spacing));
        out.done(put_u32(at, p->span.id));
    } else {
        auto l = tree.literal();
        out.done(put_u32(put_tag(out.room(5), TreeTag::Literal), l->span.id));
        put_text(out, l->text);
    }
}

void encode_stream(const TokenStream& stream, std::uint32_t groups, Writer& out, Spellings& spellings) {
    if (stream.size() > UINT32_MAX) stop("internal error: token stream too long for the compiler bridge");
    out.done(put_u32(put_u32(out.room(8), static_cast<std::uint32_t>(stream.size())), groups));
    for (const auto& tree : stream) {
        if (auto g = tree.group()) {
            char* p = put_tag(out.room(14), TreeTag::Group);
            p = put_u8(p, static_cast<std::uint8_t>(g->delimiter));
            p = put_u32(p, g->span.id);
            p = put_u32(p, g->open.id);
            out.done(put_u32(p, g->close.id));
        } else {
            encode_leaf(tree, out, spellings);
        }
    }
}

void encode_trees(const TokenStream& stream, Writer& out) {
    // Each frame walks one stream to its next group, whose stream it then
    // writes first; the frame's own stream is written when it has no group
    // left.
    struct Frame {
        const TokenStream* stream;
        std::size_t next;
        std::uint32_t groups;
    };
    syntax::Vector<Frame> frames{{&stream, 0, 0}};
    Spellings spellings;
    while (!frames.empty()) {
        Frame& f = frames.back();
        while (f.next < f.stream->size() && !f.stream->trees[f.next].group()) ++f.next;
        if (f.next == f.stream->size()) {
            encode_stream(*f.stream, f.groups, out, spellings);
            frames.pop_back();
            continue;
        }
        const Group* g = f.stream->trees[f.next++].group();
        ++f.groups;
        frames.push_back({&g->stream, 0, 0});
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
    Writer writer;
    encode_trees(stream, writer);
    out += writer.bytes();
}

ReplyBytes::~ReplyBytes() { std::free(data_); }

ReplyBytes encode_tokens_reply(const TokenStream& stream) {
    Writer out;
    out.done(put_u8(out.room(1), static_cast<std::uint8_t>(ReplyTag::Tokens)));
    encode_trees(stream, out);
    return out.take();
}

ReplyBytes encode_stop_reply(syntax::StringView message) {
    Writer out;
    out.done(put_u8(out.room(1), static_cast<std::uint8_t>(ReplyTag::Stop)));
    put_text(out, message);
    return out.take();
}

}  // namespace zelto::bridge
