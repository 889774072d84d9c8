use core::fmt;

use zelto::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error as _, Expected, IgnoredAny, MapAccess,
    SeqAccess, Unexpected, VariantAccess, Visitor,
};

use super::Error;

/// Nested arrays and objects deeper than this are refused instead of
/// exhausting the stack.
const MAX_DEPTH: usize = 128;

/// Reads a `T` from JSON text; the whole input must be one value.
pub fn from_str<'de, T: Deserialize<'de>>(input: &'de str) -> Result<T, Error> {
    let mut parser = Parser { input, pos: 0, depth: 0 };
    let result = T::deserialize(&mut parser).and_then(|value| {
        parser.skip_whitespace();
        if parser.pos == input.len() {
            Ok(value)
        } else {
            Err(parser.error("trailing characters"))
        }
    });
    result.map_err(|mut error| {
        error.offset.get_or_insert(parser.pos);
        error
    })
}

struct Parser<'de> {
    input: &'de str,
    pos: usize,
    depth: usize,
}

/// A string as read: lent from the input when it has no escapes.
enum Text<'de> {
    Borrowed(&'de str),
    Owned(String),
}

impl<'de> Text<'de> {
    fn as_str(&self) -> &str {
        match self {
            Text::Borrowed(s) => s,
            Text::Owned(s) => s,
        }
    }

    fn visit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        match self {
            Text::Borrowed(s) => visitor.visit_borrowed_str(s),
            Text::Owned(s) => visitor.visit_string(s),
        }
    }
}

impl<'de> Parser<'de> {
    fn error(&self, message: impl fmt::Display) -> Error {
        Error { message: message.to_string(), offset: Some(self.pos) }
    }

    fn peek_byte(&self) -> Option<u8> {
        self.input.as_bytes().get(self.pos).copied()
    }

    fn skip_whitespace(&mut self) {
        while let Some(b' ' | b'\n' | b'\r' | b'\t') = self.peek_byte() {
            self.pos += 1;
        }
    }

    /// The next significant byte, not consumed.
    fn peek(&mut self) -> Result<u8, Error> {
        self.skip_whitespace();
        self.peek_byte().ok_or_else(|| self.error("unexpected end of input"))
    }

    fn expect(&mut self, byte: u8) -> Result<(), Error> {
        if self.peek()? == byte {
            self.pos += 1;
            Ok(())
        } else {
            Err(self.error(format!("expected `{}`", byte as char)))
        }
    }

    fn keyword(&mut self, word: &str) -> Result<(), Error> {
        if self.input[self.pos..].starts_with(word) {
            self.pos += word.len();
            Ok(())
        } else {
            Err(self.error("expected value"))
        }
    }

    fn enter(&mut self) -> Result<(), Error> {
        self.depth += 1;
        if self.depth > MAX_DEPTH {
            return Err(self.error("nesting too deep"));
        }
        self.pos += 1;
        Ok(())
    }

    fn leave(&mut self, close: u8) -> Result<(), Error> {
        self.depth -= 1;
        self.expect(close)
    }

