/*
 * Holds the three notices that explain why configuration is closed: no connection, an arming state
 * that is not known, and an armed object. Each one also names the condition that opens it again,
 * so the reader knows what to wait for or do.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// Why a device's zones, groups, users and PINs cannot be changed at the moment.
struct DeviceConfigTexts
{
    static constexpr Text offlineNotice{
        "Прибор не в сети. Изменение конфигурации недоступно, пока он не подключится.",
        "Аспап желіде емес. Ол қайта қосылғанша конфигурацияны өзгерту қолжетімсіз.",
        "Device is offline. Configuration changes are unavailable until it reconnects."};
    // An unknown state blocks changes just as an armed one does, since the text allows them only
    // on a disarmed device.
    static constexpr Text unknownStateNotice{
        "Состояние охраны прибора неизвестно. Изменение конфигурации доступно только на снятом "
        "с охраны приборе.",
        "Құрылғының күзет күйі белгісіз. Конфигурацияны тек күзеттен алынған құрылғыда өзгертуге "
        "болады.",
        "The device security state is unknown. Configuration can only be changed on a disarmed "
        "device."};
    static constexpr Text armedNotice{
        "Объект под охраной. Изменение конфигурации недоступно, пока он не снят с охраны.",
        "Нысан күзетте. Күзеттен алынғанша конфигурацияны өзгерту қолжетімсіз.",
        "This object is armed. Configuration changes are unavailable until it is disarmed."};
};

} // namespace zt
