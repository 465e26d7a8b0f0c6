#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// A journal entry whose JSON has a member of the wrong shape ("type"."name" a number, say). The
// read fails as a whole, so that the page or the live message that carries it is not half
// shown; it has no message for the user and is logged as "JournalFormatException(type.name): ".
class JournalFormatException : public Failure
{
public:
    explicit JournalFormatException(QString key);

    // The member that has the wrong shape.
    const QString& key() const { return m_key; }

    bool operator==(const JournalFormatException&) const = default;

private:
    QString m_key;
};

} // namespace zt
