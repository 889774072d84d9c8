use zelto::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, MapAccess, SeqAccess, VariantAccess, Visitor,
};

use super::{Ask, Error, Event};

/// Values nested deeper than this are refused instead of exhausting the
/// stack. Every event that holds a value counts a level: compound values,
/// `Some`, newtype structs and variants that are not unit.
const MAX_DEPTH: usize = 128;

/// Reads a `T` back from `events`; strings and bytes are borrowed from the
/// list. Every event must be used.
pub fn from_events<'de, T: Deserialize<'de>>(events: &'de [Event]) -> Result<T, Error> {
    replay(events).0
}

/// Like `from_events`, and also returns every request the value made, in
/// order (also when reading failed).
pub fn replay<'de, T: Deserialize<'de>>(events: &'de [Event]) -> (Result<T, Error>, Vec<Ask>) {
    let mut replay = Replay { events, pos: 0, depth: 0, asks: Vec::new() };
    let result = T::deserialize(&mut replay).and_then(|value| match events.get(replay.pos) {
        None => Ok(value),
        Some(event) => Err(Error::new(format!("trailing event {:?}", event))),
    });
    let pos = replay.pos;
    let result = result.map_err(|mut error| {
        error.event.get_or_insert(pos);
        error
    });
    (result, replay.asks)
}

/// The replaying deserializer. The events describe themselves, so every
/// request but `deserialize_option`, `deserialize_enum`,
/// `deserialize_newtype_struct` and `deserialize_ignored_any` reads the
/// next value as it is. `deserialize_any` shows variants the way
/// self-describing formats do: a unit variant as its name, any other
/// variant as a map of one entry from its name to its content.
struct Replay<'de> {
    events: &'de [Event],
    pos: usize,
    depth: usize,
    asks: Vec<Ask>,
}

/// The closing event that ends an open compound value.
#[derive(Clone, Copy, Debug)]
enum End {
    Seq,
    Tuple,
    TupleStruct,
    TupleVariant,
    Map,
    Struct,
    StructVariant,
}

impl End {
    fn matches(self, event: &Event) -> bool {
        matches!(
            (self, event),
            (End::Seq, Event::SeqEnd)
                | (End::Tuple, Event::TupleEnd)
                | (End::TupleStruct, Event::TupleStructEnd)
                | (End::TupleVariant, Event::TupleVariantEnd)
                | (End::Map, Event::MapEnd)
                | (End::Struct, Event::StructEnd)
                | (End::StructVariant, Event::StructVariantEnd)
        )
    }
}

/// The content of a variant event.
#[derive(Clone, Copy, Debug, PartialEq)]
enum Body {
    Unit,
    Newtype,
    Tuple,
    Struct,
}

