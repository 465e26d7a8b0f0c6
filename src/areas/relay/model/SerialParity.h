#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>

namespace zt {

ZT_ENUM(SerialParity, none, even, odd)

// The one letter that stands for the parity in a port's short label ("COM3 · 9600-8-N-1").
inline constexpr auto parityCodes = enumCodes<SerialParity>({
    {SerialParity::none, "N"},
    {SerialParity::even, "E"},
    {SerialParity::odd, "O"},
});

QString parityCode(SerialParity parity);

} // namespace zt
