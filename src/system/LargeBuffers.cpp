#include "LargeBuffers.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace quorvel {

void KeepLargeBuffers() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // The largest threshold the library takes. A press of a 15 MB text
    // frees about 60 MB at the top of the heap, and the benchmark's texts
    // lie among it; a smaller trim threshold gave part of it back each time.
    constexpr int kLargestInHeap = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestInHeap);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargestInHeap);
#endif
}

} // namespace quorvel
