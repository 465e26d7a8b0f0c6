/*
 * Maps the link's status to a colour and to two wordings through three parallel switches, so a new
 * status needs an answer in each of them.
 */
#include "areas/dispatch/DispatcherLinkLook.h"

#include "areas/dispatch/texts/DispatcherMapTexts.h"
#include "areas/dispatch/texts/DispatcherPanelTexts.h"
#include "base/Palette.h"

namespace zt {

quint32 linkStatusColour(WsStatus status)
{
    switch (status) {
    case WsStatus::connected:
        return palette::accentBlue;
    case WsStatus::connecting:
        return palette::warningAmber;
    case WsStatus::disconnected:
        // Leaves the switch for the return below, which also answers for a value outside the
        // enumeration. Without a default label, the compiler can warn about a status left out
        // here.
        break;
    }
    return palette::accentRed;
}

QString linkStatusText(WsStatus status)
{
    switch (status) {
    case WsStatus::connected:
        return DispatcherMapTexts::online();
    case WsStatus::connecting:
        return DispatcherMapTexts::connecting();
    case WsStatus::disconnected:
        break;
    }
    return DispatcherMapTexts::noConnection();
}

QString linkBadgeText(WsStatus status)
{
    switch (status) {
    case WsStatus::connected:
        return DispatcherPanelTexts::badgeOnline();
    case WsStatus::connecting:
        return DispatcherPanelTexts::badgeWaiting();
    case WsStatus::disconnected:
        break;
    }
    return DispatcherPanelTexts::badgeOffline();
}

} // namespace zt
