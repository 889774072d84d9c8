//! Derive macros for the zelto serialization framework.
//!
//! The derives are written in C++ (under `src/`); this crate only moves
//! tokens between the compiler and that core through one `extern "C"` entry.
//!
//! Both directions use one little-endian byte format:
//!
//! ```text
//! request := u32 span_count, stream*        (to the end of the buffer)
//! reply   := u8 0, stream*                  generated tokens
//!          | u8 1, u32 len, bytes[len]      a stop and its message
//! stream  := u32 trees, u32 groups, tree[trees]
//! tree    := u8 1, u8 delimiter, u32 span, u32 open, u32 close   group
//!          | u8 2, u32 span, u32 len, bytes[len]                 identifier
//!          | u8 3, u8 char, u8 spacing, u32 span                 punctuation
//!          | u8 4, u32 span, u32 len, bytes[len]                 literal
//!          | u8 5, u32 span, u32 number                          identifier again
//! ```
//!
//! A buffer's streams come in the order they close: each after the streams
//! of its groups, the top level last, so that each side builds every stream
//! straight from its record, bottom-up and without recursion. The streams
//! of a stream's `groups` groups are the last that many streams before it
//! that no stream has taken yet, in order. Spans are indices into the table
//! of the request's spans built here (index 0 is the call site); delimiters
//! are 0 parenthesis, 1 brace, 2 bracket, 3 none; spacing is 0 alone,
//! 1 joint. Identifiers keep "r#" when raw, literals are their source text.
//! "Identifier again" has the text of the buffer's identifier record
//! (tag 2) of that number, counted from 0: the core writes each text once,
//! so that a repeated identifier is a copy here rather than another check
//! and interning of its text; the request spells every one.
extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;
use std::sync::{Condvar, Mutex, MutexGuard};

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

const GROUP: u8 = 1;
const IDENT: u8 = 2;
const PUNCT: u8 = 3;
const LITERAL: u8 = 4;
const IDENT_AGAIN: u8 = 5;
/// A stream's tree count and group count.
const STREAM_HEADER: usize = 8;

fn expand(kind: DeriveKind, input: TokenStream) -> TokenStream {
    let mut spans = Vec::with_capacity(256);
    spans.push(Span::call_site());
    let (request, need) = encode_request(input, &mut spans);
    let reply = Reply::call(kind, request, need);
    match parse_reply(reply.bytes()) {
        Outcome::Tokens(trees) => rebuild(trees, &spans),
        Outcome::Stop(message) => raise_stop(&message),
    }
}

fn raise_stop(message: &str) -> ! {
    panic!("{}", message)
}

