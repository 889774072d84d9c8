//! Derived `Serialize` on enums in the four tagging styles, checked event
//! by event and as JSON; the enums also derive `Deserialize` and read back
//! from both formats.
#![deny(warnings)]

use zelto::{Deserializer, Serializer};
use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::assert_round_trips;
use zelto_formats::events::{assert_ser_events, to_events, Event as E};
use zelto_formats::json;

fn is_zero(value: &u8) -> bool {
    *value == 0
}

fn pair_sum<S: Serializer>(a: &u8, b: &u8, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_u16(u16::from(*a) + u16::from(*b))
}

fn pair_halves<'de, D: Deserializer<'de>>(deserializer: D) -> Result<(u8, u8), D::Error> {
    let sum = <u16 as zelto::Deserialize>::deserialize(deserializer)? as u8;
    Ok((sum / 2, sum - sum / 2))
}

fn shout<S: Serializer>(serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str("E!")
}

fn hear<'de, D: Deserializer<'de>>(deserializer: D) -> Result<(), D::Error> {
    match <String as zelto::Deserialize>::deserialize(deserializer)?.as_str() {
        "E!" => Ok(()),
        other => Err(<D::Error as zelto::de::Error>::custom(format_args!("expected a shout, heard {}", other))),
    }
}

fn as_map<S: Serializer>(value: &u8, serializer: S) -> Result<S::Ok, S::Error> {
    use zelto::ser::SerializeMap;
    let mut map = serializer.serialize_map(None)?;
    map.serialize_entry("value", value)?;
    map.end()
}

fn from_map<'de, D: Deserializer<'de>>(deserializer: D) -> Result<u8, D::Error> {
    let map = <std::collections::BTreeMap<String, u8> as zelto::Deserialize>::deserialize(deserializer)?;
    map.get("value").copied().ok_or_else(|| <D::Error as zelto::de::Error>::missing_field("value"))
}

fn doubled<S: Serializer>(value: &u8, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_u8(value * 2)
}

