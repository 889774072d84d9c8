// zelto-expand serialize|deserialize FILE
//
// Runs one derive on the Rust item in FILE (`-` for standard input) and
// prints the generated code (exit 0), one `error: L1:C1-L2:C2: MESSAGE`
// line per message (exit 1), or `stop: MESSAGE` (exit 2). Bad arguments or
// an unreadable file: usage on stderr, exit 64.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "lib.hpp"
#include "syntax/lexer.hpp"
#include "syntax/source_map.hpp"

namespace {

constexpr int kUsageExit = 64;

// Returns the exit code, so that main can print and leave in one statement. A null detail prints
// the usage line alone.
int usage(const char* detail) {
    if (detail) std::fprintf(stderr, "zelto-expand: %s\n", detail);
    std::fputs("usage: zelto-expand serialize|deserialize FILE   (FILE `-` reads standard input)\n",
               stderr);
    return kUsageExit;
}

// An empty file gives an empty String, while nullopt is kept for a failed read.
zelto::syntax::Optional<zelto::syntax::String> read_all(std::FILE* file) {
    zelto::syntax::String text;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart. Text read
    // before an error is dropped.
    if (std::ferror(file)) return zelto::syntax::nullopt;
    return text;
}

zelto::syntax::Optional<zelto::syntax::String> read_source(const char* path) {
    if (std::strcmp(path, "-") == 0) return read_all(stdin);
    // Binary mode keeps line endings as they are in the file, on platforms that would translate
    // them.
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return zelto::syntax::nullopt;
    auto text = read_all(file);
    std::fclose(file);
    return text;
}

// The map must be the one that lex filled for this source, since the messages hold positions that
// only it can turn into lines and columns.
void print_errors(const zelto::syntax::Error& error, const zelto::syntax::SourceMap& map) {
    for (const auto& m : error.messages) {
        auto start = map.at(m.start);
        auto end = map.at(m.end);
        std::printf("error: %u:%u-%u:%u: %s\n", start.line, start.column, end.line, end.column,
                    m.text.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage(nullptr);
    zelto::syntax::StringView kind = argv[1];
    // Checked before any reading, so a misspelt derive with `-` fails at once instead of waiting
    // for input.
    if (kind != "serialize" && kind != "deserialize") return usage("unknown derive");
    auto source = read_source(argv[2]);
    if (!source) return usage("cannot read the input file");

    // Outlives the lexing because errors from the derive are located through it too.
    zelto::syntax::SourceMap map;
    auto tokens = zelto::syntax::lex(*source, map);
    if (!tokens) {
        print_errors(tokens.error(), map);
        return 1;
    }
    try {
        // Anything but serialize is deserialize here, as other words were turned away above.
        auto result = kind == "serialize" ? zelto::expand_serialize(*tokens)
                                          : zelto::expand_deserialize(*tokens);
        if (!result) {
            print_errors(result.error(), map);
            return 1;
        }
        std::printf("%s\n", result->to_string().c_str());
        return 0;
    } catch (const zelto::Stop& s) {
        std::printf("stop: %s\n", s.message.c_str());
        return 2;
    }
}
