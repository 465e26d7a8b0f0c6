#pragma once

#include "areas/relay/model/ExchangeLogEntry.h"
#include "areas/relay/widgets/NewestFirstModel.h"

#include <QtCore/QString>

namespace zt {

// One shown line of the exchange log, with what the view paints of it. The wrapped height is
// kept for the width it was measured at: a full log is laid out again on every new line, and
// measuring 500 wrapped texts each time would hold the window.
struct ExchangeLogRow
{
    ExchangeLogEntry entry;
    QString time;
    QString receiver;
    // Control characters written out (visibleLogText).
    QString text;
    // "×3"; empty for a line seen once.
    QString repeats;
    mutable int measuredWidth = -1;
    mutable int measuredHeight = 0;
};

// The exchange log, newest first, one row per line. The display text of a row is its copied
// form.
class ExchangeLogModel : public NewestFirstModel<ExchangeLogEntry, ExchangeLogRow>
{
public:
    using NewestFirstModel::NewestFirstModel;

    QVariant data(const QModelIndex& index, int role) const override;
    // The copied text of the rows: the oldest first, CR LF between them.
    QString copiedText(const QModelIndexList& indexes) const;

protected:
    ExchangeLogRow rowFor(const ExchangeLogEntry& entry) const override;
    const ExchangeLogEntry& itemOf(const ExchangeLogRow& row) const override { return row.entry; }
    bool sameItem(const ExchangeLogEntry& shown, const ExchangeLogEntry& next) const override;
};

} // namespace zt
