//! Derive macros for the zelto serialization framework.
//!
//! The derives are written in C++ (under `src/`); this crate only moves
//! tokens between the compiler and that core through one `extern "C"` entry.
//!
//! Both directions use one little-endian byte format:
//!
//! ```text
//! request := u32 span_count, tree*          (to the end of the buffer)
//! reply   := u8 0, tree*                    generated tokens
//!          | u8 1, u32 len, bytes[len]      a stop and its message
//! tree    := u8 1, u8 delimiter, u32 span, u32 open, u32 close   group start
//!          | u8 2                                                group end
//!          | u8 3, u32 span, u32 len, bytes[len]                 identifier
//!          | u8 4, u8 char, u8 spacing, u32 span                 punctuation
//!          | u8 5, u32 span, u32 len, bytes[len]                 literal
//! ```
//!
//! Spans are indices into the table of the request's spans built here
//! (index 0 is the call site); delimiters are 0 parenthesis, 1 brace,
//! 2 bracket, 3 none; spacing is 0 alone, 1 joint. Identifiers keep "r#"
//! when raw, literals are their source text. Groups are written flat, so
//! neither side recurses over the nesting.
extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::sync::{mpsc, Mutex};

#[proc_macro_derive(Serialize, attributes(zelto))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    expand(DeriveKind::Serialize, input)
}

#[proc_macro_derive(Deserialize, attributes(zelto))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    expand(DeriveKind::Deserialize, input)
}

#[derive(Clone, Copy)]
#[repr(u32)]
enum DeriveKind {
    Serialize = 0,
    Deserialize = 1,
}

extern "C" {
    fn zelto_derive_expand(
        kind: u32,
        request: *const u8,
        request_len: usize,
        reply: *mut *mut u8,
        reply_len: *mut usize,
    ) -> i32;
    fn zelto_derive_free(reply: *mut u8);
}

/// Stack of the thread the core runs on: enough for the deepest input the
/// core accepts, in any build of it.
const CORE_STACK_SIZE: usize = 64 << 20;

const GROUP_START: u8 = 1;
const GROUP_END: u8 = 2;
const IDENT: u8 = 3;
const PUNCT: u8 = 4;
const LITERAL: u8 = 5;

fn expand(kind: DeriveKind, input: TokenStream) -> TokenStream {
    let mut spans = vec![Span::call_site()];
    let request = encode_request(input, &mut spans);
    let reply = Reply::call(kind, request);
    match parse_reply(reply.bytes()) {
        Outcome::Tokens(trees) => rebuild(trees, &spans),
        Outcome::Stop(message) => raise_stop(&message),
    }
}

fn raise_stop(message: &str) -> ! {
    panic!("{}", message)
}

fn encode_request(input: TokenStream, spans: &mut Vec<Span>) -> Vec<u8> {
    let mut out = vec![0; 4];
    // One iterator per open group; a group's end is written when its
    // iterator runs out.
    let mut open = vec![input.into_iter()];
    while let Some(trees) = open.last_mut() {
        let tree = match trees.next() {
            Some(tree) => tree,
            None => {
                open.pop();
                if !open.is_empty() {
                    out.push(GROUP_END);
                }
                continue;
            }
        };
        match tree {
            TokenTree::Group(g) => {
                out.push(GROUP_START);
                out.push(match g.delimiter() {
                    Delimiter::Parenthesis => 0,
                    Delimiter::Brace => 1,
                    Delimiter::Bracket => 2,
                    Delimiter::None => 3,
                });
                for span in [g.span(), g.span_open(), g.span_close()] {
                    put_span(&mut out, spans, span);
                }
                open.push(g.stream().into_iter());
            }
            TokenTree::Ident(i) => {
                out.push(IDENT);
                put_span(&mut out, spans, i.span());
                put_text(&mut out, &i.to_string());
            }
            TokenTree::Punct(p) => {
                out.push(PUNCT);
                out.push(p.as_char() as u8);
                out.push(match p.spacing() {
                    Spacing::Alone => 0,
                    Spacing::Joint => 1,
                });
                put_span(&mut out, spans, p.span());
            }
            TokenTree::Literal(l) => {
                out.push(LITERAL);
                put_span(&mut out, spans, l.span());
                put_text(&mut out, &l.to_string());
            }
        }
    }
    let count = u32_of(spans.len());
    out[..4].copy_from_slice(&count.to_le_bytes());
    out
}

fn u32_of(n: usize) -> u32 {
    u32::try_from(n).unwrap_or_else(|_| panic!("zelto_derive: input too large"))
}

fn put_span(out: &mut Vec<u8>, spans: &mut Vec<Span>, span: Span) {
    out.extend_from_slice(&u32_of(spans.len()).to_le_bytes());
    spans.push(span);
}

fn put_text(out: &mut Vec<u8>, text: &str) {
    out.extend_from_slice(&u32_of(text.len()).to_le_bytes());
    out.extend_from_slice(text.as_bytes());
}

