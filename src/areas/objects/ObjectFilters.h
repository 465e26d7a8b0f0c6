#pragma once

#include "l10n/Text.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct AuthState;

// One filter of the objects list: its label, the code the list is asked for, and whether its
// count is drawn in the alarm colour.
struct ObjectFilterEntry
{
    Text label;
    QString code;
    bool highlight = false;
};

// A titled run of filters of the filter column; the first group has no title.
struct ObjectFilterGroup
{
    std::optional<Text> title;
    QList<ObjectFilterEntry> entries;
};

// Which filters an account is offered: everything for an ordinary account, no request
// categories for a personal one, "ALL", "OFFLINE" and "HAS_FAULT" for an installer-only one.
enum class ObjectsAccountKind
{
    ordinary,
    personal,
    installerOnly
};
ObjectsAccountKind objectsAccountKind(const AuthState& auth);

QList<ObjectFilterGroup> objectFilterGroups(ObjectsAccountKind kind);

// The four codes that list pending monitoring requests instead of objects.
bool isRequestCategory(const QString& code);

// The objects' counts with the request counts laid over them; a request count wins a clash.
QMap<QString, int> mergedFilterCounts(const QMap<QString, int>& counts,
                                      const QMap<QString, int>& requestCounts);

} // namespace zt
