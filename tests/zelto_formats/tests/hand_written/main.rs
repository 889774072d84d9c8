//! Fixtures whose `Serialize` is derived and whose `Deserialize` is written
//! by hand exactly as the derive writes it, proving the runtime and both
//! formats before the derive produces the reading side itself.
#![deny(warnings)]

mod adjacent;
mod conversions;
mod external;
mod flatten;
mod internal;
mod structs;
mod support;
mod untagged;