impl<'de> Replay<'de> {
    fn peek(&self) -> Option<&'de Event> {
        self.events.get(self.pos)
    }

    fn next(&mut self) -> Result<&'de Event, Error> {
        let event = self.peek().ok_or_else(|| Error::new("no more events"))?;
        self.pos += 1;
        Ok(event)
    }

    fn expect_end(&mut self, end: End) -> Result<(), Error> {
        match self.peek() {
            Some(event) if end.matches(event) => {
                self.pos += 1;
                Ok(())
            }
            Some(event) => Err(Error::new(format!("expected {:?} end, found {:?} (unread elements)", end, event))),
            None => Err(Error::new(format!("expected {:?} end, found no more events", end))),
        }
    }

    /// Reads the content of the event just taken one level deeper; past
    /// `MAX_DEPTH` the error names that event.
    fn nested<T>(&mut self, read: impl FnOnce(&mut Self) -> Result<T, Error>) -> Result<T, Error> {
        if self.depth == MAX_DEPTH {
            return Err(Error { message: "nesting too deep".to_owned(), event: Some(self.pos.saturating_sub(1)) });
        }
        self.depth += 1;
        let result = read(self);
        self.depth -= 1;
        result
    }

    fn compound<V: Visitor<'de>>(&mut self, end: End, visitor: V) -> Result<V::Value, Error> {
        self.nested(|replay| {
            let value = match end {
                End::Map | End::Struct | End::StructVariant => visitor.visit_map(Compound { replay: &mut *replay, end })?,
                _ => visitor.visit_seq(Compound { replay: &mut *replay, end })?,
            };
            replay.expect_end(end)?;
            Ok(value)
        })
    }

    fn variant_as_map<V: Visitor<'de>>(&mut self, variant: &'static str, body: Body, visitor: V) -> Result<V::Value, Error> {
        self.nested(|replay| visitor.visit_map(VariantAsMap { replay, variant: Some(variant), body }))
    }

    fn visit_next<V: Visitor<'de>>(&mut self, visitor: V) -> Result<V::Value, Error> {
        match self.next()? {
            Event::Bool(v) => visitor.visit_bool(*v),
            Event::I8(v) => visitor.visit_i8(*v),
            Event::I16(v) => visitor.visit_i16(*v),
            Event::I32(v) => visitor.visit_i32(*v),
            Event::I64(v) => visitor.visit_i64(*v),
            Event::U8(v) => visitor.visit_u8(*v),
            Event::U16(v) => visitor.visit_u16(*v),
            Event::U32(v) => visitor.visit_u32(*v),
            Event::U64(v) => visitor.visit_u64(*v),
            Event::F32(v) => visitor.visit_f32(*v),
            Event::F64(v) => visitor.visit_f64(*v),
            Event::Char(v) => visitor.visit_char(*v),
            Event::Str(v) => visitor.visit_borrowed_str(v),
            Event::Bytes(v) => visitor.visit_borrowed_bytes(v),
            Event::None => visitor.visit_none(),
            Event::Some => self.nested(|replay| visitor.visit_some(replay)),
            Event::Unit | Event::UnitStruct(_) => visitor.visit_unit(),
            Event::NewtypeStruct(_) => self.nested(|replay| visitor.visit_newtype_struct(replay)),
            Event::Seq(_) => self.compound(End::Seq, visitor),
            Event::Tuple(_) => self.compound(End::Tuple, visitor),
            Event::TupleStruct { .. } => self.compound(End::TupleStruct, visitor),
            Event::Map(_) => self.compound(End::Map, visitor),
            Event::Struct { .. } => self.compound(End::Struct, visitor),
            Event::Field(key) => visitor.visit_borrowed_str(key),
            Event::UnitVariant { variant, .. } => visitor.visit_borrowed_str(variant),
            Event::NewtypeVariant { variant, .. } => self.variant_as_map(variant, Body::Newtype, visitor),
            Event::TupleVariant { variant, .. } => self.variant_as_map(variant, Body::Tuple, visitor),
            Event::StructVariant { variant, .. } => self.variant_as_map(variant, Body::Struct, visitor),
            other => Err(Error::new(format!("expected a value, found {:?}", other))),
        }
    }

    /// Steps over one value, however deeply it nests.
    fn skip_value(&mut self) -> Result<(), Error> {
        let mut open = 0usize;
        loop {
            let event = self.next()?;
            match event {
                Event::Some | Event::NewtypeStruct(_) | Event::NewtypeVariant { .. } | Event::SkipField(_) => continue,
                Event::Seq(_)
                | Event::Tuple(_)
                | Event::TupleStruct { .. }
                | Event::TupleVariant { .. }
                | Event::Map(_)
                | Event::Struct { .. }
                | Event::StructVariant { .. } => open += 1,
                Event::SeqEnd
                | Event::TupleEnd
                | Event::TupleStructEnd
                | Event::TupleVariantEnd
                | Event::MapEnd
                | Event::StructEnd
                | Event::StructVariantEnd => {
                    open = open.checked_sub(1).ok_or_else(|| Error::new(format!("unexpected {:?}", event)))?
                }
                _ => {}
            }
            if open == 0 {
                return Ok(());
            }
        }
    }
}

