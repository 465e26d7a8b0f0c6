#pragma once

#include "base/Enumeration.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The bytes that end each Sur-Gard frame; stored and sent by name.
ZT_ENUM(SurgardTerminator, dc4, cr, crlf, none)

// None for none: the editor shows its own "no terminator" text there.
std::optional<QString> terminatorLabel(SurgardTerminator terminator);
// Empty for none.
QByteArray terminatorBytes(SurgardTerminator terminator);

} // namespace zt
