//! End-to-end tests of derived code; this library holds the checks that
//! the test files share.

use std::fmt::Debug;

use zelto::{Deserialize, Serialize};
use zelto_formats::events::{from_events, to_events, Event};
use zelto_formats::json;

/// What `value` writes: its events and its JSON text.
pub fn written<T: ?Sized + Serialize>(value: &T) -> (Vec<Event>, String) {
    let events = to_events(value).unwrap_or_else(|e| panic!("writing events failed: {}", e));
    let text = json::to_string(value).unwrap_or_else(|e| panic!("writing JSON failed: {}", e));
    (events, text)
}

/// `value` reads back equal from `events` and from `text`. The reads may
/// borrow from both, so `T`'s lifetimes shrink to theirs.
pub fn assert_reads_back<'de, T>(value: &T, events: &'de [Event], text: &'de str)
where
    T: Deserialize<'de> + PartialEq + Debug,
{
    assert_events_read_back(value, events);
    match json::from_str::<T>(text) {
        Ok(read) => assert_eq!(&read, value, "read back from JSON {}", text),
        Err(e) => panic!("reading {:?} back from JSON {} failed: {}", value, text, e),
    }
}

/// `value` reads back equal from `events`: for values whose JSON cannot be
/// read back by design (borrowed bytes, which JSON writes as numbers).
pub fn assert_events_read_back<'de, T>(value: &T, events: &'de [Event])
where
    T: Deserialize<'de> + PartialEq + Debug,
{
    match from_events::<T>(events) {
        Ok(read) => assert_eq!(&read, value, "read back from events {:?}", events),
        Err(e) => panic!("reading {:?} back from events {:?} failed: {}", value, events, e),
    }
}

/// A number written as hexadecimal text, for `with`, `serialize_with` and
/// `deserialize_with`.
pub mod hex {
    use zelto::{Deserializer, Serializer};

    pub fn serialize<S: Serializer>(value: &u32, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_str(&format!("{:x}", value))
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(deserializer: D) -> Result<u32, D::Error> {
        let text = <String as zelto::Deserialize>::deserialize(deserializer)?;
        u32::from_str_radix(&text, 16).map_err(<D::Error as zelto::de::Error>::custom)
    }
}

/// Each value writes its events and JSON and reads back equal from both.
#[macro_export]
macro_rules! assert_round_trips {
    ($($value:expr),+ $(,)?) => {$({
        let value = $value;
        let (events, text) = $crate::written(&value);
        $crate::assert_reads_back(&value, &events, &text);
    })+};
}

/// The message of reading `text` as `T`, with the byte offset.
pub fn json_error<'de, T: Deserialize<'de> + Debug>(text: &'de str) -> String {
    match json::from_str::<T>(text) {
        Ok(value) => panic!("{} read as {:?}, but must fail", text, value),
        Err(e) => e.to_string(),
    }
}

/// The message of reading `events` as `T`, without the event position.
pub fn events_error<'de, T: Deserialize<'de> + Debug>(events: &'de [Event]) -> String {
    match from_events::<T>(events) {
        Ok(value) => panic!("{:?} read as {:?}, but must fail", events, value),
        Err(e) => e.message,
    }
}
