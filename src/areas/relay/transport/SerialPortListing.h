#pragma once

#include "app/state/Provider.h"

#include <QtCore/QStringList>

#include <functional>

namespace zt {

// The serial ports this machine lists (listSerialPorts), asked each time a receiver whose port
// the server chose is started. A provider so that a test can list ports of its own.
struct SerialPortListing
{
    std::function<QStringList()> ports;
};

extern const Provider<SerialPortListing> serialPortListingProvider;

} // namespace zt
