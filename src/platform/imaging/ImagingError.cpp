/*
 * Stores the message as UTF-8, which Message() converts back.
 */
#include "platform/imaging/ImagingError.h"

namespace murivista {

ImagingError::ImagingError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code) {}

} // namespace murivista
