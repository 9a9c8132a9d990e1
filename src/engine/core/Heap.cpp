#include <malloc.h>

namespace Tavrelo {
namespace {

// Pictures are unpacked and letters drawn on helper threads. Each thread that allocates would otherwise be
// given a heap of its own, and every heap keeps much of what is freed in it: after a tour of the pages the
// game held some thirty megabytes that it no longer used, and more after each restart. The main thread keeps
// its heap, and all the others share one.
constexpr int HEAPS = 2;
[[maybe_unused]] const bool s_heapsShared = mallopt(M_ARENA_MAX, HEAPS) == 1;

} // namespace
} // namespace Tavrelo
