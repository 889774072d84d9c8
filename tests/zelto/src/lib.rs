//! Stand-in runtime for testing generated code.
//!
//! The derive macros emit code that names this crate as `_zelto` and calls
//! its traits in fully qualified form. This crate provides exactly what
//! that code reaches: the `Serialize`/`Serializer` and
//! `Deserialize`/`Deserializer` families (modules [`ser`] and [`de`]),
//! implementations for the standard types that fixtures use, and the
//! private module `__private229` with the helpers that generated code
//! calls (buffered content, tagged-enum visitors, flattening, missing
//! fields, borrowing). Where the generated code leaves a behaviour to the
//! runtime, the choice made here is described on the item.
//!
//! Formats live in the sibling crate `zelto_formats`.

pub mod de;
pub mod ser;

#[doc(hidden)]
pub mod __private229;

pub use de::{Deserialize, Deserializer};
pub use ser::{Serialize, Serializer};

/// Invoked by every generated block; it expands to nothing and exists so
/// that generated code fails early when `_zelto` names a crate without it.
#[doc(hidden)]
#[macro_export]
macro_rules! __require_zelto_not_zelto_core {
    () => {};
}
