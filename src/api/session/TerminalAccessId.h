#pragma once

#include <QtCore/QString>

namespace zt {

// The terminal access id the sign-in card shows: a number in [0, 2^32) in base 36, upper
// case, one to seven characters. It is decoration: drawn anew for every card and never stored
// or sent anywhere.
QString terminalAccessId();
QString terminalAccessIdOf(quint32 value);

} // namespace zt
