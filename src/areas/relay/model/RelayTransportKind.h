#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

ZT_ENUM(RelayTransportKind, tcp, serial)

// None for serial: the screens name a COM port in their own words.
std::optional<QString> transportLabel(RelayTransportKind kind);

} // namespace zt