    fn string(&mut self) -> Result<Text<'de>, Error> {
        self.expect(b'"')?;
        let input = self.input;
        let mut owned: Option<String> = None;
        let mut run = self.pos;
        loop {
            match input.as_bytes().get(self.pos) {
                None => return Err(self.error("unterminated string")),
                Some(b'"') => {
                    let tail = &input[run..self.pos];
                    self.pos += 1;
                    return Ok(match owned {
                        None => Text::Borrowed(tail),
                        Some(mut text) => {
                            text.push_str(tail);
                            Text::Owned(text)
                        }
                    });
                }
                Some(b'\\') => {
                    let chunk = &input[run..self.pos];
                    self.pos += 1;
                    let escaped = self.escape()?;
                    let text = owned.get_or_insert_with(String::new);
                    text.push_str(chunk);
                    text.push(escaped);
                    run = self.pos;
                }
                Some(b) if *b < 0x20 => return Err(self.error("control character in string")),
                Some(_) => self.pos += 1,
            }
        }
    }

    /// The character of an escape sequence, after its backslash.
    fn escape(&mut self) -> Result<char, Error> {
        let byte = self.peek_byte().ok_or_else(|| self.error("unterminated string"))?;
        self.pos += 1;
        Ok(match byte {
            b'"' => '"',
            b'\\' => '\\',
            b'/' => '/',
            b'b' => '\u{8}',
            b'f' => '\u{c}',
            b'n' => '\n',
            b'r' => '\r',
            b't' => '\t',
            b'u' => {
                let first = self.hex4()?;
                if (0xD800..0xDC00).contains(&first) {
                    if !self.input[self.pos..].starts_with("\\u") {
                        return Err(self.error("unpaired surrogate in string"));
                    }
                    self.pos += 2;
                    let second = self.hex4()?;
                    if !(0xDC00..0xE000).contains(&second) {
                        return Err(self.error("unpaired surrogate in string"));
                    }
                    let code = 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
                    char::from_u32(code).ok_or_else(|| self.error("invalid escape"))?
                } else {
                    char::from_u32(first).ok_or_else(|| self.error("unpaired surrogate in string"))?
                }
            }
            _ => {
                self.pos -= 1;
                return Err(self.error("invalid escape"));
            }
        })
    }

    fn hex4(&mut self) -> Result<u32, Error> {
        let digits = self.input.get(self.pos..self.pos + 4).ok_or_else(|| self.error("invalid escape"))?;
        let code = u32::from_str_radix(digits, 16).map_err(|_| self.error("invalid escape"))?;
        self.pos += 4;
        Ok(code)
    }

    fn number<V: Visitor<'de>>(&mut self, visitor: V) -> Result<V::Value, Error> {
        let start = self.pos;
        let bytes = self.input.as_bytes();
        let digits = |pos: &mut usize| {
            let from = *pos;
            while bytes.get(*pos).is_some_and(u8::is_ascii_digit) {
                *pos += 1;
            }
            *pos - from
        };
        let mut pos = self.pos;
        let negative = bytes.get(pos) == Some(&b'-');
        if negative {
            pos += 1;
        }
        let int_start = pos;
        if digits(&mut pos) == 0 || (bytes[int_start] == b'0' && pos - int_start > 1) {
            return Err(self.error("invalid number"));
        }
        let mut integer = true;
        if bytes.get(pos) == Some(&b'.') {
            pos += 1;
            integer = false;
            if digits(&mut pos) == 0 {
                self.pos = pos;
                return Err(self.error("invalid number"));
            }
        }
        if let Some(b'e' | b'E') = bytes.get(pos) {
            pos += 1;
            integer = false;
            if let Some(b'+' | b'-') = bytes.get(pos) {
                pos += 1;
            }
            if digits(&mut pos) == 0 {
                self.pos = pos;
                return Err(self.error("invalid number"));
            }
        }
        self.pos = pos;
        let text = &self.input[start..pos];
        if integer {
            if negative {
                if let Ok(v) = text.parse::<i64>() {
                    return visitor.visit_i64(v);
                }
            } else if let Ok(v) = text.parse::<u64>() {
                return visitor.visit_u64(v);
            }
        }
        // A float too large parses as infinity, which no JSON text can
        // write back.
        match text.parse::<f64>() {
            Ok(v) if v.is_finite() => visitor.visit_f64(v),
            Ok(_) => {
                self.pos = start;
                Err(self.error("number too large for a float"))
            }
            Err(_) => Err(self.error("invalid number")),
        }
    }

    /// The type error for a value that is neither a string nor an object
    /// where an enum was expected; the value is read as far as naming it
    /// takes.
    fn not_an_enum(&mut self, expected: &dyn Expected) -> Error {
        let found = match self.peek() {
            Ok(b'n') => self.keyword("null").map(|()| Unexpected::Unit),
            Ok(b't') => self.keyword("true").map(|()| Unexpected::Bool(true)),
            Ok(b'f') => self.keyword("false").map(|()| Unexpected::Bool(false)),
            Ok(b'[') => Ok(Unexpected::Seq),
            Ok(b'-' | b'0'..=b'9') => self.number(NumberFound),
            Ok(_) => Err(self.error("expected value")),
            Err(error) => Err(error),
        };
        match found {
            Ok(found) => Error::invalid_type(found, expected),
            Err(error) => error,
        }
    }

    /// Reads a map key as a string; integer hints parse the key's text.
    fn key_text(&mut self) -> Result<Text<'de>, Error> {
        if self.peek()? != b'"' {
            return Err(self.error("expected a string key"));
        }
        self.string()
    }
}

