//! Impls written by hand exactly as the derive writes them, proving the
//! runtime and both formats before the derive produces the code itself.
#![deny(warnings)]

mod adjacent;
mod conversions;
mod external;
mod flatten;
mod internal;
mod structs;
mod support;
mod untagged;
