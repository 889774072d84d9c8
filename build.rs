//! Compiles the C++ core under `src/` into a static archive that the
//! proc-macro links, with the C++ standard library. Needs only a C++20
//! compiler: `$CXX`, else `c++`; `$CXXFLAGS` is appended to our flags.

use std::env;
use std::ffi::OsStr;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Stdio};
use std::thread;
use std::time::Duration;

// What is `pub` here is also read by tests/build_inputs.rs, which holds the
// lists and the cost table against the tree.

// Chosen by measuring a cold build against expansion time; see "Build
// time" in the README. Most of the core compiles at OPT_LEVEL; the sources
// every expansion spends its time in (token copies and their strings,
// quoting and lexing the quoted templates, the input stream, the bridge's
// buffers) at HOT_OPT_LEVEL, in chunks of their own.
const OPT_LEVEL: &str = "-Og";
const HOT_OPT_LEVEL: &str = "-O1";
pub const HOT_SOURCES: &[&str] = &[
    "bridge/wire.cpp",
    "containers/string.cpp",
    "syntax/parse_stream.cpp",
    "syntax/quote.cpp",
    "syntax/template_lexer.cpp",
    "syntax/token.cpp",
];
// What a source costs at HOT_OPT_LEVEL, in percent of its cost at OPT_LEVEL.
const HOT_COST_PERCENT: u64 = 160;
const ARCHIVE: &str = "zelto_core";
// Sources that stay an object of their own in the archive: tests link
// stand-in derive entries in place of these.
pub const SEPARATE_SOURCES: &[&str] = &["lib.cpp"];
// What each source costs the compiler within a chunk, in milliseconds of
// CPU at OPT_LEVEL, as tools/measure_source_costs.py fitted them; sources it
// does not list are weighed by `estimated_cost`.
pub const COSTS_FILE: &str = "source-costs.txt";
// The least own work, in the units of COSTS_FILE, for which a chunk is
// opened. Every chunk first pays about 100 ms for parsing the headers and
// instantiating again the templates that chunks share; a chunk with less
// work than this adds more CPU than it takes off the wall.
const MIN_CHUNK_WORK: u64 = 550;
// How much longer than the shortest cut the longest chunk may grow, in
// percent, so that a chunk fewer is compiled.
const RUN_STRETCH_PERCENT: u64 = 5;

fn main() {
    let manifest_dir = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    let src = manifest_dir.join("src");

    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed={}", COSTS_FILE);
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=CXXFLAGS");
    println!("cargo:rerun-if-env-changed=AR");

    let mut files = Vec::new();
    let mut dirs = Vec::new();
    collect_cpp_files(&src, &mut files, &mut dirs);
    insertion_sort(&mut files, |a, b| a > b);
    // Every C++ file, and the directories below `src`, so that added files
    // count too. Not `src` itself: it also holds lib.rs, whose changes need
    // no C++ rebuild. `src/bridge` also holds the bridge's Rust modules,
    // whose changes do rerun this script: a rebuild of the core, about a
    // second of wall, against an added C++ file there going unnoticed.
    for path in files.iter().chain(&dirs) {
        println!("cargo:rerun-if-changed={}", path.display());
    }
    let mut sources: Vec<&PathBuf> = Vec::new();
    for file in &files {
        if file.extension() == Some(OsStr::new("cpp")) {
            sources.push(file);
        }
    }

    let cxx = env::var("CXX").ok().filter(|s| !s.is_empty()).unwrap_or_else(|| "c++".to_owned());
    let gcc = is_gcc(&cxx);
    let flags_at = |level: &str| {
        // -pipe: the assembler reads the compiler's output as it comes
        // instead of from a file written first.
        let mut flags = vec!["-std=c++20".to_owned(), "-fPIC".to_owned(), "-pipe".to_owned(), level.to_owned()];
        if gcc {
            // GCC collects garbage from a heap of 128 MiB up; a chunk of
            // sources peaks at a few hundred, and collecting on the way
            // there costs it a tenth of its time to save a few tens of MiB.
            flags.push("--param=ggc-min-heapsize=262144".to_owned());
        }
        if let Ok(extra) = env::var("CXXFLAGS") {
            flags.extend(extra.split_whitespace().map(str::to_owned));
        }
        flags.push(format!("-I{}", src.display()));
        flags
    };
    let flags = Flags { cold: flags_at(OPT_LEVEL), hot: flags_at(HOT_OPT_LEVEL) };

    let workers = env::var("NUM_JOBS").ok().and_then(|n| n.parse().ok()).unwrap_or(1).max(1) as usize;
    let obj_dir = out_dir.join("obj");
    fs::create_dir_all(&obj_dir).unwrap_or_else(|e| fail(&format!("cannot create {}: {}", obj_dir.display(), e)));
    let costs_text = fs::read_to_string(manifest_dir.join(COSTS_FILE)).unwrap_or_default();
    let costs = parse_costs(&costs_text);
    let weigh = |source: &Path| source_cost(&costs, &src, source);
    let objects = compile_core(&cxx, &flags, &src, &sources, &obj_dir, workers, &weigh)
        .unwrap_or_else(|failures| {
            probe_compiler(&cxx, &flags.cold, &out_dir);
            let mut text = String::from("the C++ core failed to compile:");
            for failure in failures {
                text.push('\n');
                text.push_str(&failure);
            }
            fail(&text)
        });

    let archive = out_dir.join(format!("lib{}.a", ARCHIVE));
    // `ar crs` adds to an existing archive; start afresh so that objects of
    // deleted sources do not linger.
    let _ = fs::remove_file(&archive);
    let ar = env::var("AR").ok().filter(|s| !s.is_empty()).unwrap_or_else(|| "ar".to_owned());
    let mut command = Command::new(&ar);
    command.arg("crs").arg(&archive).args(&objects);
    let output = command.output().unwrap_or_else(|e| fail(&format!("cannot run the archiver `{}`: {}", ar, e)));
    if !output.status.success() {
        fail(&format!("`{}` failed to build {}:\n{}", ar, archive.display(), String::from_utf8_lossy(&output.stderr)));
    }

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={}", ARCHIVE);
    let target_os = env::var("CARGO_CFG_TARGET_OS").unwrap_or_default();
    let cxx_runtime = match target_os.as_str() {
        "macos" | "ios" | "freebsd" | "openbsd" => "c++",
        _ => "stdc++",
    };
    println!("cargo:rustc-link-lib={}", cxx_runtime);
}

