// The sanitizer runtime's defaults, built into every program of the sanitizer build.
//
// A library loaded with dlopen keeps its thread-local variables in a block that glibc allocates at
// their first use (Qt's JPEG plug-in brings libjpeg, which has one). GCC 12's runtime takes a block
// that starts 16 bytes into a page for one laid out by glibc 2.19 to 2.24, behind a header with its
// size and start, and reads those two words. Since glibc 2.25 the block is plain malloc'd memory,
// so when AddressSanitizer's allocator happens to place it there, the words read are the
// allocator's own chunk header, and the leak check at exit scans that bogus range and dies
// ("Tracer caught signal 11"). Where the block lands follows every allocation before it: a
// different locale was enough to move it there. Without the guess the leak check still scans the
// block, as heap memory reached through glibc's table of thread-local blocks.
#include <sanitizer/asan_interface.h>

extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
