#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace zt {

// The status rules shared by the live device state, the objects list and the device card.

// The value as text, trimmed and lower-cased; empty when absent.
QString normaliseStatus(const QJsonValue& value);

// Lower-cased but not trimmed: the objects list has always read a padded "lost" as online.
// An empty status counts as online.
bool isOnlineStatus(const QString& status);

// The device card's online flag after a reported status: trimmed, unlike the objects list's
// rule, and an empty report keeps what the card knew.
bool deviceItemOnline(const QString& status, bool wasOnline);

// True for the three words that mean the device is gone (after normalising).
bool isOfflineWord(const QString& normalised);

// The incoming keys written over the old state, except that a bare liveness report ("online",
// "alive", ...) in "status" or "state" keeps the last particular status: a device that only says
// it is alive is still, say, armed. Coming back from offline takes the liveness word.
QJsonObject mergeLiveState(const QJsonObject& old, const QJsonObject& incoming);

} // namespace zt
