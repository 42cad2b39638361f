/*
 * Handles the calling thread's pending Qt events, then returns.
 */
#include "platform/EventPump.h"

#include <QCoreApplication>

namespace murivista {

void QtEventPump::DoEvents() {
    QCoreApplication::processEvents();
}

} // namespace murivista
