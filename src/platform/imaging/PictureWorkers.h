#pragma once

class QThreadPool;

namespace murivista {

// The one pool of worker threads for decoding, resizing and making
// thumbnails, one thread a core, kept for the whole run. It is Qt's global
// pool, on which Qt itself converts and scales large pictures, so that no
// second set of threads comes and goes beside it. Work handed to it gets
// plain values and gives back plain results; the library, the settings and
// the widgets stay with the user-interface thread.
QThreadPool& PictureWorkers();

} // namespace murivista
