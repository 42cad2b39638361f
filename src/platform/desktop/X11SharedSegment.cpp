#include "platform/desktop/X11SharedSegment.h"

#include "platform/desktop/X11Requests.h"

#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

namespace murivista {
bool ServerOffersSharing(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    return extension != nullptr && extension->present;
}

std::optional<SharedSegment> AttachSegment(xcb_connection_t* connection, size_t bytes) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return std::nullopt;
    }
    void* address = shmat(id, nullptr, 0);
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    const bool attached =
        address != reinterpret_cast<void*>(-1) &&
        RequestSucceeded(connection, xcb_shm_attach_checked(connection, segment, uint32_t(id), 0));
    // Marked for removal at once: it goes when both sides have let it go,
    // also when this process ends without doing so.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        if (address != reinterpret_cast<void*>(-1)) {
            shmdt(address);
        }
        return std::nullopt;
    }
    std::memset(address, 0, bytes);
    return SharedSegment{address, bytes, segment};
}

void DetachSegment(xcb_connection_t* connection, const SharedSegment& segment) {
    // Served after every request sent before it.
    RequestSucceeded(connection, xcb_shm_detach_checked(connection, segment.segment));
    ForgetSegment(segment);
}

void ForgetSegment(const SharedSegment& segment) {
    shmdt(segment.address);
}

} // namespace murivista
