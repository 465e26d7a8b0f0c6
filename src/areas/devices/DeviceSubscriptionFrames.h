#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The text frames the alerts channel sends for live device state. Their keys go out in a fixed
// order, "type", "deviceId", "requestId", which a JSON object would sort away, so the frames are
// written out by hand. Ids are given trimmed.

// Sent after every open, to have the objects list's changes pushed.
QString objectsSubscribeFrame();

// Subscribes one device and asks for its state, zones and partitions, in that order.
QStringList deviceSnapshotFrames(const QString& deviceId);

QString deviceUnsubscribeFrame(const QString& deviceId);

} // namespace zt
