#pragma once

#include <QtCore/QByteArray>

namespace zt::dev {

// The CRC-32 that PNG chunks and ZIP entries both carry (polynomial 0xEDB88320).
quint32 crc32(const QByteArray& bytes);

} // namespace zt::dev
