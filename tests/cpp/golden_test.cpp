// Expansion goldens: each file under tests/goldens/<derive>/ holds one Rust
// item, a line `// expands to:`, and the whole expected expansion, compared
// token by token. With ZELTO_BLESS=1 the expected part is rewritten from the
// derive's output laid out one statement a line, for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "lib.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

namespace fs = std::filesystem;

// The text before the first occurrence is the input and the text after it the expected expansion,
// so the item itself must not contain this string.
constexpr syntax::StringView kMarker = "// expands to:";

struct Golden {
    syntax::String name;  // derive/file, for the test name
    fs::path path;
    Derive derive;
};

// Files are found by scanning, so a new .rs file in either directory becomes a test without being
// listed here.
zelto::syntax::Vector<Golden> find_goldens() {
    zelto::syntax::Vector<Golden> out;
    const fs::path root = fs::path(ZELTO_SOURCE_DIR) / "tests" / "goldens";
    for (auto [dir, derive] : {std::pair{"serialize", Derive::Serialize},
                               std::pair{"deserialize", Derive::Deserialize}}) {
        // A directory that does not exist is skipped, because directory_iterator would throw on
        // it.
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& entry : fs::directory_iterator(root / dir))
            if (entry.path().extension() == ".rs")
                out.push_back({syntax::String(dir) + "_" + syntax::String(entry.path().stem().string()), entry.path(), derive});
    }
    // Directory iteration has no specified order; sorting by name keeps the test order the same
    // from run to run.
    std::sort(out.begin(), out.end(), [](const Golden& a, const Golden& b) { return a.name < b.name; });
    return out;
}

// Binary mode keeps line endings as they are in the file. A file that cannot be opened reads as
// empty text, which then fails the marker check in the test.
syntax::String read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return syntax::String(text.str());
}

// The expansion laid out for reading: one statement or item a line,
// indented by braces. Only white space is added, so the file compares as the
// same tokens (a formatter that adds or drops trailing commas would not).
class Layout {
public:
    // Callable only on an rvalue, since it moves the buffer out and the layout is spent
    // afterwards.
    syntax::String text() && { return std::move(out_) + "\n"; }

    // braced says whether the tokens stand directly in braces or at the top level, where a comma
    // may end a line.
    void stream(const syntax::TokenStream& s, bool braced) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            const syntax::TokenTree& tree = s.trees[i];
            if (const syntax::Group* g = tree.group()) {
                group(*g);
            } else if (const syntax::Punct* p = tree.punct()) {
                punct(*p, braced);
            } else {
                word(single(tree));
            }
        }
    }

