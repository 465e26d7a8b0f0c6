/*
 * Holds the list of protocols and finds one by walking through it. The pointers lead to the
 * protocols' shared instances, so callers must not delete them.
 */
#include "areas/relay/protocols/ProtocolRegistry.h"

#include "areas/relay/protocols/SiaDc09Protocol.h"
#include "areas/relay/protocols/SurgardProtocol.h"

namespace zt {

// The local static is built once, on the first call, even when several threads make it together.
const QList<const ForwardingProtocol*>& registeredProtocols()
{
    static const QList<const ForwardingProtocol*> protocols{&SiaDc09Protocol::instance(),
                                                            &SurgardProtocol::instance()};
    return protocols;
}

const ForwardingProtocol* protocolFor(const QString& id)
{
    for (const ForwardingProtocol* protocol : registeredProtocols()) {
        if (protocol->id() == id)
            return protocol;
    }
    return nullptr;
}

QString protocolLabelFor(const QString& id)
{
    const ForwardingProtocol* protocol = protocolFor(id);
    // An unregistered id "abc" is shown as "ABC", so a receiver with an unknown protocol still has
    // a label.
    return protocol ? protocol->label() : id.toUpper();
}

} // namespace zt
