#pragma once

#include <QtCore/QString>

namespace zt {

// The name offered for a device's QR code: "qr-" + the ID + ".png", every character a file name
// cannot hold (a slash either way, ":", "*", "?", quotes, "<", ">", "|", control characters) as
// "_", and the ID cut so that the name stays within what file systems take.
QString deviceQrFileName(const QString& deviceId);

} // namespace zt
