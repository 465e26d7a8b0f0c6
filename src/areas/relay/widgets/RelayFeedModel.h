#pragma once

#include "areas/relay/routing/RelayFeedEntry.h"
#include "areas/relay/widgets/NewestFirstModel.h"
#include "areas/relay/widgets/RelayFeedRowLook.h"

namespace zt {

// One shown feed row: the entry and what its row says of it, worded when the row was made.
struct RelayFeedRow
{
    RelayFeedEntry entry;
    RelayFeedRowLook look;
};

// The visible feed entries, newest first, one row each. The tooltip of a row is all of it, for
// the title and the receivers' lines that a row cuts.
class RelayFeedModel : public NewestFirstModel<RelayFeedEntry, RelayFeedRow>
{
public:
    using NewestFirstModel::NewestFirstModel;

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    RelayFeedRow rowFor(const RelayFeedEntry& entry) const override;
    const RelayFeedEntry& itemOf(const RelayFeedRow& row) const override { return row.entry; }
    bool sameItem(const RelayFeedEntry& shown, const RelayFeedEntry& next) const override;
};

} // namespace zt
