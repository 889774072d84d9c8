// Adjacently tagged: each variant shape and a skipped variant; without the
// content, unit variants and newtype variants still read, the newtype with
// a skipped field takes its default and the one with a function fails with
// the missing content; the enum's Rust name goes to the tag's seed.
#[zelto(tag = "t", content = "c", rename = "Wire")]
enum Cell<T> {
    Empty,
    Num(T),
    Span(u8, u8),
    Note { text: String },
    #[zelto(skip_deserializing)]
    Hidden,
    Blank(#[zelto(skip_deserializing)] T),
    Custom(#[zelto(deserialize_with = "read_custom")] T),
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for Cell < T > where T: _zelto::Deserialize < 'de >,
    T: _zelto::__private229::Default {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
                __field2,
                __field3,
                __field5,
                __field6,
            }
            #[doc(hidden)] struct __FieldVisitor;
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        0u64 => _zelto::__private229::Ok(__Field::__field0),
                        1u64 => _zelto::__private229::Ok(__Field::__field1),
                        2u64 => _zelto::__private229::Ok(__Field::__field2),
                        3u64 => _zelto::__private229::Ok(__Field::__field3),
                        4u64 => _zelto::__private229::Ok(__Field::__field5),
                        5u64 => _zelto::__private229::Ok(__Field::__field6),
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 6",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "Empty" => _zelto::__private229::Ok(__Field::__field0),
                        "Num" => _zelto::__private229::Ok(__Field::__field1),
                        "Span" => _zelto::__private229::Ok(__Field::__field2),
                        "Note" => _zelto::__private229::Ok(__Field::__field3),
                        "Blank" => _zelto::__private229::Ok(__Field::__field5),
                        "Custom" => _zelto::__private229::Ok(__Field::__field6),
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"Empty" => _zelto::__private229::Ok(__Field::__field0),
                        b"Num" => _zelto::__private229::Ok(__Field::__field1),
                        b"Span" => _zelto::__private229::Ok(__Field::__field2),
                        b"Note" => _zelto::__private229::Ok(__Field::__field3),
                        b"Blank" => _zelto::__private229::Ok(__Field::__field5),
                        b"Custom" => _zelto::__private229::Ok(__Field::__field6),
                        _ => {
                            let __value = &_zelto::__private229::from_utf8_lossy(__value);
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
            }
            #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for __Field {
                #[inline] fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                {
                    _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            #[doc(hidden)] const VARIANTS: &'static[&'static str] = &["Empty", "Num", "Span", "Note", "Blank", "Custom"];
            #[doc(hidden)] struct __Seed < 'de, T > where T: _zelto::Deserialize < 'de >,
            T: _zelto::__private229::Default {
                variant: __Field,
                marker: _zelto::__private229::PhantomData < Cell < T > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de, T > _zelto::de::DeserializeSeed < 'de > for __Seed < 'de, T > where T: _zelto::Deserialize < 'de >,
            T: _zelto::__private229::Default {
                type Value = Cell < T >;
                fn deserialize < __D >(self, __deserializer: __D) -> _zelto::__private229::Result < Self::Value, __D::Error > where __D: _zelto::Deserializer < 'de >,
                {
                    match self.variant {
                        __Field::__field0 => match _zelto::Deserializer::deserialize_any(__deserializer, _zelto::__private229::de::UntaggedUnitVisitor::new("Cell", "Empty")) {
                            _zelto::__private229::Ok(()) => _zelto::__private229::Ok(Cell::Empty),
                            _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                        }
                        ,
                        __Field::__field1 => _zelto::__private229::Result::map(< T as _zelto::Deserialize >::deserialize(__deserializer), Cell::Num),
                        __Field::__field2 => {
                            #[doc(hidden)] struct __Visitor < 'de, T > where T: _zelto::Deserialize < 'de >,
                            T: _zelto::__private229::Default {
                                marker: _zelto::__private229::PhantomData < Cell < T > >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::Deserialize < 'de >,
                            T: _zelto::__private229::Default {
                                type Value = Cell < T >;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "tuple variant Cell::Span")
                                }
                                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                                {
                                    let __field0 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple variant Cell::Span with 2 elements")),
                                    }
                                    ;
                                    let __field1 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple variant Cell::Span with 2 elements")),
                                    }
                                    ;
                                    _zelto::__private229::Ok(Cell::Span(__field0, __field1))
                                }
                            }
                            _zelto::Deserializer::deserialize_tuple(__deserializer, 2usize, __Visitor {
                                marker: _zelto::__private229::PhantomData::< Cell < T > >,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            )
                        }
                        __Field::__field3 => {
                            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                                __field0,
                                __ignore,
                            }
                            #[doc(hidden)] struct __FieldVisitor;
                            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor {
                                type Value = __Field;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                                }
                                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                                {
                                    match __value {
                                        0u64 => _zelto::__private229::Ok(__Field::__field0),
                                        _ => _zelto::__private229::Ok(__Field::__ignore),
                                    }
                                }
                                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                                {
                                    match __value {
                                        "text" => _zelto::__private229::Ok(__Field::__field0),
                                        _ => {
                                            _zelto::__private229::Ok(__Field::__ignore)
                                        }
                                    }
                                }
                                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                                {
                                    match __value {
                                        b"text" => _zelto::__private229::Ok(__Field::__field0),
                                        _ => {
                                            _zelto::__private229::Ok(__Field::__ignore)
                                        }
                                    }
                                }
                            }
                            #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for __Field {
                                #[inline] fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                                {
                                    _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                                }
                            }
                            #[doc(hidden)] struct __Visitor < 'de, T > where T: _zelto::Deserialize < 'de >,
                            T: _zelto::__private229::Default {
                                marker: _zelto::__private229::PhantomData < Cell < T > >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::Deserialize < 'de >,
                            T: _zelto::__private229::Default {
                                type Value = Cell < T >;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "struct variant Cell::Note")
                                }
                                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                                {
                                    let mut __field0: _zelto::__private229::Option < String > = _zelto::__private229::None;
                                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                                        match __key {
                                            __Field::__field0 => {
                                                if _zelto::__private229::Option::is_some(&__field0) {
                                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("text"));
                                                }
                                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< String >(&mut __map)?);
                                            }
                                            _ => {
                                                let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                            }
                                        }
                                    }
                                    let __field0 = match __field0 {
                                        _zelto::__private229::Some(__field0) => __field0,
                                        _zelto::__private229::None => _zelto::__private229::de::missing_field("text")?,
                                    }
                                    ;
                                    _zelto::__private229::Ok(Cell::Note {
                                        text: __field0
                                    }
                                    )
                                }
                            }
                            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["text"];
                            _zelto::Deserializer::deserialize_any(__deserializer, __Visitor {
                                marker: _zelto::__private229::PhantomData::< Cell < T > >,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            )
                        }
                        __Field::__field5 => match _zelto::Deserializer::deserialize_any(__deserializer, _zelto::__private229::de::UntaggedUnitVisitor::new("Cell", "Blank")) {
                            _zelto::__private229::Ok(()) => _zelto::__private229::Ok(Cell::Blank(_zelto::__private229::Default::default())),
                            _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                        }
                        ,
                        __Field::__field6 => {
                            let __value: _zelto::__private229::Result < T, _ > = read_custom(__deserializer);
                            _zelto::__private229::Result::map(__value, Cell::Custom)
                        }
                    }
                }
            }
            #[doc(hidden)] struct __Visitor < 'de, T > where T: _zelto::Deserialize < 'de >,
            T: _zelto::__private229::Default {
                marker: _zelto::__private229::PhantomData < Cell < T > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::Deserialize < 'de >,
            T: _zelto::__private229::Default {
                type Value = Cell < T >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "adjacently tagged enum Cell")
                }
                fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    match {
                        let mut __rk: _zelto::__private229::Option < _zelto::__private229::de::TagOrContentField > = _zelto::__private229::None;
                        while let _zelto::__private229::Some(__k) = _zelto::de::MapAccess::next_key_seed(&mut __map, _zelto::__private229::de::TagContentOtherFieldVisitor {
                            tag: "t",
                            content: "c",
                        }
                        )? {
                            match __k {
                                _zelto::__private229::de::TagContentOtherField::Other => {
                                    let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                    continue;
                                }
                                ,
                                _zelto::__private229::de::TagContentOtherField::Tag => {
                                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag);
                                    break;
                                }
                                _zelto::__private229::de::TagContentOtherField::Content => {
                                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content);
                                    break;
                                }
                            }
                        }
                        __rk
                    }
                    {
                        _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                            let __field = _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::AdjacentlyTaggedEnumVariantSeed::< __Field > {
                                enum_name: "Cell",
                                variants: VARIANTS,
                                fields_enum: _zelto::__private229::PhantomData
                            }
                            )?;
                            match {
                                let mut __rk: _zelto::__private229::Option < _zelto::__private229::de::TagOrContentField > = _zelto::__private229::None;
                                while let _zelto::__private229::Some(__k) = _zelto::de::MapAccess::next_key_seed(&mut __map, _zelto::__private229::de::TagContentOtherFieldVisitor {
                                    tag: "t",
                                    content: "c",
                                }
                                )? {
                                    match __k {
                                        _zelto::__private229::de::TagContentOtherField::Other => {
                                            let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                            continue;
                                        }
                                        ,
                                        _zelto::__private229::de::TagContentOtherField::Tag => {
                                            __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _zelto::__private229::de::TagContentOtherField::Content => {
                                            __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                                    _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("t"))
                                }
                                _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                                    let __ret = _zelto::de::MapAccess::next_value_seed(&mut __map, __Seed {
                                        variant: __field,
                                        marker: _zelto::__private229::PhantomData,
                                        lifetime: _zelto::__private229::PhantomData,
                                    }
                                    )?;
                                    match {
                                        let mut __rk: _zelto::__private229::Option < _zelto::__private229::de::TagOrContentField > = _zelto::__private229::None;
                                        while let _zelto::__private229::Some(__k) = _zelto::de::MapAccess::next_key_seed(&mut __map, _zelto::__private229::de::TagContentOtherFieldVisitor {
                                            tag: "t",
                                            content: "c",
                                        }
                                        )? {
                                            match __k {
                                                _zelto::__private229::de::TagContentOtherField::Other => {
                                                    let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                                    continue;
                                                }
                                                ,
                                                _zelto::__private229::de::TagContentOtherField::Tag => {
                                                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _zelto::__private229::de::TagContentOtherField::Content => {
                                                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                                            _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("t"))
                                        }
                                        _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                                            _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("c"))
                                        }
                                        _zelto::__private229::None => _zelto::__private229::Ok(__ret),
                                    }
                                }
                                _zelto::__private229::None => match __field {
                                    __Field::__field0 => _zelto::__private229::Ok(Cell::Empty),
                                    __Field::__field1 => _zelto::__private229::de::missing_field("c").map(Cell::Num),
                                    __Field::__field5 => _zelto::__private229::Ok(Cell::Blank(_zelto::__private229::Default::default())),
                                    __Field::__field6 => _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::missing_field("c")),
                                    _ => _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::missing_field("c"))
                                }
                            }
                        }
                        _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                            let __content = _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::ContentVisitor::new())?;
                            match {
                                let mut __rk: _zelto::__private229::Option < _zelto::__private229::de::TagOrContentField > = _zelto::__private229::None;
                                while let _zelto::__private229::Some(__k) = _zelto::de::MapAccess::next_key_seed(&mut __map, _zelto::__private229::de::TagContentOtherFieldVisitor {
                                    tag: "t",
                                    content: "c",
                                }
                                )? {
                                    match __k {
                                        _zelto::__private229::de::TagContentOtherField::Other => {
                                            let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                            continue;
                                        }
                                        ,
                                        _zelto::__private229::de::TagContentOtherField::Tag => {
                                            __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _zelto::__private229::de::TagContentOtherField::Content => {
                                            __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                                    let __seed = __Seed {
                                        variant: _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::AdjacentlyTaggedEnumVariantSeed::< __Field > {
                                            enum_name: "Cell",
                                            variants: VARIANTS,
                                            fields_enum: _zelto::__private229::PhantomData
                                        }
                                        )?,
                                        marker: _zelto::__private229::PhantomData,
                                        lifetime: _zelto::__private229::PhantomData,
                                    }
                                    ;
                                    let __deserializer = _zelto::__private229::de::ContentDeserializer::< __A::Error >::new(__content);
                                    let __ret = _zelto::de::DeserializeSeed::deserialize(__seed, __deserializer)?;
                                    match {
                                        let mut __rk: _zelto::__private229::Option < _zelto::__private229::de::TagOrContentField > = _zelto::__private229::None;
                                        while let _zelto::__private229::Some(__k) = _zelto::de::MapAccess::next_key_seed(&mut __map, _zelto::__private229::de::TagContentOtherFieldVisitor {
                                            tag: "t",
                                            content: "c",
                                        }
                                        )? {
                                            match __k {
                                                _zelto::__private229::de::TagContentOtherField::Other => {
                                                    let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                                    continue;
                                                }
                                                ,
                                                _zelto::__private229::de::TagContentOtherField::Tag => {
                                                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _zelto::__private229::de::TagContentOtherField::Content => {
                                                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                                            _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("t"))
                                        }
                                        _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                                            _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("c"))
                                        }
                                        _zelto::__private229::None => _zelto::__private229::Ok(__ret),
                                    }
                                }
                                _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                                    _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("c"))
                                }
                                _zelto::__private229::None => {
                                    _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::missing_field("t"))
                                }
                            }
                        }
                        _zelto::__private229::None => {
                            _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::missing_field("t"))
                        }
                    }
                }
                fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    match _zelto::de::SeqAccess::next_element(&mut __seq) {
                        _zelto::__private229::Ok(_zelto::__private229::Some(__variant)) => {
                            match _zelto::de::SeqAccess::next_element_seed(&mut __seq, __Seed {
                                variant: __variant,
                                marker: _zelto::__private229::PhantomData,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            ,) {
                                _zelto::__private229::Ok(_zelto::__private229::Some(__ret)) => _zelto::__private229::Ok(__ret),
                                _zelto::__private229::Ok(_zelto::__private229::None) => {
                                    _zelto::__private229::Err(_zelto::de::Error::invalid_length(1, &self))
                                }
                                _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                            }
                        }
                        _zelto::__private229::Ok(_zelto::__private229::None) => {
                            _zelto::__private229::Err(_zelto::de::Error::invalid_length(0, &self))
                        }
                        _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                    }
                }
            }
            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["t", "c"];
            _zelto::Deserializer::deserialize_struct(__deserializer, "Wire", FIELDS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Cell < T > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ,)
        }
    }
};

