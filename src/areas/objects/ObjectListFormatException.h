#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// A page of the unified objects list whose "items" is neither a list nor missing. Only that
// fails the read, so that the request fails instead of showing an empty list as if the company
// had no objects; it has no message for the user and is logged as
// "ObjectListFormatException(items): ".
class ObjectListFormatException : public Failure
{
public:
    explicit ObjectListFormatException(QString key);

    const QString& key() const { return m_key; }

    bool operator==(const ObjectListFormatException&) const = default;

private:
    QString m_key;
};

} // namespace zt
