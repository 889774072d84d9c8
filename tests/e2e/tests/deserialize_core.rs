//! Derived `Deserialize` bodies that need no struct visitor, read from
//! JSON: unit structs, transparent structs, conversions and remote types.
#![deny(warnings)]

use std::marker::PhantomData;

use zelto::{Deserialize, Deserializer};
use zelto_derive::Deserialize;
use zelto_formats::json;

#[derive(Deserialize, Debug, PartialEq)]
#[zelto(expecting = "nothing at all")]
struct Unit;

#[test]
fn unit_struct_reads_unit_and_reports_its_expecting_text() {
    assert_eq!(json::from_str::<Unit>("null").unwrap(), Unit);
    let error = json::from_str::<Unit>("1").unwrap_err();
    assert!(error.message.contains("nothing at all"), "{}", error);
}

fn double<'de, D: Deserializer<'de>>(deserializer: D) -> Result<u32, D::Error> {
    u32::deserialize(deserializer).map(|v| v * 2)
}

fn seven() -> u16 {
    7
}

#[derive(Deserialize, Debug, PartialEq)]
#[zelto(transparent)]
struct Read<'a, U> {
    #[zelto(deserialize_with = "double")]
    value: u32,
    #[zelto(default = "seven")]
    other: u16,
    #[zelto(skip)]
    cache: Vec<u8>,
    text: PhantomData<&'a U>,
}

#[test]
fn transparent_reads_its_one_field_and_defaults_the_others() {
    let read: Read<'_, u8> = json::from_str("21").unwrap();
    assert_eq!(read, Read { value: 42, other: 7, cache: Vec::new(), text: PhantomData });
}

#[derive(Deserialize, Debug, PartialEq)]
#[zelto(transparent)]
struct Name<'a>(&'a str);

#[test]
fn transparent_borrows_from_the_input() {
    let input = String::from("\"ann\"");
    assert_eq!(json::from_str::<Name<'_>>(&input).unwrap(), Name("ann"));
}

// Skipped fields of a transparent struct whose container has `default`
// come from the container's default value.
#[derive(Deserialize, Debug, PartialEq)]
#[zelto(transparent, default)]
struct TraitDefault<T> {
    value: T,
    #[zelto(skip)]
    tags: Vec<String>,
    #[zelto(skip, default = "seven")]
    own: u16,
}

impl<T: Default> Default for TraitDefault<T> {
    fn default() -> Self {
        TraitDefault { value: T::default(), tags: vec![String::from("from default")], own: 1 }
    }
}

fn make_path_default() -> PathDefault {
    PathDefault(0, String::from("from the path"))
}

#[derive(Deserialize, Debug, PartialEq)]
#[zelto(transparent, default = "make_path_default")]
struct PathDefault(u8, #[zelto(skip_deserializing)] String);

#[test]
fn transparent_skipped_fields_take_the_container_default() {
    assert_eq!(
        json::from_str::<TraitDefault<i32>>("5").unwrap(),
        TraitDefault { value: 5, tags: vec![String::from("from default")], own: 7 }
    );
    assert_eq!(json::from_str::<PathDefault>("3").unwrap(), PathDefault(3, String::from("from the path")));
}

#[derive(Deserialize, Debug, PartialEq)]
#[zelto(from = "u8")]
enum Size {
    Small,
    Large,
}

impl From<u8> for Size {
    fn from(v: u8) -> Self {
        if v < 10 {
            Size::Small
        } else {
            Size::Large
        }
    }
}

#[derive(Deserialize, Debug, PartialEq)]
#[zelto(try_from = "i64")]
struct Positive(i64);

impl TryFrom<i64> for Positive {
    type Error = String;
    fn try_from(v: i64) -> Result<Self, String> {
        if v > 0 {
            Ok(Positive(v))
        } else {
            Err(format!("{} is not positive", v))
        }
    }
}

#[test]
fn conversions_read_the_source_type() {
    assert_eq!(json::from_str::<Size>("3").unwrap(), Size::Small);
    assert_eq!(json::from_str::<Size>("30").unwrap(), Size::Large);
    assert_eq!(json::from_str::<Positive>("4").unwrap(), Positive(4));
    let error = json::from_str::<Positive>("-4").unwrap_err();
    assert_eq!(error.message, "-4 is not positive");
}

mod other {
    #[derive(Debug, PartialEq)]
    pub struct Meters<T> {
        pub value: T,
    }
}

#[derive(Deserialize)]
#[zelto(remote = "other::Meters", transparent)]
struct MetersDef<T> {
    value: T,
}

// The remote impl is reached through a `deserialize_with` path.
#[derive(Deserialize, Debug, PartialEq)]
#[zelto(transparent)]
struct Holder(#[zelto(deserialize_with = "MetersDef::deserialize")] other::Meters<f64>);

#[test]
fn remote_transparent_builds_the_remote_type() {
    assert_eq!(json::from_str::<Holder>("2.5").unwrap(), Holder(other::Meters { value: 2.5 }));
}
