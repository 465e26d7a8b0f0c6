#pragma once

#include "areas/devices/DeviceListItem.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One line of the selected device's overview, with its label in the current language.
struct DeviceInfoLine
{
    QString icon{};
    QString label{};
    QString value{};
    // 0xAARRGGBB; white when absent.
    std::optional<quint32> valueColour{};
    bool copyable = false;

    ZT_VALUE(DeviceInfoLine, icon, label, value, valueColour, copyable);
};

// The overview's lines in their order: the id (copyable), name and status always; number, type
// or model, charge, owner and last sync only when they have a value.
QList<DeviceInfoLine> deviceInfoLines(const DeviceListItem& device);

} // namespace zt
