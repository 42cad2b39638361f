#pragma once

namespace murivista {

// A tray program runs for days; glibc's allocator keeps memory it was given
// back in an arena per thread, so decoding a picture now and then would
// raise the resident size step by step.

// Caps the allocator's arenas and gives large blocks their own pages; to be
// called before any thread starts.
void LimitMemoryArenas();

// Gives memory freed since to the system, after a picture is done with.
void ReturnFreedMemory();

} // namespace murivista
