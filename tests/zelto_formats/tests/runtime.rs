//! Runtime behaviour that the derived fixtures do not reach: the
//! shapes the private serializers refuse, the identifier fallthrough,
//! borrowing helpers and the standard impls' checks.

use std::borrow::Cow;
use std::collections::{BTreeMap, HashMap};

use zelto::__private229::de::{
    borrow_cow_bytes, borrow_cow_str, Borrowed, Content, ContentDeserializer, FlatMapDeserializer,
    IdentifierDeserializer,
};
use zelto::__private229::ser::{serialize_tagged_newtype, FlatMapSerializer};
use zelto::ser::SerializeMap;
use zelto::{Deserialize, Deserializer, Serialize, Serializer};
use zelto_formats::events::{from_events, to_events, Error, Event};
use zelto_formats::json;

/// An internally tagged newtype variant `E::V` holding `T`.
struct Tagged<T>(T);

impl<T: Serialize> Serialize for Tagged<T> {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serialize_tagged_newtype(serializer, "E", "V", "kind", "v", &self.0)
    }
}

#[test]
fn tagged_newtypes_take_the_tag_only_where_there_are_keys() {
    let map = BTreeMap::from([("a", 1u8)]);
    assert_eq!(
        to_events(&Tagged(map)).unwrap(),
        [Event::Map(Some(2)), Event::str("kind"), Event::str("v"), Event::str("a"), Event::U8(1), Event::MapEnd]
    );
    assert_eq!(json::to_string(&Tagged(())).unwrap(), r#"{"kind":"v"}"#);
    assert_eq!(
        to_events(&Tagged(3u8)).unwrap_err().to_string(),
        "cannot serialize tagged newtype variant E::V containing an integer"
    );
    assert_eq!(
        to_events(&Tagged(vec![1u8])).unwrap_err().to_string(),
        "cannot serialize tagged newtype variant E::V containing a sequence"
    );
}

/// Writes `{"outer": 0}` followed by `T` flattened into the same map.
struct Flattened<T>(T);

impl<T: Serialize> Serialize for Flattened<T> {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        let mut map = serializer.serialize_map(None)?;
        map.serialize_entry("outer", &0u8)?;
        Serialize::serialize(&&self.0, FlatMapSerializer(&mut map))?;
        map.end()
    }
}