// The compiler's arguments for most sources and for HOT_SOURCES.
struct Flags {
    cold: Vec<String>,
    hot: Vec<String>,
}

fn fail(message: &str) -> ! {
    eprintln!("error: zelto_derive: {}", message);
    std::process::exit(1);
}

pub fn collect_cpp_files(dir: &Path, out: &mut Vec<PathBuf>, dirs: &mut Vec<PathBuf>) {
    let entries = fs::read_dir(dir).unwrap_or_else(|e| fail(&format!("cannot read {}: {}", dir.display(), e)));
    for entry in entries {
        let path = entry.unwrap_or_else(|e| fail(&format!("cannot read {}: {}", dir.display(), e))).path();
        if path.is_dir() {
            collect_cpp_files(&path, out, dirs);
            dirs.push(path);
        } else if matches!(path.extension().and_then(|e| e.to_str()), Some("cpp" | "hpp" | "inc")) {
            out.push(path);
        }
    }
}

fn is_gcc(cxx: &str) -> bool {
    Command::new(cxx).arg("--version").output().map_or(false, |out| {
        let version = String::from_utf8_lossy(&out.stdout);
        occurrences(&version, "Free Software Foundation") > 0 && occurrences(&version, "clang") == 0
    })
}

// One compile of a small C++20 program, run once the core failed: a missing
// or too old compiler then stops with a clear message rather than a wall of
// errors.
fn probe_compiler(cxx: &str, flags: &[String], out_dir: &Path) {
    let probe = out_dir.join("cxx20_probe.cpp");
    fs::write(
        &probe,
        "#include <concepts>\n#include <span>\n\
         #if __cplusplus < 202002L\n#error not C++20\n#endif\n\
         template <std::integral T> constexpr T twice(T v) { return v * 2; }\n\
         struct P { int x; auto operator<=>(const P&) const = default; };\n\
         static_assert(twice(2) == 4 && P{1} < P{2});\n",
    )
    .unwrap_or_else(|e| fail(&format!("cannot write {}: {}", probe.display(), e)));
    let output = Command::new(cxx).args(flags).arg("-fsyntax-only").arg(&probe).output();
    match output {
        Err(e) => fail(&format!(
            "no C++ compiler: cannot run `{}` ({}). Install a C++20 compiler (g++ 11 or later, clang++ 13 or later) or point CXX at one.",
            cxx, e
        )),
        Ok(out) if !out.status.success() => fail(&format!(
            "`{}` cannot compile C++20; install a C++20 compiler (g++ 11 or later, clang++ 13 or later) or point CXX at one.\n{}",
            cxx,
            String::from_utf8_lossy(&out.stderr)
        )),
        Ok(_) => {}
    }
}

