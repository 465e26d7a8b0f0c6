/*
 * Turns one bin entry into the strings its row displays, with the days left counted from the
 * moment the caller passes in.
 */
#include "areas/objects/trash/TrashRowTexts.h"

#include "areas/objects/trash/TrashDaysLeft.h"
#include "areas/objects/trash/TrashTexts.h"
#include "areas/objects/trash/TrashedObject.h"
#include "base/TimeTexts.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"

namespace zt {

namespace {

// Only an empty text becomes the dash; one made of spaces is shown as it is.
QString trashOrDash(const QString& text)
{
    return text.isEmpty() ? kNoTimeText.toString() : text;
}

} // namespace

TrashRowTexts TrashRowTexts::of(const TrashedObject& entry, const QDateTime& now)
{
    TrashRowTexts texts;
    texts.number = trashOrDash(entry.objectNumber);
    texts.name = entry.objectName.isEmpty() ? CommonTexts::unnamed() : entry.objectName;
    texts.address = trashOrDash(entry.objectAddress);
    texts.deleted = entry.deletedAt ? qtLocaleOf(currentTexts().locale())
                                          .toString(entry.deletedAt->toLocalTime(),
                                                    QStringLiteral("dd.MM.yyyy, HH:mm"))
                                    : kNoTimeText.toString();
    // A purge date 2 days and 23 hours ahead shows 2, and one already past shows 0; the dash is
    // left for an entry without a purge date.
    const std::optional<qint64> days = trashDaysLeft(entry, now);
    texts.left = days ? QString::number(*days) + TrashTexts::daysSuffix() : kNoTimeText.toString();
    // Built from the finished name, so an unnamed object has the same fallback here as in its
    // cell.
    texts.nameToolTip = entry.reason ? texts.name + u'\n' + *entry.reason : texts.name;
    return texts;
}

} // namespace zt
