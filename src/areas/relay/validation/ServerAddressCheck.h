#pragma once

#include "areas/relay/model/ReceiverConfig.h"
#include "l10n/AppLocale.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// Why the console will not open a channel to an address that the server chose: a COM port that
// is not among the ports this machine lists, or a TCP host (primary or backup) that is neither a
// host name nor an IP address, such as a URL or a path.
struct ServerAddressRefusal
{
    bool comPort = false;
    // The port name or host as the server gave it.
    QString value;

    QString message(AppLocale locale) const;
    // In the current language.
    QString message() const;
};

// A name such as "receiver.example.lan" (international names included), an IPv4 or an IPv6
// address; surrounding blanks are allowed, as the address checks allow them.
bool isHostNameOrAddress(const QString& host);

// None when the receiver's address may be opened; listedPorts is what this machine lists.
std::optional<ServerAddressRefusal> serverAddressRefusal(const ReceiverConfig& receiver,
                                                         const QStringList& listedPorts);

} // namespace zt