// The sources compile in chunks (`plan_chunks`). A chunk that fails (two
// of its sources clash on a file-local name, say) is compiled again source
// by source, with a warning, so that a clash costs build time but never
// breaks a build.
fn compile_core(
    cxx: &str,
    flags: &Flags,
    src: &Path,
    sources: &[&PathBuf],
    obj_dir: &Path,
    workers: usize,
    weigh: &dyn Fn(&Path) -> u64,
) -> Result<Vec<PathBuf>, Vec<String>> {
    let flags_of = |source: &PathBuf| if is_named(HOT_SOURCES, src, source) { &flags.hot } else { &flags.cold };
    let chunks = plan_chunks(src, sources, workers, weigh);
    let mut jobs = Vec::new();
    for (i, chunk) in chunks.iter().enumerate() {
        let unit = obj_dir.join(format!("chunk{}.cpp", i));
        let mut text = String::from("// Generated by build.rs: some of the C++ core's sources, compiled as one.\n");
        for source in chunk {
            let relative = source.strip_prefix(src).expect("source under src");
            text.push_str(&format!("#include \"{}\"\n", with_separator(relative, "/")));
        }
        fs::write(&unit, text).unwrap_or_else(|e| fail(&format!("cannot write {}: {}", unit.display(), e)));
        jobs.push(Job { source: unit, object: obj_dir.join(format!("chunk{}.o", i)), flags: flags_of(chunk[0]) });
    }
    let results = compile_all(cxx, &jobs, workers);

    let mut objects = Vec::new();
    let mut failures = Vec::new();
    let mut clashes = Vec::new();
    let mut retry = Vec::new();
    for ((chunk, job), result) in chunks.iter().zip(&jobs).zip(results) {
        match result {
            None => objects.push(job.object.clone()),
            Some(failure) if chunk.len() > 1 => {
                let mut first_error = "";
                for line in failure.lines() {
                    if occurrences(line, "error") > 0 {
                        first_error = line.trim_end();
                        break;
                    }
                }
                clashes.push(format!("{} ({})", job.source.display(), first_error));
                for &source in chunk {
                    retry.push((weigh(source), source));
                }
            }
            Some(failure) => failures.push(failure),
        }
    }
    // Longest first, so that the last source to start is a short one.
    insertion_sort(&mut retry, lighter);
    let mut jobs = Vec::new();
    for &(_, source) in &retry {
        let relative = source.strip_prefix(src).expect("source under src");
        let name = with_separator(relative, "__");
        jobs.push(Job { source: source.clone(), object: obj_dir.join(format!("{}.o", name)), flags: flags_of(source) });
    }
    for failure in compile_all(cxx, &jobs, workers) {
        if let Some(failure) = failure {
            failures.push(failure);
        }
    }
    if !failures.is_empty() {
        return Err(failures);
    }
    for clash in clashes {
        println!("cargo:warning={} failed as one file, its sources compiled one by one", clash);
    }
    for job in jobs {
        objects.push(job.object);
    }
    Ok(objects)
}

// Which sources compile together: each chunk is a file that includes some
// of the sources, so the headers they share are parsed, and the templates
// they share instantiated, once per chunk instead of once per source. There
// are as many chunks as the work pays for (MIN_CHUNK_WORK), at most one per
// worker with the separate sources counted.
pub fn plan_chunks<'a>(src: &Path, sources: &[&'a PathBuf], workers: usize, weigh: &dyn Fn(&Path) -> u64) -> Vec<Vec<&'a PathBuf>> {
    let (mut separate, mut hot, mut chunked) = (Vec::new(), Vec::new(), Vec::new());
    let (mut hot_weights, mut weights) = (Vec::new(), Vec::new());
    let (mut hot_total, mut total) = (0, 0);
    for &source in sources {
        if is_named(SEPARATE_SOURCES, src, source) {
            separate.push(source);
        } else if is_named(HOT_SOURCES, src, source) {
            let weight = weigh(source) * HOT_COST_PERCENT / 100;
            hot.push(source);
            hot_weights.push(weight);
            hot_total += weight;
        } else {
            let weight = weigh(source);
            chunked.push(source);
            weights.push(weight);
            total += weight;
        }
    }
    let room = workers.saturating_sub(separate.len()).max(1);
    let mut count = (total / MIN_CHUNK_WORK).clamp(1, room as u64) as usize;
    // The hot sources, at their higher level, get chunks of no more work
    // than the others; they start first, so that with fewer workers than
    // chunks the longest do not wait for a free one.
    let share = (total / count as u64).max(1);
    let hot_count = ((hot_total + share - 1) / share).clamp(1, hot.len().max(1) as u64) as usize;
    count = count.min(room.saturating_sub(hot_count)).max(1);
    let mut chunks = cut_into_runs(&hot, &hot_weights, hot_count);
    chunks.extend(cut_into_runs(&chunked, &weights, count));
    for source in separate {
        chunks.push(vec![source]);
    }
    chunks
}