/// The core's reply buffer, released when dropped (also while a stop
/// unwinds).
struct Reply {
    data: *mut u8,
    len: usize,
}

impl Reply {
    fn call(kind: DeriveKind, request: Vec<u8>) -> Reply {
        let (status, data, len) = match CoreThread::run(kind, request) {
            Ok(result) => result,
            Err(request) => Reply::call_here(kind, &request),
        };
        let data = data as *mut u8;
        if status != 0 || data.is_null() {
            raise_stop("internal error: the derive core could not allocate its reply");
        }
        Reply { data, len }
    }

    /// Calls the core; the reply pointer travels as an address so that it
    /// may cross from the core's thread.
    fn call_here(kind: DeriveKind, request: &[u8]) -> CoreAnswer {
        let mut data = std::ptr::null_mut();
        let mut len = 0;
        // SAFETY: the request is valid for its length during the call; on
        // success the core hands over a buffer of `len` bytes that stays
        // ours until zelto_derive_free.
        let status =
            unsafe { zelto_derive_expand(kind as u32, request.as_ptr(), request.len(), &mut data, &mut len) };
        (status, data as usize, len)
    }

    fn bytes(&self) -> &[u8] {
        // SAFETY: see `call`; the buffer lives as long as self.
        unsafe { std::slice::from_raw_parts(self.data, self.len) }
    }
}

impl Drop for Reply {
    fn drop(&mut self) {
        // SAFETY: the buffer came from zelto_derive_expand and is freed once.
        unsafe { zelto_derive_free(self.data) }
    }
}

type CoreAnswer = (i32, usize, usize);

/// The thread the core runs on, one per process, started on the first call
/// and kept: the core's recursion is bounded by its nesting limit, but the
/// compiler may run us on a thread with little stack, and a thread of our
/// own per call would cost more than most expansions (a fresh stack and
/// allocator caches every time). Calls take turns on it.
struct CoreThread {
    requests: mpsc::Sender<(DeriveKind, Vec<u8>)>,
    answers: mpsc::Receiver<CoreAnswer>,
}

static CORE_THREAD: Mutex<Option<CoreThread>> = Mutex::new(None);

impl CoreThread {
    /// Runs the core on its thread; hands the request back when no thread
    /// can be had, to run on the caller's.
    fn run(kind: DeriveKind, request: Vec<u8>) -> Result<CoreAnswer, Vec<u8>> {
        let mut slot = CORE_THREAD.lock().unwrap_or_else(|poisoned| poisoned.into_inner());
        let core = match slot.take() {
            Some(core) => core,
            None => match CoreThread::start() {
                Some(core) => core,
                None => return Err(request),
            },
        };
        let answer = core.requests.send((kind, request)).ok().and_then(|()| core.answers.recv().ok());
        match answer {
            Some(answer) => {
                *slot = Some(core);
                Ok(answer)
            }
            // The thread is gone; the next call starts another.
            None => {
                drop(slot);
                raise_stop("internal error: the derive core's thread failed")
            }
        }
    }

    fn start() -> Option<CoreThread> {
        let (requests, incoming) = mpsc::channel::<(DeriveKind, Vec<u8>)>();
        let (outgoing, answers) = mpsc::channel();
        std::thread::Builder::new()
            .name("zelto_derive core".to_owned())
            .stack_size(CORE_STACK_SIZE)
            .spawn(move || {
                for (kind, request) in incoming {
                    if outgoing.send(Reply::call_here(kind, &request)).is_err() {
                        break;
                    }
                }
            })
            .ok()?;
        Some(CoreThread { requests, answers })
    }
}

#[derive(Debug, PartialEq)]
enum Outcome<'a> {
    Tokens(&'a [u8]),
    Stop(String),
}

fn parse_reply(bytes: &[u8]) -> Outcome<'_> {
    let mut reader = Reader { bytes, at: 0 };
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

fn malformed() -> ! {
    raise_stop("internal error: malformed token buffer from the derive core")
}

/// Reads the buffer by position and single-byte indexing: the proc-macro is
/// usually built without optimisation, where each slice split is several
/// calls with their own checks.
struct Reader<'a> {
    bytes: &'a [u8],
    at: usize,
}

impl<'a> Reader<'a> {
    fn at_end(&self) -> bool {
        self.at == self.bytes.len()
    }

    fn need(&self, n: usize) {
        if self.bytes.len() - self.at < n {
            malformed();
        }
    }

    fn u8(&mut self) -> u8 {
        self.need(1);
        self.at += 1;
        self.bytes[self.at - 1]
    }

    fn u32(&mut self) -> u32 {
        self.need(4);
        let (b, at) = (self.bytes, self.at);
        self.at += 4;
        u32::from_le_bytes([b[at], b[at + 1], b[at + 2], b[at + 3]])
    }

