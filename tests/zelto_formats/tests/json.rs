//! JSON text in both directions: strings, numbers, keys and bad input.

use std::borrow::Cow;
use std::collections::BTreeMap;
use std::fmt::Debug;

use zelto::de::IgnoredAny;
use zelto::Deserialize;
use zelto_formats::json::{from_str, to_string};

#[test]
fn strings_borrow_unless_escaped() {
    assert_eq!(from_str::<&str>(r#""plain""#).unwrap(), "plain");
    let cases = [
        (r#""a\"b\\c\/d""#, "a\"b\\c/d"),
        (r#""\n\t\r\b\f""#, "\n\t\r\u{8}\u{c}"),
        (r#""\u00e9\ud83d\ude00""#, "é😀"),
    ];
    for (text, expected) in cases {
        assert_eq!(from_str::<String>(text).unwrap(), expected, "{}", text);
        assert!(from_str::<&str>(text).is_err(), "{} cannot be borrowed", text);
    }
    let written = "quote\" back\\ line\n bell\u{7}";
    let text = to_string(written).unwrap();
    assert_eq!(text, r#""quote\" back\\ line\n bell\u0007""#);
    assert_eq!(from_str::<String>(&text).unwrap(), written);
}

#[test]
fn numbers_read_as_the_narrowest_fitting_kind() {
    assert_eq!(from_str::<u64>("18446744073709551615").unwrap(), u64::MAX);
    assert_eq!(from_str::<i64>("-9223372036854775808").unwrap(), i64::MIN);
    assert_eq!(from_str::<f64>("-1.5e3").unwrap(), -1500.0);
    assert_eq!(from_str::<f64>("18446744073709551616").unwrap(), 18446744073709551616.0);
    assert_eq!(from_str::<f32>("0.1").unwrap(), 0.1f32);
    assert_eq!(from_str::<u8>("256").unwrap_err().to_string(), "invalid value: integer `256`, expected u8 at byte 3");
    assert_eq!(from_str::<u32>("-1").unwrap_err().to_string(), "invalid value: integer `-1`, expected u32 at byte 2");
    assert_eq!(to_string(&(1.0f64, 0.1f32, -7i8)).unwrap(), "[1.0,0.1,-7]");
    assert_eq!(to_string(&f64::NAN).unwrap_err().to_string(), "cannot write the non-finite float NaN");
}

#[test]
fn bad_input_names_its_byte_offset() {
    let cases = [
        ("", "unexpected end of input at byte 0"),
        ("[1,2", "unexpected end of input at byte 4"),
        ("[1 2]", "expected `,` at byte 3"),
        ("nul", "expected value at byte 0"),
        ("01", "invalid number at byte 0"),
        ("1.", "invalid number at byte 2"),
        ("-", "invalid number at byte 0"),
        ("[1] x", "trailing characters at byte 4"),
        ("\"ab", "unterminated string at byte 3"),
        ("\"a\u{1}\"", "control character in string at byte 2"),
        (r#""\x""#, "invalid escape at byte 2"),
        (r#""\ud800""#, "unpaired surrogate in string at byte 7"),
    ];
    for (text, message) in cases {
        assert_eq!(from_str::<Vec<u8>>(text).unwrap_err().to_string(), message, "{:?}", text);
    }
}

#[derive(Debug, PartialEq, zelto_derive::Deserialize)]
#[zelto(tag = "t", content = "c")]
enum Adjacent {
    A(u8),
}

#[derive(Debug, PartialEq, zelto_derive::Deserialize)]
enum External {
    A,
}

fn error_of<T: for<'de> Deserialize<'de> + Debug>(text: &str) -> String {
    from_str::<T>(text).unwrap_err().to_string()
}

#[test]
fn bad_numbers_and_enum_values_name_what_was_found() {
    let cases: [(fn(&str) -> String, String, &str); 14] = [
        (error_of::<f64>, "1e400".into(), "number too large for a float at byte 0"),
        (error_of::<IgnoredAny>, "[-1e400]".into(), "number too large for a float at byte 1"),
        (error_of::<f64>, format!("1{}", "0".repeat(400)), "number too large for a float at byte 0"),
        (error_of::<Vec<f64>>, "[1,1.5e309]".into(), "number too large for a float at byte 3"),
        (error_of::<f32>, "-1e39".into(), "invalid value: floating point `-1e39`, expected f32 at byte 5"),
        (error_of::<Adjacent>, r#"{"t":null,"c":1}"#.into(), "invalid type: unit value, expected variant of enum Adjacent at byte 9"),
        (error_of::<Adjacent>, r#"{"t":true}"#.into(), "invalid type: boolean `true`, expected variant of enum Adjacent at byte 9"),
        (error_of::<Adjacent>, r#"{"t":7}"#.into(), "invalid type: integer `7`, expected variant of enum Adjacent at byte 6"),
        (error_of::<Adjacent>, r#"{"t":-2}"#.into(), "invalid type: integer `-2`, expected variant of enum Adjacent at byte 7"),
        (error_of::<Adjacent>, r#"{"t":-1.5}"#.into(), "invalid type: floating point `-1.5`, expected variant of enum Adjacent at byte 9"),
        (error_of::<Adjacent>, r#"{"t":["A"]}"#.into(), "invalid type: sequence, expected variant of enum Adjacent at byte 5"),
        (error_of::<Adjacent>, r#"{"t":1e999}"#.into(), "number too large for a float at byte 5"),
        (error_of::<Adjacent>, r#"{"t":}"#.into(), "expected value at byte 5"),
        (error_of::<External>, "false".into(), "invalid type: boolean `false`, expected enum External at byte 5"),
    ];
    for (read, text, message) in cases {
        assert_eq!(read(&text), message, "{}", text);
    }
    assert_eq!(from_str::<f64>("1e-400").unwrap(), 0.0);
    assert_eq!(from_str::<f32>("3.4e38").unwrap(), 3.4e38);
}

#[test]
fn nesting_is_bounded() {
    let deep = "[".repeat(200);
    let error = from_str::<zelto::de::IgnoredAny>(&deep).unwrap_err();
    assert_eq!(error.to_string(), "nesting too deep at byte 128");
    let fine = format!("{}{}", "[".repeat(100), "]".repeat(100));
    assert!(from_str::<zelto::de::IgnoredAny>(&fine).is_ok());
}

#[test]
fn map_keys_are_strings_and_integer_keys_are_quoted() {
    let map = BTreeMap::from([(1u32, "a".to_owned()), (20, "b".to_owned())]);
    let text = to_string(&map).unwrap();
    assert_eq!(text, r#"{"1":"a","20":"b"}"#);
    assert_eq!(from_str::<BTreeMap<u32, String>>(&text).unwrap(), map);
    let bool_keys = BTreeMap::from([(true, 1u8)]);
    assert_eq!(to_string(&bool_keys).unwrap_err().to_string(), "map key must be a string");
    assert_eq!(
        from_str::<BTreeMap<u32, u8>>(r#"{"x":1}"#).unwrap_err().to_string(),
        "invalid type: string \"x\", expected u32 at byte 4"
    );
}

#[test]
fn unit_none_and_bytes_have_their_json_forms() {
    assert_eq!(to_string(&(None::<u8>, Some(2u8), ())).unwrap(), "[null,2,null]");
    assert_eq!(from_str::<(Option<u8>, Option<u8>, ())>("[null,2,null]").unwrap(), (None, Some(2), ()));
    let bytes: &[u8] = b"hi";
    assert_eq!(to_string(bytes).unwrap(), "[104,105]");
    assert_eq!(from_str::<Vec<u8>>("[104,105]").unwrap(), b"hi");
    assert_eq!(to_string(&Cow::Borrowed("c")).unwrap(), r#""c""#);
}
