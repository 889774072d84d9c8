//! The bound of the core's stack use on an input, and whether the calling
//! thread has room for it.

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
pub(crate) struct StackNeed {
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
pub(super) struct Place {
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
    pub(super) fn group(&mut self, place: &mut Place, bracket: bool) -> Place {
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
    pub(super) fn ident(&mut self, place: &mut Place, text: &[u8]) {
        if place.attribute_start && text == b"doc" {
            place.attribute = false;
        }
        place.after_pound = false;
        self.tree(place);
    }

    #[inline(always)]
    pub(super) fn punct(&mut self, place: &mut Place, ch: char) {
        place.after_pound = ch == '#' || (ch == '!' && place.after_pound);
        place.expression |= ch == '=' || ch == ';';
        self.tree(place);
    }

    #[inline(always)]
    pub(super) fn literal(&mut self, place: &mut Place, len: usize) {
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
#[inline]
pub(super) fn runs_in_place(need: StackNeed, remaining: Option<usize>) -> bool {
    let bound = (STACK_BASE_KIB + need.kib) << 10;
    remaining.map_or(false, |bytes| bytes / STACK_MARGIN >= bound)
}

/// The bytes of stack left below this frame on the calling thread, where
/// the system tells; none, or none left, when this frame is not on the
/// thread's own stack (the compiler grows its stack by segments of its own
/// in places).
#[cfg(all(target_os = "linux", target_env = "gnu"))]
pub(super) fn remaining_stack() -> Option<usize> {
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
pub(super) fn remaining_stack() -> Option<usize> {
    None
}

#[cfg(test)]
mod tests {
    use super::*;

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