fn encode_request(input: TokenStream, spans: &mut Vec<Span>) -> (Vec<u8>, StackNeed) {
    /// A stream whose group is being written, to go on with after it.
    struct Outer {
        trees: proc_macro::token_stream::IntoIter,
        place: Place,
        bytes: Box<[u8]>,
        len: usize,
        count: usize,
        groups: usize,
    }
    let mut done = Request::with_len(4);
    // The records of the innermost open stream, after room for its header;
    // the streams around it wait on the stack, and buffers of closed ones
    // in `spare`.
    let mut out = Request::with_len(STREAM_HEADER);
    let mut spare: Vec<Box<[u8]>> = Vec::new();
    let (mut count, mut groups) = (0, 0);
    let mut need = StackNeed::default();
    let mut trees = input.into_iter();
    let mut place = Place::default();
    let mut outer: Vec<Outer> = Vec::new();
    loop {
        let Some(tree) = trees.next() else {
            out.put_u32_at(0, u32_of(count));
            out.put_u32_at(4, u32_of(groups));
            done.put_bytes(&out.bytes[..out.len]);
            let Some(parent) = outer.pop() else { break };
            spare.push(std::mem::replace(&mut out.bytes, parent.bytes));
            (trees, place, out.len, count, groups) = (parent.trees, parent.place, parent.len, parent.count, parent.groups);
            continue;
        };
        count += 1;
        match tree {
            TokenTree::Group(g) => {
                let delimiter = g.delimiter();
                let inner = need.group(&mut place, delimiter == Delimiter::Bracket);
                out.room(14);
                out.u8(GROUP);
                out.u8(match delimiter {
                    Delimiter::Parenthesis => 0,
                    Delimiter::Brace => 1,
                    Delimiter::Bracket => 2,
                    Delimiter::None => 3,
                });
                out.span(spans, g.span());
                out.span(spans, g.span_open());
                out.span(spans, g.span_close());
                let fresh = match spare.pop() {
                    Some(bytes) => bytes,
                    None => Request::with_len(0).bytes,
                };
                outer.push(Outer {
                    trees: std::mem::replace(&mut trees, g.stream().into_iter()),
                    place,
                    bytes: std::mem::replace(&mut out.bytes, fresh),
                    len: out.len,
                    count,
                    groups: groups + 1,
                });
                (place, out.len, count, groups) = (inner, STREAM_HEADER, 0, 0);
            }
            TokenTree::Ident(i) => {
                out.room(9);
                out.u8(IDENT);
                out.span(spans, i.span());
                let start = out.start_text();
                // Writing into the request cannot fail.
                let _ = write!(out, "{}", i);
                need.ident(&mut place, out.end_text(start));
            }
            TokenTree::Punct(p) => {
                let ch = p.as_char();
                need.punct(&mut place, ch);
                out.room(7);
                out.u8(PUNCT);
                out.u8(ch as u8);
                out.u8(match p.spacing() {
                    Spacing::Alone => 0,
                    Spacing::Joint => 1,
                });
                out.span(spans, p.span());
            }
            TokenTree::Literal(l) => {
                out.room(9);
                out.u8(LITERAL);
                out.span(spans, l.span());
                let start = out.start_text();
                let _ = write!(out, "{}", l);
                need.literal(&mut place, out.end_text(start).len());
            }
        }
    }
    done.put_u32_at(0, u32_of(spans.len()));
    let mut bytes = done.bytes.into_vec();
    bytes.truncate(done.len);
    (bytes, need)
}

#[inline(always)]
fn u32_of(n: usize) -> u32 {
    if n > u32::MAX as usize {
        raise_stop("zelto_derive: input too large");
    }
    n as u32
}

/// A stream of the request, or the whole request, while it is written:
/// bytes by position into a zeroed buffer that doubles when full, so that a
/// write is an index and not a call (see Reader). Callers make room for a
/// record's fixed part first.
struct Request {
    bytes: Box<[u8]>,
    len: usize,
}

impl Request {
    /// A buffer whose first `len` bytes are left for later.
    fn with_len(len: usize) -> Request {
        Request { bytes: vec![0; 1024].into_boxed_slice(), len }
    }

    #[inline(always)]
    fn room(&mut self, n: usize) {
        if self.bytes.len() - self.len < n {
            self.grow(n);
        }
    }

    #[cold]
    fn grow(&mut self, n: usize) {
        let mut bigger = vec![0; (self.len + n).max(2 * self.bytes.len())].into_boxed_slice();
        bigger[..self.len].copy_from_slice(&self.bytes[..self.len]);
        self.bytes = bigger;
    }

    #[inline(always)]
    fn u8(&mut self, v: u8) {
        let at = self.len;
        self.bytes[at] = v;
        self.len = at + 1;
    }

    #[inline(always)]
    fn put_u32_at(&mut self, at: usize, v: u32) {
        let b = &mut self.bytes;
        b[at] = v as u8;
        b[at + 1] = (v >> 8) as u8;
        b[at + 2] = (v >> 16) as u8;
        b[at + 3] = (v >> 24) as u8;
    }

