// libFuzzer entry: definitions as a declarative macro hands them to a
// derive. An input that parses as a definition is expanded by both derives
// as written, and again with its fragment sites (fragments.hpp) in
// invisible groups: every site, and two halves chosen from the input's
// hash. A finding is any difference: code on one side and errors or a stop
// on the other, code that differs once the invisible groups are spliced
// away, other messages or other locations, or another stop. A wrapped input
// refused only as nested too deep is none: each group is one level more.
// Settings: fuzz_support.hpp.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "fragments.hpp"
#include "fuzz_support.hpp"
#include "lib.hpp"
#include "syntax/parse.hpp"

namespace {

using namespace zelto;

// The tokens as text, invisible groups in «».
syntax::String marked(const syntax::TokenStream& tokens) {
    static constexpr const char* open[] = {"(", "{", "[", "\u00ab"};
    static constexpr const char* close[] = {")", "}", "]", "\u00bb"};
    syntax::String out;
    for (const auto& tree : tokens) {
        if (const syntax::Group* g = tree.group()) {
            auto d = static_cast<int>(g->delimiter);
            out += open[d] + marked(g->stream) + close[d] + " ";
        } else {
            syntax::TokenStream one;
            one.push(tree);
            out += one.to_string() + " ";
        }
    }
    return out;
}

// What one derive made of one input, as text to compare.
struct Outcome {
    syntax::String text;
    bool too_deep = false;
};

Outcome expand_one(syntax::Result<syntax::TokenStream> (*expand)(const syntax::TokenStream&),
                   const syntax::TokenStream& input) {
    try {
        auto result = expand(input);
        if (result) {
            fuzz::checked_text(result);
            return {"code: " + fuzz::without_invisible_groups(*result).to_string()};
        }
        Outcome out{"errors:"};
        for (const auto& m : result.error().messages) {
            out.text += " " + m.text + " @" + syntax::to_string(m.start.id) + "-" + syntax::to_string(m.end.id) + ";";
            out.too_deep = out.too_deep || m.text == "nesting too deep";
        }
        return out;
    } catch (const Stop& s) {
        if (!fuzz::allowed_stop(s.message)) fuzz::finding("stop", s.message);
        return {"stop: " + s.message};
    }
}

void compare(const syntax::TokenStream& bare, const syntax::TokenStream& wrapped) {
    for (auto expand : {expand_serialize, expand_deserialize}) {
        Outcome want = expand_one(expand, bare);
        Outcome got = expand_one(expand, wrapped);
        if (got.text == want.text || got.too_deep) continue;
        fuzz::finding("wrapped fragments expand differently",
                      "\n  input:   " + marked(wrapped) + "\n  bare:    " + want.text + "\n  wrapped: " + got.text);
    }
}

void check(const syntax::TokenStream& tokens) {
    auto input = syntax::parse_derive_input(tokens);
    if (!input) return;
    zelto::syntax::Vector<fuzz::FragmentSite> sites = fuzz::fragment_sites(*input, tokens);
    if (sites.empty()) return;
    compare(tokens, fuzz::wrap_sites(tokens, sites));
    const syntax::String text = tokens.to_string();
    std::size_t bits = std::hash<std::string_view>{}(std::string_view(text.data(), text.size()));
    for (int round = 0; round < 2; ++round) {
        zelto::syntax::Vector<fuzz::FragmentSite> half;
        for (std::size_t i = 0; i < sites.size(); ++i) {
            bits = bits * 6364136223846793005u + 1442695040888963407u;
            if ((bits >> 33) & 1) half.push_back(sites[i]);
        }
        compare(tokens, fuzz::wrap_sites(tokens, half));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::check_lexed(data, size, [](const syntax::TokenStream& tokens) { check(tokens); });
    return 0;
}