private:
    syntax::String out_;
    int depth_ = 0;
    bool glue_ = true;  // no space before the next token
    // Set after the first colon of a pair, so that the second, which is not joint itself, is still
    // taken as part of ::.
    bool last_joint_colon_ = false;
    int angles_ = 0;  // open `<` of generics on this level

    // A token is put in a stream of its own so that its text comes from the same printer as the
    // rest.
    static syntax::String single(const syntax::TokenTree& tree) {
        syntax::TokenStream one;
        one.push(tree);
        return one.to_string();
    }

    // The indentation is written at once, so the next token must not add a space of its own.
    void newline() {
        out_ += "\n";
        out_.append(static_cast<std::size_t>(depth_) * 4, ' ');
        glue_ = true;
    }
    void word(const syntax::String& w) {
        if (!glue_) out_ += ' ';
        out_ += w;
        glue_ = false;
    }
    void punct(const syntax::Punct& p, bool braced) {
        // In a::b the first colon is joint and the second follows a joint one, so neither gets a
        // space after it. In a: u8 the colon is neither, and a space follows.
        bool path_sep = p.ch == ':' && (last_joint_colon_ || p.spacing == syntax::Spacing::Joint);
        bool tight_before = p.ch == ',' || p.ch == ';' || p.ch == '.' || p.ch == '?' || p.ch == ':';
        if (!glue_ && !tight_before) out_ += ' ';
        out_ += p.ch;
        glue_ = p.spacing == syntax::Spacing::Joint || path_sep || p.ch == '.' || p.ch == '&' ||
                p.ch == '#' || p.ch == '\'' || p.ch == '!';
        // The character just appended is at size - 1, so size - 2 is the one before it. This keeps
        // the > of -> and => from being counted as a closing angle bracket.
        bool arrow = !out_.empty() && out_.size() >= 2 && (out_[out_.size() - 2] == '-' || out_[out_.size() - 2] == '=');
        if (p.ch == '<') ++angles_;
        if (p.ch == '>' && !arrow && angles_ > 0) --angles_;
        last_joint_colon_ = p.ch == ':' && p.spacing == syntax::Spacing::Joint;
        // A semicolon ends the line everywhere, a comma only directly in braces and outside angle
        // brackets, so Map<K, V> stays on one line.
        if (p.ch == ';' || (p.ch == ',' && braced && angles_ == 0)) newline();
    }
    void group(const syntax::Group& g) {
        switch (g.delimiter) {
            case syntax::Delimiter::Brace:
                // A comparison also counts as an open <. After if a < b the count is 1, and
                // without this reset the commas in the block would no longer end lines.
                angles_ = 0;
                word("{");
                ++depth_;
                newline();
                stream(g.stream, true);
                --depth_;
                while (!out_.empty() && out_.back() == ' ') out_.pop_back();
                // Stripping the spaces removes the indentation of the inner level. If the last
                // statement already ended its line, only the outer indentation is added; otherwise
                // a new line is started first.
                if (!out_.empty() && out_.back() != '\n') newline(); else out_.append(static_cast<std::size_t>(depth_) * 4, ' ');
                out_ += "}";
                glue_ = false;
                if (depth_ > 0) newline();
                return;
            case syntax::Delimiter::Parenthesis:
            case syntax::Delimiter::Bracket: {
                bool paren = g.delimiter == syntax::Delimiter::Parenthesis;
                // An opening bracket follows a word, ! or > directly, as in f(x) and vec![x], but
                // gets a space after an operator such as =. The cast is needed because isalnum is
                // undefined for negative char values.
                bool after_word = !glue_ && !out_.empty() && (std::isalnum(static_cast<unsigned char>(out_.back())) || out_.back() == '_' || out_.back() == '!' || out_.back() == '>');
                if (!glue_ && !after_word) out_ += ' ';
                out_ += paren ? '(' : '[';
                glue_ = true;
                stream(g.stream, false);
                out_ += paren ? ')' : ']';
                glue_ = false;
                return;
            }
            case syntax::Delimiter::None:
                // An invisible group has no delimiters to print, so its contents run on in the
                // current line.
                stream(g.stream, false);
                return;
        }
    }
};

syntax::String laid_out(const syntax::TokenStream& tokens) {
    Layout layout;
    layout.stream(tokens, true);
    return std::move(layout).text();
}

class Goldens : public testing::TestWithParam<Golden> {};

TEST_P(Goldens, Expansion) {
    const Golden& golden = GetParam();
    syntax::String text = read_file(golden.path);
    std::size_t marker = text.find(kMarker);
    ASSERT_NE(marker, syntax::String::npos) << golden.path << " has no line `" << kMarker << "`";
    syntax::String input = text.substr(0, marker);
    syntax::String expected = text.substr(marker + kMarker.size());

    Source source = lex_source(input);
    syntax::Result<syntax::TokenStream> result =
        golden.derive == Derive::Serialize ? expand_serialize(source.tokens) : expand_deserialize(source.tokens);
    // This comes before the rewriting step, so a derive that reports errors cannot overwrite the
    // expected part of a file.
    ASSERT_TRUE(result) << "the derive reports errors, first: " << result.error().messages.front().text;
    // Only the exact value 1 turns rewriting on; an unset variable gives null, which is tested
    // before the String is built.
    if (const char* bless = std::getenv("ZELTO_BLESS"); bless && syntax::String(bless) == "1") {
        // The input part was read earlier and is written back unchanged. The temporary stream
        // closes the file at the end of this statement.
        std::ofstream(golden.path, std::ios::binary)
            << input << kMarker << "\n" << laid_out(*result);
        // Nothing is compared in this mode, because the expected text was just replaced by the
        // result.
        return;
    }
    EXPECT_TRUE(tokens_match(*result, expected)) << "in " << golden.path;
}

// GoogleTest accepts only letters, digits and underscores in these names, so file stems must keep
// to them. The directory prefix keeps equal stems apart: a.rs under serialize becomes serialize_a.
INSTANTIATE_TEST_SUITE_P(Files, Goldens, testing::ValuesIn(find_goldens()),
                         [](const testing::TestParamInfo<Golden>& info) { return std::string(info.param.name.data(), info.param.name.size()); });
// With no golden files the suite has no instances, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Goldens);

}  // namespace
}  // namespace zelto::test
