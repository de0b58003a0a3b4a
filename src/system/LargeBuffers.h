#pragma once

namespace quorvel {

// Keeps freed buffers of up to 32 MB, and up to 256 MB of free space, in
// the process's heap, where the next Get Answers press takes them again.
// Left to itself, the C library gives such buffers back to the system, and
// each press of a long chat text faults in its frame and its UTF-16 text
// page by page anew (bench/README.md). Call it first in main.
void KeepLargeBuffers();

} // namespace quorvel
