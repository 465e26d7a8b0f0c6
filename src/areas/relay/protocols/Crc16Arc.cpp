/*
 * Computes CRC-16/ARC one byte at a time with a table that is built at compile time.
 */
#include "areas/relay/protocols/Crc16Arc.h"

#include <array>

namespace zt {

namespace {

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        // Each entry is the CRC of a single byte, worked out bit by bit from the lowest: entry 1
        // comes to 0xC0C1.
        quint16 crc = static_cast<quint16>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : crc >> 1;
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> kTable = makeTable();

} // namespace

quint16 crc16Arc(QByteArrayView bytes)
{
    // Starting from 0 means that empty input gives 0.
    quint16 crc = 0;
    for (char c : bytes)
        crc = static_cast<quint16>((crc >> 8) ^ kTable[(crc ^ static_cast<quint8>(c)) & 0xFF]);
    return crc;
}

} // namespace zt