macro_rules! hints {
    ($($method:ident($($arg:ident: $ty:ty),*) => $ask:expr,)*) => {$(
        fn $method<V: Visitor<'de>>(self, $($arg: $ty,)* visitor: V) -> Result<V::Value, Error> {
            self.asks.push($ask);
            self.visit_next(visitor)
        }
    )*};
}

impl<'de> Deserializer<'de> for &mut Replay<'de> {
    type Error = Error;

    hints! {
        deserialize_any() => Ask::Any,
        deserialize_bool() => Ask::Bool,
        deserialize_i8() => Ask::I8,
        deserialize_i16() => Ask::I16,
        deserialize_i32() => Ask::I32,
        deserialize_i64() => Ask::I64,
        deserialize_u8() => Ask::U8,
        deserialize_u16() => Ask::U16,
        deserialize_u32() => Ask::U32,
        deserialize_u64() => Ask::U64,
        deserialize_f32() => Ask::F32,
        deserialize_f64() => Ask::F64,
        deserialize_char() => Ask::Char,
        deserialize_str() => Ask::Str,
        deserialize_string() => Ask::String,
        deserialize_bytes() => Ask::Bytes,
        deserialize_byte_buf() => Ask::ByteBuf,
        deserialize_unit() => Ask::Unit,
        deserialize_unit_struct(name: &'static str) => Ask::UnitStruct(name),
        deserialize_seq() => Ask::Seq,
        deserialize_tuple(len: usize) => Ask::Tuple(len),
        deserialize_tuple_struct(name: &'static str, len: usize) => Ask::TupleStruct { name, len },
        deserialize_map() => Ask::Map,
        deserialize_struct(name: &'static str, fields: &'static [&'static str]) => Ask::Struct { name, fields },
        deserialize_identifier() => Ask::Identifier,
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.asks.push(Ask::Option);
        match self.next()? {
            Event::None => visitor.visit_none(),
            Event::Some => self.nested(|replay| visitor.visit_some(replay)),
            other => Err(Error::new(format!("expected None or Some, found {:?}", other))),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(self, name: &'static str, visitor: V) -> Result<V::Value, Error> {
        self.asks.push(Ask::NewtypeStruct(name));
        match self.peek() {
            Some(Event::NewtypeStruct(_)) => {
                self.pos += 1;
                self.nested(|replay| visitor.visit_newtype_struct(replay))
            }
            _ => self.visit_next(visitor),
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.asks.push(Ask::Enum { name, variants });
        let (variant, body) = match self.next()? {
            Event::UnitVariant { variant, .. } => (*variant, Body::Unit),
            Event::NewtypeVariant { variant, .. } => (*variant, Body::Newtype),
            Event::TupleVariant { variant, .. } => (*variant, Body::Tuple),
            Event::StructVariant { variant, .. } => (*variant, Body::Struct),
            other => return Err(Error::new(format!("expected an enum variant, found {:?}", other))),
        };
        match body {
            Body::Unit => visitor.visit_enum(Variant { replay: self, variant, body }),
            _ => self.nested(|replay| visitor.visit_enum(Variant { replay, variant, body })),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.asks.push(Ask::IgnoredAny);
        self.skip_value()?;
        visitor.visit_unit()
    }
}

/// The elements or fields of an open compound value, up to its end event.
/// Skipped-field events are stepped over.
struct Compound<'a, 'de> {
    replay: &'a mut Replay<'de>,
    end: End,
}

impl<'de> Compound<'_, 'de> {
    fn at_end(&mut self) -> Result<bool, Error> {
        while let Some(Event::SkipField(_)) = self.replay.peek() {
            self.replay.pos += 1;
        }
        match self.replay.peek() {
            Some(event) => Ok(self.end.matches(event)),
            None => Err(Error::new(format!("expected {:?} end, found no more events", self.end))),
        }
    }
}

impl<'de> SeqAccess<'de> for Compound<'_, 'de> {
    type Error = Error;

    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, Error> {
        if self.at_end()? {
            return Ok(None);
        }
        seed.deserialize(&mut *self.replay).map(Some)
    }
}

impl<'de> MapAccess<'de> for Compound<'_, 'de> {
    type Error = Error;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        if self.at_end()? {
            return Ok(None);
        }
        seed.deserialize(&mut *self.replay).map(Some)
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        seed.deserialize(&mut *self.replay)
    }
}

/// A non-unit variant seen through `deserialize_any`: one entry from the
/// variant's name to its content.
struct VariantAsMap<'a, 'de> {
    replay: &'a mut Replay<'de>,
    variant: Option<&'static str>,
    body: Body,
}

impl<'de> MapAccess<'de> for VariantAsMap<'_, 'de> {
    type Error = Error;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        match self.variant.take() {
            Some(variant) => seed.deserialize(VariantName(variant)).map(Some),
            None => Ok(None),
        }
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        match self.body {
            Body::Tuple => seed.deserialize(VariantBody { replay: &mut *self.replay, end: End::TupleVariant }),
            Body::Struct => seed.deserialize(VariantBody { replay: &mut *self.replay, end: End::StructVariant }),
            Body::Unit | Body::Newtype => seed.deserialize(&mut *self.replay),
        }
    }
}

/// The elements or fields of a tuple or struct variant as a value of their
/// own.
struct VariantBody<'a, 'de> {
    replay: &'a mut Replay<'de>,
    end: End,
}

impl<'de> Deserializer<'de> for VariantBody<'_, 'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.replay.compound(self.end, visitor)
    }
}

/// A variant's name, read as an identifier.
struct VariantName(&'static str);

impl<'de> Deserializer<'de> for VariantName {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_borrowed_str(self.0)
    }
}

/// A variant event read through `deserialize_enum`; the content is checked
/// against the shape the caller asks for.
struct Variant<'a, 'de> {
    replay: &'a mut Replay<'de>,
    variant: &'static str,
    body: Body,
}

impl<'a, 'de> EnumAccess<'de> for Variant<'a, 'de> {
    type Error = Error;
    type Variant = Self;

    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Self), Error> {
        let value = seed.deserialize(VariantName(self.variant))?;
        Ok((value, self))
    }
}

