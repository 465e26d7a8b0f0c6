#pragma once

#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// A contact person of a guarded object: whom the station calls about it. Those with
// notifyOnIncident are shown to the operator handling an incident of the object.
struct ObjectContact
{
    // "" for a contact the service has not stored yet.
    QString id;
    std::optional<int> partitionNum;
    QString firstName;
    QString lastName;
    bool notifyOnIncident = true;
    QStringList phones;
    std::optional<QString> email;

    ZT_VALUE(ObjectContact, id, partitionNum, firstName, lastName, notifyOnIncident, phones, email);

    // Texts as their text form; only an exact false clears notifyOnIncident; empty phones are
    // dropped. A "partitionNum" that is neither null nor a number (a text, a flag) throws
    // JsonShapeFailure, so the list or save that carried it fails as a whole.
    static ObjectContact fromJson(const QJsonObject& json);

    // The body of a create or update, keys in the order the service documents: firstName,
    // lastName, notifyOnIncident, phones, email (only when not empty), partitionNum (null when
    // none, always present).
    QByteArray toJson() const;

    // The names that are not empty, joined with one blank.
    QString fullName() const;
    // The first letters of the trimmed names, upper-cased; "?" when both are empty.
    QString initials() const;
};

} // namespace zt
