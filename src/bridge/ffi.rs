//! The core's one entry (`ffi.hpp`), and the release of the reply buffer
//! it hands over.

#[derive(Clone, Copy)]
#[repr(u32)]
pub(crate) enum DeriveKind {
    Serialize = 0,
    Deserialize = 1,
}

extern "C" {
    fn zelto_derive_expand(
        kind: u32,
        request: *const u8,
        request_len: usize,
        reply: *mut *mut u8,
        reply_len: *mut usize,
    ) -> i32;
    fn zelto_derive_free(reply: *mut u8);
}

/// The core's status, and the address and length of its reply.
pub(super) type CoreAnswer = (i32, usize, usize);

/// Calls the core; the reply pointer travels as an address so that it may
/// cross from the core's thread.
#[inline]
pub(super) fn call_core(kind: DeriveKind, request: &[u8]) -> CoreAnswer {
    let mut data = std::ptr::null_mut();
    let mut len = 0;
    // SAFETY: the request is valid for its length during the call; on
    // success the core hands over a buffer of `len` bytes that stays ours
    // until zelto_derive_free.
    let status = unsafe { zelto_derive_expand(kind as u32, request.as_ptr(), request.len(), &mut data, &mut len) };
    (status, data as usize, len)
}

/// Releases a reply buffer of the core's.
///
/// # Safety
/// `reply` came from zelto_derive_expand and is released once.
#[inline]
pub(super) unsafe fn free_reply(reply: *mut u8) {
    zelto_derive_free(reply)
}
