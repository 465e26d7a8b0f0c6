/*
 * Turns feed entries into rows and serves their text to the view. rowFor words an entry once, data
 * joins those words, and sameItem tells whether two entries are the same event at different stages
 * of delivery.
 */
#include "areas/relay/widgets/RelayFeedModel.h"

#include "kit/components/OutsideText.h"

#include <QtCore/QStringList>

namespace zt {

QVariant RelayFeedModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size())
        return {};
    const RelayFeedRowLook& look = rows().at(index.row()).look;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // The first line is time, badge, title and summary; each receiver's line follows, so an entry
    // with two receivers gives three lines.
    QStringList lines{look.time + QStringLiteral("  ") + look.badge + QStringLiteral("  ") +
                      look.title + QStringLiteral("  ") + look.summary};
    for (const RelayFeedRowLook::Line& line : look.lines)
        lines.append(line.text);
    const QString all = lines.join(u'\n');
    return role == Qt::ToolTipRole ? plainToolTip(all) : all;
}

RelayFeedRow RelayFeedModel::rowFor(const RelayFeedEntry& entry) const
{
    return {entry, RelayFeedRowLook::of(entry)};
}

bool RelayFeedModel::sameItem(const RelayFeedEntry& shown, const RelayFeedEntry& next) const
{
    // A delivery replaces an entry's routing with one that has its time; nothing else changes.
    if (shown.time != next.time || shown.title != next.title || shown.code != next.code ||
        shown.routings.size() != next.routings.size())
        return false;
    for (qsizetype i = 0; i < shown.routings.size(); ++i) {
        const ReceiverRouting& a = shown.routings.at(i);
        const ReceiverRouting& b = next.routings.at(i);
        // Delivery times are left out on purpose: an entry whose second receiver has just got its
        // time still counts as the same. Once both sides are known to agree on having an event,
        // testing a.event is enough to read both ids.
        if (a.receiverId != b.receiverId || a.event.has_value() != b.event.has_value() ||
            (a.event && a.event->id != b.event->id))
            return false;
    }
    return true;
}

} // namespace zt