impl<'de> Deserializer<'de> for &mut Parser<'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        match self.peek()? {
            b'n' => {
                self.keyword("null")?;
                visitor.visit_unit()
            }
            b't' => {
                self.keyword("true")?;
                visitor.visit_bool(true)
            }
            b'f' => {
                self.keyword("false")?;
                visitor.visit_bool(false)
            }
            b'"' => self.string()?.visit(visitor),
            b'[' => {
                self.enter()?;
                let value = visitor.visit_seq(Elements { parser: &mut *self, first: true })?;
                self.leave(b']')?;
                Ok(value)
            }
            b'{' => {
                self.enter()?;
                let value = visitor.visit_map(Entries { parser: &mut *self, first: true })?;
                self.leave(b'}')?;
                Ok(value)
            }
            b'-' | b'0'..=b'9' => self.number(visitor),
            _ => Err(self.error("expected value")),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        if self.peek()? == b'n' {
            self.keyword("null")?;
            visitor.visit_none()
        } else {
            visitor.visit_some(self)
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _name: &'static str, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_newtype_struct(self)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        match self.peek()? {
            b'"' => {
                let variant = self.string()?;
                visitor.visit_enum(UnitVariant { variant })
            }
            b'{' => {
                self.enter()?;
                let variant = self.key_text()?;
                self.expect(b':')?;
                let value = visitor.visit_enum(Variant { parser: &mut *self, variant })?;
                self.leave(b'}')?;
                Ok(value)
            }
            _ => Err(self.not_an_enum(&visitor)),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.deserialize_any(IgnoredAny)?;
        visitor.visit_unit()
    }
}

/// Names a number for an error message.
struct NumberFound;

impl<'de> Visitor<'de> for NumberFound {
    type Value = Unexpected<'static>;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a number")
    }

    fn visit_u64<E: zelto::de::Error>(self, v: u64) -> Result<Self::Value, E> {
        Ok(Unexpected::Unsigned(v))
    }

    fn visit_i64<E: zelto::de::Error>(self, v: i64) -> Result<Self::Value, E> {
        Ok(Unexpected::Signed(v))
    }

    fn visit_f64<E: zelto::de::Error>(self, v: f64) -> Result<Self::Value, E> {
        Ok(Unexpected::Float(v))
    }
}

struct Elements<'a, 'de> {
    parser: &'a mut Parser<'de>,
    first: bool,
}

impl<'de> SeqAccess<'de> for Elements<'_, 'de> {
    type Error = Error;

    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, Error> {
        if self.parser.peek()? == b']' {
            return Ok(None);
        }
        if !self.first {
            self.parser.expect(b',')?;
        }
        self.first = false;
        seed.deserialize(&mut *self.parser).map(Some)
    }
}

struct Entries<'a, 'de> {
    parser: &'a mut Parser<'de>,
    first: bool,
}

impl<'de> MapAccess<'de> for Entries<'_, 'de> {
    type Error = Error;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        if self.parser.peek()? == b'}' {
            return Ok(None);
        }
        if !self.first {
            self.parser.expect(b',')?;
        }
        self.first = false;
        let key = seed.deserialize(Key { parser: &mut *self.parser })?;
        self.parser.expect(b':')?;
        Ok(Some(key))
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        seed.deserialize(&mut *self.parser)
    }
}

