//! The event format's own checks: lengths a value announces, the order it
//! writes in, and how replaying holds a value to the recorded events.

use std::collections::BTreeMap;

use zelto::__private229::de::Content;
use zelto::ser::{SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant, SerializeTupleVariant};
use zelto::{Serialize, Serializer};
use zelto_formats::events::{first_difference, from_events, replay, to_events, Ask, Event};

/// Announces one length and writes another, in the shape it names.
struct Lying {
    shape: &'static str,
    announced: usize,
    written: usize,
}

impl Serialize for Lying {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        const KEYS: [&str; 3] = ["a", "b", "c"];
        match self.shape {
            "struct" => {
                let mut state = serializer.serialize_struct("S", self.announced)?;
                for key in &KEYS[..self.written] {
                    state.serialize_field(key, &0u8)?;
                }
                state.end()
            }
            "struct variant" => {
                let mut state = serializer.serialize_struct_variant("E", 1, "V", self.announced)?;
                for key in &KEYS[..self.written] {
                    state.serialize_field(key, &0u8)?;
                }
                state.end()
            }
            "tuple variant" => {
                let mut state = serializer.serialize_tuple_variant("E", 1, "V", self.announced)?;
                for _ in 0..self.written {
                    state.serialize_field(&0u8)?;
                }
                state.end()
            }
            "sequence" => {
                let mut state = serializer.serialize_seq(Some(self.announced))?;
                for _ in 0..self.written {
                    state.serialize_element(&0u8)?;
                }
                state.end()
            }
            _ => {
                let mut state = serializer.serialize_map(Some(self.announced))?;
                for key in &KEYS[..self.written] {
                    state.serialize_entry(key, &0u8)?;
                }
                state.end()
            }
        }
    }
}

#[test]
fn a_wrong_announced_length_is_refused() {
    let cases = [
        ("struct", 1, 2, "struct `S` announced 1 fields but wrote 2"),
        ("struct", 3, 2, "struct `S` announced 3 fields but wrote 2"),
        ("struct variant", 2, 1, "struct variant `E::V` announced 2 fields but wrote 1"),
        ("tuple variant", 0, 1, "tuple variant `E::V` announced 0 elements but wrote 1"),
        ("sequence", 2, 3, "sequence announced 2 elements but wrote 3"),
        ("map", 1, 0, "map announced 1 entries but wrote 0"),
    ];
    for (shape, announced, written, message) in cases {
        let error = to_events(&Lying { shape, announced, written }).expect_err(shape);
        assert_eq!(error.to_string(), message);
    }
    assert!(to_events(&Lying { shape: "struct", announced: 2, written: 2 }).is_ok());
}

#[test]
fn skipped_fields_do_not_count_towards_the_length() {
    struct Skips;
    impl Serialize for Skips {
        fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
            let mut state = serializer.serialize_struct("Skips", 1)?;
            state.skip_field("gone")?;
            state.serialize_field("kept", &1u8)?;
            state.end()
        }
    }
    assert_eq!(
        to_events(&Skips).unwrap(),
        [
            Event::Struct { name: "Skips", len: 1 },
            Event::SkipField("gone"),
            Event::Field("kept"),
            Event::U8(1),
            Event::StructEnd
        ]
    );
}

#[test]
fn a_wrong_field_order_is_pinpointed() {
    struct Swapped;
    impl Serialize for Swapped {
        fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
            let mut state = serializer.serialize_struct("P", 2)?;
            state.serialize_field("y", &2i32)?;
            state.serialize_field("x", &1i32)?;
            state.end()
        }
    }
    let expected = [
        Event::Struct { name: "P", len: 2 },
        Event::Field("x"),
        Event::I32(1),
        Event::Field("y"),
        Event::I32(2),
        Event::StructEnd,
    ];
    let actual = to_events(&Swapped).unwrap();
    assert_eq!(
        first_difference(&expected, &actual).unwrap(),
        r#"event 1 differs: expected Field("x"), got Field("y")"#
    );
    assert_eq!(
        first_difference(&expected[..2], &expected).unwrap(),
        "expected 2 events, got 6; extra: [I32(1), Field(\"y\"), I32(2), StructEnd]"
    );
    assert_eq!(
        first_difference(&expected, &expected[..5]).unwrap(),
        "expected 6 events, got 5; missing: [StructEnd]"
    );
    assert_eq!(first_difference(&expected, &expected), None);
}

#[test]
#[should_panic(expected = "event 1 differs")]
fn assert_ser_events_panics_at_the_difference() {
    zelto_formats::events::assert_ser_events(&(1u8, 2u8), &[Event::Tuple(2), Event::U8(2), Event::U8(1), Event::TupleEnd]);
}

#[test]
fn map_keys_and_values_must_alternate() {
    struct TwoKeys;
    impl Serialize for TwoKeys {
        fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
            let mut map = serializer.serialize_map(None)?;
            map.serialize_key("a")?;
            map.serialize_key("b")?;
            map.end()
        }
    }
    assert_eq!(to_events(&TwoKeys).unwrap_err().to_string(), "map got a key while a value was due");
}

