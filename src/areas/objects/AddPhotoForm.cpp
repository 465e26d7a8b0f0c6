/*
 * Holds the state of adding a photo: type, name, picked file and last error. pick() checks and
 * records a file, and save() turns the state into a draft for upload, or sets an error when no
 * file was picked.
 */
#include "areas/objects/AddPhotoForm.h"

#include "areas/objects/PhotoCategory.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"

#include <QtCore/QFileInfo>

namespace zt {

QStringList AddPhotoForm::imageExtensions()
{
    return {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpeg"),
            QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp")};
}

AddPhotoForm::AddPhotoForm(const QString& initialType)
    : m_type(photoUploadCategories().contains(initialType) ? initialType
                                                           : photoUploadCategories().first())
{
}

void AddPhotoForm::setType(const QString& type)
{
    if (photoUploadCategories().contains(type))
        m_type = type;
}

void AddPhotoForm::pick(const QUrl& address)
{
    // An address that is not a local file becomes an empty path and is refused below, as are
    // folders and missing files. A refusal leaves an earlier picked file in place.
    const QString path = address.isLocalFile() ? address.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        m_error = ObjectPhotoTexts::noPath();
        return;
    }
    // A file of exactly maxBytes is still accepted.
    if (info.size() > maxBytes) {
        m_error = ObjectPhotoTexts::tooLarge();
        return;
    }
    m_file = PickedPhotoFile{info.fileName(), info.absoluteFilePath(), info.size()};
    m_error.reset();
    // Only a blank name is filled in, so one already typed survives the pick.
    if (m_name.trimmed().isEmpty())
        m_name = info.fileName();
}

std::optional<PhotoUploadDraft> AddPhotoForm::save()
{
    if (!m_file || m_file->path.isEmpty()) {
        m_error = ObjectPhotoTexts::noFile();
        return std::nullopt;
    }
    const QString name = m_name.trimmed();
    // A name of spaces alone counts as none and gives way to the file's name.
    return PhotoUploadDraft{name.isEmpty() ? m_file->name : name, m_type, m_file->path};
}

} // namespace zt