    #[inline(always)]
    fn put_bytes(&mut self, bytes: &[u8]) {
        let n = bytes.len();
        self.room(n);
        self.bytes[self.len..self.len + n].copy_from_slice(bytes);
        self.len += n;
    }

    #[inline(always)]
    fn span(&mut self, spans: &mut Vec<Span>, span: Span) {
        let id = u32_of(spans.len());
        spans.push(span);
        self.put_u32_at(self.len, id);
        self.len += 4;
    }

    /// Leaves the four bytes of a text's length, filled by `end_text`.
    #[inline(always)]
    fn start_text(&mut self) -> usize {
        self.len += 4;
        self.len
    }

    #[inline(always)]
    fn end_text(&mut self, start: usize) -> &[u8] {
        self.put_u32_at(start - 4, u32_of(self.len - start));
        &self.bytes[start..self.len]
    }
}

impl std::fmt::Write for Request {
    fn write_str(&mut self, text: &str) -> std::fmt::Result {
        self.put_bytes(text.as_bytes());
        Ok(())
    }
}

/// The core's reply buffer, released when dropped (also while a stop
/// unwinds).
struct Reply {
    data: *mut u8,
    len: usize,
}

impl Reply {
    fn call(kind: DeriveKind, request: Vec<u8>, need: StackNeed) -> Reply {
        let (status, data, len) = if runs_in_place(need, remaining_stack()) {
            Reply::call_here(kind, &request)
        } else {
            match CoreThread::run(kind, request) {
                Ok(result) => result,
                Err(request) => Reply::call_here(kind, &request),
            }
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

/// The core's status, and the address and length of its reply.
type CoreAnswer = (i32, usize, usize);

/// An upper bound of the core's stack use on one input, taken while the
/// bridge encodes it. The core recurses once per level of syntax, and every
/// level takes at least one token, or one byte of an attribute string (the
/// core parses those); so the bound charges every token and every such byte
/// the most that one level was measured to take in its context, on top of
/// what the shallowest input takes. Measured by painting the stack of the
/// core (as build.rs compiles it) on the deepest forms of every kind of
/// nesting (`bench/stack-need` compares this bound with the use): a level
/// of an expression took up to 7.5 KiB per token (`((0))`, `return return
/// 0`), of a type, path or bound up to 1.6 KiB (`X<X<u8>>`), of an
/// attribute string up to 3.2 KiB per byte (`"[u8; ((0))]"`); a shallow
/// input 10 to 20 KiB; the deepest accepted input about 630 KiB.
#[derive(Clone, Copy, Debug, Default)]
struct StackNeed {
    kib: usize,
}

const STACK_BASE_KIB: usize = 32;
const EXPRESSION_TREE_KIB: usize = 10;
const TREE_KIB: usize = 3;
const ATTRIBUTE_BYTE_KIB: usize = 4;
/// The core runs on the calling thread only when that thread has this many
/// times the input's bound left.
const STACK_MARGIN: usize = 16;

/// Where a token stands, as far as the bound cares.
#[derive(Clone, Copy, Default)]
struct Place {
    /// After a `=` or `;` of this group or an enclosing one: expressions
    /// (discriminants, array lengths, attribute values) start there.
    expression: bool,
    /// Inside the brackets of an attribute other than a doc comment, whose
    /// strings the core may parse.
    attribute: bool,
    /// At the first tree in an attribute's brackets, which may name it.
    attribute_start: bool,
    /// Right after `#` or `#!`, where brackets open an attribute.
    after_pound: bool,
}

impl StackNeed {
    #[inline(always)]
    fn tree(&mut self, place: &mut Place) {
        self.kib += if place.expression { EXPRESSION_TREE_KIB } else { TREE_KIB };
        place.attribute_start = false;
    }

    /// Counts a group and gives the place of its contents.
    #[inline(always)]
    fn group(&mut self, place: &mut Place, bracket: bool) -> Place {
        let opens_attribute = bracket && place.after_pound;
        place.after_pound = false;
        self.tree(place);
        Place {
            expression: place.expression,
            attribute: place.attribute || opens_attribute,
            attribute_start: opens_attribute,
            after_pound: false,
        }
    }

    #[inline(always)]
    fn ident(&mut self, place: &mut Place, text: &[u8]) {
        if place.attribute_start && text == b"doc" {
            place.attribute = false;
        }
        place.after_pound = false;
        self.tree(place);
    }

    #[inline(always)]
    fn punct(&mut self, place: &mut Place, ch: char) {
        place.after_pound = ch == '#' || (ch == '!' && place.after_pound);
        place.expression |= ch == '=' || ch == ';';
        self.tree(place);
    }

    #[inline(always)]
    fn literal(&mut self, place: &mut Place, len: usize) {
        if place.attribute {
            self.kib += ATTRIBUTE_BYTE_KIB * len;
        }
        place.after_pound = false;
        self.tree(place);
    }
}

/// Whether the core may run on the calling thread: only when that thread's
/// remaining stack is known and keeps STACK_MARGIN times the input's bound.
/// Saves the hand-off to the core's thread and back, which costs most small
/// expansions more than the core's own work.
fn runs_in_place(need: StackNeed, remaining: Option<usize>) -> bool {
    let bound = (STACK_BASE_KIB + need.kib) << 10;
    remaining.map_or(false, |bytes| bytes / STACK_MARGIN >= bound)
}

/// The bytes of stack left below this frame on the calling thread, where
/// the system tells; none, or none left, when this frame is not on the
/// thread's own stack (the compiler grows its stack by segments of its own
/// in places).
#[cfg(all(target_os = "linux", target_env = "gnu"))]
fn remaining_stack() -> Option<usize> {
    use std::ffi::c_void;
    /// pthread_attr_t, opaque; larger than glibc's on every target.
    #[repr(C, align(16))]
    struct PthreadAttr([u8; 128]);
    extern "C" {
        fn pthread_self() -> usize;
        fn pthread_getattr_np(thread: usize, attr: *mut PthreadAttr) -> i32;
        fn pthread_attr_getstack(attr: *const PthreadAttr, addr: *mut *mut c_void, size: *mut usize) -> i32;
        fn pthread_attr_getguardsize(attr: *const PthreadAttr, size: *mut usize) -> i32;
        fn pthread_attr_destroy(attr: *mut PthreadAttr) -> i32;
    }
    let mut attr = PthreadAttr([0; 128]);
    let (mut low, mut size, mut guard) = (std::ptr::null_mut(), 0, 0);
    // SAFETY: attr is initialised by pthread_getattr_np before the getters
    // read it and destroyed once; the out-pointers are valid locals.
    let known = unsafe {
        if pthread_getattr_np(pthread_self(), &mut attr) != 0 {
            return None;
        }
        let known = pthread_attr_getstack(&attr, &mut low, &mut size) == 0
            && pthread_attr_getguardsize(&attr, &mut guard) == 0;
        pthread_attr_destroy(&mut attr);
        known
    };
    let here = &attr as *const PthreadAttr as usize;
    let limit = (low as usize).checked_add(guard)?;
    (known && here <= (low as usize).saturating_add(size)).then(|| here.saturating_sub(limit))
}

#[cfg(not(all(target_os = "linux", target_env = "gnu")))]
fn remaining_stack() -> Option<usize> {
    None
}

/// The thread the core runs on when the calling thread has too little stack
/// for it (see StackNeed), one per process, started on first need and kept:
/// the core's recursion is bounded by its nesting limit, but the compiler
/// may run us on a thread with little stack, and a thread of our own per
/// call would cost more than most expansions (a fresh stack and allocator
/// caches every time). Calls take turns on it: a caller holds CORE_TURN for
/// its whole call and meets the thread in CORE_DESK. A mutex and two
/// condition variables rather than channels: channels are most of this
/// crate's code to compile.
struct CoreThread;

/// Held by the caller whose turn it is.
static CORE_TURN: Mutex<()> = Mutex::new(());
static CORE_DESK: Mutex<Desk> = Mutex::new(Desk { request: None, answer: None, running: false });
/// Wakes the core's thread when a request is on the desk.
static REQUEST_READY: Condvar = Condvar::new();
/// Wakes the caller when the answer is on the desk, or the thread is gone.
static ANSWER_READY: Condvar = Condvar::new();

struct Desk {
    request: Option<(DeriveKind, Vec<u8>)>,
    answer: Option<CoreAnswer>,
    running: bool,
}

fn lock<T>(mutex: &Mutex<T>) -> MutexGuard<'_, T> {
    mutex.lock().unwrap_or_else(|poisoned| poisoned.into_inner())
}

fn wait<'a, T>(ready: &Condvar, guard: MutexGuard<'a, T>) -> MutexGuard<'a, T> {
    ready.wait(guard).unwrap_or_else(|poisoned| poisoned.into_inner())
}

