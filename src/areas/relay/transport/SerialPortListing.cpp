/*
 * Provides a listing that holds the function, not its result, so ports are looked up at each call.
 */
#include "areas/relay/transport/SerialPortListing.h"

#include "areas/relay/transport/SerialDevice.h"

namespace zt {

const Provider<SerialPortListing> serialPortListingProvider{
    "serialPortListingProvider",
    [](Ref&) { return std::make_shared<SerialPortListing>(SerialPortListing{&listSerialPorts}); }};

} // namespace zt
