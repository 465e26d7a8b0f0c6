#pragma once

#include "kit/SecurityStatusView.h"

#include <QtCore/QString>

namespace zt {

class Text;

// The name of a security state in the current language, and the colour its text is shown in:
// blue while guarded, amber while a delay runs, red for alarm, fire and a lost connection.
const Text& securityStatusText(SecurityStatusView status);
QString securityStatusLabel(SecurityStatusView status);
quint32 securityStatusColour(SecurityStatusView status);

} // namespace zt
