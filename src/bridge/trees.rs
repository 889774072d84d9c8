//! The reply's trees, rebuilt for the compiler: each stream straight from
//! its record, bottom-up and without recursion.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use super::raise_stop;
use super::reply::{malformed, Reader};
use super::{GROUP, IDENT, IDENT_AGAIN, LITERAL, PUNCT};

/// Builds the reply's streams in their order, each straight from its
/// records: the streams built and not yet taken wait on a stack, where a
/// stream's groups find theirs as its topmost ones.
pub(crate) fn rebuild(bytes: &[u8], spans: &[Span]) -> TokenStream {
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
/// which holds without optimisation too. There the inlining goes in the
/// order of the symbols' names, and `next` inlined after the Reader methods
/// that it calls leaves one bounds check fewer in that loop; a longer path
/// to this type (a longer module name, another level of modules) turns
/// that order round and costs about 3000 instructions a derive (see
/// bench/expansion-bound).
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
    use super::super::panic_message;
    use super::*;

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
}
