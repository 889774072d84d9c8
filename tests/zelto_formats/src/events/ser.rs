use zelto::ser::{
    Serialize, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant, SerializeTuple,
    SerializeTupleStruct, SerializeTupleVariant, Serializer,
};

use super::{Error, Event};

/// Records the events of `value`.
pub fn to_events<T: ?Sized + Serialize>(value: &T) -> Result<Vec<Event>, Error> {
    let mut recorder = Recorder { events: Vec::new() };
    value.serialize(&mut recorder)?;
    Ok(recorder.events)
}

struct Recorder {
    events: Vec<Event>,
}

impl Recorder {
    fn push(&mut self, event: Event) -> Result<(), Error> {
        self.events.push(event);
        Ok(())
    }

    fn open(&mut self, event: Event, shape: Shape, label: String, announced: Option<usize>) -> Result<Compound<'_>, Error> {
        self.events.push(event);
        Ok(Compound { recorder: self, shape, label, announced, written: 0, key_pending: false })
    }
}

/// Which compound value is open, for its closing event.
#[derive(Clone, Copy)]
enum Shape {
    Seq,
    Tuple,
    TupleStruct,
    TupleVariant,
    Map,
    Struct,
    StructVariant,
}

impl Shape {
    fn end(self) -> Event {
        match self {
            Shape::Seq => Event::SeqEnd,
            Shape::Tuple => Event::TupleEnd,
            Shape::TupleStruct => Event::TupleStructEnd,
            Shape::TupleVariant => Event::TupleVariantEnd,
            Shape::Map => Event::MapEnd,
            Shape::Struct => Event::StructEnd,
            Shape::StructVariant => Event::StructVariantEnd,
        }
    }

    fn unit(self) -> &'static str {
        match self {
            Shape::Map => "entries",
            Shape::Struct | Shape::StructVariant => "fields",
            _ => "elements",
        }
    }
}

/// The state of one open compound value. It counts what is written so
/// that `end` can refuse a value whose announced length was wrong.
struct Compound<'a> {
    recorder: &'a mut Recorder,
    shape: Shape,
    label: String,
    announced: Option<usize>,
    written: usize,
    key_pending: bool,
}

impl Compound<'_> {
    fn element<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        self.written += 1;
        value.serialize(&mut *self.recorder)
    }

    fn field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), Error> {
        self.recorder.events.push(Event::Field(key));
        self.element(value)
    }

    fn skip(&mut self, key: &'static str) -> Result<(), Error> {
        self.recorder.push(Event::SkipField(key))
    }

    fn finish(self) -> Result<(), Error> {
        if self.key_pending {
            return Err(Error::new(format!("{} ended after a key without its value", self.label)));
        }
        if let Some(announced) = self.announced {
            if announced != self.written {
                return Err(Error::new(format!(
                    "{} announced {} {} but wrote {}",
                    self.label,
                    announced,
                    self.shape.unit(),
                    self.written
                )));
            }
        }
        self.recorder.push(self.shape.end())
    }
}

macro_rules! primitives {
    ($($method:ident($ty:ty) => $event:ident,)*) => {$(
        fn $method(self, v: $ty) -> Result<(), Error> {
            self.push(Event::$event(v))
        }
    )*};
}

impl<'a> Serializer for &'a mut Recorder {
    type Ok = ();
    type Error = Error;
    type SerializeSeq = Compound<'a>;
    type SerializeTuple = Compound<'a>;
    type SerializeTupleStruct = Compound<'a>;
    type SerializeTupleVariant = Compound<'a>;
    type SerializeMap = Compound<'a>;
    type SerializeStruct = Compound<'a>;
    type SerializeStructVariant = Compound<'a>;

    primitives! {
        serialize_bool(bool) => Bool,
        serialize_i8(i8) => I8,
        serialize_i16(i16) => I16,
        serialize_i32(i32) => I32,
        serialize_i64(i64) => I64,
        serialize_u8(u8) => U8,
        serialize_u16(u16) => U16,
        serialize_u32(u32) => U32,
        serialize_u64(u64) => U64,
        serialize_f32(f32) => F32,
        serialize_f64(f64) => F64,
        serialize_char(char) => Char,
    }

    fn serialize_str(self, v: &str) -> Result<(), Error> {
        self.push(Event::Str(v.to_owned()))
    }

