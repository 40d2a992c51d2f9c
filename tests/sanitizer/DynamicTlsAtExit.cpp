// The leak check at the end of a program that keeps memory only in a dynamically loaded library's
// thread-local block, with the block placed 16 bytes into a page, where GCC 12's runtime mistakes
// it for a block with a glibc 2.19 header. The program must end as any other: the kept memory is
// no leak and the check does not fail. With the argument "leak" it also loses a block, which the
// check must still report.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr std::uintptr_t PageSize = 4096;
constexpr std::uintptr_t MisreadOffset = 16;
// The module's one pointer: glibc allocates its thread-local block with malloc of this size.
constexpr std::size_t BlockSize = sizeof(void*);
constexpr int MaxFill = 16384;

// Kept for the program's life in static storage, which the leak check scans, so none is a leak.
void* Fill[MaxFill];

std::uintptr_t Address(const void* Pointer) {
  return reinterpret_cast<std::uintptr_t>(Pointer);
}

// Allocates blocks of the thread-local block's size until the allocator's next one of that size
// would start at the misread offset, which the allocator's steady stride between blocks tells.
bool FillUpToMisreadOffset() {
  Fill[0] = std::malloc(BlockSize);
  for (int Count = 1; Count < MaxFill; ++Count) {
    Fill[Count] = std::malloc(BlockSize);
    const std::uintptr_t Stride = Address(Fill[Count]) - Address(Fill[Count - 1]);
    if ((Address(Fill[Count]) + Stride) % PageSize == MisreadOffset)
      return true;
  }
  return false;
}

[[gnu::noinline]] void LoseABlock() {
  void* Lost = std::malloc(100);
  std::fprintf(stderr, "lost the block at %p\n", Lost);
}
} // namespace

int main(int Argc, char** Argv) {
  void* Module = dlopen(ORBIVANE_THREAD_LOCAL_MODULE, RTLD_NOW);
  if (Module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto* HeldPointerSlot = reinterpret_cast<void** (*)()>(dlsym(Module, "HeldPointerSlot"));
  if (HeldPointerSlot == nullptr || !FillUpToMisreadOffset()) {
    std::fprintf(stderr, "no allocation of %zu bytes came near the misread offset\n", BlockSize);
    return 2;
  }
  void** Held = HeldPointerSlot();
  if (Address(Held) % PageSize != MisreadOffset) {
    std::fprintf(stderr, "the thread-local block lies at %p, not %ju bytes into a page\n",
                 static_cast<void*>(Held), static_cast<std::uintmax_t>(MisreadOffset));
    return 2;
  }
  *Held = std::malloc(64);
  if (Argc > 1 && std::strcmp(Argv[1], "leak") == 0)
    LoseABlock();
  return 0;
}
