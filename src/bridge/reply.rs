//! Where the core runs on a request, the reply buffer it hands back, and
//! the reply's first byte: generated tokens or a stop.

use proc_macro::Span;

use super::core_thread::CoreThread;
use super::ffi::{call_core, free_reply, DeriveKind};
use super::raise_stop;
use super::stack_need::{remaining_stack, runs_in_place, StackNeed};

/// The core's reply buffer, released when dropped (also while a stop
/// unwinds).
pub(crate) struct Reply {
    data: *mut u8,
    len: usize,
}

impl Reply {
    pub(crate) fn call(kind: DeriveKind, request: Vec<u8>, need: StackNeed) -> Reply {
        let (status, data, len) = if runs_in_place(need, remaining_stack()) {
            call_core(kind, &request)
        } else {
            match CoreThread::run(kind, request) {
                Ok(result) => result,
                Err(request) => call_core(kind, &request),
            }
        };
        let data = data as *mut u8;
        if status != 0 || data.is_null() {
            raise_stop("internal error: the derive core could not allocate its reply");
        }
        Reply { data, len }
    }

    #[inline]
    pub(crate) fn bytes(&self) -> &[u8] {
        // SAFETY: see `call`; the buffer lives as long as self.
        unsafe { std::slice::from_raw_parts(self.data, self.len) }
    }
}

impl Drop for Reply {
    fn drop(&mut self) {
        // SAFETY: the buffer came from zelto_derive_expand and is freed once.
        unsafe { free_reply(self.data) }
    }
}

#[derive(Debug, PartialEq)]
pub(crate) enum Outcome<'a> {
    Tokens(&'a [u8]),
    Stop(String),
}

#[inline]
pub(crate) fn parse_reply(bytes: &[u8]) -> Outcome<'_> {
    let mut reader = Reader { rest: bytes };
    match reader.u8() {
        0 => Outcome::Tokens(&bytes[1..]),
        1 => {
            let message = reader.text().to_owned();
            if !reader.at_end() {
                malformed();
            }
            Outcome::Stop(message)
        }
        _ => malformed(),
    }
}

pub(super) fn malformed() -> ! {
    raise_stop("internal error: malformed token buffer from the derive core")
}

/// Reads the buffer from the front by slice patterns, which take no calls:
/// the proc-macro is usually built without optimisation, where indexing
/// through a method, splitting a slice or converting bytes is a call with
/// its own checks. For the same reason its methods are always inlined,
/// which holds without optimisation too.
pub(super) struct Reader<'a> {
    pub(super) rest: &'a [u8],
}

impl<'a> Reader<'a> {
    #[inline(always)]
    pub(super) fn at_end(&self) -> bool {
        self.rest.len() == 0
    }

    #[inline(always)]
    pub(super) fn u8(&mut self) -> u8 {
        let rest: &'a [u8] = self.rest;
        match rest {
            [b, tail @ ..] => {
                self.rest = tail;
                *b
            }
            [] => malformed(),
        }
    }

    #[inline(always)]
    pub(super) fn u32(&mut self) -> u32 {
        let rest: &'a [u8] = self.rest;
        match rest {
            [a, b, c, d, tail @ ..] => {
                self.rest = tail;
                *a as u32 | (*b as u32) << 8 | (*c as u32) << 16 | (*d as u32) << 24
            }
            _ => malformed(),
        }
    }

    #[inline(always)]
    pub(super) fn text(&mut self) -> &'a str {
        let len = self.u32() as usize;
        let rest: &'a [u8] = self.rest;
        if rest.len() < len {
            malformed();
        }
        self.rest = &rest[len..];
        match std::str::from_utf8(&rest[..len]) {
            Ok(text) => text,
            Err(_) => malformed(),
        }
    }

    #[inline(always)]
    pub(super) fn span(&mut self, spans: &[Span]) -> Span {
        let id = self.u32() as usize;
        if id >= spans.len() {
            malformed();
        }
        spans[id]
    }
}

#[cfg(test)]
mod tests {
    use super::super::{panic_message, GROUP};
    use super::*;

    fn stop_reply(message: &str) -> Vec<u8> {
        let mut out = vec![1];
        out.extend_from_slice(&(message.len() as u32).to_le_bytes());
        out.extend_from_slice(message.as_bytes());
        out
    }

    #[test]
    fn a_stop_reply_panics_with_exactly_its_message() {
        // Braces and a percent sign must come through unformatted.
        let message = "forgot to check for errors {} %s";
        let reply = stop_reply(message);
        let outcome = parse_reply(&reply);
        assert_eq!(outcome, Outcome::Stop(message.to_owned()));
        let Outcome::Stop(text) = outcome else { unreachable!() };
        assert_eq!(panic_message(move || raise_stop(&text)), message);
    }

    #[test]
    fn malformed_replies_panic_as_internal_errors() {
        let mut trailing = stop_reply("x");
        trailing.push(0);
        let mut bad_utf8 = stop_reply("x");
        *bad_utf8.last_mut().unwrap() = 0xff;
        for reply in [vec![], vec![7], vec![1, 9, 0, 0, 0], trailing, bad_utf8] {
            let bytes = reply.clone();
            assert_eq!(
                panic_message(move || {
                    parse_reply(&bytes);
                }),
                "internal error: malformed token buffer from the derive core",
                "{:?}",
                reply
            );
        }
    }

    #[test]
    fn the_core_answers_a_malformed_request_with_a_stop() {
        // A stream with a group whose stream is missing, sent through the
        // real entry.
        let mut request = 2u32.to_le_bytes().to_vec();
        request.extend_from_slice(&[1, 0, 0, 0, 1, 0, 0, 0, GROUP, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0]);
        let reply = Reply::call(DeriveKind::Deserialize, request, StackNeed::default());
        assert_eq!(
            parse_reply(reply.bytes()),
            Outcome::Stop(
                "internal error: malformed token buffer from the compiler bridge: a stream with more groups than streams before it"
                    .to_owned()
            )
        );
    }
}
