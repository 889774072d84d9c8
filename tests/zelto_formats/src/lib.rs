//! Test formats over the stand-in runtime.
