//! Derived `Deserialize` with `flatten` fields: the exact values each
//! flattened field reads from the entries of one map, from JSON and from
//! events alike. A round trip cannot show these faults: a read that loses
//! entries and a write of the lossy value agree with each other.
#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt;

use zelto::de::{IgnoredAny, MapAccess, Visitor};
use zelto::Deserializer;
use zelto_derive::Deserialize;
use zelto_e2e::{events_error, json_error};
use zelto_formats::events::{from_events, Event as E};
use zelto_formats::json;

/// A scalar value of an input entry.
#[derive(Clone, Copy)]
enum V {
    S(&'static str),
    N(u32),
}

/// The same map of entries as JSON text and as events.
fn inputs(entries: &[(&str, V)]) -> (String, Vec<E>) {
    let mut events = vec![E::Map(None)];
    let mut members = Vec::new();
    for &(key, value) in entries {
        events.push(E::str(key));
        match value {
            V::S(text) => {
                events.push(E::str(text));
                members.push(format!("{:?}:{:?}", key, text));
            }
            V::N(number) => {
                events.push(E::U32(number));
                members.push(format!("{:?}:{}", key, number));
            }
        }
    }
    events.push(E::MapEnd);
    (format!("{{{}}}", members.join(",")), events)
}

/// Reading `entries` gives `expected` from both formats.
fn assert_reads<T>(entries: &[(&str, V)], expected: &T)
where
    T: for<'de> zelto::Deserialize<'de> + PartialEq + fmt::Debug,
{
    let (text, events) = inputs(entries);
    assert_eq!(&json::from_str::<T>(&text).unwrap_or_else(|e| panic!("{}: {}", text, e)), expected, "from {}", text);
    assert_eq!(&from_events::<T>(&events).unwrap_or_else(|e| panic!("{}: {}", text, e)), expected, "from events of {}", text);
}

/// Reading `entries` fails with `message` in both formats (JSON adds the
/// byte offset).
fn assert_refused<T>(entries: &[(&str, V)], message: &str)
where
    T: for<'de> zelto::Deserialize<'de> + fmt::Debug,
{
    let (text, events) = inputs(entries);
    assert_eq!(json_error::<T>(&text), format!("{} at byte {}", message, text.len() - 1), "from {}", text);
    assert_eq!(events_error::<T>(&events), message, "from events of {}", text);
}

fn map(entries: &[(&str, u32)]) -> BTreeMap<String, u32> {
    entries.iter().map(|&(key, value)| (key.to_owned(), value)).collect()
}

/// Keeps the entries whose keys start with the prefix, and skips the rest.
fn keys_starting_with<'de, D: Deserializer<'de>>(prefix: &'static str, deserializer: D) -> Result<BTreeMap<String, u32>, D::Error> {
    struct Filter(&'static str);
    impl<'de> Visitor<'de> for Filter {
        type Value = BTreeMap<String, u32>;
        fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
            formatter.write_str("a map")
        }
        fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
            let mut kept = BTreeMap::new();
            while let Some(key) = map.next_key::<String>()? {
                if key.starts_with(self.0) {
                    kept.insert(key, map.next_value()?);
                } else {
                    map.next_value::<IgnoredAny>()?;
                }
            }
            Ok(kept)
        }
    }
    deserializer.deserialize_map(Filter(prefix))
}

fn x_keys<'de, D: Deserializer<'de>>(deserializer: D) -> Result<BTreeMap<String, u32>, D::Error> {
    keys_starting_with("x-", deserializer)
}

fn y_keys<'de, D: Deserializer<'de>>(deserializer: D) -> Result<BTreeMap<String, u32>, D::Error> {
    keys_starting_with("y-", deserializer)
}

#[derive(Debug, PartialEq, Deserialize)]
struct TwoMaps {
    id: u32,
    #[zelto(flatten, deserialize_with = "x_keys")]
    x: BTreeMap<String, u32>,
    #[zelto(flatten, deserialize_with = "y_keys")]
    y: BTreeMap<String, u32>,
}

#[test]
fn two_flattened_maps_each_see_every_unclaimed_entry() {
    let entries = [("y-b", V::N(2)), ("id", V::N(1)), ("x-a", V::N(3)), ("z", V::S("skipped")), ("x-c", V::N(4))];
    let expected = TwoMaps { id: 1, x: map(&[("x-a", 3), ("x-c", 4)]), y: map(&[("y-b", 2)]) };
    assert_reads(&entries, &expected);
    assert_reads(&[("id", V::N(1))], &TwoMaps { id: 1, x: map(&[]), y: map(&[]) });
}

#[derive(Debug, PartialEq, Deserialize)]
struct Schema {
    title: String,
    #[zelto(flatten)]
    meta: Meta,
    #[zelto(flatten)]
    kind: Kind,
}

/// Read as a map (it has a flatten field): it sees every held entry and
/// claims none, so `Kind` after it still finds its tag and fields.
#[derive(Debug, PartialEq, Deserialize)]
struct Meta {
    version: u32,
    #[zelto(flatten, deserialize_with = "x_keys")]
    extensions: BTreeMap<String, u32>,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(tag = "type")]
enum Kind {
    Int { min: u32 },
    Text { pattern: String },
}

