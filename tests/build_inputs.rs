//! What build.rs reads besides the sources, held against the tree: names of
//! sources in its lists and in the cost table must be of sources that exist,
//! and the headers that every chunk it compiles parses include only the
//! standard headers that the README's "Build time" section names, since
//! every chunk pays for parsing them again. The tree is read as build.rs
//! reads it, and the chunks are build.rs's own plan, so files may move.

#[allow(dead_code)]
#[path = "../build.rs"]
mod build_script;

use std::collections::{BTreeMap, BTreeSet};
use std::fs;
use std::path::{Path, PathBuf};

const README: &str = "README.md";
// How the README's Build time section introduces its list.
const LIST_INTRO: &str = "standard headers every chunk parses are";

fn root() -> PathBuf {
    PathBuf::from(env!("CARGO_MANIFEST_DIR"))
}

fn read(path: &Path) -> String {
    fs::read_to_string(path).unwrap_or_else(|e| panic!("cannot read {}: {}", path.display(), e))
}

// The core's C++ files in path order, as build.rs lists them.
fn core_files(src: &Path) -> Vec<PathBuf> {
    let (mut files, mut dirs) = (Vec::new(), Vec::new());
    build_script::collect_cpp_files(src, &mut files, &mut dirs);
    files.sort();
    files
}

fn is_source(path: &Path) -> bool {
    path.extension().map_or(false, |e| e == "cpp")
}

// A path below `src` as build.rs's lists and the cost table spell it.
fn relative(src: &Path, path: &Path) -> String {
    build_script::with_separator(path.strip_prefix(src).expect("a file under src"), "/")
}

fn source_names(src: &Path, files: &[PathBuf]) -> BTreeSet<String> {
    files.iter().filter(|f| is_source(f)).map(|f| relative(src, f)).collect()
}

#[test]
fn cost_table_lists_only_sources_that_exist() {
    let src = root().join("src");
    let sources = source_names(&src, &core_files(&src));
    let table = read(&root().join(build_script::COSTS_FILE));
    let gone: Vec<&str> =
        build_script::parse_costs(&table).into_iter().map(|(name, _)| name).filter(|name| !sources.contains(*name)).collect();
    assert!(
        gone.is_empty(),
        "{} lists sources that are gone: {}. Run tools/measure_source_costs.py again to refit the table \
         (sources that moved or were split keep no measured cost otherwise); until then, drop their lines.",
        build_script::COSTS_FILE,
        gone.join(", ")
    );
}

#[test]
fn build_script_names_only_sources_that_exist() {
    let src = root().join("src");
    let sources = source_names(&src, &core_files(&src));
    for (list, names) in [("HOT_SOURCES", build_script::HOT_SOURCES), ("SEPARATE_SOURCES", build_script::SEPARATE_SOURCES)] {
        let gone: Vec<&str> = names.iter().copied().filter(|name| !sources.contains(*name)).collect();
        assert!(
            gone.is_empty(),
            "build.rs's {} names sources that are gone: {}. Name the file each moved to (its path below src/), \
             or drop it from the list.",
            list,
            gone.join(", ")
        );
    }
}

// What a file includes: our headers by their path below `src`, the
// standard ones as `<name>`.
type Includes = BTreeMap<String, BTreeSet<String>>;

fn read_includes(src: &Path, files: &[PathBuf]) -> Includes {
    let mut includes = Includes::new();
    for file in files {
        let mut direct = BTreeSet::new();
        for line in read(file).lines() {
            let Some(rest) = line.trim_start().strip_prefix('#') else { continue };
            let Some(target) = rest.trim_start().strip_prefix("include") else { continue };
            let target = target.trim();
            if let Some(name) = target.strip_prefix('<').and_then(|t| t.split('>').next()) {
                direct.insert(format!("<{}>", name));
            } else if let Some(name) = target.strip_prefix('"').and_then(|t| t.split('"').next()) {
                // As the compiler looks: beside the file, then in `src` (-I).
                let beside = file.parent().expect("a file in a directory").join(name);
                let found = if beside.is_file() { beside } else { src.join(name) };
                if let Ok(found) = found.canonicalize() {
                    direct.insert(relative(&src.canonicalize().expect("src"), &found));
                }
            }
        }
        includes.insert(relative(src, file), direct);
    }
    includes
}

