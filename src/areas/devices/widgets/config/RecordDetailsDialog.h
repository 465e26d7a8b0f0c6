#pragma once

#include "areas/devices/config/DeviceConfigMode.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

class QWidget;

namespace zt {

// One label and value of the details dialog, "—" for a value the record lacks.
struct RecordDetailRow
{
    QString label{};
    QString value{};

    ZT_VALUE(RecordDetailRow, label, value);
};

// A zone: name, algorithm, partition, entry and exit delays, bypass, audible alert, instant
// alarm. A group: number, name, arming state. A user: number, name, masked TM card, groups,
// active.
QList<RecordDetailRow> recordDetailRows(DeviceConfigMode kind, const QJsonObject& record);

// Shows the record's details over the context's window until "Close", Escape or a click
// beside the card; nothing without a window.
void showRecordDetailsDialog(QWidget* context, const QString& title, DeviceConfigMode kind,
                             const QJsonObject& record);

} // namespace zt
