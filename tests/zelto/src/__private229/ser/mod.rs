//! Serialize-side helpers of generated code.

use core::fmt::{self, Display};

use crate::ser::{Serialize, Serializer};

/// The scalar methods of a serializer that takes no scalars: each one
/// returns the error of the serializer's own `refuse` method.
macro_rules! refuse_scalars {
    () => {
        refuse_scalars! {
            serialize_bool(bool) "a boolean",
            serialize_i8(i8) "an integer",
            serialize_i16(i16) "an integer",
            serialize_i32(i32) "an integer",
            serialize_i64(i64) "an integer",
            serialize_u8(u8) "an integer",
            serialize_u16(u16) "an integer",
            serialize_u32(u32) "an integer",
            serialize_u64(u64) "an integer",
            serialize_f32(f32) "a float",
            serialize_f64(f64) "a float",
            serialize_char(char) "a char",
            serialize_str(&str) "a string",
            serialize_bytes(&[u8]) "a byte array",
        }
    };
    ($($method:ident($ty:ty) $what:literal,)*) => {$(
        fn $method(self, _v: $ty) -> Result<Self::Ok, Self::Error> {
            Err(self.refuse($what))
        }
    )*};
}

mod flat;
mod tagged;

pub use self::flat::FlatMapSerializer;
pub use self::tagged::serialize_tagged_newtype;

/// Pins the type of a field read in a remote impl to the type the local
/// mirror declares, so that a mismatch is a type error at the field.
pub fn constrain<T: ?Sized>(t: &T) -> &T {
    t
}

/// The error text for a variant of a remote `non_exhaustive` enum that the
/// local mirror does not list. The value is kept but not printed, so the
/// remote type needs no `Debug`.
pub struct CannotSerializeVariant<T>(pub T);

impl<T> Display for CannotSerializeVariant<T> {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("enum variant cannot be serialized: it is not known to the local definition")
    }
}

/// The tag value of an adjacently tagged variant: the variant's identity,
/// written as a unit variant so that formats show it the way they show a
/// unit variant of the enum (and so that it reads back through
/// `deserialize_enum`).
pub struct AdjacentlyTaggedEnumVariant {
    pub enum_name: &'static str,
    pub variant_index: u32,
    pub variant_name: &'static str,
}

impl Serialize for AdjacentlyTaggedEnumVariant {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_unit_variant(self.enum_name, self.variant_index, self.variant_name)
    }
}
