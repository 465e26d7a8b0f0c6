/*
 * Judges a picked file by its name, kind and size alone, without reading its content, so that the
 * costly load is tried only on files that pass.
 */
#include "areas/monitoring/CustomSoundFile.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zt {

const QStringList& customSoundExtensions()
{
    static const QStringList extensions{QStringLiteral("mp3"), QStringLiteral("wav"),
                                        QStringLiteral("ogg")};
    return extensions;
}

QString customSoundPath(const QString& localPath)
{
    if (localPath.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(localPath).absoluteFilePath());
}

std::optional<CustomSoundRefused> customSoundFileProblem(const QString& path)
{
    const QFileInfo info(path);
    // Case is ignored, so "Siren.MP3" passes; a file named just ".mp3" has the suffix but an empty
    // base name and is refused.
    const bool audioName = customSoundExtensions().contains(info.suffix(), Qt::CaseInsensitive) &&
                           !info.completeBaseName().isEmpty();
    if (!audioName || !info.isFile())
        return CustomSoundRefused(CustomSoundRefused::Reason::notAudio);
    // A file of exactly 52428800 bytes still passes.
    if (info.size() > kCustomSoundMaxBytes)
        return CustomSoundRefused(CustomSoundRefused::Reason::tooLarge);
    return std::nullopt;
}

} // namespace zt
