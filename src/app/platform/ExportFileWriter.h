#pragma once

#include "base/Failure.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zt {

// Writing an export file failed; the file that was at the path, if any, is as it was. Its text
// form names the path and the system's reason; what the user reads is the caller's own text,
// since each export says it in its own words.
class ExportFileFailure : public Failure
{
public:
    ExportFileFailure(const QString& path, const QString& reason);
};

// Writes the bytes to the path through a temporary file in the same folder that is renamed over
// the target only once every byte is on disk, so that a full disk or a closed folder never
// leaves a half-written export in place of the file the user chose to replace. Throws
// ExportFileFailure with the system's reason.
void writeExportFile(const QString& path, const QByteArray& bytes);

} // namespace zt
