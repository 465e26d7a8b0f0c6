#include "app/platform/ExportFileWriter.h"

#include <QtCore/QSaveFile>

namespace zt {

ExportFileFailure::ExportFileFailure(const QString& path, const QString& reason)
    : Failure(QString(),
              QStringLiteral("ExportFileFailure(") + path + QStringLiteral("): ") + reason)
{
}

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Off, as it is by default, and said so: written in place, a folder where no temporary file
    // may be created would get exactly the half-written file this writer is for avoiding.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportFileFailure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw ExportFileFailure(path, reason);
    }
    if (!file.commit())
        throw ExportFileFailure(path, file.errorString());
}

} // namespace zt
