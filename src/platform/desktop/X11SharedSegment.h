#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace murivista {

// A segment of memory this process and the X server both map (MIT-SHM).
struct SharedSegment {
    void* address = nullptr;
    size_t bytes = 0;
    uint32_t segment = 0; // the server's name of it
};

// True when the server offers MIT-SHM at all.
bool ServerOffersSharing(xcb_connection_t* connection);

// A new segment of `bytes`, attached on both sides, its pages already made
// (rather than while a picture waits); none when the server refuses it.
std::optional<SharedSegment> AttachSegment(xcb_connection_t* connection, size_t bytes);

// The server lets the segment go (waited for, so that it has when this
// returns), then this process.
void DetachSegment(xcb_connection_t* connection, const SharedSegment& segment);

// Only this process lets it go (the connection was lost with it).
void ForgetSegment(const SharedSegment& segment);

} // namespace murivista
