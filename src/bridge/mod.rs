//! The Rust side of the bridge to the C++ core, whose side is `ffi.cpp`
//! and `wire.cpp` beside this file. Tokens cross both ways in the byte
//! format described at the top of `wire.hpp`:
//!
//! - `request`: the input's trees into a request, with the table of their
//!   spans and the bound of the core's stack use (`stack_need`);
//! - `ffi`: the one `extern "C"` entry;
//! - `reply`: where the core runs (here, or on `core_thread`), the buffer
//!   it hands back, and the reply's first byte: tokens or a stop;
//! - `trees`: the reply's trees, rebuilt for the compiler.

mod core_thread;
mod ffi;
mod reply;
mod request;
mod stack_need;
mod trees;

pub(crate) use ffi::DeriveKind;
pub(crate) use reply::{parse_reply, Outcome, Reply};
pub(crate) use request::encode_request;
pub(crate) use trees::rebuild;

// The tags of the tree records.
const GROUP: u8 = 1;
const IDENT: u8 = 2;
const PUNCT: u8 = 3;
const LITERAL: u8 = 4;
const IDENT_AGAIN: u8 = 5;

/// Fails the derive with exactly `message`.
pub(crate) fn raise_stop(message: &str) -> ! {
    panic!("{}", message)
}

/// The text of a panic that `f` raises.
#[cfg(test)]
fn panic_message(f: impl FnOnce() + std::panic::UnwindSafe) -> String {
    let payload = std::panic::catch_unwind(f).expect_err("expected a panic");
    match payload.downcast::<String>() {
        Ok(s) => *s,
        Err(payload) => (*payload.downcast::<&str>().expect("a text payload")).to_owned(),
    }
}
