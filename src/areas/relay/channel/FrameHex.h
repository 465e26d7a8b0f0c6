#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

namespace zt {

// Frame bytes as the exchange log shows them: printable ASCII as itself, any other byte as
// <0x0a>, a run of one repeated byte as "<0x06> ×3", and at most the first 256 bytes, followed
// by how many more there were.
QString formatFrameHex(QByteArrayView bytes);

} // namespace zt
