#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QtGlobal>

namespace zt {

// CRC-16/ARC: reflected polynomial 0xA001, initial value 0, no final XOR. SIA DC-09 checks the
// body of every message with it; the check value of "123456789" is 0xBB3D.
quint16 crc16Arc(QByteArrayView bytes);

} // namespace zt