/// An object key: a string, whose text integer requests parse.
struct Key<'a, 'de> {
    parser: &'a mut Parser<'de>,
}

impl<'de> Key<'_, 'de> {
    fn integer<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        let text = self.parser.key_text()?;
        let text = text.as_str();
        if let Ok(v) = text.parse::<u64>() {
            visitor.visit_u64(v)
        } else if let Ok(v) = text.parse::<i64>() {
            visitor.visit_i64(v)
        } else {
            Err(Error::invalid_type(Unexpected::Str(text), &visitor))
        }
    }
}

macro_rules! integer_keys {
    ($($method:ident,)*) => {$(
        fn $method<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
            self.integer(visitor)
        }
    )*};
}

impl<'de> Deserializer<'de> for Key<'_, 'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.parser.key_text()?.visit(visitor)
    }

    integer_keys! {
        deserialize_i8,
        deserialize_i16,
        deserialize_i32,
        deserialize_i64,
        deserialize_u8,
        deserialize_u16,
        deserialize_u32,
        deserialize_u64,
    }
}

/// A variant named by a bare string: only a unit variant has no content.
struct UnitVariant<'de> {
    variant: Text<'de>,
}

impl<'de> EnumAccess<'de> for UnitVariant<'de> {
    type Error = Error;
    type Variant = UnitOnly;

    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, UnitOnly), Error> {
        Ok((seed.deserialize(VariantName(self.variant))?, UnitOnly))
    }
}

struct UnitOnly;

impl UnitOnly {
    fn refuse(expected: &'static str) -> Error {
        Error::invalid_type(Unexpected::UnitVariant, &expected)
    }
}

impl<'de> VariantAccess<'de> for UnitOnly {
    type Error = Error;

    fn unit_variant(self) -> Result<(), Error> {
        Ok(())
    }

    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, _seed: T) -> Result<T::Value, Error> {
        Err(UnitOnly::refuse("newtype variant"))
    }

    fn tuple_variant<V: Visitor<'de>>(self, _len: usize, _visitor: V) -> Result<V::Value, Error> {
        Err(UnitOnly::refuse("tuple variant"))
    }

    fn struct_variant<V: Visitor<'de>>(self, _fields: &'static [&'static str], _visitor: V) -> Result<V::Value, Error> {
        Err(UnitOnly::refuse("struct variant"))
    }
}

/// A variant written as `{"V": content}`.
struct Variant<'a, 'de> {
    parser: &'a mut Parser<'de>,
    variant: Text<'de>,
}

impl<'a, 'de> EnumAccess<'de> for Variant<'a, 'de> {
    type Error = Error;
    type Variant = Content<'a, 'de>;

    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Content<'a, 'de>), Error> {
        let value = seed.deserialize(VariantName(self.variant))?;
        Ok((value, Content { parser: self.parser }))
    }
}

struct Content<'a, 'de> {
    parser: &'a mut Parser<'de>,
}

impl<'de> VariantAccess<'de> for Content<'_, 'de> {
    type Error = Error;

    /// `{"V": null}` is accepted as the unit variant too.
    fn unit_variant(self) -> Result<(), Error> {
        <()>::deserialize(self.parser)
    }

    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, Error> {
        seed.deserialize(self.parser)
    }

    fn tuple_variant<V: Visitor<'de>>(self, _len: usize, visitor: V) -> Result<V::Value, Error> {
        self.parser.deserialize_seq(visitor)
    }

    fn struct_variant<V: Visitor<'de>>(self, _fields: &'static [&'static str], visitor: V) -> Result<V::Value, Error> {
        self.parser.deserialize_any(visitor)
    }
}

struct VariantName<'de>(Text<'de>);

impl<'de> Deserializer<'de> for VariantName<'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.0.visit(visitor)
    }
}
