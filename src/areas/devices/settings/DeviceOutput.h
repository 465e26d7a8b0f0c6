#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One output of a device of the maker's line as the service reports it. outputNum counts from
// 0 on the device; the user sees outputNum + 1.
struct DeviceOutput
{
    int outputNum = 0;
    // "ZAP" (the START output), "LAMP", "SIREN", "OPV"; any other kind is an ordinary output.
    QString type = QStringLiteral("PCN");
    // Source of the driving event: 0 system, 1 group, 2 zone.
    int src = 0;
    // The group or zone of the source.
    int sid = 0;
    // The tactic: which event drives the output.
    int ev = 0;
    // Normally closed when set.
    bool inverted = false;
    int pulseMs = 0;
    // The START mode of a "ZAP" output.
    int mode = 0;
    int delayS = 0;
    // Run time in seconds (0 until disarmed); a START output's start pulse; the OPV output's
    // cutoff in minutes.
    int timeS = 0;
    // Bits 0-1 hold the confirmation choice; the other bits are the device's and travel back.
    int options = 0;
    // Clears itself when the fire or manual-release condition returns to normal.
    bool restore = false;
    // The device's own behaviour code, sent back unchanged.
    int behavior = 0;
    // The groups bound to the output.
    QList<int> partitions;

    bool isStart() const { return type == u"ZAP"; }
    bool isLampOrSiren() const { return type == u"LAMP" || type == u"SIREN"; }
    bool isOpv() const { return type == u"OPV"; }

    ZT_VALUE(DeviceOutput, outputNum, type, src, sid, ev, inverted, pulseMs, mode, delayS, timeS,
             options, restore, behavior, partitions);
};

// An integer field of an output: a number truncated, saturated at the int range; any other
// value read from its text with blanks around, a sign and a "0x" prefix for hexadecimal allowed,
// saturated too; anything unreadable, and absence, 0.
int readOutputInt(const QJsonValue& value);

// One record. "type" and "pattern" must be texts or null, "inverted" and "restore" booleans or
// null, "partitions" a list or null: any other kind throws JsonShapeFailure naming the key, and
// the whole list is unreadable with it.
DeviceOutput readDeviceOutput(const QJsonObject& record);

// The list of a read or a refresh: the body itself or its "data"; anything but a list gives an
// empty list, items that are not maps are skipped; sorted by outputNum, equal numbers in the
// order they came. Throws as readDeviceOutput does.
QList<DeviceOutput> readOutputList(const QJsonValue& body);

} // namespace zt