// Cuts the sources, in path order, into at most `count` runs, the heaviest
// run within RUN_STRETCH_PERCENT of as light as any cut allows: where a run
// fewer is hardly longer, the chunk it saves is a header parse less.
// Neighbours in path order share most of their headers and templates (a
// directory's sources build the same nodes with the same helpers), so a run
// instantiates less again than a chunk of sources dealt from all over: the
// same sources cost the compiler about a twentieth less in all, with the
// longest chunk no longer.
fn cut_into_runs<'a>(sources: &[&'a PathBuf], weights: &[u64], count: usize) -> Vec<Vec<&'a PathBuf>> {
    let (mut heaviest, mut total) = (0, 0);
    for &w in weights {
        heaviest = heaviest.max(w);
        total += w;
    }
    // The lightest limit on a run's weight that `count` runs can keep.
    let (mut low, mut high) = (heaviest, total);
    while low < high {
        let limit = low + (high - low) / 2;
        if fill_runs(sources, weights, limit).len() <= count.max(1) {
            high = limit;
        } else {
            low = limit + 1;
        }
    }
    fill_runs(sources, weights, low * (100 + RUN_STRETCH_PERCENT) / 100)
}

// The sources in order, each run filled up to `limit` (a heavier source
// alone in its run).
fn fill_runs<'a>(sources: &[&'a PathBuf], weights: &[u64], limit: u64) -> Vec<Vec<&'a PathBuf>> {
    let mut runs: Vec<Vec<&PathBuf>> = Vec::new();
    let mut load = 0;
    for (i, &source) in sources.iter().enumerate() {
        if runs.is_empty() || load + weights[i] > limit {
            runs.push(Vec::new());
            load = 0;
        }
        load += weights[i];
        runs.last_mut().expect("a run").push(source);
    }
    runs
}

// The lines of the cost table, `<cost> <path>` each, as (path, cost);
// comments and lines of any other form are left out.
pub fn parse_costs(text: &str) -> Vec<(&str, u64)> {
    let mut costs = Vec::new();
    for line in text.lines() {
        if let Some((cost, path)) = line.trim_end().split_once(' ') {
            if let (Ok(cost), false) = (cost.parse(), path.is_empty()) {
                costs.push((path, cost));
            }
        }
    }
    costs
}

// A source's cost from the measured table, else estimated.
pub fn source_cost(costs: &[(&str, u64)], src: &Path, source: &Path) -> u64 {
    if let Ok(relative) = source.strip_prefix(src) {
        let relative = with_separator(relative, "/");
        for &(path, cost) in costs {
            if path == relative {
                return cost;
            }
        }
    }
    estimated_cost(source)
}

// The cost of a source that the table does not list yet, in its units: it
// grows with the source's code (string literals and comments cost next to
// nothing: the generators' templates are long literals), with the syntax
// nodes it moves around (the parser's results), and with the syntax nodes
// whose copies, moves and destruction it defines. Fitted to the table.
fn estimated_cost(source: &Path) -> u64 {
    let text = fs::read_to_string(source).unwrap_or_default();
    let moves = occurrences(&text, "std::move(") as u64;
    let defined_nodes = occurrences(&text, "ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(") as u64;
    10 + code_length(&text) as u64 * 10 / 1000 + 3 * moves + 17 * defined_nodes
}

// How often `needle` occurs in `text`. By bytes: the standard string
// searches are more code for the build script to compile first (about
// 30 ms more of its compile's CPU, measured).
fn occurrences(text: &str, needle: &str) -> usize {
    let (text, needle) = (text.as_bytes(), needle.as_bytes());
    let (mut count, mut from) = (0, 0);
    while let Some(at) = position_from(text, from, needle) {
        count += 1;
        from = at + 1;
    }
    count
}

// Where `needle` first occurs in `bytes` at or after `from`.
fn position_from(bytes: &[u8], from: usize, needle: &[u8]) -> Option<usize> {
    let mut at = from;
    while at + needle.len() <= bytes.len() {
        if &bytes[at..at + needle.len()] == needle {
            return Some(at);
        }
        at += 1;
    }
    None
}

