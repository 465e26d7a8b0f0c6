#pragma once

#include <QtCore/QString>

namespace zt {

// Only the ASCII digits of a text, in their order: "1 2a3" gives "123". Other scripts' digits
// are left out too: neither the service nor a device reads them.
QString digitsOnly(const QString& text);

} // namespace zt