/// Marks the core's thread as gone when it ends, however it ends, so that
/// a waiting caller wakes and the next call starts another.
struct Leaving;

impl Drop for Leaving {
    fn drop(&mut self) {
        lock(&CORE_DESK).running = false;
        ANSWER_READY.notify_all();
    }
}

impl CoreThread {
    /// Runs the core on its thread; hands the request back when no thread
    /// can be had, to run on the caller's.
    fn run(kind: DeriveKind, request: Vec<u8>) -> Result<CoreAnswer, Vec<u8>> {
        let _turn = lock(&CORE_TURN);
        if !lock(&CORE_DESK).running && !CoreThread::start() {
            return Err(request);
        }
        let mut desk = lock(&CORE_DESK);
        desk.request = Some((kind, request));
        REQUEST_READY.notify_one();
        loop {
            if let Some(answer) = desk.answer.take() {
                return Ok(answer);
            }
            if !desk.running {
                desk.request = None;
                drop(desk);
                raise_stop("internal error: the derive core's thread failed")
            }
            desk = wait(&ANSWER_READY, desk);
        }
    }

    fn start() -> bool {
        lock(&CORE_DESK).running = true;
        let spawned = std::thread::Builder::new()
            .name("zelto_derive core".to_owned())
            .stack_size(CORE_STACK_SIZE)
            .spawn(CoreThread::serve);
        if spawned.is_err() {
            lock(&CORE_DESK).running = false;
        }
        spawned.is_ok()
    }

