#pragma once

#include <QByteArray>

namespace murivista {

// Appends integers in the byte orders the file formats we write ask for.
inline void PutLe16(QByteArray& out, quint16 value) {
    out.append(char(value & 0xff)).append(char(value >> 8));
}

inline void PutLe32(QByteArray& out, quint32 value) {
    PutLe16(out, quint16(value));
    PutLe16(out, quint16(value >> 16));
}

inline void PutBe16(QByteArray& out, quint16 value) {
    out.append(char(value >> 8)).append(char(value & 0xff));
}

} // namespace murivista
