/*
 * Builds small PNG byte strings, honest or with a false chunk length, and measures how much peak
 * memory refusing one costs.
 */
#include "imaging/GreedyPng.h"

#include <QtEndian>
#include <cstdlib>
#include <sys/resource.h>

namespace murivista::test {

namespace {

// PNG's check sum (CRC-32), without which decoders stop at the header.
quint32 Crc(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // The mask is all ones when the low bit is 1, else zero, so the polynomial applies
            // only then.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray BigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// Peak resident size of this process so far, in bytes.
qint64 PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

QByteArray PngChunk(const QByteArray& type, const QByteArray& data, qint64 announced) {
    // The check sum leaves out the length, so it stays right under a false one.
    return BigEndian(quint32(announced < 0 ? data.size() : announced)) + type + data +
           BigEndian(Crc(type + data));
}

QByteArray PngHeader() {
    const QByteArray ihdr = BigEndian(1) + BigEndian(1) + QByteArray("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr);
}

QByteArray GreedyPng() {
    // 33 bytes of header, 4 of length and 4 of type make 41; 19 letters fill up to 60.
    QByteArray bytes = PngHeader() + BigEndian(1885431653u) + "sPLT";
    return bytes + QByteArray(60 - bytes.size(), 'A');
}

void ExitRefusedWithinBudget(const std::function<bool()>& refuses) {
    const qint64 before = PeakResident();
    const bool refused = refuses();
    std::_Exit(refused && PeakResident() - before < kGreedyPngBudget ? 0 : 1);
}

} // namespace murivista::test