#[test]
fn a_flattened_struct_with_its_own_flattened_map_leaves_the_keys_of_the_fields_after_it() {
    let meta = |extensions| Meta { version: 2, extensions };
    let cases = [
        (
            vec![("title", V::S("T")), ("x-a", V::N(1)), ("type", V::S("Int")), ("version", V::N(2)), ("min", V::N(3))],
            Schema { title: "T".into(), meta: meta(map(&[("x-a", 1)])), kind: Kind::Int { min: 3 } },
        ),
        (
            vec![("pattern", V::S("p")), ("version", V::N(2)), ("type", V::S("Text")), ("title", V::S("U"))],
            Schema { title: "U".into(), meta: meta(map(&[])), kind: Kind::Text { pattern: "p".into() } },
        ),
    ];
    for (entries, expected) in cases {
        assert_reads(&entries, &expected);
    }
    assert_refused::<Schema>(&[("title", V::S("T")), ("version", V::N(2)), ("type", V::S("Int"))], "missing field `min`");
    assert_refused::<Schema>(&[("title", V::S("T")), ("type", V::S("Int")), ("min", V::N(3))], "missing field `version`");
}

#[derive(Debug, PartialEq, Deserialize)]
struct Contact {
    email: String,
    phone: String,
}

#[derive(Debug, PartialEq, Deserialize)]
struct Person {
    id: u32,
    #[zelto(flatten)]
    contact: Option<Contact>,
}

#[test]
fn a_flattened_option_of_a_struct_is_none_when_its_keys_are_absent() {
    let person = |contact| Person { id: 1, contact };
    let present = Some(Contact { email: "e".into(), phone: "p".into() });
    let cases = [
        (vec![("phone", V::S("p")), ("id", V::N(1)), ("email", V::S("e"))], person(present)),
        (vec![("id", V::N(1))], person(None)),
        (vec![("id", V::N(1)), ("email", V::S("e"))], person(None)),
        (vec![("id", V::N(1)), ("other", V::N(2))], person(None)),
    ];
    for (entries, expected) in cases {
        assert_reads(&entries, &expected);
    }
}

/// Records the entries it is given, in the order they came.
#[derive(Debug, PartialEq)]
struct Recorded(Vec<(String, u32)>);

impl<'de> zelto::Deserialize<'de> for Recorded {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        struct Record;
        impl<'de> Visitor<'de> for Record {
            type Value = Recorded;
            fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
                formatter.write_str("a map")
            }
            fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Recorded, A::Error> {
                let mut entries = Vec::new();
                while let Some(entry) = map.next_entry()? {
                    entries.push(entry);
                }
                Ok(Recorded(entries))
            }
        }
        deserializer.deserialize_map(Record)
    }
}

#[derive(Debug, PartialEq, Deserialize)]
struct Point {
    x: u32,
    y: u32,
}

#[derive(Debug, PartialEq, Deserialize)]
struct Ordered {
    k: u32,
    #[zelto(flatten)]
    first: Recorded,
    #[zelto(flatten)]
    at: Point,
    #[zelto(flatten)]
    second: Recorded,
}

#[test]
fn a_flattened_map_gets_the_entries_in_the_order_of_the_input() {
    let entries = [("d", V::N(4)), ("x", V::N(1)), ("k", V::N(0)), ("b", V::N(2)), ("y", V::N(5)), ("a", V::N(3))];
    let recorded = |entries: &[(&str, u32)]| Recorded(entries.iter().map(|&(key, value)| (key.to_owned(), value)).collect());
    let expected = Ordered {
        k: 0,
        first: recorded(&[("d", 4), ("x", 1), ("b", 2), ("y", 5), ("a", 3)]),
        at: Point { x: 1, y: 5 },
        second: recorded(&[("d", 4), ("b", 2), ("a", 3)]),
    };
    assert_reads(&entries, &expected);
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(deny_unknown_fields)]
struct StrictMap {
    id: u32,
    #[zelto(flatten)]
    rest: BTreeMap<String, u32>,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(deny_unknown_fields)]
struct StrictPerson {
    id: u32,
    #[zelto(flatten)]
    contact: Option<Contact>,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(deny_unknown_fields)]
struct StrictMeta {
    title: String,
    #[zelto(flatten)]
    meta: Meta,
}

#[test]
fn unknown_fields_are_the_entries_no_struct_claimed() {
    assert_reads(&[("id", V::N(1))], &StrictMap { id: 1, rest: map(&[]) });
    assert_refused::<StrictMap>(&[("id", V::N(1)), ("k", V::N(2))], "unknown field `k`");
    let contact = Some(Contact { email: "e".into(), phone: "p".into() });
    assert_reads(&[("email", V::S("e")), ("id", V::N(1)), ("phone", V::S("p"))], &StrictPerson { id: 1, contact });
    assert_reads(&[("id", V::N(1))], &StrictPerson { id: 1, contact: None });
    // An incomplete struct reads as `None` and claims nothing.
    assert_refused::<StrictPerson>(&[("id", V::N(1)), ("email", V::S("e"))], "unknown field `email`");
    // A struct with a flatten field is read as a map and claims nothing.
    assert_refused::<StrictMeta>(&[("title", V::S("T")), ("version", V::N(2))], "unknown field `version`");
}
