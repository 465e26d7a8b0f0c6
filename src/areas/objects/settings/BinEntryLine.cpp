/*
 * Composes the second line of a bin entry from the object number and, when trashDaysLeft gives a
 * count, the days left.
 */
#include "areas/objects/settings/BinEntryLine.h"

#include "areas/objects/texts/DeleteObjectTexts.h"
#include "areas/objects/trash/TrashDaysLeft.h"
#include "areas/objects/trash/TrashedObject.h"
#include "base/NoValue.h"

namespace zt {

QString binEntrySecondLine(const TrashedObject& entry, const QDateTime& now)
{
    const std::optional<qint64> days = trashDaysLeft(entry, now);
    const QString number = orNoValue(entry.objectNumber);
    // Only a missing count ends here; a count of 0 is still shown.
    if (!days)
        return number;
    return DeleteObjectTexts::rowNumber() + number + DeleteObjectTexts::rowSeparator() +
           QString::number(*days) + DeleteObjectTexts::rowDays();
}

} // namespace zt