#[test]
fn replaying_holds_the_value_to_the_events() {
    let cases: [(&[Event], &str); 4] = [
        (
            &[Event::Tuple(2), Event::U8(1), Event::U8(2), Event::TupleEnd],
            "expected Tuple end, found U8(2) (unread elements) (at event 2)",
        ),
        (&[Event::Tuple(1), Event::U8(1), Event::TupleEnd, Event::Unit], "trailing event Unit (at event 3)"),
        (&[Event::Tuple(1), Event::U8(1)], "expected Tuple end, found no more events (at event 2)"),
        (&[Event::Tuple(1), Event::U64(256), Event::TupleEnd], "invalid value: integer `256`, expected u8 (at event 2)"),
    ];
    for (events, message) in cases {
        assert_eq!(from_events::<(u8,)>(events).unwrap_err().to_string(), message);
    }
    let not_optional = from_events::<Option<u8>>(&[Event::U8(1)]).unwrap_err();
    assert_eq!(not_optional.message, "expected None or Some, found U8(1)");
}

#[test]
fn self_described_reads_see_variants_as_names_and_single_entry_maps() {
    let newtype = [Event::NewtypeVariant { name: "E", index: 0, variant: "V" }, Event::U8(1)];
    assert_eq!(from_events::<BTreeMap<String, u8>>(&newtype).unwrap(), BTreeMap::from([("V".to_owned(), 1)]));
    let tuple = [
        Event::TupleVariant { name: "E", index: 0, variant: "T", len: 2 },
        Event::U8(1),
        Event::U8(2),
        Event::TupleVariantEnd,
    ];
    assert_eq!(from_events::<BTreeMap<String, Vec<u8>>>(&tuple).unwrap(), BTreeMap::from([("T".to_owned(), vec![1, 2])]));
    let unit = [Event::UnitVariant { name: "E", index: 0, variant: "U" }];
    assert_eq!(from_events::<String>(&unit).unwrap(), "U");
}

#[test]
fn ignored_values_are_skipped_whole() {
    let events = [
        Event::Map(Some(2)),
        Event::str("skip"),
        Event::StructVariant { name: "E", index: 0, variant: "V", len: 1 },
        Event::Field("f"),
        Event::Seq(None),
        Event::Some,
        Event::U8(1),
        Event::SeqEnd,
        Event::StructVariantEnd,
        Event::str("keep"),
        Event::U8(2),
        Event::MapEnd,
    ];
    let (value, asks) = replay::<BTreeMap<String, zelto::de::IgnoredAny>>(&events);
    assert_eq!(value.unwrap().len(), 2);
    assert_eq!(asks, [Ask::Map, Ask::String, Ask::IgnoredAny, Ask::String, Ask::IgnoredAny]);
}

/// Read through `deserialize_newtype_struct` and `deserialize_option`.
#[derive(Debug, PartialEq, zelto_derive::Deserialize)]
struct Chain(Option<Box<Chain>>);

/// Read through `deserialize_enum`.
#[derive(Debug, PartialEq, zelto_derive::Deserialize)]
enum Tree {
    Leaf,
    Node(Box<Tree>),
}

fn repeated(events: &[Event], times: usize) -> Vec<Event> {
    (0..times).flat_map(|_| events.iter().cloned()).collect()
}

#[test]
fn nesting_is_bounded() {
    let variant = Event::NewtypeVariant { name: "E", index: 0, variant: "V" };
    let shapes: [(&[Event], &[Event]); 5] = [
        (&[Event::Seq(None)], &[Event::SeqEnd]),
        (&[Event::Map(None), Event::Str(String::new())], &[Event::MapEnd]),
        (&[Event::Some], &[]),
        (&[Event::NewtypeStruct("N")], &[]),
        (&[variant], &[]),
    ];
    let nest = |levels: usize, open: &[Event], close: &[Event]| {
        let mut events = repeated(open, levels);
        events.push(Event::U8(0));
        events.extend(repeated(close, levels));
        events
    };
    for (open, close) in shapes {
        assert!(from_events::<Content<'_>>(&nest(128, open, close)).is_ok(), "{:?}", open);
        let error = from_events::<Content<'_>>(&nest(129, open, close)).unwrap_err();
        assert_eq!(error.to_string(), format!("nesting too deep (at event {})", 128 * open.len()), "{:?}", open);
    }
    let mut chain = repeated(&[Event::NewtypeStruct("Chain"), Event::Some], 5_000);
    chain.extend([Event::NewtypeStruct("Chain"), Event::None]);
    assert_eq!(from_events::<Chain>(&chain).unwrap_err().to_string(), "nesting too deep (at event 128)");
    let mut tree = vec![Event::NewtypeVariant { name: "Tree", index: 1, variant: "Node" }; 10_000];
    tree.push(Event::UnitVariant { name: "Tree", index: 0, variant: "Leaf" });
    assert_eq!(from_events::<Tree>(&tree).unwrap_err().to_string(), "nesting too deep (at event 128)");
}
