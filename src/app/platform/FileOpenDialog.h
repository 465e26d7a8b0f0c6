#pragma once

#include <QtCore/QFuture>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

namespace zt {

// The desktop's dialog that picks one file to open. It lists the files whose names end in one
// of the extensions (given without the dot), but the user may still type any name, so what it
// answers is checked by the caller like any other input.
class FileOpenDialog
{
public:
    virtual ~FileOpenDialog() = default;

    // The address of the chosen file; none when the user closed the dialog without choosing.
    // The desktop may answer an address that is no local file (a network place, say).
    virtual QFuture<std::optional<QUrl>> chooseFile(const QString& title,
                                                    const QStringList& extensions) = 0;
};

} // namespace zt
