#pragma once

#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/Qt>

namespace zt {

// A key going down, held down (the keyboard's repeat), or let go.
ZT_ENUM(KeyPhase, down, repeat, up);

// One key event of the hardware keyboard as the toolkit's global hook reports it: the logical
// key (what the layout makes of it), whether it came from the numeric keypad, the modifiers
// held (either side of each), and whether it is a key-down, a repeat of one, or a key-up.
struct HardwareKey
{
    int key = Qt::Key_unknown;
    bool keypad = false;
    bool control = false;
    bool meta = false;
    bool alt = false;
    bool shift = false;
    KeyPhase phase = KeyPhase::down;

    ZT_VALUE(HardwareKey, key, keypad, control, meta, alt, shift, phase);
};

} // namespace zt
