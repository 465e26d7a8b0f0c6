#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The desktop's dialog that asks where to save one file. It proposes a name and offers one
// extension (given without the dot); the user may still type any name or folder, so the caller
// writes only what it chose to write and reports the path it wrote.
class FileSaveDialog
{
public:
    virtual ~FileSaveDialog() = default;

    // The local path the user chose; none when the dialog was closed without a choice.
    virtual QFuture<std::optional<QString>>
    chooseSavePath(const QString& title, const QString& proposedName, const QString& extension) = 0;
};

} // namespace zt