// The order of `insertion_sort` for the retries: heavier first.
fn lighter(a: &(u64, &PathBuf), b: &(u64, &PathBuf)) -> bool {
    a.0 < b.0
}

// Whether `source` is one of `names`, paths relative to `src`.
fn is_named(names: &[&str], src: &Path, source: &Path) -> bool {
    for name in names {
        if source.strip_prefix(src).map_or(false, |relative| relative == Path::new(name)) {
            return true;
        }
    }
    false
}

// A relative path with its components joined by `separator`.
pub fn with_separator(path: &Path, separator: &str) -> String {
    let mut text = String::new();
    for part in path.components() {
        if !text.is_empty() {
            text.push_str(separator);
        }
        text.push_str(&part.as_os_str().to_string_lossy());
    }
    text
}

// The bytes of C++ text outside string literals (plain and raw) and line
// comments.
fn code_length(text: &str) -> usize {
    let bytes = text.as_bytes();
    // The end of the first `needle` from `from` on, or of the text.
    let find = |from: usize, needle: &[u8]| position_from(bytes, from, needle).map_or(bytes.len(), |at| at + needle.len());
    let (mut i, mut code) = (0, 0);
    while i < bytes.len() {
        let rest = &bytes[i..];
        i = if rest.starts_with(b"R\"(") {
            find(i + 3, b")\"")
        } else if rest[0] == b'"' {
            let mut end = i + 1;
            while end < bytes.len() && bytes[end] != b'"' && bytes[end] != b'\n' {
                end += if bytes[end] == b'\\' { 2 } else { 1 };
            }
            end + 1
        } else if rest.starts_with(b"//") {
            find(i, b"\n")
        } else {
            code += 1;
            i + 1
        };
    }
    code
}

// Sorts so that no item is `after` the next one; stable. The lists are a
// few hundred paths, and each standard sort is more code for the build
// script to compile first (about 40 ms more of its compile's CPU, measured).
fn insertion_sort<T>(items: &mut [T], after: impl Fn(&T, &T) -> bool) {
    for i in 1..items.len() {
        let mut j = i;
        while j > 0 && after(&items[j - 1], &items[j]) {
            items.swap(j - 1, j);
            j -= 1;
        }
    }
}

// One compile: a source (or chunk) into an object.
struct Job<'a> {
    source: PathBuf,
    object: PathBuf,
    flags: &'a [String],
}

// Runs the jobs, at most `workers` at a time; the failure of each job, in
// job order. Each compiler writes its messages to a file beside its object,
// read only when it fails: no threads and no pipes to drain.
fn compile_all(cxx: &str, jobs: &[Job], workers: usize) -> Vec<Option<String>> {
    let mut results = Vec::new();
    for _ in jobs {
        results.push(None);
    }
    let mut running: Vec<(usize, Child)> = Vec::new();
    for (i, job) in jobs.iter().enumerate() {
        while running.len() >= workers.max(1) {
            let mut ended = None;
            for (k, (_, child)) in running.iter_mut().enumerate() {
                if !matches!(child.try_wait(), Ok(None)) {
                    ended = Some(k);
                    break;
                }
            }
            match ended {
                Some(done) => {
                    let (j, child) = running.swap_remove(done);
                    results[j] = finish(cxx, &jobs[j], child);
                }
                None => thread::sleep(Duration::from_millis(5)),
            }
        }
        let messages = fs::File::create(job.object.with_extension("log"));
        let started = messages.and_then(|messages| {
            Command::new(cxx)
                .args(job.flags)
                .arg("-c")
                .arg(&job.source)
                .arg("-o")
                .arg(&job.object)
                .stdout(Stdio::null())
                .stderr(messages)
                .spawn()
        });
        match started {
            Ok(child) => running.push((i, child)),
            Err(e) => results[i] = Some(format!("cannot run `{}` on {}: {}", cxx, job.source.display(), e)),
        }
    }
    for (j, child) in running {
        results[j] = finish(cxx, &jobs[j], child);
    }
    results
}

// Waits for a job's compiler; its messages when it failed.
fn finish(cxx: &str, job: &Job, mut child: Child) -> Option<String> {
    match child.wait() {
        Err(e) => Some(format!("cannot wait for `{}` on {}: {}", cxx, job.source.display(), e)),
        Ok(status) if !status.success() => {
            let messages = fs::read(job.object.with_extension("log")).unwrap_or_default();
            Some(format!("{}:\n{}", job.source.display(), String::from_utf8_lossy(&messages)))
        }
        Ok(_) => None,
    }
}