    fn serialize_bytes(self, v: &[u8]) -> Result<(), Error> {
        self.push(Event::Bytes(v.to_vec()))
    }

    fn serialize_none(self) -> Result<(), Error> {
        self.push(Event::None)
    }

    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<(), Error> {
        self.events.push(Event::Some);
        value.serialize(self)
    }

    fn serialize_unit(self) -> Result<(), Error> {
        self.push(Event::Unit)
    }

    fn serialize_unit_struct(self, name: &'static str) -> Result<(), Error> {
        self.push(Event::UnitStruct(name))
    }

    fn serialize_unit_variant(self, name: &'static str, index: u32, variant: &'static str) -> Result<(), Error> {
        self.push(Event::UnitVariant { name, index, variant })
    }

    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, name: &'static str, value: &T) -> Result<(), Error> {
        self.events.push(Event::NewtypeStruct(name));
        value.serialize(self)
    }

    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<(), Error> {
        self.events.push(Event::NewtypeVariant { name, index, variant });
        value.serialize(self)
    }

    fn serialize_seq(self, len: Option<usize>) -> Result<Compound<'a>, Error> {
        self.open(Event::Seq(len), Shape::Seq, "sequence".to_owned(), len)
    }

    fn serialize_tuple(self, len: usize) -> Result<Compound<'a>, Error> {
        self.open(Event::Tuple(len), Shape::Tuple, "tuple".to_owned(), Some(len))
    }

    fn serialize_tuple_struct(self, name: &'static str, len: usize) -> Result<Compound<'a>, Error> {
        let label = format!("tuple struct `{}`", name);
        self.open(Event::TupleStruct { name, len }, Shape::TupleStruct, label, Some(len))
    }

    fn serialize_tuple_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Compound<'a>, Error> {
        let label = format!("tuple variant `{}::{}`", name, variant);
        self.open(Event::TupleVariant { name, index, variant, len }, Shape::TupleVariant, label, Some(len))
    }

    fn serialize_map(self, len: Option<usize>) -> Result<Compound<'a>, Error> {
        self.open(Event::Map(len), Shape::Map, "map".to_owned(), len)
    }

    fn serialize_struct(self, name: &'static str, len: usize) -> Result<Compound<'a>, Error> {
        let label = format!("struct `{}`", name);
        self.open(Event::Struct { name, len }, Shape::Struct, label, Some(len))
    }

    fn serialize_struct_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Compound<'a>, Error> {
        let label = format!("struct variant `{}::{}`", name, variant);
        self.open(Event::StructVariant { name, index, variant, len }, Shape::StructVariant, label, Some(len))
    }
}

macro_rules! element_sink {
    ($($trait:ident::$method:ident,)*) => {$(
        impl $trait for Compound<'_> {
            type Ok = ();
            type Error = Error;
            fn $method<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
                self.element(value)
            }
            fn end(self) -> Result<(), Error> {
                self.finish()
            }
        }
    )*};
}

element_sink! {
    SerializeSeq::serialize_element,
    SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field,
    SerializeTupleVariant::serialize_field,
}

macro_rules! field_sink {
    ($($trait:ident,)*) => {$(
        impl $trait for Compound<'_> {
            type Ok = ();
            type Error = Error;
            fn serialize_field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), Error> {
                self.field(key, value)
            }
            fn skip_field(&mut self, key: &'static str) -> Result<(), Error> {
                self.skip(key)
            }
            fn end(self) -> Result<(), Error> {
                self.finish()
            }
        }
    )*};
}

field_sink! {
    SerializeStruct,
    SerializeStructVariant,
}

/// A map counts its entries by their keys; a value needs a key before it.
impl SerializeMap for Compound<'_> {
    type Ok = ();
    type Error = Error;

    fn serialize_key<T: ?Sized + Serialize>(&mut self, key: &T) -> Result<(), Error> {
        if self.key_pending {
            return Err(Error::new(format!("{} got a key while a value was due", self.label)));
        }
        self.key_pending = true;
        self.element(key)
    }

    fn serialize_value<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        if !self.key_pending {
            return Err(Error::new(format!("{} got a value without a key", self.label)));
        }
        self.key_pending = false;
        value.serialize(&mut *self.recorder)
    }

    fn end(self) -> Result<(), Error> {
        self.finish()
    }
}
