/*
 * Feeds the bridge with token buffers, some encoded from streams and some put together byte by
 * byte, and checks the replies. A reply starts with 0 for tokens or 1 for a stop with its text,
 * and tokens_of and stop_of unpack the two kinds. Malformed buffers and exceptions from the derive
 * function must come back as stops, while too deep nesting comes back as tokens holding a compile
 * error. Most tests pass in a small derive function that echoes or throws, so that only the bridge
 * is under test; the last one goes through the C functions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <stdexcept>

#include "bridge/ffi.hpp"
#include "bridge/wire.hpp"
#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"

using namespace zelto::syntax;
using zelto::bridge::expand;

namespace {

// The span count that opens a request. Handles must be below it, and sample() goes up to 20.
constexpr std::uint32_t kSpans = 100;

// Writes the least significant byte first whatever the host's byte order: 256 becomes 00 01 00 00.
String u32le(std::uint32_t v) {
    String s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
    return s;
}

// A stream record of `trees` trees, `groups` of them groups, written as `body`.
String stream_record(std::uint32_t trees, std::uint32_t groups, const String& body) {
    return u32le(trees) + u32le(groups) + body;
}

// Tag 2, then the span handle and the text length, both 1 here, then the text itself.
const String ident_x = String("\x02", 1) + u32le(1) + u32le(1) + "x";
// Tag 1 and the delimiter byte 0, then the group's three spans. The explicit length of 2 is needed
// because a plain C string would end at the zero byte.
const String paren_group = String("\x01\x00", 2) + u32le(1) + u32le(1) + u32le(1);

String request_of(const TokenStream& stream, std::uint32_t span_count = kSpans) {
    String out = u32le(span_count);
    zelto::bridge::encode_trees(stream, out);
    return out;
}

// The output stream of a tokens reply, read back through the request decoder.
TokenStream tokens_of(StringView bytes) {
    String reply(bytes);
    EXPECT_EQ(reply.at(0), 0) << "expected a tokens reply";
    // A reply's stream has the same layout as a request's, so swapping the leading status byte for
    // a span count makes it decodable.
    auto decoded = zelto::bridge::decode_request(u32le(kSpans) + reply.substr(1));
    return decoded.get_if<zelto::bridge::DecodedRequest>()->stream;
}

String stop_of(StringView bytes) {
    String reply(bytes);
    EXPECT_EQ(reply.at(0), 1) << "expected a stop reply";
    std::uint32_t len = 0;
    // Going through uint8_t keeps a byte of 0x80 or more from being sign-extended where char is
    // signed, which would set all the higher bits of the length.
    for (int i = 0; i < 4; ++i) len |= std::uint32_t{static_cast<std::uint8_t>(reply.at(1 + i))} << (8 * i);
    // One status byte and four length bytes come before the text, and nothing may follow it.
    EXPECT_EQ(reply.size(), 5 + len);
    return reply.substr(5);
}

TokenStream tokens_of(const zelto::bridge::ReplyBytes& reply) { return tokens_of(reply.bytes()); }
String stop_of(const zelto::bridge::ReplyBytes& reply) { return stop_of(reply.bytes()); }

Group group(Delimiter d, TokenStream inner, std::uint32_t span, std::uint32_t open, std::uint32_t close) {
    return Group{d, std::move(inner), Span{span}, Span{open}, Span{close}};
}

// Every kind of tree, with distinct spans: `'a r#type ::` and literals
// inside a brace group inside an invisible group, then the other
// delimiters, and identifiers again, which a reply writes by number.
TokenStream sample() {
    TokenStream inner;
    inner.push(Punct{'\'', Spacing::Joint, Span{1}});
    inner.push(Ident{"a", Span{2}});
    inner.push(Ident{"r#type", Span{3}});
    inner.push(Punct{':', Spacing::Joint, Span{4}});
    inner.push(Punct{':', Spacing::Alone, Span{5}});
    inner.push(Literal{"\"t\\\"x\"", Span{6}});
    inner.push(Literal{"-1.5e3f64", Span{7}});
    // The letter takes two bytes in UTF-8, so a length counted in characters would cut this
    // literal short.
    inner.push(Literal{"r#\"\xc3\xa9\"#", Span{8}});
    TokenStream braces;
    braces.push(group(Delimiter::Brace, std::move(inner), 9, 10, 11));
    TokenStream s;
    s.push(group(Delimiter::None, std::move(braces), 12, 12, 12));
    s.push(group(Delimiter::Parenthesis, {}, 13, 14, 15));
    s.push(group(Delimiter::Bracket, {}, 16, 17, 18));
    // Handle 0 is the lowest valid one and the call site, which is why a request with a span count
    // of 0 is refused.
    s.push(Ident{"end", Span{0}});
    s.push(Ident{"r#type", Span{19}});
    s.push(Ident{"a", Span{20}});
    return s;
}

TokenStream echo(const TokenStream& input) { return input; }

// Wraps the identifier from the inside out, one group per round, so a depth of 0 is the bare
// identifier.
TokenStream nested(std::size_t depth) {
    TokenStream s;
    s.push(Ident{"x", Span{1}});
    for (std::size_t i = 0; i < depth; ++i) {
        TokenStream outer;
        outer.push(group(Delimiter::Parenthesis, std::move(s), 2, 3, 4));
        s = std::move(outer);
    }
    return s;
}

// Shows whether the derive function ran at all. It outlives a single test, so a test that reads it
// must reset it first.
int calls = 0;
TokenStream counting_echo(const TokenStream& input) {
    ++calls;
    return input;
}

}  // namespace

TEST(Bridge, RoundTripsEveryTreeKindWithItsSpans) {
    String request = request_of(sample());
    TokenStream back = tokens_of(expand(request, echo));
    EXPECT_EQ(back.to_string(), sample().to_string());
    // Re-encoding gives the same bytes, so every span, delimiter and spacing survived.
    EXPECT_EQ(request_of(back), request);
    // The repeated `r#type` went as the number of the second identifier record.
    EXPECT_NE(request.find(String("\x05", 1) + u32le(19) + u32le(1)), String::npos);
}

TEST(Bridge, NestingUpToTheLimitReachesTheCoreAndDeeperIsACompileErrorAtTheCallSite) {
    calls = 0;
    TokenStream deepest_allowed = tokens_of(expand(request_of(nested(kMaxNesting)), counting_echo));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request_of(deepest_allowed), request_of(nested(kMaxNesting)));

    TokenStream refused = tokens_of(expand(request_of(nested(kMaxNesting + 1)), counting_echo));
    // Still 1: the refused input never reached the derive function.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(refused.to_string(),
              "compile_error ! {\"Zelto does not support input nested deeper than 256 groups\"}");
    for (const auto& tree : refused) EXPECT_TRUE(tree.span().is_call_site());

    // Far beyond the limit the decoder still stops early, without recursion.
    String very_deep = u32le(kSpans) + stream_record(1, 0, ident_x);
    // Each record holds one group that takes the stream written just before it, so every round
    // adds a level of nesting although the buffer itself is flat.
    for (int i = 0; i < 1'000'000; ++i) very_deep += stream_record(1, 1, paren_group);
    EXPECT_EQ(tokens_of(expand(very_deep, counting_echo)).size(), refused.size());
    EXPECT_EQ(calls, 1);
}

TEST(Bridge, MalformedRequestsAreStops) {
    String cut_ident = ident_x.substr(0, ident_x.size() - 1);
    // A valid stream without trees. Cases with a group put it first, so that the group has a
    // stream to take and only the intended fault remains.
    String empty = stream_record(0, 0, "");
    struct Case {
        const char* name;
        String bytes;
        const char* reason;
    };
    // Each case breaks one rule of the layout. Two top levels, for example, are two streams of
    // which no group takes either, and the length 0xffffffff must be seen to exceed the remaining
    // bytes.
    const Case cases[] = {
        {"empty", "", "truncated"},
        {"no call site", u32le(0), "no call-site span"},
        {"no stream", u32le(5), "not one top-level stream"},
        {"two top levels", u32le(5) + empty + empty, "not one top-level stream"},
        {"unknown tag", u32le(5) + stream_record(1, 0, "\x09"), "unknown tree tag"},
        {"cut ident", u32le(5) + stream_record(1, 0, cut_ident), "truncated"},
        {"fewer trees than counted", u32le(5) + stream_record(2, 0, ident_x), "truncated"},
        {"huge length", u32le(5) + stream_record(1, 0, String("\x04", 1) + u32le(1) + u32le(0xffffffff)), "truncated"},
        {"span out of range", u32le(1) + stream_record(1, 0, ident_x), "span handle out of range"},
        {"bad delimiter", u32le(5) + empty + stream_record(1, 1, String("\x01\x04", 2) + u32le(1) + u32le(1) + u32le(1)),
         "bad delimiter"},
        {"bad spacing", u32le(5) + stream_record(1, 0, String("\x03+\x02", 3) + u32le(1)), "bad spacing"},
        {"groups beyond the streams before", u32le(5) + stream_record(1, 1, paren_group),
         "a stream with more groups than streams before it"},
        {"group not counted", u32le(5) + empty + stream_record(1, 0, paren_group), "a stream with more groups than it counts"},
        {"group counted, not there", u32le(5) + empty + stream_record(1, 1, ident_x),
         "a stream with fewer groups than it counts"},
        {"identifier number unseen", u32le(5) + stream_record(2, 0, ident_x + String("\x05", 1) + u32le(1) + u32le(1)),
         "identifier number out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stop_of(expand(c.bytes, echo)),
                  String("internal error: malformed token buffer from the compiler bridge: ") + c.reason)
            << c.name;
    }
}

// Text given to stop passes unchanged, while other exceptions get the prefix `internal error: `. A
// bad_alloc has a fixed text in place of its what(), and a thrown int, which has no what(), gets
// the general one.
TEST(Bridge, EveryExceptionOfTheCoreBecomesAStop) {
    struct Case {
        zelto::bridge::Derive derive;
        const char* message;
    };
    // The lambdas spell out their return type because bodies that only throw would otherwise be
    // deduced to return void.
    const Case cases[] = {
        {[](const TokenStream&) -> TokenStream { zelto::stop("forgot to check for errors"); },
         "forgot to check for errors"},
        {[](const TokenStream&) -> TokenStream { throw std::bad_alloc(); }, "internal error: out of memory"},
        {[](const TokenStream&) -> TokenStream { throw std::out_of_range("vector index"); },
         "internal error: vector index"},
        {[](const TokenStream&) -> TokenStream { throw 42; }, "internal error: unknown exception"},
    };
    for (const auto& c : cases) EXPECT_EQ(stop_of(expand(request_of(sample()), c.derive)), c.message);
}

// The return value is 0 even when the reply is a stop, so a caller has to look at the reply's
// first byte. Kinds 0 and 1 answer with tokens although sample() is neither a struct nor an enum.
TEST(Bridge, CEntryDispatchesByKindAndOwnsItsReply) {
    String request = request_of(sample());
    for (std::uint32_t kind : {0u, 1u, 2u}) {
        std::uint8_t* reply = nullptr;
        std::size_t len = 0;
        ASSERT_EQ(zelto_derive_expand(kind, reinterpret_cast<const std::uint8_t*>(request.data()), request.size(),
                                      &reply, &len),
                  0);
        // The bytes must be copied before the next line frees the reply, since they are examined
        // after that.
        String bytes(reinterpret_cast<const char*>(reply), len);
        zelto_derive_free(reply);
        if (kind == 2) {
            EXPECT_EQ(stop_of(bytes), "internal error: unknown derive kind");
        } else {
            EXPECT_EQ(bytes.at(0), 0) << "kind " << kind;
        }
    }
    std::uint8_t* reply = nullptr;
    std::size_t len = 0;
    // A null pointer with length 0 is treated as an empty request and gives the same stop as one.
    ASSERT_EQ(zelto_derive_expand(0, nullptr, 0, &reply, &len), 0);
    EXPECT_EQ(stop_of(String(reinterpret_cast<const char*>(reply), len)),
              "internal error: malformed token buffer from the compiler bridge: truncated");
    zelto_derive_free(reply);
}
