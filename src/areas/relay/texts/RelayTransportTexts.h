#pragma once

#include "l10n/Text.h"

namespace zt {

// The byte links to receivers: what a failed open or write says after "No connection: " or
// "Send error: ". "%1" and "%2" stand where the caller's values go.
struct RelayTransportTexts
{
    // Also the exchange log's line when a link ends.
    static constexpr Text channelClosed{"Канал закрыт", "Арна жабылды", "Channel closed"};
    // %1 the address, %2 the seconds waited.
    static constexpr Text tcpConnectTimedOut{
        "%1 не ответил за %2 с", "%1 %2 с ішінде жауап бермеді", "%1 did not answer within %2 s"};
    static constexpr Text comPortClosed{"Порт закрыт", "Порт жабық", "The port is closed"};
    // %1 the bytes written, %2 the bytes given.
    static constexpr Text comWriteIncomplete{"В порт ушло %1 из %2 байт",
                                             "Портқа %2 ішінен %1 байт кетті",
                                             "Wrote %1 of %2 bytes to the port"};
    // %1 the port, %2 the library's error.
    static constexpr Text comOpenFailed{"Не удалось открыть %1: %2", "%1 ашу мүмкін болмады: %2",
                                        "Could not open %1: %2"};
};

} // namespace zt
