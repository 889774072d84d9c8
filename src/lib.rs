//! Derive macros for the zelto serialization framework.
//!
//! The derives are written in C++ (under `src/`). This file holds the two
//! derive entries and `expand`, which hands the input's tokens through the
//! bridge (`src/bridge/`, Rust and C++ side by side) to the core, and gives
//! the compiler the tokens the core generated, or fails the derive with the
//! message of the core's stop.
extern crate proc_macro;

mod bridge;

use bridge::{encode_request, parse_reply, raise_stop, rebuild, DeriveKind, Outcome, Reply};
use proc_macro::{Span, TokenStream};

#[proc_macro_derive(Serialize, attributes(zelto))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    expand(DeriveKind::Serialize, input)
}

#[proc_macro_derive(Deserialize, attributes(zelto))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    expand(DeriveKind::Deserialize, input)
}

fn expand(kind: DeriveKind, input: TokenStream) -> TokenStream {
    let mut spans = Vec::with_capacity(256);
    spans.push(Span::call_site());
    let (request, need) = encode_request(input, &mut spans);
    let reply = Reply::call(kind, request, need);
    match parse_reply(reply.bytes()) {
        Outcome::Tokens(trees) => rebuild(trees, &spans),
        Outcome::Stop(message) => raise_stop(&message),
    }
}