#[test]
fn flattening_merges_keyed_values_and_refuses_the_rest() {
    let inner = BTreeMap::from([("k", 1u8)]);
    assert_eq!(json::to_string(&Flattened(Some(inner))).unwrap(), r#"{"outer":0,"k":1}"#);
    assert_eq!(json::to_string(&Flattened(None::<BTreeMap<String, u8>>)).unwrap(), r#"{"outer":0}"#);
    assert_eq!(
        json::to_string(&Flattened(vec![1u8])).unwrap_err().to_string(),
        "can only flatten structs and maps (got a sequence)"
    );
}

#[test]
fn flattened_options_and_maps_see_what_is_held_and_claim_nothing() {
    let held = vec![
        Some((Content::Str("a"), Content::U8(1))),
        None,
        Some((Content::String("b".to_owned()), Content::U8(2))),
    ];
    let mut entries = held.clone();
    let read = Option::<BTreeMap<String, u8>>::deserialize(FlatMapDeserializer::<Error>(&mut entries, Default::default()));
    assert_eq!(read.unwrap(), Some(BTreeMap::from([("a".to_owned(), 1), ("b".to_owned(), 2)])));
    assert_eq!(entries, held);
}

#[test]
fn unmatched_identifiers_pass_on_as_they_came() {
    fn read<'de, T: Deserialize<'de>>(id: impl IdentifierDeserializer<'de, Error>) -> Result<T, Error> {
        T::deserialize(id.from())
    }
    assert_eq!(read::<u64>(7u64).unwrap(), 7);
    assert_eq!(read::<String>("name").unwrap(), "name");
    assert_eq!(read::<&str>(Borrowed("name")).unwrap(), "name");
    assert_eq!(read::<&[u8]>(Borrowed(&b"raw"[..])).unwrap(), b"raw");
    // An identifier the format did not lend cannot be borrowed.
    assert!(read::<&str>("name").is_err());
    assert_eq!(read::<Vec<u8>>(&b"\x01"[..]).unwrap_err().message, "invalid type: byte array, expected a sequence");
}

#[test]
fn borrowed_cows_borrow_where_the_input_lends() {
    let borrowed = borrow_cow_str(ContentDeserializer::<Error>::new(Content::Str("lent"))).unwrap();
    assert!(matches!(borrowed, Cow::Borrowed("lent")));
    let owned = borrow_cow_str(ContentDeserializer::<Error>::new(Content::String("own".to_owned()))).unwrap();
    assert!(matches!(owned, Cow::Owned(ref s) if s == "own"));
    let bytes = borrow_cow_bytes(ContentDeserializer::<Error>::new(Content::Bytes(b"b"))).unwrap();
    assert!(matches!(bytes, Cow::Borrowed(b"b")));
    let not_text = borrow_cow_str(ContentDeserializer::<Error>::new(Content::Bytes(b"\xff")));
    assert_eq!(not_text.unwrap_err().message, "invalid value: byte array, expected a string");
}

#[test]
fn standard_impls_check_lengths_and_ranges() {
    let short = [Event::Tuple(2), Event::U8(1), Event::TupleEnd];
    assert_eq!(from_events::<[u8; 2]>(&short).unwrap_err().message, "invalid length 1, expected an array of length 2");
    assert_eq!(from_events::<(u8, u8)>(&short).unwrap_err().message, "invalid length 1, expected a tuple of size 2");
    assert_eq!(json::from_str::<[u8; 2]>("[1,2]").unwrap(), [1, 2]);
    assert_eq!(json::from_str::<char>(r#""é""#).unwrap(), 'é');
    assert!(json::from_str::<char>(r#""ab""#).is_err());
    assert!(json::from_str::<i8>("-129").is_err());
    let map: HashMap<String, Vec<Option<bool>>> = json::from_str(r#"{"k":[true,null]}"#).unwrap();
    assert_eq!(map["k"], [Some(true), None]);
    assert_eq!(to_events(&std::marker::PhantomData::<u8>).unwrap(), [Event::UnitStruct("PhantomData")]);
}

#[test]
fn content_reads_enums_from_names_and_single_entry_maps() {
    #[derive(Debug, PartialEq)]
    struct Variant(String, Option<u8>);
    impl<'de> Deserialize<'de> for Variant {
        fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
            struct V;
            impl<'de> zelto::de::Visitor<'de> for V {
                type Value = Variant;
                fn expecting(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
                    f.write_str("an enum")
                }
                fn visit_enum<A: zelto::de::EnumAccess<'de>>(self, data: A) -> Result<Variant, A::Error> {
                    use zelto::de::VariantAccess;
                    let (name, access) = data.variant::<String>()?;
                    if name == "Unit" {
                        access.unit_variant().map(|()| Variant(name, None))
                    } else {
                        access.newtype_variant::<u8>().map(|v| Variant(name, Some(v)))
                    }
                }
            }
            deserializer.deserialize_enum("E", &["Unit", "New"], V)
        }
    }
    let read = |content: Content<'static>| Variant::deserialize(ContentDeserializer::<Error>::new(content));
    assert_eq!(read(Content::Str("Unit")).unwrap(), Variant("Unit".to_owned(), None));
    assert_eq!(read(Content::Map(vec![(Content::Str("New"), Content::U8(4))])).unwrap(), Variant("New".to_owned(), Some(4)));
    assert_eq!(read(Content::Str("New")).unwrap_err().message, "invalid type: unit variant, expected newtype variant");
    assert_eq!(read(Content::Map(vec![])).unwrap_err().message, "invalid value: map, expected map with a single key");
    assert_eq!(read(Content::U8(1)).unwrap_err().message, "invalid type: integer `1`, expected string or map");
}
