#pragma once

#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zt {

// A journal export as the service built it, with the name it proposes for the file.
struct JournalExportFile
{
    // Empty when the answer had no body.
    QByteArray bytes;
    // A bare file name, safe to propose in a save dialog.
    QString fileName;

    ZT_VALUE(JournalExportFile, bytes, fileName);
};

} // namespace zt
