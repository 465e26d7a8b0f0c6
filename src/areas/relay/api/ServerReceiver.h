#pragma once

#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/model/ReceiverConfig.h"
#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One receiver as the server delivers it, with its code table (overrides only: the server keeps
// no fallback rule).
struct ServerReceiver
{
    ReceiverConfig receiver;
    ReceiverCodeTable codeTable;

    ZT_VALUE(ServerReceiver, receiver, codeTable);
};

// Reads one element of the configuration's "receivers". Keys that are absent take the server
// form's own defaults (disabled, no address); a value of the wrong JSON type throws
// RelayRecordException, and the element is skipped.
ServerReceiver receiverFromServer(const QJsonObject& json);

// Why a receiver as read must not be taken, for the log; none when it may. The server's values
// reach folder names, preference keys, frames, timers and the screens: an id that cannot name a
// folder of its own, a text with control characters or of absurd length, a frame field outside
// printable Latin-1, a field the editor's rules refuse (receiverRulesIssue) or a number outside
// what the frames and timers take is refused here, before anything stores or starts it.
std::optional<QString> serverReceiverProblem(const ServerReceiver& receiver);

// The receiver form that saving sends, keys in their documented order. It carries neither the
// keepalive nor the Sur-Gard framing settings nor the fallback rule: those stay on this machine.
QByteArray receiverForm(const ReceiverConfig& receiver, const ReceiverCodeTable& codeTable,
                        const QString& companyId, const QString& relayMachineId);

} // namespace zt
