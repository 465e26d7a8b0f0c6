/*
 * Turns log entries into the rows that are painted and into text for copying. rowFor() builds the
 * cut strings for a new or changed entry, while data() and copiedText() start from the whole entry
 * and not from those strings. sameItem() tells the base class's setItems() which shown rows it can
 * keep.
 */
#include "areas/relay/widgets/ExchangeLogModel.h"

#include "areas/relay/model/ExchangeLogText.h"
#include "areas/relay/model/RelayTimeText.h"
#include "base/TextRoom.h"

#include <algorithm>

namespace zt {

QVariant ExchangeLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size() || role != Qt::DisplayRole)
        return {};
    return visibleLogText(rows().at(index.row()).entry.toString());
}

QString ExchangeLogModel::copiedText(const QModelIndexList& indexes) const
{
    QList<int> picked;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.row() < rows().size())
            picked.append(index.row());
    }
    // Rows are newest first; the copy reads like the log's own copy, oldest first.
    std::sort(picked.begin(), picked.end());
    // std::unique() drops only neighbouring duplicates, so it needs the sort before it: rows 3, 1,
    // 3 become 1, 3.
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    QList<ExchangeLogEntry> entries;
    for (const int row : picked)
        entries.append(rows().at(row).entry);
    return exchangeLogClipboardText(entries);
}

ExchangeLogRow ExchangeLogModel::rowFor(const ExchangeLogEntry& entry) const
{
    // A count of 3 gives "×3"; a count of 1 gives an empty mark, for which the delegate reserves
    // no width.
    return {entry, relayTimeText(entry.time),
            visibleLogText(cutToRoom(entry.receiver, text_room::line)),
            visibleLogText(cutToRoom(entry.text, text_room::panel)),
            entry.repeatCount > 1 ? QStringLiteral("×") + QString::number(entry.repeatCount)
                                  : QString()};
}

// Leaving out time and count lets setItems() line a repeated entry up with its old row and rebuild
// that row instead of resetting the model.
bool ExchangeLogModel::sameItem(const ExchangeLogEntry& shown, const ExchangeLogEntry& next) const
{
    // A line that came again is counted up and re-timed, nothing else.
    return shown.receiver == next.receiver && shown.text == next.text && shown.error == next.error;
}

} // namespace zt
