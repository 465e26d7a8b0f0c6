#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt {

// An event type of the journal's dictionary.
struct JournalType
{
    QString id;
    QString name;
    // The empty text when the server gives none.
    QString description;

    bool operator==(const JournalType&) const = default;

    QString toString() const;
};

size_t qHash(const JournalType& type, size_t seed = 0);

} // namespace zt
