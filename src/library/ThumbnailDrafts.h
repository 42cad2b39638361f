#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <optional>

namespace murivista {

// What adding a picture needs to know of its file before it decides: whether
// the imaging component reads it, its size, and its thumbnail written to a
// temporary in the thumbnail directory, not yet under its name.
struct ThumbnailDraft {
    bool isPicture = false;
    qint32 width = 0;
    qint32 height = 0;
    // Empty when only the examination was asked for or the thumbnail could
    // not be made; a failed write says so in its Written().
    std::optional<PreparedFile> thumbnail;
};

struct ThumbnailRequest {
    QString picturePath;
    // Only whether the file is a picture, and its size: no thumbnail.
    bool examineOnly = false;

    bool operator==(const ThumbnailRequest&) const = default;
};

// Makes thumbnail drafts, perhaps ahead of time on other threads. Whatever
// runs where, Take gives the draft that making it on the spot would give;
// the library, the thumbnail names and every question stay with the caller.
class ThumbnailDrafts {
public:
    virtual ~ThumbnailDrafts() = default;

    // How many requests it pays to announce ahead; 0 when work only starts
    // when it is taken.
    virtual int Lookahead() const = 0;
    // The request will be taken soon; work on it may start now.
    virtual void Expect(const ThumbnailRequest& request) = 0;
    // The draft for `request`: one announced before, or made now. Requests
    // announced before it and not taken are forgotten.
    virtual ThumbnailDraft Take(const ThumbnailRequest& request) = 0;
    // Forgets every announced request; work already running ends without
    // effect.
    virtual void ForgetExpected() = 0;
};

// The tree's image list as adding a picture fills it.
class ThumbnailImageList {
public:
    virtual ~ThumbnailImageList() = default;
    // Reads a thumbnail file into the list; the list's new count.
    virtual qint16 Append(const QString& thumbnailPath) = 0;
    virtual qint16 Count() const = 0;
};

} // namespace murivista
