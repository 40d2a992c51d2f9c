// A library with a thread-local variable, loaded with dlopen, so that glibc gives each thread a
// block of its own for it at its first use.
extern "C" {
thread_local void* HeldPointer = nullptr;

void** HeldPointerSlot() {
  return &HeldPointer;
}
}
