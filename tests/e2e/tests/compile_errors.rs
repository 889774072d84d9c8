//! Compiles each fixture under `fixtures/` with rustc against the built
//! proc-macro and checks what the compiler reports.
//!
//! `fixtures/compile_fail/NAME.rs` must fail with exactly the diagnostics in
//! `NAME.stderr`: each headline (`error: ...`, `warning: ...`), its
//! `--> file:line:column` and any `= help:` line, in the compiler's order.
//! `fixtures/compile_pass/NAME.rs` must compile without any diagnostic.
//! A fixture compiles in edition 2021, or in each edition that a leading
//! comment line `// editions: 2015 2018 2021 2024` names.
//! `fixtures/core_stop` follows a stop of the C++ core to the compiler.
//!
//! `ZELTO_BLESS=1 cargo test -p zelto_e2e --test compile_errors` rewrites the
//! expected files from the current output.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Stdio};

struct Crates {
    deps: PathBuf,
    externs: Vec<OsString>,
}

// The artifacts cargo built for this test run sit beside the test binary;
// of several builds of one crate the newest is the current one.
fn crates() -> Crates {
    let exe = env::current_exe().expect("test binary path");
    let deps = exe.parent().expect("deps directory").to_path_buf();
    let derive = newest(&deps, &format!("{}zelto_derive-", env::consts::DLL_PREFIX), env::consts::DLL_SUFFIX)
        .expect("the zelto_derive proc-macro beside the test binary");
    let mut externs = vec![extern_arg("zelto_derive", &derive)];
    if let Some(runtime) = newest(&deps, "libzelto-", ".rlib") {
        externs.push(extern_arg("zelto", &runtime));
    }
    Crates { deps, externs }
}

fn extern_arg(name: &str, path: &Path) -> OsString {
    let mut arg = OsString::from(format!("{}=", name));
    arg.push(path);
    arg
}

fn newest(dir: &Path, prefix: &str, suffix: &str) -> Option<PathBuf> {
    fs::read_dir(dir)
        .expect("read deps directory")
        .filter_map(|entry| {
            let entry = entry.ok()?;
            let name = entry.file_name().into_string().ok()?;
            if !(name.starts_with(prefix) && name.ends_with(suffix)) {
                return None;
            }
            Some((entry.metadata().ok()?.modified().ok()?, entry.path()))
        })
        .max()
        .map(|(_, path)| path)
}

fn fixtures(kind: &str) -> (PathBuf, Vec<String>) {
    let dir = Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/fixtures").join(kind);
    let mut names: Vec<String> = fs::read_dir(&dir)
        .expect("fixture directory")
        .filter_map(|entry| entry.ok()?.file_name().into_string().ok())
        .filter_map(|name| name.strip_suffix(".rs").map(str::to_owned))
        .collect();
    names.sort();
    assert!(!names.is_empty(), "no fixtures in {}", dir.display());
    (dir, names)
}

// Starts rustc on one fixture; run from its directory, so locations read
// `NAME.rs:line:column`.
fn start_rustc(crates: &Crates, dir: &Path, name: &str, edition: &str) -> Child {
    // The smallest stack a compiler thread may give a derive.
    rustc_command(crates, dir, name, edition).env("RUST_MIN_STACK", "2097152").spawn().expect("run rustc")
}

fn rustc_command(crates: &Crates, dir: &Path, name: &str, edition: &str) -> Command {
    let out = rmeta_path(name, edition);
    let mut command = Command::new(env::var_os("RUSTC").unwrap_or_else(|| "rustc".into()));
    command
        .current_dir(dir)
        .args(["--edition", edition, "--crate-type", "lib", "--crate-name", "fixture"])
        .args(["--emit", "metadata", "--color", "never"])
        .arg("-o")
        .arg(&out)
        .arg("-L")
        .arg(extern_arg("dependency", &crates.deps));
    for arg in &crates.externs {
        command.arg("--extern").arg(arg);
    }
    command.arg(format!("{}.rs", name)).stdout(Stdio::null()).stderr(Stdio::piped());
    command
}

// The lines of rustc's report that the expected files hold.
fn diagnostics(stderr: &str) -> String {
    let mut out = String::new();
    for line in stderr.lines() {
        let trimmed = line.trim_start();
        let headline = (line.starts_with("error") || line.starts_with("warning"))
            && !line.starts_with("error: aborting due to")
            && !(line.starts_with("warning:") && line.ends_with("emitted"));
        if headline {
            out.push_str(line);
        } else if trimmed.starts_with("--> ") {
            out.push_str(" ");
            out.push_str(trimmed);
        } else if trimmed.starts_with("= help:") {
            out.push_str(" ");
            out.push_str(trimmed);
        } else {
            continue;
        }
        out.push('\n');
    }
    out
}

fn rmeta_path(name: &str, edition: &str) -> PathBuf {
    env::temp_dir().join(format!("zelto_e2e_{}_{}_{}.rmeta", std::process::id(), name, edition))
}

