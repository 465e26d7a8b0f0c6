#pragma once

#include "areas/relay/protocols/ForwardingProtocol.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The protocols in the order the screens offer them: SIA DC-09, then Sur-Gard. The registry
// fills itself on first use, so nothing can look a protocol up before it is registered.
const QList<const ForwardingProtocol*>& registeredProtocols();

// Exact, case-sensitive; null for an id that is not registered.
const ForwardingProtocol* protocolFor(const QString& id);

// The protocol's label, or the id in upper case when no protocol has it.
QString protocolLabelFor(const QString& id);

} // namespace zt
