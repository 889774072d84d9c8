//! `Deserialize` for the standard types that fixtures use.

use core::fmt;
use core::hash::{BuildHasher, Hash};
use core::marker::PhantomData;
use std::borrow::Cow;
use std::collections::{BTreeMap, HashMap};

use super::{Deserialize, Deserializer, Error, MapAccess, SeqAccess, Unexpected, Visitor};

struct BoolVisitor;

impl<'de> Visitor<'de> for BoolVisitor {
    type Value = bool;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a boolean")
    }
    fn visit_bool<E: Error>(self, v: bool) -> Result<bool, E> {
        Ok(v)
    }
}

impl<'de> Deserialize<'de> for bool {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_bool(BoolVisitor)
    }
}

/// Integers accept any integer input that fits; one that does not fit is
/// an `invalid_value`, never a silent truncation.
macro_rules! integer {
    ($($ty:ident $visitor:ident $method:ident $text:literal,)*) => {$(
        struct $visitor;

        impl<'de> Visitor<'de> for $visitor {
            type Value = $ty;
            fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
                formatter.write_str($text)
            }
            fn visit_i64<E: Error>(self, v: i64) -> Result<$ty, E> {
                $ty::try_from(v).map_err(|_| E::invalid_value(Unexpected::Signed(v), &self))
            }
            fn visit_u64<E: Error>(self, v: u64) -> Result<$ty, E> {
                $ty::try_from(v).map_err(|_| E::invalid_value(Unexpected::Unsigned(v), &self))
            }
        }

        impl<'de> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
                deserializer.$method($visitor)
            }
        }
    )*};
}

integer! {
    i8 I8Visitor deserialize_i8 "i8",
    i16 I16Visitor deserialize_i16 "i16",
    i32 I32Visitor deserialize_i32 "i32",
    i64 I64Visitor deserialize_i64 "i64",
    isize IsizeVisitor deserialize_i64 "isize",
    u8 U8Visitor deserialize_u8 "u8",
    u16 U16Visitor deserialize_u16 "u16",
    u32 U32Visitor deserialize_u32 "u32",
    u64 U64Visitor deserialize_u64 "u64",
    usize UsizeVisitor deserialize_u64 "usize",
}

/// Floats also accept integers, since text formats write `1.0` as `1`
/// only by choice of the writer. A finite value beyond the type's range is
/// refused rather than read as infinity, which no writer takes back.
macro_rules! float {
    ($($ty:ident $visitor:ident $method:ident $text:literal,)*) => {$(
        struct $visitor;

        impl<'de> Visitor<'de> for $visitor {
            type Value = $ty;
            fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
                formatter.write_str($text)
            }
            fn visit_f64<E: Error>(self, v: f64) -> Result<$ty, E> {
                let narrowed = v as $ty;
                if narrowed.is_infinite() && v.is_finite() {
                    return Err(E::invalid_value(Unexpected::Float(v), &self));
                }
                Ok(narrowed)
            }
            fn visit_i64<E: Error>(self, v: i64) -> Result<$ty, E> {
                Ok(v as $ty)
            }
            fn visit_u64<E: Error>(self, v: u64) -> Result<$ty, E> {
                Ok(v as $ty)
            }
        }

        impl<'de> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
                deserializer.$method($visitor)
            }
        }
    )*};
}

float! {
    f32 F32Visitor deserialize_f32 "f32",
    f64 F64Visitor deserialize_f64 "f64",
}

struct CharVisitor;

impl<'de> Visitor<'de> for CharVisitor {
    type Value = char;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a character")
    }
    fn visit_char<E: Error>(self, v: char) -> Result<char, E> {
        Ok(v)
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<char, E> {
        let mut chars = v.chars();
        match (chars.next(), chars.next()) {
            (Some(c), None) => Ok(c),
            _ => Err(E::invalid_value(Unexpected::Str(v), &self)),
        }
    }
}

impl<'de> Deserialize<'de> for char {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_char(CharVisitor)
    }
}

struct StringVisitor;

impl<'de> Visitor<'de> for StringVisitor {
    type Value = String;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a string")
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<String, E> {
        Ok(v.to_owned())
    }
    fn visit_string<E: Error>(self, v: String) -> Result<String, E> {
        Ok(v)
    }
}

impl<'de> Deserialize<'de> for String {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_string(StringVisitor)
    }
}

struct BorrowedStrVisitor;

impl<'de> Visitor<'de> for BorrowedStrVisitor {
    type Value = &'de str;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a borrowed string")
    }
    fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<&'de str, E> {
        Ok(v)
    }
}

/// Only input that outlives the deserializer can be borrowed; a string
/// the format had to build (an escaped one, say) is refused.
impl<'de: 'a, 'a> Deserialize<'de> for &'a str {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_str(BorrowedStrVisitor)
    }
}

struct BorrowedBytesVisitor;

impl<'de> Visitor<'de> for BorrowedBytesVisitor {
    type Value = &'de [u8];
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a borrowed byte array")
    }
    fn visit_borrowed_bytes<E: Error>(self, v: &'de [u8]) -> Result<&'de [u8], E> {
        Ok(v)
    }
    fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<&'de [u8], E> {
        Ok(v.as_bytes())
    }
}

impl<'de: 'a, 'a> Deserialize<'de> for &'a [u8] {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_bytes(BorrowedBytesVisitor)
    }
}

impl<'de, T: Deserialize<'de>> Deserialize<'de> for Box<T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        T::deserialize(deserializer).map(Box::new)
    }
}

/// Without `borrow` a `Cow` always owns what it read.
impl<'de, T> Deserialize<'de> for Cow<'_, T>
where
    T: ?Sized + ToOwned,
    T::Owned: Deserialize<'de>,
{
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        T::Owned::deserialize(deserializer).map(Cow::Owned)
    }
}