// The editions a fixture is compiled in: a line `// editions: 2015 2024`
// among its leading comments, else 2021 alone.
fn editions(dir: &Path, name: &str) -> Vec<String> {
    let text = fs::read_to_string(dir.join(format!("{}.rs", name))).expect("read fixture");
    text.lines()
        .take_while(|line| line.starts_with("//"))
        .find_map(|line| line.strip_prefix("// editions:"))
        .map(|list| list.split_whitespace().map(str::to_owned).collect())
        .unwrap_or_else(|| vec!["2021".to_owned()])
}

struct Run {
    name: String,
    edition: String,
    // None when rustc died from a signal.
    code: Option<i32>,
    report: String,
    stderr: String,
}

fn compile_all(kind: &str) -> (PathBuf, Vec<Run>) {
    let crates = crates();
    let (dir, names) = fixtures(kind);
    let mut children = Vec::new();
    for name in names {
        for edition in editions(&dir, &name) {
            let child = start_rustc(&crates, &dir, &name, &edition);
            children.push((name.clone(), edition, child));
        }
    }
    let runs = children
        .into_iter()
        .map(|(name, edition, child)| {
            let output = child.wait_with_output().expect("wait for rustc");
            let _ = fs::remove_file(rmeta_path(&name, &edition));
            let stderr = String::from_utf8_lossy(&output.stderr).into_owned();
            Run { name, edition, code: output.status.code(), report: diagnostics(&stderr), stderr }
        })
        .collect();
    (dir, runs)
}

#[test]
fn compile_fail_fixtures_report_the_expected_diagnostics() {
    let bless = env::var_os("ZELTO_BLESS").map_or(false, |v| v == "1");
    let (dir, runs) = compile_all("compile_fail");
    let mut failures = Vec::new();
    for run in runs {
        let expected_path = dir.join(format!("{}.stderr", run.name));
        if bless {
            fs::write(&expected_path, &run.report).expect("write expected file");
        }
        let expected = fs::read_to_string(&expected_path).unwrap_or_default();
        if run.code == Some(0) {
            failures.push(format!("{}.rs compiled, but must fail", run.name));
        } else if run.code != Some(1) {
            // rustc reports errors with exit code 1; anything else is a crash.
            failures.push(format!("{}.rs: rustc ended with {:?}\n{}", run.name, run.code, run.stderr));
        } else if run.report != expected {
            failures.push(format!(
                "{}.rs: diagnostics differ\n--- expected ({})\n{}--- actual\n{}--- full compiler output\n{}",
                run.name,
                expected_path.display(),
                expected,
                run.report,
                run.stderr
            ));
        }
    }
    assert!(failures.is_empty(), "{}\n(ZELTO_BLESS=1 rewrites the expected files)", failures.join("\n"));
}

#[test]
fn compile_pass_fixtures_compile_without_diagnostics() {
    let (_, runs) = compile_all("compile_pass");
    let failures: Vec<String> = runs
        .into_iter()
        .filter(|run| run.code != Some(0) || !run.report.is_empty())
        .map(|run| format!("{}.rs (edition {}):\n{}", run.name, run.edition, run.stderr))
        .collect();
    assert!(failures.is_empty(), "{}", failures.join("\n"));
}

// Structs of 20,000 fields, named and positional, derive and compile on
// the compiler's own default stack: nothing in the expansion, such as the
// announced length, nests once per field. The sources are written here.
#[test]
fn structs_of_twenty_thousand_fields_compile() {
    const FIELDS: usize = 20_000;
    let crates = crates();
    let dir = env::temp_dir().join(format!("zelto_e2e_wide_{}", std::process::id()));
    fs::create_dir_all(&dir).expect("work directory");
    let named: String = (0..FIELDS).map(|i| format!("    pub f{}: u8,\n", i)).collect();
    let positional: String = (0..FIELDS).map(|_| "u8, ").collect();
    let sources = [
        ("wide_named", format!("#[derive(zelto_derive::Serialize)]\npub struct Wide {{\n{}}}\n", named)),
        ("wide_positional", format!("#[derive(zelto_derive::Serialize)]\npub struct Wide({});\n", positional)),
    ];
    let children: Vec<(&str, Child)> = sources
        .iter()
        .map(|(name, source)| {
            fs::write(dir.join(format!("{}.rs", name)), source).expect("write source");
            let child = rustc_command(&crates, &dir, name, "2021").env_remove("RUST_MIN_STACK").spawn();
            (*name, child.expect("run rustc"))
        })
        .collect();
    let mut failures = Vec::new();
    for (name, child) in children {
        let output = child.wait_with_output().expect("wait for rustc");
        let _ = fs::remove_file(rmeta_path(name, "2021"));
        if !output.status.success() {
            failures.push(format!("{}: {:?}\n{}", name, output.status, String::from_utf8_lossy(&output.stderr)));
        }
    }
    let _ = fs::remove_dir_all(&dir);
    assert!(failures.is_empty(), "{}", failures.join("\n"));
}