    fn text(&mut self) -> &'a str {
        let len = self.u32() as usize;
        self.need(len);
        let start = self.at;
        self.at += len;
        std::str::from_utf8(&self.bytes[start..self.at]).unwrap_or_else(|_| malformed())
    }

    fn span(&mut self, spans: &[Span]) -> Span {
        let id = self.u32() as usize;
        if id >= spans.len() {
            malformed();
        }
        spans[id]
    }
}

fn rebuild(bytes: &[u8], spans: &[Span]) -> TokenStream {
    struct Open {
        delimiter: Delimiter,
        span: Span,
        trees: Vec<TokenTree>,
    }
    let mut reader = Reader { bytes, at: 0 };
    let mut root = Vec::new();
    let mut open: Vec<Open> = Vec::new();
    while !reader.at_end() {
        let tree: TokenTree = match reader.u8() {
            GROUP_START => {
                let delimiter = match reader.u8() {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    3 => Delimiter::None,
                    _ => malformed(),
                };
                let span = reader.span(spans);
                // Open and close spans cannot be set apart from the whole.
                reader.span(spans);
                reader.span(spans);
                open.push(Open { delimiter, span, trees: Vec::new() });
                continue;
            }
            GROUP_END => {
                let done = open.pop().unwrap_or_else(|| malformed());
                let mut group = Group::new(done.delimiter, done.trees.into_iter().collect());
                group.set_span(done.span);
                group.into()
            }
            IDENT => {
                let span = reader.span(spans);
                let text = reader.text();
                match text.strip_prefix("r#") {
                    Some(raw) => Ident::new_raw(raw, span),
                    None => Ident::new(text, span),
                }
                .into()
            }
            PUNCT => {
                let ch = reader.u8() as char;
                let spacing = match reader.u8() {
                    0 => Spacing::Alone,
                    1 => Spacing::Joint,
                    _ => malformed(),
                };
                let mut punct = Punct::new(ch, spacing);
                punct.set_span(reader.span(spans));
                punct.into()
            }
            LITERAL => {
                let span = reader.span(spans);
                let text = reader.text();
                let mut literal = literal_of(text);
                literal.set_span(span);
                literal.into()
            }
            _ => malformed(),
        };
        match open.last_mut() {
            Some(group) => group.trees.push(tree),
            None => root.push(tree),
        }
    }
    if !open.is_empty() {
        malformed();
    }
    root.into_iter().collect()
}

/// The literal of a source text. Parsing a literal is a call into the
/// compiler; the kinds generated code is made of, plain strings and decimal
/// integers (unsuffixed, or with the suffixes it uses), are built here
/// instead, to the same token.
fn literal_of(text: &str) -> Literal {
    let bytes = text.as_bytes();
    let plain_string = bytes.len() >= 2
        && bytes[0] == b'"'
        && bytes[bytes.len() - 1] == b'"'
        && bytes[1..bytes.len() - 1].iter().all(|&b| (b' '..=b'~').contains(&b) && b != b'"' && b != b'\\');
    if plain_string {
        return Literal::string(&text[1..text.len() - 1]);
    }
    let digits = bytes.iter().take_while(|b| b.is_ascii_digit()).count();
    let plain_decimal = digits > 0 && digits <= 19 && (bytes[0] != b'0' || digits == 1);
    if let (true, Ok(n)) = (plain_decimal, text[..digits].parse::<u64>()) {
        let built = match &text[digits..] {
            "" => Some(Literal::u64_unsuffixed(n)),
            "u64" => Some(Literal::u64_suffixed(n)),
            "u32" => u32::try_from(n).ok().map(Literal::u32_suffixed),
            "usize" => usize::try_from(n).ok().map(Literal::usize_suffixed),
            _ => None,
        };
        if let Some(literal) = built {
            return literal;
        }
    }
    text.parse().unwrap_or_else(|_| {
        raise_stop(&format!("internal error: the derive core produced an invalid literal `{}`", text))
    })
}

#[cfg(test)]
mod tests {
    use super::*;

    fn panic_message(f: impl FnOnce() + std::panic::UnwindSafe) -> String {
        let payload = std::panic::catch_unwind(f).expect_err("expected a panic");
        match payload.downcast::<String>() {
            Ok(s) => *s,
            Err(payload) => (*payload.downcast::<&str>().expect("a text payload")).to_owned(),
        }
    }

    fn stop_reply(message: &str) -> Vec<u8> {
        let mut out = vec![1];
        put_text(&mut out, message);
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
        let mut bad_utf8 = vec![1];
        put_text(&mut bad_utf8, "x");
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
        // A group start with no end, sent through the real entry.
        let mut request = 2u32.to_le_bytes().to_vec();
        request.extend_from_slice(&[GROUP_START, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0]);
        let reply = Reply::call(DeriveKind::Deserialize, request);
        assert_eq!(
            parse_reply(reply.bytes()),
            Outcome::Stop(
                "internal error: malformed token buffer from the compiler bridge: unclosed group".to_owned()
            )
        );
    }
}
