//! JSON: [`to_string`] writes compact JSON, [`from_str`] reads it.
//!
//! The reader describes itself (`deserialize_any`) and lends strings
//! without escapes straight from the input, so borrowed `&str` fields
//! work for such strings. Enums are externally tagged: a unit variant is
//! `"V"`, any other variant `{"V": content}`. Unit, unit structs and
//! `None` are `null`; bytes are an array of numbers (and read back as
//! `Vec<u8>`); map keys are strings (integer keys are quoted). A number
//! too large for a float is refused rather than read as infinity, which
//! the writer could not write back. Errors name the byte offset where
//! reading stopped.

use core::fmt;

mod de;
mod ser;

pub use self::de::from_str;
pub use self::ser::to_string;

#[derive(Clone, Debug, PartialEq)]
pub struct Error {
    pub message: String,
    /// The byte offset in the input; `None` for serializing errors.
    pub offset: Option<usize>,
}

impl Error {
    fn new(message: impl fmt::Display) -> Self {
        Error { message: message.to_string(), offset: None }
    }
}

impl fmt::Display for Error {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self.offset {
            Some(offset) => write!(formatter, "{} at byte {}", self.message, offset),
            None => formatter.write_str(&self.message),
        }
    }
}

impl std::error::Error for Error {}

impl zelto::ser::Error for Error {
    fn custom<T: fmt::Display>(msg: T) -> Self {
        Error::new(msg)
    }
}

impl zelto::de::Error for Error {
    fn custom<T: fmt::Display>(msg: T) -> Self {
        Error::new(msg)
    }
}
