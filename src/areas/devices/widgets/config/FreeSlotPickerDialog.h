#pragma once

#include "areas/devices/config/DeviceConfigMode.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <optional>

class QWidget;

namespace zt {

// One row of the free-slot picker: "No. n" ("№ n") and the slot's trimmed name, else "—".
struct FreeSlotRow
{
    int number = 0;
    QString numberText{};
    QString name{};
    QJsonObject record{};
};

// The slots as the picker lists them: those with a number, ascending by number (the order the
// device reported them in does not matter); a slot without a number cannot be taken.
QList<FreeSlotRow> freeSlotRows(const QList<QJsonObject>& freeSlots, DeviceConfigMode mode);

// Asks which free zone or group number to take: a tap or Enter on a row answers its record;
// "Cancel", Escape and a click beside the card answer none, as does a context without a window.
QFuture<std::optional<QJsonObject>> showFreeSlotPicker(QWidget* context, const QString& title,
                                                       const QList<QJsonObject>& freeSlots,
                                                       DeviceConfigMode mode);

} // namespace zt
