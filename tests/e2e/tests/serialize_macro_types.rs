//! Derived `Serialize` on definitions that declarative macros write, with
//! the fragments in their invisible groups, checked event by event and as
//! JSON; the types also derive `Deserialize` and read back from both.
#![deny(warnings)]

use std::borrow::Cow;

use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::assert_round_trips;
use zelto_formats::events::{assert_ser_events, Event as E};
use zelto_formats::json;

#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct Buf<const N: usize> {
    pub data: [u8; N],
}

macro_rules! borrowed {
    ($name:ident, $lt:lifetime, $other:lifetime, $t:ty) => {
        #[derive(Debug, PartialEq, Serialize, Deserialize)]
        pub struct $name<$lt, $other: $lt> {
            pub text: &$lt str,
            pub owned: Cow<$other, str>,
            pub value: $t,
        }
    };
}

borrowed!(Borrowed, 'a, 'b, u16);

#[test]
fn lifetimes_and_types_from_fragments() {
    let borrowed = Borrowed { text: "hi", owned: Cow::Borrowed("there"), value: 7 };
    assert_ser_events(
        &borrowed,
        &[
            E::Struct { name: "Borrowed", len: 3 },
            E::Field("text"),
            E::str("hi"),
            E::Field("owned"),
            E::str("there"),
            E::Field("value"),
            E::U16(7),
            E::StructEnd,
        ],
    );
    assert_eq!(json::to_string(&borrowed).unwrap(), r#"{"text":"hi","owned":"there","value":7}"#);
    assert_round_trips!(borrowed);
}

macro_rules! sized {
    ($name:ident, $n:literal, $e:expr, $b:block, $flag:literal) => {
        #[derive(Debug, PartialEq, Serialize, Deserialize)]
        pub struct $name<const ON: bool = $flag, const N: usize = $b>(pub Buf<$n>, pub Buf<$e>, pub Buf<$b>, pub Buf<N>);
    };
}

sized!(Fixed, 2, 1, { 0 + 1 }, true);

fn buf_events(bytes: &[u8]) -> Vec<E> {
    let mut events = vec![E::Struct { name: "Buf", len: 1 }, E::Field("data"), E::Tuple(bytes.len())];
    events.extend(bytes.iter().map(|b| E::U8(*b)));
    events.extend([E::TupleEnd, E::StructEnd]);
    events
}

#[test]
fn const_arguments_and_defaults_from_fragments() {
    let sized: Fixed = Fixed(Buf { data: [1, 2] }, Buf { data: [3] }, Buf { data: [4] }, Buf { data: [5] });
    let mut expected = vec![E::TupleStruct { name: "Fixed", len: 4 }];
    for bytes in [&[1, 2][..], &[3], &[4], &[5]] {
        expected.extend(buf_events(bytes));
    }
    expected.push(E::TupleStructEnd);
    assert_ser_events(&sized, &expected);
    assert_eq!(json::to_string(&sized).unwrap(), r#"[{"data":[1,2]},{"data":[3]},{"data":[4]},{"data":[5]}]"#);
    assert_round_trips!(sized);
}

macro_rules! attributed {
    ($v:vis, $name:ident, $container:meta, $entry:meta, $p:path, $pred:expr) => {
        #[derive(Debug, PartialEq, Serialize, Deserialize)]
        #[$container]
        $v struct $name {
            #[zelto($entry)]
            $v first_field: $p,
            #[zelto(skip_serializing_if = $pred)]
            $v second_field: Option<u8>,
        }
    };
}

attributed!(pub, Attributed, zelto(rename_all = "camelCase"), rename = "one", std::string::String, "Option::is_none");

#[test]
fn visibility_attributes_and_paths_from_fragments() {
    let skipped = Attributed { first_field: "x".to_owned(), second_field: None };
    assert_ser_events(
        &skipped,
        &[
            E::Struct { name: "Attributed", len: 1 },
            E::Field("one"),
            E::str("x"),
            E::SkipField("secondField"),
            E::StructEnd,
        ],
    );
    let written = Attributed { first_field: "y".to_owned(), second_field: Some(2) };
    assert_eq!(json::to_string(&written).unwrap(), r#"{"one":"y","secondField":2}"#);
    assert_round_trips!(written, skipped);
}