impl<'de> Variant<'_, 'de> {
    fn expect(&mut self, body: Body, ask: Ask) -> Result<(), Error> {
        self.replay.asks.push(ask);
        if self.body == body {
            Ok(())
        } else {
            Err(Error::new(format!(
                "variant `{}` holds {:?} content, but {:?} content was asked for",
                self.variant, self.body, body
            )))
        }
    }
}

impl<'de> VariantAccess<'de> for Variant<'_, 'de> {
    type Error = Error;

    fn unit_variant(mut self) -> Result<(), Error> {
        self.expect(Body::Unit, Ask::UnitVariant)
    }

    fn newtype_variant_seed<T: DeserializeSeed<'de>>(mut self, seed: T) -> Result<T::Value, Error> {
        self.expect(Body::Newtype, Ask::NewtypeVariant)?;
        seed.deserialize(self.replay)
    }

    fn tuple_variant<V: Visitor<'de>>(mut self, len: usize, visitor: V) -> Result<V::Value, Error> {
        self.expect(Body::Tuple, Ask::TupleVariant(len))?;
        self.replay.compound(End::TupleVariant, visitor)
    }

    fn struct_variant<V: Visitor<'de>>(mut self, fields: &'static [&'static str], visitor: V) -> Result<V::Value, Error> {
        self.expect(Body::Struct, Ask::StructVariant(fields))?;
        self.replay.compound(End::StructVariant, visitor)
    }
}
