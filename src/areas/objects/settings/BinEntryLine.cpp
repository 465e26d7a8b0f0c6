#include "areas/objects/settings/BinEntryLine.h"

#include "areas/objects/texts/DeleteObjectTexts.h"
#include "areas/objects/trash/TrashDaysLeft.h"
#include "areas/objects/trash/TrashedObject.h"

namespace zt {

QString binEntrySecondLine(const TrashedObject& entry, const QDateTime& now)
{
    const std::optional<qint64> days = trashDaysLeft(entry, now);
    if (!days)
        return entry.objectNumber;
    return DeleteObjectTexts::rowNumber() + entry.objectNumber + DeleteObjectTexts::rowSeparator() +
           QString::number(*days) + DeleteObjectTexts::rowDays();
}

} // namespace zt
