//! Test formats over the stand-in runtime `zelto`.
//!
//! Two formats prove what generated code does:
//!
//! - [`events`]: exact call sequences.
//!   - [`events::to_events`]`(&value) -> Result<Vec<Event>, Error>` records
//!     every `Serializer` call (names, lengths, variant indices, keys,
//!     values) and refuses a compound value whose announced length differs
//!     from what it wrote.
//!   - [`events::assert_ser_events`]`(&value, &[Event])` panics with the
//!     first differing event; [`events::first_difference`] gives that text
//!     without panicking.
//!   - [`events::from_events`]`::<T>(&events)` reads a value back,
//!     borrowing strings and bytes from the list, and refuses values
//!     nested deeper than 128 levels; [`events::replay`] also
//!     returns the [`events::Ask`] list: every `deserialize_*` request with
//!     its names and field lists, and every `VariantAccess` call.
//! - [`json`]: round trips through text.
//!   - [`json::to_string`]`(&value)` and [`json::from_str`]`::<T>(text)`;
//!     the reader is self-describing, lends unescaped strings from the
//!     input, reads enums as `"V"` or `{"V": content}`, refuses numbers
//!     too large for a float and nesting deeper than 128 levels, and
//!     reports the byte offset of bad input in [`json::Error::offset`].
//!
//! A typical end-to-end check:
//!
//! ```
//! use zelto_formats::events::{assert_ser_events, from_events, Event};
//! use zelto_formats::json;
//!
//! let value: (u8, String) = (1, "a".to_owned());
//! let events = [Event::Tuple(2), Event::U8(1), Event::str("a"), Event::TupleEnd];
//! assert_ser_events(&value, &events);
//! assert_eq!(from_events::<(u8, String)>(&events).unwrap(), value);
//! assert_eq!(json::to_string(&value).unwrap(), r#"[1,"a"]"#);
//! assert_eq!(json::from_str::<(u8, String)>(r#"[1,"a"]"#).unwrap(), value);
//! ```

pub mod events;
pub mod json;
