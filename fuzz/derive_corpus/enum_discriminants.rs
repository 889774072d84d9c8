#[repr(u8)]
#[zelto(into = "u8", try_from = "u8")]
enum Level { Low = 1, Mid = 1 << 2, High = { 3 + 4 } as u8 }
