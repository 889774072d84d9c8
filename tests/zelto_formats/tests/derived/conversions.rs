//! Bodies that reach the runtime's re-exports and identifier helpers: a
//! conversion through another type, a field identifier with a catch-all
//! variant (which is only read), and a remote packed struct.

use zelto_formats::events::{from_events, to_events, Event};
use zelto_formats::json;

#[derive(Clone, Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
#[zelto(into = "String", try_from = "String")]
pub struct Tag(String);

impl From<Tag> for String {
    fn from(tag: Tag) -> String {
        tag.0
    }
}

impl TryFrom<String> for Tag {
    type Error = &'static str;
    fn try_from(text: String) -> Result<Tag, &'static str> {
        if text.starts_with('#') {
            Ok(Tag(text))
        } else {
            Err("a tag starts with #")
        }
    }
}

#[derive(Debug, PartialEq, zelto_derive::Deserialize)]
#[zelto(field_identifier)]
pub enum Key {
    Id,
    Other(String),
}

pub mod remote {
    pub struct Sample {
        pub a: u8,
        pub b: u16,
    }
}

#[derive(zelto_derive::Serialize, zelto_derive::Deserialize)]
#[repr(packed)]
#[zelto(remote = "remote::Sample")]
pub struct Sample {
    pub a: u8,
    pub b: u16,
}

/// How a user hands a remote type to a format: through its mirror's
/// inherent function.
struct ViaSample<'a>(&'a remote::Sample);

impl zelto::Serialize for ViaSample<'_> {
    fn serialize<S: zelto::Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        Sample::serialize(self.0, serializer)
    }
}

#[derive(zelto_derive::Deserialize)]
struct ReadSample(#[zelto(deserialize_with = "Sample::deserialize")] remote::Sample);

#[test]
fn conversions_go_through_the_named_type() {
    let tag = Tag("#a".to_owned());
    assert_eq!(to_events(&tag).unwrap(), [Event::str("#a")]);
    assert_eq!(json::from_str::<Tag>(r##""#a""##).unwrap(), tag);
    assert_eq!(json::from_str::<Tag>(r#""a""#).unwrap_err().to_string(), "a tag starts with # at byte 3");
}

#[test]
fn a_field_identifier_hands_unknown_names_to_its_last_variant() {
    assert_eq!(json::from_str::<Key>(r#""Id""#).unwrap(), Key::Id);
    assert_eq!(json::from_str::<Key>(r#""name""#).unwrap(), Key::Other("name".to_owned()));
    assert_eq!(json::from_str::<Key>(r#""n\u0061me""#).unwrap(), Key::Other("name".to_owned()));
    assert_eq!(from_events::<Key>(&[Event::U64(0)]).unwrap(), Key::Id);
    assert_eq!(
        from_events::<Key>(&[Event::U64(5)]).unwrap_err().message,
        "invalid type: integer `5`, expected a string"
    );
}

#[test]
fn a_remote_packed_struct_writes_its_fields_by_copy_and_reads_through_its_mirror() {
    let value = remote::Sample { a: 1, b: 2 };
    assert_eq!(
        to_events(&ViaSample(&value)).unwrap(),
        [
            Event::Struct { name: "Sample", len: 2 },
            Event::Field("a"),
            Event::U8(1),
            Event::Field("b"),
            Event::U16(2),
            Event::StructEnd
        ]
    );
    let ReadSample(read) = json::from_str::<ReadSample>(r#"{"b":2,"a":1}"#).unwrap();
    assert_eq!((read.a, read.b), (1, 2));
}
