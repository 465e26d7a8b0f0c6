#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// A contact person or a response team as a row of the side panel shows it.
struct ResponderEntry
{
    // "contact" or "group": how the service names the responder's kind.
    QString kind;
    // What its status is stored under.
    QString id;
    // "user" or "wheel".
    QString icon;
    QString title;
    QString details;

    ZT_VALUE(ResponderEntry, kind, id, icon, title, details);
};

inline const QString kContactResponder = QStringLiteral("contact");
inline const QString kTeamResponder = QStringLiteral("group");

// A contact person at its place in the list: its "id", else "idx" and the index, so that a
// contact the service sent without an id still keeps its status.
ResponderEntry contactEntry(const QJsonObject& contact, qsizetype index);
// A response team: its "id", else its call sign, else empty.
ResponderEntry teamEntry(const QJsonObject& team);

} // namespace zt