fn halved<'de, D: Deserializer<'de>>(deserializer: D) -> Result<u8, D::Error> {
    <u8 as zelto::Deserialize>::deserialize(deserializer).map(|value| value / 2)
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Inner {
    a: u8,
    b: u8,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
enum Shape {
    Dot,
    #[zelto(skip_serializing)]
    Hidden(u8),
    Circle(f32),
    Rect(u8, #[zelto(skip)] u8, u8),
    Poly {
        sides: u8,
        #[zelto(skip_serializing_if = "is_zero", default)]
        skew: u8,
    },
    Flat {
        id: u8,
        #[zelto(flatten)]
        rest: Inner,
        #[zelto(skip)]
        note: u8,
    },
    #[zelto(serialize_with = "pair_sum", deserialize_with = "pair_halves")]
    Sum(u8, u8),
    Gone(#[zelto(skip)] u8),
    Doubled(#[zelto(serialize_with = "doubled", deserialize_with = "halved")] u8),
    Quiet(#[zelto(skip)] u8, #[zelto(skip)] u8),
    #[zelto(skip_serializing)]
    Secret { key: u8 },
}

#[test]
fn externally_tagged() {
    assert_ser_events(&Shape::Dot, &[E::UnitVariant { name: "Shape", index: 0, variant: "Dot" }]);
    let hidden = Shape::Hidden(1);
    let err = to_events(&hidden).unwrap_err();
    assert_eq!(err.message, "the enum variant Shape::Hidden cannot be serialized");
    assert!(matches!(hidden, Shape::Hidden(1)));
    assert_ser_events(&Shape::Circle(0.5), &[E::NewtypeVariant { name: "Shape", index: 2, variant: "Circle" }, E::F32(0.5)]);
    assert_ser_events(
        &Shape::Rect(1, 2, 3),
        &[E::TupleVariant { name: "Shape", index: 3, variant: "Rect", len: 2 }, E::U8(1), E::U8(3), E::TupleVariantEnd],
    );
    assert_ser_events(
        &Shape::Poly { sides: 3, skew: 0 },
        &[
            E::StructVariant { name: "Shape", index: 4, variant: "Poly", len: 1 },
            E::Field("sides"),
            E::U8(3),
            E::SkipField("skew"),
            E::StructVariantEnd,
        ],
    );
    assert_ser_events(
        &Shape::Flat { id: 1, rest: Inner { a: 2, b: 3 }, note: 9 },
        &[
            E::NewtypeVariant { name: "Shape", index: 5, variant: "Flat" },
            E::Map(None),
            E::str("id"),
            E::U8(1),
            E::str("a"),
            E::U8(2),
            E::str("b"),
            E::U8(3),
            E::MapEnd,
        ],
    );
    assert_ser_events(&Shape::Sum(2, 3), &[E::NewtypeVariant { name: "Shape", index: 6, variant: "Sum" }, E::U16(5)]);
    assert_ser_events(&Shape::Gone(1), &[E::UnitVariant { name: "Shape", index: 7, variant: "Gone" }]);
    assert_ser_events(&Shape::Doubled(4), &[E::NewtypeVariant { name: "Shape", index: 8, variant: "Doubled" }, E::U8(8)]);
    assert_ser_events(
        &Shape::Quiet(1, 2),
        &[E::TupleVariant { name: "Shape", index: 9, variant: "Quiet", len: 0 }, E::TupleVariantEnd],
    );
    let secret = Shape::Secret { key: 1 };
    assert_eq!(to_events(&secret).unwrap_err().message, "the enum variant Shape::Secret cannot be serialized");
    assert!(matches!(secret, Shape::Secret { key: 1 }));
    assert_eq!(json::to_string(&Shape::Rect(1, 2, 3)).unwrap(), r#"{"Rect":[1,3]}"#);
    assert_eq!(json::to_string(&Shape::Poly { sides: 4, skew: 1 }).unwrap(), r#"{"Poly":{"sides":4,"skew":1}}"#);
    // Skipped fields read back as their defaults.
    assert_round_trips!(
        Shape::Dot,
        Shape::Circle(0.5),
        Shape::Rect(1, 0, 3),
        Shape::Poly { sides: 3, skew: 0 },
        Shape::Poly { sides: 4, skew: 1 },
        Shape::Flat { id: 1, rest: Inner { a: 2, b: 3 }, note: 0 },
        Shape::Sum(2, 3),
        Shape::Gone(0),
        Shape::Doubled(4),
        Shape::Quiet(0, 0),
    );
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "kind", rename_all = "lowercase")]
enum Message<T> {
    Ping,
    #[zelto(rename = "payload")]
    Data(Inner),
    Move {
        x: T,
        #[zelto(skip)]
        y: T,
    },
    Mapped {
        #[zelto(flatten)]
        inner: Inner,
    },
    Nothing(#[zelto(skip)] u8),
    #[zelto(serialize_with = "as_map", deserialize_with = "from_map")]
    Custom {
        value: u8,
    },
    Empty {},
    Wrapped(#[zelto(serialize_with = "as_map", deserialize_with = "from_map")] u8),
    #[zelto(untagged, serialize_with = "doubled", deserialize_with = "halved")]
    Raw(u8),
}

#[test]
fn internally_tagged() {
    assert_ser_events(
        &Message::<i8>::Ping,
        &[E::Struct { name: "Message", len: 1 }, E::Field("kind"), E::str("ping"), E::StructEnd],
    );
    assert_ser_events(
        &Message::<i8>::Data(Inner { a: 1, b: 2 }),
        &[
            E::Struct { name: "Inner", len: 3 },
            E::Field("kind"),
            E::str("payload"),
            E::Field("a"),
            E::U8(1),
            E::Field("b"),
            E::U8(2),
            E::StructEnd,
        ],
    );
    assert_ser_events(
        &Message::Move { x: -1i8, y: 0 },
        &[E::Struct { name: "Message", len: 2 }, E::Field("kind"), E::str("move"), E::Field("x"), E::I8(-1), E::StructEnd],
    );
    assert_eq!(json::to_string(&Message::<i8>::Mapped { inner: Inner { a: 1, b: 2 } }).unwrap(), r#"{"kind":"mapped","a":1,"b":2}"#);
    assert_eq!(json::to_string(&Message::<i8>::Nothing(4)).unwrap(), r#"{"kind":"nothing"}"#);
    assert_eq!(json::to_string(&Message::<i8>::Custom { value: 1 }).unwrap(), r#"{"kind":"custom","value":1}"#);
    assert_ser_events(&Message::<i8>::Raw(5), &[E::U8(10)]);
    assert_ser_events(
        &Message::<i8>::Empty {},
        &[E::Struct { name: "Message", len: 1 }, E::Field("kind"), E::str("empty"), E::StructEnd],
    );
    assert_eq!(json::to_string(&Message::<i8>::Wrapped(3)).unwrap(), r#"{"kind":"wrapped","value":3}"#);
    assert_round_trips!(
        Message::<i8>::Ping,
        Message::<i8>::Data(Inner { a: 1, b: 2 }),
        Message::Move { x: -1i8, y: 0 },
        Message::<i8>::Mapped { inner: Inner { a: 1, b: 2 } },
        Message::<i8>::Nothing(0),
        Message::<i8>::Custom { value: 1 },
        Message::<i8>::Empty {},
        Message::<i8>::Wrapped(3),
        Message::<i8>::Raw(5),
    );
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c")]
enum Adjacent<'a, T> {
    Unit,
    One(T),
    Two(u8, #[zelto(skip)] u8, &'a str),
    Named {
        #[zelto(serialize_with = "doubled", deserialize_with = "halved")]
        x: u8,
        #[zelto(skip_serializing_if = "is_zero", default)]
        y: u8,
    },
    Skipped(#[zelto(skip)] T),
    #[zelto(serialize_with = "shout", deserialize_with = "hear")]
    Loud,
    Wrapped(#[zelto(serialize_with = "doubled", deserialize_with = "halved")] u8),
    Flat {
        id: u8,
        #[zelto(flatten)]
        rest: Inner,
    },
}

#[test]
fn adjacently_tagged() {
    let tag = |index, variant| [E::Field("t"), E::UnitVariant { name: "Adjacent", index, variant }];
    let mut unit = vec![E::Struct { name: "Adjacent", len: 1 }];
    unit.extend(tag(0, "Unit"));
    unit.push(E::StructEnd);
    assert_ser_events(&Adjacent::<'static, u8>::Unit, &unit);

    let mut two = vec![E::Struct { name: "Adjacent", len: 2 }];
    two.extend(tag(2, "Two"));
    two.extend([E::Field("c"), E::Tuple(2), E::U8(1), E::str("s"), E::TupleEnd, E::StructEnd]);
    assert_ser_events(&Adjacent::<'static, u8>::Two(1, 2, "s"), &two);

    let mut named = vec![E::Struct { name: "Adjacent", len: 2 }];
    named.extend(tag(3, "Named"));
    named.extend([
        E::Field("c"),
        E::Struct { name: "Named", len: 1 },
        E::Field("x"),
        E::U8(6),
        E::SkipField("y"),
        E::StructEnd,
        E::StructEnd,
    ]);
    let value: Adjacent<u8> = Adjacent::Named { x: 3, y: 0 };
    assert_ser_events(&value, &named);

    assert_eq!(json::to_string(&Adjacent::One(true)).unwrap(), r#"{"t":"One","c":true}"#);
    assert_eq!(json::to_string(&Adjacent::Skipped(true)).unwrap(), r#"{"t":"Skipped"}"#);
    assert_eq!(json::to_string(&Adjacent::<'static, u8>::Loud).unwrap(), r#"{"t":"Loud","c":"E!"}"#);
    assert_eq!(json::to_string(&Adjacent::<'static, u8>::Wrapped(4)).unwrap(), r#"{"t":"Wrapped","c":8}"#);

    let mut flat = vec![E::Struct { name: "Adjacent", len: 2 }];
    flat.extend(tag(7, "Flat"));
    flat.extend([
        E::Field("c"),
        E::Map(None),
        E::str("id"),
        E::U8(1),
        E::str("a"),
        E::U8(2),
        E::str("b"),
        E::U8(3),
        E::MapEnd,
        E::StructEnd,
    ]);
    let value: Adjacent<u8> = Adjacent::Flat { id: 1, rest: Inner { a: 2, b: 3 } };
    assert_ser_events(&value, &flat);
    // A newtype variant whose field is skipped is written as the tag alone
    // and reads back with the field's default.
    type A = Adjacent<'static, u8>;
    assert_round_trips!(
        A::Unit,
        Adjacent::One(true),
        A::Two(1, 0, "s"),
        A::Named { x: 3, y: 0 },
        A::Named { x: 3, y: 1 },
        A::Skipped(0),
        A::Loud,
        A::Wrapped(4),
        value,
    );
    assert_eq!(
        json::from_str::<Adjacent<u8>>(r#"{"t":"Loud","c":"e"}"#).unwrap_err().to_string(),
        "expected a shout, heard e at byte 19"
    );
    // Without its content, a field read by its own function is missing.
    assert_eq!(json::from_str::<Adjacent<u8>>(r#"{"t":"Wrapped"}"#).unwrap_err().to_string(), "missing field `c` at byte 14");
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(untagged)]
enum Loose {
    Nothing,
    Number(i32),
    Pair(u8, u8),
    Point {
        x: u8,
        #[zelto(flatten)]
        more: Inner,
    },
    Record {
        r#type: u8,
    },
}

#[test]
fn untagged() {
    assert_ser_events(&Loose::Nothing, &[E::Unit]);
    assert_ser_events(&Loose::Number(-4), &[E::I32(-4)]);
    assert_ser_events(&Loose::Pair(1, 2), &[E::Tuple(2), E::U8(1), E::U8(2), E::TupleEnd]);
    assert_eq!(json::to_string(&Loose::Point { x: 1, more: Inner { a: 2, b: 3 } }).unwrap(), r#"{"x":1,"a":2,"b":3}"#);
    assert_ser_events(
        &Loose::Record { r#type: 1 },
        &[E::Struct { name: "Loose", len: 1 }, E::Field("type"), E::U8(1), E::StructEnd],
    );
    assert_round_trips!(
        Loose::Nothing,
        Loose::Number(-4),
        Loose::Pair(1, 2),
        Loose::Point { x: 1, more: Inner { a: 2, b: 3 } },
        Loose::Record { r#type: 1 },
    );
}

#[derive(Serialize, Deserialize)]
#[zelto(remote = "std::io::ErrorKind")]
#[non_exhaustive]
enum ErrorKindDef {
    NotFound,
    #[zelto(rename = "denied")]
    PermissionDenied,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Failure {
    #[zelto(with = "ErrorKindDef")]
    kind: std::io::ErrorKind,
}

#[test]
fn remote_non_exhaustive_enum_refuses_unknown_variants() {
    assert_eq!(json::to_string(&Failure { kind: std::io::ErrorKind::PermissionDenied }).unwrap(), r#"{"kind":"denied"}"#);
    let err = to_events(&Failure { kind: std::io::ErrorKind::Other }).unwrap_err();
    assert!(err.message.contains("cannot be serialized"), "{}", err.message);
    assert_round_trips!(Failure { kind: std::io::ErrorKind::NotFound }, Failure { kind: std::io::ErrorKind::PermissionDenied });
}

#[derive(Serialize, Deserialize)]
enum Never {}

#[test]
fn an_enum_without_variants_derives() {
    fn takes<T: zelto::Serialize + for<'de> zelto::Deserialize<'de>>() {}
    takes::<Never>();
}
