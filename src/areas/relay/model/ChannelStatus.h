#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What one receiver's channel last said of itself. A default value is the idle status: the
// status of a channel that never ran, and of one that was stopped.
struct ChannelStatus
{
    bool running = false;
    // A transport is open.
    bool connected = false;
    // The open transport is the backup address.
    bool onBackup = false;
    // The label of the address in use.
    std::optional<QString> address;
    // Events delivered since the channel started.
    int sent = 0;
    // Records waiting in the receiver's queue.
    int queueSize = 0;
    // Consecutive failures.
    int failures = 0;
    // Periodic tests acknowledged since the channel started.
    int testsPassed = 0;
    std::optional<QDateTime> lastSentAt;
    std::optional<QDateTime> lastTestAt;
    std::optional<QDateTime> lastKeepaliveAt;
    // Bytes received while no reply was awaited.
    int unexpectedBytes = 0;
    std::optional<QString> lastError;

    static ChannelStatus idle() { return {}; }

    ZT_VALUE(ChannelStatus, running, connected, onBackup, address, sent, queueSize, failures,
             testsPassed, lastSentAt, lastTestAt, lastKeepaliveAt, unexpectedBytes, lastError);
};

} // namespace zt
