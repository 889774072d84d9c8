//! End-to-end tests of derived code.
