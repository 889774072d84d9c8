//! Stand-in runtime for testing generated code.