// Everything a file includes, through our headers.
fn parsed_by(includes: &Includes, file: &str) -> BTreeSet<String> {
    let mut parsed = BTreeSet::new();
    let mut pending = vec![file.to_owned()];
    while let Some(next) = pending.pop() {
        for included in includes.get(&next).into_iter().flatten() {
            if parsed.insert(included.clone()) {
                pending.push(included.clone());
            }
        }
    }
    parsed
}

// The standard headers the README's Build time section lists as the ones
// every chunk parses.
fn listed_standard_headers() -> BTreeSet<String> {
    let readme = read(&root().join(README));
    let flowed = readme.split_whitespace().collect::<Vec<_>>().join(" ");
    let section = flowed.split("## Build time").nth(1).unwrap_or("");
    let sentence = section
        .split(LIST_INTRO)
        .nth(1)
        .and_then(|rest| rest.split(". ").next())
        .unwrap_or_else(|| panic!("{}'s Build time section no longer says which \"{} ...\": this test reads them from there", README, LIST_INTRO));
    let listed: BTreeSet<String> =
        sentence.split('`').filter(|part| part.starts_with('<') && part.ends_with('>')).map(str::to_owned).collect();
    assert!(!listed.is_empty(), "{}'s sentence on the \"{}\" names no header in backquotes", README, LIST_INTRO);
    listed
}

#[test]
fn headers_every_chunk_parses_include_only_the_listed_standard_headers() {
    let listed = listed_standard_headers();
    let src = root().join("src");
    let files = core_files(&src);
    let includes = read_includes(&src, &files);
    let table = read(&root().join(build_script::COSTS_FILE));
    let costs = build_script::parse_costs(&table);
    let weigh = |source: &Path| build_script::source_cost(&costs, &src, source);
    let sources: Vec<&PathBuf> = files.iter().filter(|f| is_source(f)).collect();
    let parsed: BTreeMap<&PathBuf, BTreeSet<String>> =
        sources.iter().map(|&source| (source, parsed_by(&includes, &relative(&src, source)))).collect();

    // What every chunk parses, at every number of jobs: past one worker per
    // source the plan stays the same.
    let mut shared: Option<BTreeSet<String>> = None;
    for workers in 1..=sources.len() + 1 {
        for chunk in build_script::plan_chunks(&src, &sources, workers, &weigh) {
            let mut by_chunk = BTreeSet::new();
            for source in chunk {
                by_chunk.extend(parsed[source].iter().cloned());
            }
            shared = Some(match shared {
                None => by_chunk,
                Some(shared) => shared.intersection(&by_chunk).cloned().collect(),
            });
        }
    }
    let shared = shared.unwrap_or_default();
    let shared_headers: Vec<&String> = shared.iter().filter(|h| !h.starts_with('<')).collect();

    let mut unlisted = Vec::new();
    for standard in shared.iter().filter(|h| h.starts_with('<') && !listed.contains(*h)) {
        let by: Vec<&str> = shared_headers.iter().filter(|h| includes[h.as_str()].contains(standard)).map(|h| h.as_str()).collect();
        let by = if by.is_empty() { "sources in every chunk".to_owned() } else { format!("src/{}", by.join(", src/")) };
        unlisted.push(format!("{} (included by {})", standard, by));
    }
    assert!(
        unlisted.is_empty(),
        "every chunk that build.rs compiles now parses standard headers that {}'s Build time section does not list \
         among the \"{} ...\": {}. Every chunk pays for parsing them again, so move each include out of the shared \
         header into the sources that use it; or, if it has to stay, measure the cold build with and without it \
         (bench/build-time), add it to that list with the figures, and run tools/measure_source_costs.py again.",
        README,
        LIST_INTRO,
        unlisted.join("; ")
    );
}
