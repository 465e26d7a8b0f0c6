#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace zt {

// What the add dialog hands to the photos tab: the name to show, the upload code and the local
// file.
struct PhotoUploadDraft
{
    QString name;
    QString type;
    QString path;

    ZT_VALUE(PhotoUploadDraft, name, type, path);
};

// The file the operator picked: its own name, its local path and its size in bytes.
struct PickedPhotoFile
{
    QString name;
    QString path;
    qint64 size = 0;

    ZT_VALUE(PickedPhotoFile, name, path, size);
};

// The add dialog's state and its rules, apart from its widgets.
class AddPhotoForm
{
public:
    static constexpr qint64 maxBytes = 10485760;
    // The extensions the file dialog lists.
    static QStringList imageExtensions();

    // The initial type when it is an upload code, else the first code.
    explicit AddPhotoForm(const QString& initialType);

    // A file the desktop answered: one over the limit keeps the earlier pick with its error; one
    // that is no local file, or is gone, has its own error. A good pick clears the error and
    // fills a blank name with the file's.
    void pick(const QUrl& address);
    // The draft, or the error "Choose an image file." without a pick. A blank name is the file's.
    std::optional<PhotoUploadDraft> save();

    void setName(const QString& name) { m_name = name; }
    void setType(const QString& type);
    void clearError() { m_error.reset(); }

    const QString& name() const { return m_name; }
    const QString& type() const { return m_type; }
    const std::optional<PickedPhotoFile>& file() const { return m_file; }
    const std::optional<QString>& error() const { return m_error; }

private:
    QString m_name;
    QString m_type;
    std::optional<PickedPhotoFile> m_file;
    std::optional<QString> m_error;
};

} // namespace zt
