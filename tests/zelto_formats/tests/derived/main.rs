//! Fixtures that prove the runtime and both formats with derived impls,
//! event by event and through JSON. Their `Deserialize` impls were first
//! written by hand, exactly as the derive writes them, before the derive
//! wrote the reading side; they are kept as expansion goldens
//! (`tests/goldens/deserialize/hand_written_*.rs`).
#![deny(warnings)]

mod adjacent;
mod conversions;
mod external;
mod flatten;
mod internal;
mod structs;
mod support;
mod untagged;
