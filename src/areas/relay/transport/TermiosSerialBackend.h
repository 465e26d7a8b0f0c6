#pragma once

#include "areas/relay/model/SerialPortSettings.h"

#include <termios.h>

namespace zt {

// Puts the settings into a terminal mode: raw bytes, no flow control. An unsupported baud rate,
// data bits or stop bits throw SerialDeviceError. Pseudo-terminals keep only part of it (the
// kernel forces 8 bits without parity there), so the mode itself is what shows the rest.
void setTermiosMode(termios& mode, const SerialPortSettings& settings);

} // namespace zt