// The deepest fixture again on a compiler thread of 64 MiB, which has room
// for the core to run on it in place: the bridge's bound of its stack need
// must hold there too.
#[test]
fn the_deepest_fixture_compiles_in_place_on_a_large_compiler_stack() {
    let crates = crates();
    let (fixtures, _) = fixtures("compile_pass");
    let dir = env::temp_dir().join(format!("zelto_e2e_in_place_{}", std::process::id()));
    fs::create_dir_all(&dir).expect("work directory");
    fs::copy(fixtures.join("deep.rs"), dir.join("deep_in_place.rs")).expect("copy fixture");
    let output = rustc_command(&crates, &dir, "deep_in_place", "2021")
        .env("RUST_MIN_STACK", (64 << 20).to_string())
        .output()
        .expect("run rustc");
    let _ = fs::remove_file(rmeta_path("deep_in_place", "2021"));
    let _ = fs::remove_dir_all(&dir);
    assert!(output.status.success(), "{:?}\n{}", output.status, String::from_utf8_lossy(&output.stderr));
}

fn run_ok(command: &mut Command) {
    let output = command.output().unwrap_or_else(|e| panic!("cannot run {:?}: {}", command, e));
    assert!(output.status.success(), "{:?} failed:\n{}", command, String::from_utf8_lossy(&output.stderr));
}

// The core archive that the build script of the current zelto_derive build
// left in its output directory.
fn core_archive(deps: &Path) -> PathBuf {
    let build = deps.parent().expect("profile directory").join("build");
    fs::read_dir(&build)
        .expect("build directory")
        .filter_map(|entry| {
            let dir = entry.ok()?.path();
            let name = dir.file_name()?.to_str()?.to_owned();
            let archive = dir.join("out").join("libzelto_core.a");
            let modified = fs::metadata(&archive).ok()?.modified().ok()?;
            name.starts_with("zelto_derive-").then_some((modified, archive))
        })
        .max()
        .map(|(_, archive)| archive)
        .expect("libzelto_core.a of the zelto_derive build")
}

// No input makes the real core stop (its stops guard states that validation
// rules out, or limits no source reaches), so the proc-macro is built here
// from the real src/lib.rs and the real core archive with only the two
// derive entries replaced by ones that stop (fixtures/core_stop): the stop
// travels through the real bridge on both sides, and the compiler must
// report a failed derive with exactly its message, and not crash.
#[test]
fn a_stop_in_the_core_is_a_failed_derive_carrying_its_message() {
    let crates = crates();
    let repo = Path::new(env!("CARGO_MANIFEST_DIR")).join("../..");
    let dir = Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/fixtures/core_stop");
    let work = env::temp_dir().join(format!("zelto_e2e_core_stop_{}", std::process::id()));
    fs::create_dir_all(&work).expect("work directory");

    let cxx = env::var("CXX").ok().filter(|s| !s.is_empty()).unwrap_or_else(|| "c++".to_owned());
    let object = work.join("stopping_entries.o");
    run_ok(
        Command::new(&cxx)
            .args(["-std=c++20", "-fPIC", "-c", "-o"])
            .arg(&object)
            .arg("-I")
            .arg(repo.join("src"))
            .arg(dir.join("stopping_entries.cpp")),
    );
    let ar = env::var("AR").ok().filter(|s| !s.is_empty()).unwrap_or_else(|| "ar".to_owned());
    run_ok(Command::new(ar).arg("crs").arg(work.join("libzelto_stopping_entries.a")).arg(&object));
    let core = core_archive(&crates.deps);
    let cxx_runtime = if cfg!(target_os = "macos") { "c++" } else { "stdc++" };
    // The stopping entries come first and whole, so that the archive's own
    // entries are never pulled in.
    run_ok(
        Command::new(env::var_os("RUSTC").unwrap_or_else(|| "rustc".into()))
            .args(["--edition", "2021", "--crate-type", "proc-macro", "--crate-name", "zelto_derive"])
            .arg("--out-dir")
            .arg(&work)
            .arg("-L")
            .arg(extern_arg("native", &work))
            .arg("-L")
            .arg(extern_arg("native", core.parent().expect("archive directory")))
            .args(["-l", "static:+whole-archive=zelto_stopping_entries", "-l", "static=zelto_core", "-l", cxx_runtime])
            .arg(repo.join("src/lib.rs")),
    );
    let proc_macro = work.join(format!("{}zelto_derive{}", env::consts::DLL_PREFIX, env::consts::DLL_SUFFIX));
    let stopping = Crates { deps: crates.deps, externs: vec![extern_arg("zelto_derive", &proc_macro)] };

    let output = start_rustc(&stopping, &dir, "derives", "2021").wait_with_output().expect("wait for rustc");
    let _ = fs::remove_dir_all(&work);
    let _ = fs::remove_file(rmeta_path("derives", "2021"));
    let stderr = String::from_utf8_lossy(&output.stderr);
    assert_eq!(output.status.code(), Some(1), "rustc must report errors, not crash:\n{}", stderr);
    let expected = fs::read_to_string(dir.join("derives.stderr")).expect("expected diagnostics");
    assert_eq!(diagnostics(&stderr), expected, "full compiler output:\n{}", stderr);
}
