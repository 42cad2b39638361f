#pragma once

#include <QString>
#include <stdexcept>

namespace murivista {

// Error numbers the imaging control raises. Callers test for
// kErrorFileUnreadable (a file that cannot be examined or decoded: missing,
// empty, truncated, garbage, an unknown format, or a picture too large to
// hold); the others are for messages.
enum ImagingErrorCode : int {
    kErrorFileUnreadable = 20009,
    kErrorNoBitmap = 20010,          // an operation needs a bitmap and there is none
    kErrorFormatNotWritable = 20011, // Save was asked for a format this build cannot write
    kErrorWriteFailed = 20012,       // the file could not be written (disk, permissions, encoder)
    kErrorClipboard = 20013,         // no clipboard, or it holds no picture
    kErrorBadArgument = 20014,       // a size, page or depth out of range
};

// Thrown by every ImagingControl operation that fails; Code() is one of the
// numbers above.
class ImagingError : public std::runtime_error {
public:
    ImagingError(int code, const QString& message);
    int Code() const { return code_; }
    QString Message() const { return QString::fromUtf8(what()); }

private:
    int code_;
};

} // namespace murivista
