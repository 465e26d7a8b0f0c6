#pragma once

#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <exception>
#include <functional>
#include <optional>

namespace zt {

// The reply rules every device settings panel shares.

// The client answers every status below 500; of those, 400 and above is a refusal.
inline bool isRefusedStatus(int status)
{
    return status >= 400;
}

// The setting an answer carries: the "data" of a map whose "data" is a map, else the map
// itself; none for a body that is no map (a list, a text, nothing). A request that must return
// a setting fails on none, whatever its status.
std::optional<QJsonObject> unwrapDataObject(const QJsonValue& body);

// Why a panel's request failed, as far as the text shown for it cares. noConnection: the client
// failed without any answer (no connection, a time-out); answered: an answer the panel refused,
// or a client failure that carries one (500 and above); other: anything else, such as an answer
// that could not be read.
ZT_ENUM(SettingsFailureKind, noConnection, answered, other)

struct SettingsFailure
{
    using Kind = SettingsFailureKind;

    Kind kind = Kind::other;
    int status = 0;

    static SettingsFailure ofStatus(int status);
    static SettingsFailure ofException(const std::exception_ptr& failure);

    ZT_VALUE(SettingsFailure, kind, status);
};

// The text of a failure: the panel's text of the status for an answer, the panel's own text
// for anything else. Without a text of its own for a lost connection a panel treats it as any
// other failure; with one (noConnectionText) that text is shown.
QString settingsFailureText(const SettingsFailure& failure,
                            const std::function<QString(int)>& byStatus, const QString& otherText,
                            const std::optional<QString>& noConnectionText = std::nullopt);

} // namespace zt
