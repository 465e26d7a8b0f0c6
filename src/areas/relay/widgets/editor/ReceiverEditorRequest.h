#pragma once

#include "areas/relay/model/ReceiverConfig.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace zt {

// What an opener hands the receiver editor.
struct ReceiverEditorRequest
{
    // The receiver to edit; for a new one, a receiver filled with the new-receiver defaults.
    ReceiverConfig receiver;
    // Chooses the title and hides the back arrow.
    bool isNew = false;
    // For every other receiver with a valid address: its channel key mapped to its trimmed name,
    // or to its address label when the name is blank. The edited receiver itself is not in it.
    QHash<QString, QString> channelOwners;
    // Shows "Delete receiver"; the editor closes with nothing before it runs it, and the opener
    // asks for confirmation. Empty: no delete action.
    std::function<void()> onDelete;
    // The COM ports of this machine, asked when the editor opens and on each refresh; empty:
    // listSerialPorts. An opener with a scope passes serialPortListingProvider's.
    std::function<QStringList()> listPorts;
};

} // namespace zt
