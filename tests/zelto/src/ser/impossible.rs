use core::marker::PhantomData;

use super::{
    Error, Serialize, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant,
    SerializeTuple, SerializeTupleStruct, SerializeTupleVariant,
};

enum Never {}

/// The compound state of a serializer that refuses a shape: it has no
/// value, so a serializer that names it must return an error instead.
pub struct Impossible<Ok, E> {
    never: Never,
    marker: PhantomData<(Ok, E)>,
}

impl<Ok, E> Impossible<Ok, E> {
    fn unreachable(&self) -> ! {
        let _ = &self.marker;
        match self.never {}
    }
}

macro_rules! impossible_element_trait {
    ($trait:ident, $method:ident) => {
        impl<Ok, E: Error> $trait for Impossible<Ok, E> {
            type Ok = Ok;
            type Error = E;
            fn $method<T: ?Sized + Serialize>(&mut self, _value: &T) -> Result<(), E> {
                self.unreachable()
            }
            fn end(self) -> Result<Ok, E> {
                self.unreachable()
            }
        }
    };
}

impossible_element_trait!(SerializeSeq, serialize_element);
impossible_element_trait!(SerializeTuple, serialize_element);
impossible_element_trait!(SerializeTupleStruct, serialize_field);
impossible_element_trait!(SerializeTupleVariant, serialize_field);

macro_rules! impossible_field_trait {
    ($trait:ident) => {
        impl<Ok, E: Error> $trait for Impossible<Ok, E> {
            type Ok = Ok;
            type Error = E;
            fn serialize_field<T: ?Sized + Serialize>(
                &mut self,
                _key: &'static str,
                _value: &T,
            ) -> Result<(), E> {
                self.unreachable()
            }
            fn end(self) -> Result<Ok, E> {
                self.unreachable()
            }
        }
    };
}

impossible_field_trait!(SerializeStruct);
impossible_field_trait!(SerializeStructVariant);

impl<Ok, E: Error> SerializeMap for Impossible<Ok, E> {
    type Ok = Ok;
    type Error = E;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, _key: &T) -> Result<(), E> {
        self.unreachable()
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, _value: &T) -> Result<(), E> {
        self.unreachable()
    }
    fn end(self) -> Result<Ok, E> {
        self.unreachable()
    }
}
