//! Compiles the C++ core under `src/` into a static archive that the
//! proc-macro links, with the C++ standard library. Needs only a C++20
//! compiler: `$CXX`, else `c++`; `$CXXFLAGS` is appended to our flags.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

// Chosen by measuring a cold build against expansion time; see "Build
// time" in the README.
const OPT_LEVEL: &str = "-O1";
const ARCHIVE: &str = "zelto_core";

fn main() {
    let manifest_dir = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    let src = manifest_dir.join("src");

    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=CXXFLAGS");
    println!("cargo:rerun-if-env-changed=AR");

    let mut files = Vec::new();
    let mut dirs = Vec::new();
    collect_cpp_files(&src, &mut files, &mut dirs);
    files.sort();
    // Every C++ file, and the directories below `src`, which hold only C++,
    // so that added files count too. Not `src` itself: it also holds
    // lib.rs, whose changes need no C++ rebuild.
    for path in files.iter().chain(&dirs) {
        println!("cargo:rerun-if-changed={}", path.display());
    }
    let sources: Vec<&PathBuf> = files.iter().filter(|f| f.extension().map_or(false, |e| e == "cpp")).collect();

    let cxx = env::var("CXX").ok().filter(|s| !s.is_empty()).unwrap_or_else(|| "c++".to_owned());
    let mut flags = vec!["-std=c++20".to_owned(), "-fPIC".to_owned(), OPT_LEVEL.to_owned()];
    if let Ok(extra) = env::var("CXXFLAGS") {
        flags.extend(extra.split_whitespace().map(str::to_owned));
    }
    flags.push(format!("-I{}", src.display()));

    probe_compiler(&cxx, &flags, &out_dir);

    let obj_dir = out_dir.join("obj");
    fs::create_dir_all(&obj_dir).unwrap_or_else(|e| fail(&format!("cannot create {}: {}", obj_dir.display(), e)));
    let jobs: Vec<(PathBuf, PathBuf)> = sources
        .iter()
        .map(|source| {
            let relative = source.strip_prefix(&src).expect("source under src");
            let name = relative.to_string_lossy().replace(['/', '\\'], "__");
            ((*source).clone(), obj_dir.join(format!("{}.o", name)))
        })
        .collect();
    compile_all(&cxx, &flags, &jobs);

    let archive = out_dir.join(format!("lib{}.a", ARCHIVE));
    // `ar crs` adds to an existing archive; start afresh so that objects of
    // deleted sources do not linger.
    let _ = fs::remove_file(&archive);
    let ar = env::var("AR").ok().filter(|s| !s.is_empty()).unwrap_or_else(|| "ar".to_owned());
    let mut command = Command::new(&ar);
    command.arg("crs").arg(&archive).args(jobs.iter().map(|(_, obj)| obj));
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

fn fail(message: &str) -> ! {
    eprintln!("error: zelto_derive: {}", message);
    std::process::exit(1);
}

fn collect_cpp_files(dir: &Path, out: &mut Vec<PathBuf>, dirs: &mut Vec<PathBuf>) {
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

// One compile of a small C++20 program, so that a missing or too old
// compiler fails with a clear message rather than a wall of errors.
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
            "no C++ compiler: cannot run `{}` ({}). Install a C++20 compiler (g++ 10 or later, clang++ 13 or later) or point CXX at one.",
            cxx, e
        )),
        Ok(out) if !out.status.success() => fail(&format!(
            "`{}` cannot compile C++20; install a C++20 compiler (g++ 10 or later, clang++ 13 or later) or point CXX at one.\n{}",
            cxx,
            String::from_utf8_lossy(&out.stderr)
        )),
        Ok(_) => {}
    }
}

fn compile_all(cxx: &str, flags: &[String], jobs: &[(PathBuf, PathBuf)]) {
    let workers = env::var("NUM_JOBS").ok().and_then(|n| n.parse::<usize>().ok()).unwrap_or(1).clamp(1, jobs.len().max(1));
    let next = AtomicUsize::new(0);
    let failures: Mutex<Vec<String>> = Mutex::new(Vec::new());
    thread::scope(|scope| {
        for _ in 0..workers {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let Some((source, object)) = jobs.get(i) else { break };
                let result = Command::new(cxx).args(flags).arg("-c").arg(source).arg("-o").arg(object).output();
                if let Some(failure) = describe_failure(cxx, source, result) {
                    failures.lock().unwrap().push(failure);
                }
            });
        }
    });
    let failures = failures.into_inner().unwrap();
    if !failures.is_empty() {
        fail(&format!("the C++ core failed to compile:\n{}", failures.join("\n")));
    }
}

fn describe_failure(cxx: &str, source: &Path, result: std::io::Result<Output>) -> Option<String> {
    match result {
        Err(e) => Some(format!("cannot run `{}` on {}: {}", cxx, source.display(), e)),
        Ok(out) if !out.status.success() => {
            Some(format!("{}:\n{}", source.display(), String::from_utf8_lossy(&out.stderr)))
        }
        Ok(_) => None,
    }
}