struct OptionVisitor<T>(PhantomData<T>);

impl<'de, T: Deserialize<'de>> Visitor<'de> for OptionVisitor<T> {
    type Value = Option<T>;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("an optional value")
    }
    fn visit_none<E: Error>(self) -> Result<Option<T>, E> {
        Ok(None)
    }
    fn visit_unit<E: Error>(self) -> Result<Option<T>, E> {
        Ok(None)
    }
    fn visit_some<D: Deserializer<'de>>(self, deserializer: D) -> Result<Option<T>, D::Error> {
        T::deserialize(deserializer).map(Some)
    }
    fn visit_flattened_option<D: Deserializer<'de>>(self, deserializer: D) -> Result<Option<T>, Self> {
        Ok(T::deserialize(deserializer).ok())
    }
}

impl<'de, T: Deserialize<'de>> Deserialize<'de> for Option<T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_option(OptionVisitor(PhantomData))
    }
}

struct VecVisitor<T>(PhantomData<T>);

impl<'de, T: Deserialize<'de>> Visitor<'de> for VecVisitor<T> {
    type Value = Vec<T>;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a sequence")
    }
    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Vec<T>, A::Error> {
        let mut values = Vec::with_capacity(seq.size_hint().unwrap_or(0).min(4096));
        while let Some(value) = seq.next_element()? {
            values.push(value);
        }
        Ok(values)
    }
}

impl<'de, T: Deserialize<'de>> Deserialize<'de> for Vec<T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_seq(VecVisitor(PhantomData))
    }
}

struct ArrayVisitor<T, const N: usize>(PhantomData<T>);

impl<'de, T: Deserialize<'de>, const N: usize> Visitor<'de> for ArrayVisitor<T, N> {
    type Value = [T; N];
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "an array of length {}", N)
    }
    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<[T; N], A::Error> {
        let mut values = Vec::with_capacity(N);
        for i in 0..N {
            match seq.next_element()? {
                Some(value) => values.push(value),
                None => return Err(A::Error::invalid_length(i, &self)),
            }
        }
        match <[T; N]>::try_from(values) {
            Ok(array) => Ok(array),
            Err(_) => unreachable!("exactly N elements were read"),
        }
    }
}

impl<'de, T: Deserialize<'de>, const N: usize> Deserialize<'de> for [T; N] {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_tuple(N, ArrayVisitor(PhantomData))
    }
}

struct UnitVisitor;

impl<'de> Visitor<'de> for UnitVisitor {
    type Value = ();
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("unit")
    }
    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
}

impl<'de> Deserialize<'de> for () {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_unit(UnitVisitor)
    }
}

impl<'de, T: ?Sized> Deserialize<'de> for PhantomData<T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_unit_struct("PhantomData", UnitVisitor)?;
        Ok(PhantomData)
    }
}

macro_rules! tuple {
    ($($len:literal $visitor:ident => ($($name:ident $index:tt)+),)+) => {$(
        struct $visitor<$($name),+>(PhantomData<($($name,)+)>);

        impl<'de, $($name: Deserialize<'de>),+> Visitor<'de> for $visitor<$($name),+> {
            type Value = ($($name,)+);
            fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
                write!(formatter, "a tuple of size {}", $len)
            }
            fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
                Ok(($(
                    match seq.next_element::<$name>()? {
                        Some(value) => value,
                        None => return Err(A::Error::invalid_length($index, &self)),
                    },
                )+))
            }
        }

        impl<'de, $($name: Deserialize<'de>),+> Deserialize<'de> for ($($name,)+) {
            fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
                deserializer.deserialize_tuple($len, $visitor(PhantomData))
            }
        }
    )+};
}

tuple! {
    1 Tuple1Visitor => (T0 0),
    2 Tuple2Visitor => (T0 0 T1 1),
    3 Tuple3Visitor => (T0 0 T1 1 T2 2),
    4 Tuple4Visitor => (T0 0 T1 1 T2 2 T3 3),
    5 Tuple5Visitor => (T0 0 T1 1 T2 2 T3 3 T4 4),
    6 Tuple6Visitor => (T0 0 T1 1 T2 2 T3 3 T4 4 T5 5),
}

/// The one map visitor: `M` is filled entry by entry; a key that comes
/// twice keeps its last value, as inserting does.
struct MapVisitor<K, V, M>(PhantomData<(K, V, M)>);

trait MapTarget<K, V>: Default {
    fn put(&mut self, key: K, value: V);
}

impl<K: Ord, V> MapTarget<K, V> for BTreeMap<K, V> {
    fn put(&mut self, key: K, value: V) {
        self.insert(key, value);
    }
}

impl<K: Eq + Hash, V, H: BuildHasher + Default> MapTarget<K, V> for HashMap<K, V, H> {
    fn put(&mut self, key: K, value: V) {
        self.insert(key, value);
    }
}

impl<'de, K, V, M> Visitor<'de> for MapVisitor<K, V, M>
where
    K: Deserialize<'de>,
    V: Deserialize<'de>,
    M: MapTarget<K, V>,
{
    type Value = M;
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a map")
    }
    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<M, A::Error> {
        let mut target = M::default();
        while let Some((key, value)) = map.next_entry()? {
            target.put(key, value);
        }
        Ok(target)
    }
}

impl<'de, K: Deserialize<'de> + Ord, V: Deserialize<'de>> Deserialize<'de> for BTreeMap<K, V> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_map(MapVisitor(PhantomData))
    }
}

impl<'de, K, V, H> Deserialize<'de> for HashMap<K, V, H>
where
    K: Deserialize<'de> + Eq + Hash,
    V: Deserialize<'de>,
    H: BuildHasher + Default,
{
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_map(MapVisitor(PhantomData))
    }
}
