//! Items that only generated code names. The standard items are
//! re-exported so that generated code never depends on what the user's
//! crate has in scope.

pub mod de;
pub mod ser;

pub use core::clone::Clone;
pub use core::convert::{From, Into, TryFrom};
pub use core::default::Default;
pub use core::fmt::{self, Formatter};
pub use core::marker::PhantomData;
pub use core::option::Option::{self, None, Some};
pub use core::ptr;
pub use core::result::Result::{self, Err, Ok};
pub use std::string::ToString;
pub use std::vec::Vec;

use std::borrow::Cow;

/// The text of an unknown byte-string identifier, for its error message.
pub fn from_utf8_lossy(bytes: &[u8]) -> Cow<'_, str> {
    String::from_utf8_lossy(bytes)
}
