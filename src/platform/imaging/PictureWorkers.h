#pragma once

class QThreadPool;

namespace murivista {

// The one pool of worker threads for decoding, resizing and making
// thumbnails, one thread a core, kept for the whole run (idle threads end
// after a while and come back when work does). Work handed to it gets plain
// values and gives back plain results; the library, the settings and the
// widgets stay with the user-interface thread.
QThreadPool& PictureWorkers();

} // namespace murivista
