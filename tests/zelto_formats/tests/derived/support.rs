//! Round-trip checks shared by the fixtures.

use std::fmt::Debug;

use zelto::{Deserialize, Serialize};
use zelto_formats::events::{assert_ser_events, from_events, Event};
use zelto_formats::json;

/// `value` writes exactly `events` and `json`, and reads back from both.
pub fn round_trip<'de, T>(value: &T, events: &'de [Event], text: &'de str)
where
    T: Serialize + Deserialize<'de> + PartialEq + Debug,
{
    assert_ser_events(value, events);
    assert_eq!(&from_events::<T>(events).expect("events read back"), value);
    assert_eq!(json::to_string(value).expect("json writes"), text);
    assert_eq!(&json::from_str::<T>(text).expect("json reads back"), value);
}

/// The JSON error message for `text` read as `T`, offset included.
pub fn json_error<'de, T: Deserialize<'de> + Debug>(text: &'de str) -> String {
    json::from_str::<T>(text).expect_err("reading must fail").to_string()
}
