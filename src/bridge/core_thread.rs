//! The core's own thread, and how calls take turns on it.

use std::sync::{Condvar, Mutex, MutexGuard};

use super::ffi::{call_core, CoreAnswer, DeriveKind};
use super::raise_stop;

/// Stack of the thread the core runs on: enough for the deepest input the
/// core accepts, in any build of it.
const CORE_STACK_SIZE: usize = 64 << 20;

/// The thread the core runs on when the calling thread has too little stack
/// for it (see StackNeed), one per process, started on first need and kept:
/// the core's recursion is bounded by its nesting limit, but the compiler
/// may run us on a thread with little stack, and a thread of our own per
/// call would cost more than most expansions (a fresh stack and allocator
/// caches every time). Calls take turns on it: a caller holds CORE_TURN for
/// its whole call and meets the thread in CORE_DESK. A mutex and two
/// condition variables rather than channels: channels are most of this
/// crate's code to compile.
pub(super) struct CoreThread;

/// Held by the caller whose turn it is.
static CORE_TURN: Mutex<()> = Mutex::new(());
static CORE_DESK: Mutex<Desk> = Mutex::new(Desk { request: None, answer: None, running: false });
/// Wakes the core's thread when a request is on the desk.
static REQUEST_READY: Condvar = Condvar::new();
/// Wakes the caller when the answer is on the desk, or the thread is gone.
static ANSWER_READY: Condvar = Condvar::new();

struct Desk {
    request: Option<(DeriveKind, Vec<u8>)>,
    answer: Option<CoreAnswer>,
    running: bool,
}

fn lock<T>(mutex: &Mutex<T>) -> MutexGuard<'_, T> {
    mutex.lock().unwrap_or_else(|poisoned| poisoned.into_inner())
}

fn wait<'a, T>(ready: &Condvar, guard: MutexGuard<'a, T>) -> MutexGuard<'a, T> {
    ready.wait(guard).unwrap_or_else(|poisoned| poisoned.into_inner())
}

/// Marks the core's thread as gone when it ends, however it ends, so that
/// a waiting caller wakes and the next call starts another.
struct Leaving;

impl Drop for Leaving {
    fn drop(&mut self) {
        lock(&CORE_DESK).running = false;
        ANSWER_READY.notify_all();
    }
}

impl CoreThread {
    /// Runs the core on its thread; hands the request back when no thread
    /// can be had, to run on the caller's.
    pub(super) fn run(kind: DeriveKind, request: Vec<u8>) -> Result<CoreAnswer, Vec<u8>> {
        let _turn = lock(&CORE_TURN);
        if !lock(&CORE_DESK).running && !CoreThread::start() {
            return Err(request);
        }
        let mut desk = lock(&CORE_DESK);
        desk.request = Some((kind, request));
        REQUEST_READY.notify_one();
        loop {
            if let Some(answer) = desk.answer.take() {
                return Ok(answer);
            }
            if !desk.running {
                desk.request = None;
                drop(desk);
                raise_stop("internal error: the derive core's thread failed")
            }
            desk = wait(&ANSWER_READY, desk);
        }
    }

    fn start() -> bool {
        lock(&CORE_DESK).running = true;
        let spawned = std::thread::Builder::new()
            .name("zelto_derive core".to_owned())
            .stack_size(CORE_STACK_SIZE)
            .spawn(CoreThread::serve);
        if spawned.is_err() {
            lock(&CORE_DESK).running = false;
        }
        spawned.is_ok()
    }

    fn serve() {
        let _leaving = Leaving;
        let mut desk = lock(&CORE_DESK);
        loop {
            match desk.request.take() {
                Some((kind, request)) => {
                    drop(desk);
                    let answer = call_core(kind, &request);
                    desk = lock(&CORE_DESK);
                    desk.answer = Some(answer);
                    ANSWER_READY.notify_one();
                }
                None => desk = wait(&REQUEST_READY, desk),
            }
        }
    }
}
