#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// An event type of the journal's dictionary.
struct JournalType
{
    QString id;
    QString name;
    // The empty text when the server gives none.
    QString description;

    ZT_VALUE(JournalType, id, name, description);
};

} // namespace zt
