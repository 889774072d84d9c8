//! The input's trees written as a request: every stream straight after its
//! groups' streams, without recursion, while the table of their spans and
//! the bound of the core's stack use are taken on the way.

use std::fmt::Write;

use proc_macro::{Delimiter, Spacing, Span, TokenStream, TokenTree};

use super::raise_stop;
use super::stack_need::{Place, StackNeed};
use super::{GROUP, IDENT, LITERAL, PUNCT};

/// A stream's tree count and group count.
const STREAM_HEADER: usize = 8;

pub(crate) fn encode_request(input: TokenStream, spans: &mut Vec<Span>) -> (Vec<u8>, StackNeed) {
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
/// write is an index and not a call (see `Reader` in reply.rs). Callers
/// make room for a record's fixed part first.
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