    fn serve() {
        let _leaving = Leaving;
        let mut desk = lock(&CORE_DESK);
        loop {
            match desk.request.take() {
                Some((kind, request)) => {
                    drop(desk);
                    let answer = Reply::call_here(kind, &request);
                    desk = lock(&CORE_DESK);
                    desk.answer = Some(answer);
                    ANSWER_READY.notify_one();
                }
                None => desk = wait(&REQUEST_READY, desk),
            }
        }
    }
}

#[derive(Debug, PartialEq)]
enum Outcome<'a> {
    Tokens(&'a [u8]),
    Stop(String),
}

fn parse_reply(bytes: &[u8]) -> Outcome<'_> {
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

fn malformed() -> ! {
    raise_stop("internal error: malformed token buffer from the derive core")
}

/// Reads the buffer from the front by slice patterns, which take no calls:
/// the proc-macro is usually built without optimisation, where indexing
/// through a method, splitting a slice or converting bytes is a call with
/// its own checks. For the same reason its methods are always inlined,
/// which holds without optimisation too.
struct Reader<'a> {
    rest: &'a [u8],
}

impl<'a> Reader<'a> {
    #[inline(always)]
    fn at_end(&self) -> bool {
        self.rest.len() == 0
    }

    #[inline(always)]
    fn u8(&mut self) -> u8 {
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
    fn u32(&mut self) -> u32 {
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
    fn text(&mut self) -> &'a str {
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
    fn span(&mut self, spans: &[Span]) -> Span {
        let id = self.u32() as usize;
        if id >= spans.len() {
            malformed();
        }
        spans[id]
    }
}

/// Builds the reply's streams in their order, each straight from its
/// records: the streams built and not yet taken wait on a stack, where a
/// stream's groups find theirs as its topmost ones.
fn rebuild(bytes: &[u8], spans: &[Span]) -> TokenStream {
    let mut reader = Reader { rest: bytes };
    let mut built: Vec<TokenStream> = Vec::new();
    // The identifiers of the IDENT records, which IDENT_AGAIN copies.
    let mut spelled: Vec<Ident> = Vec::new();
    while !reader.at_end() {
        let count = reader.u32() as usize;
        let groups = reader.u32() as usize;
        // A tree takes at least seven bytes: the count cannot ask the
        // compiler's builder for more room than the buffer could fill.
        if groups > built.len() || count > reader.rest.len() / 7 {
            malformed();
        }
        let first = built.len() - groups;
        let stream = StreamTrees {
            reader: &mut reader,
            spans,
            spelled: &mut spelled,
            groups: &mut built[first..],
            next_group: 0,
            left: count,
        }
        .collect();
        built.truncate(first);
        built.push(stream);
    }
    match built.pop() {
        Some(top) if built.is_empty() => top,
        _ => malformed(),
    }
}

/// The trees of one stream record, read as they are taken. Its methods
/// are always inlined into the standard library's loop that takes them,
/// which holds without optimisation too.
struct StreamTrees<'r, 'a> {
    reader: &'r mut Reader<'a>,
    spans: &'r [Span],
    spelled: &'r mut Vec<Ident>,
    /// The streams of this stream's groups, in order.
    groups: &'r mut [TokenStream],
    next_group: usize,
    left: usize,
}

impl Iterator for StreamTrees<'_, '_> {
    type Item = TokenTree;

    #[inline(always)]
    fn size_hint(&self) -> (usize, Option<usize>) {
        (self.left, Some(self.left))
    }

    #[inline(always)]
    fn next(&mut self) -> Option<TokenTree> {
        if self.left == 0 {
            if self.next_group != self.groups.len() {
                malformed();
            }
            return None;
        }
        self.left -= 1;
        let (reader, spans) = (&mut *self.reader, self.spans);
        Some(match reader.u8() {
            GROUP => {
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
                if self.next_group == self.groups.len() {
                    malformed();
                }
                let stream = std::mem::take(&mut self.groups[self.next_group]);
                self.next_group += 1;
                let mut group = Group::new(delimiter, stream);
                group.set_span(span);
                TokenTree::Group(group)
            }
            IDENT => {
                let span = reader.span(spans);
                let text = reader.text();
                let raw = text.len() > 2 && text.as_bytes()[0] == b'r' && text.as_bytes()[1] == b'#';
                let ident = if raw { Ident::new_raw(&text[2..], span) } else { Ident::new(text, span) };
                self.spelled.push(ident.clone());
                TokenTree::Ident(ident)
            }
            IDENT_AGAIN => {
                let span = reader.span(spans);
                let number = reader.u32() as usize;
                if number >= self.spelled.len() {
                    malformed();
                }
                let mut ident = self.spelled[number].clone();
                ident.set_span(span);
                TokenTree::Ident(ident)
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
                TokenTree::Punct(punct)
            }
            LITERAL => {
                let span = reader.span(spans);
                let text = reader.text();
                let mut literal = literal_of(text);
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            _ => malformed(),
        })
    }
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
        && is_plain_string_body(&bytes[1..bytes.len() - 1]);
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

/// Printable ASCII without quotes or backslashes. A loop of plain
/// comparisons: without optimisation an iterator adaptor costs calls per
/// byte.
fn is_plain_string_body(body: &[u8]) -> bool {
    let mut i = 0;
    while i < body.len() {
        let b = body[i];
        if b < b' ' || b > b'~' || b == b'"' || b == b'\\' {
            return false;
        }
        i += 1;
    }
    true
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
    fn malformed_stream_headers_panic_before_any_tree_is_built() {
        let huge_count = [0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, PUNCT, b'+', 0, 0, 0, 0, 0];
        let groups_before_any_stream = [0, 0, 0, 0, 1, 0, 0, 0];
        for reply in [&huge_count[..], &groups_before_any_stream[..], &[0, 0, 0]] {
            assert_eq!(
                panic_message(move || {
                    rebuild(reply, &[]);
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

    /// The bound of an input written as space-separated tokens: groups
    /// open and close with their delimiters, `"..."` (without spaces) is a
    /// literal, a word an identifier, anything else punctuation, one tree
    /// per character.
    fn need_of(text: &str) -> StackNeed {
        let mut need = StackNeed::default();
        let mut places = vec![Place::default()];
        for token in text.split_whitespace() {
            let place = places.last_mut().unwrap();
            match token {
                "(" | "[" | "{" => {
                    let inner = need.group(place, token == "[");
                    places.push(inner);
                }
                ")" | "]" | "}" => {
                    places.pop();
                }
                _ if token.starts_with('"') => need.literal(place, token.len()),
                _ if token.chars().all(|c| c.is_alphanumeric() || c == '_') => need.ident(place, token.as_bytes()),
                _ => token.chars().for_each(|c| need.punct(place, c)),
            }
        }
        need
    }

    const MIB: usize = 1 << 20;

    #[test]
    fn shallow_inputs_run_in_place_and_deep_ones_on_the_core_thread() {
        // What the compiler's own thread has left, roughly, at a derive.
        let compiler_thread = Some(7 * MIB);
        let shallow = [
            "pub struct S { pub a : u32 , pub b : Option < String > , pub c : [ u16 ; 4 ] , }",
            "# [ zelto ( rename_all = \"camelCase\" , deny_unknown_fields ) ] pub struct S < T > { \
             # [ zelto ( skip_serializing_if = \"Vec::is_empty\" ) ] pub c : Vec < T > , pub d : ( u8 , i64 ) , }",
            "# [ doc = \"A_doc_comment_is_not_parsed,_however_long_it_is:_...................................\" ] \
             pub enum E { A , B ( u8 ) , C { x : u8 } , }",
        ];
        for text in shallow {
            assert!(runs_in_place(need_of(text), compiler_thread), "{}", text);
            assert!(!runs_in_place(need_of(text), None), "{}", text);
        }
        let deep_type = format!("pub struct Deep {{ pub value : {} u8 {} , }}", "Box <".repeat(128), ">".repeat(128));
        let deep_expression = format!("enum E {{ A = {} 0 {} }}", "(".repeat(80), ")".repeat(80));
        let deep_string = format!("# [ zelto ( into = \"{}u8\" ) ] struct S ;", "&".repeat(200));
        for text in [deep_type, deep_expression, deep_string] {
            assert!(!runs_in_place(need_of(&text), compiler_thread), "{}", text);
            assert!(runs_in_place(need_of(&text), Some(64 * MIB)), "{}", text);
        }
    }

    #[test]
    fn the_remaining_stack_of_a_thread_is_read_within_its_size() {
        let remaining = std::thread::Builder::new()
            .stack_size(4 * MIB)
            .spawn(remaining_stack)
            .unwrap()
            .join()
            .unwrap();
        if cfg!(all(target_os = "linux", target_env = "gnu")) {
            let remaining = remaining.expect("known on Linux");
            assert!(remaining > 3 * MIB && remaining < 4 * MIB, "{}", remaining);
        }
    }

}
