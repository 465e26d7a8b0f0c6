#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// A file picked for an upload could not be read (gone, a folder, no permission); nothing was
// sent. The message names the file's name for the user, the text form the whole path and the
// system's reason.
class UploadFileUnreadable : public Failure
{
public:
    UploadFileUnreadable(const QString& path, const QString& reason);

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace zt
