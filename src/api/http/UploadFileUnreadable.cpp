/*
 * Fills the Failure base with a localized message ending in the bare file name and a diagnostic
 * text, then keeps the path.
 */
#include "api/http/UploadFileUnreadable.h"

#include "l10n/texts/MessageTexts.h"

#include <QtCore/QFileInfo>

namespace zt {

UploadFileUnreadable::UploadFileUnreadable(const QString& path, const QString& reason)
    : Failure(MessageTexts::uploadFileUnreadable() + QFileInfo(path).fileName(),
              QStringLiteral("UploadFileUnreadable(") + path + QStringLiteral("): ") + reason),
      m_path(path)
{
}

} // namespace zt
