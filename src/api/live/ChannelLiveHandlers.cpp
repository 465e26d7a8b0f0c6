/*
 * Turns the channel's own messages into timed banners. Both handlers read the socket from the
 * scope when a message arrives and hand it a banner with a duration; the socket posts it and
 * dismisses it when the time is up.
 */
#include "api/live/ChannelLiveHandlers.h"

#include "api/live/AlertsProviders.h"
#include "app/banners/AppBanner.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/RealtimeTexts.h"

namespace zt {

namespace {

void onConnected(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.read(alertsSocketProvider)
        .showBannerFor(AlertsSocket::connectedBanner(), AlertsSocket::connectedBannerMs);
}

void onServerError(ProviderScope& scope, const QJsonObject&, const QString& key)
{
    scope.read(alertsSocketProvider).showBannerFor(serverErrorBanner(key), serverErrorBannerMs);
}

} // namespace

QList<LiveHandler> channelLiveHandlers()
{
    return {
        {.type = QStringLiteral("CONNECTED"), .handle = onConnected},
        {.type = QStringLiteral("ERROR"), .handle = onServerError},
    };
}

AppBanner serverErrorBanner(const QString& messageKey)
{
    AppBanner banner;
    // The message key serves as the id, so two errors get two banners, each with its own ten
    // seconds; under a shared id the second would restart the first one's time.
    banner.id = messageKey;
    banner.title = RealtimeTexts::serverError;
    banner.text = RealtimeTexts::serverErrorDetail;
    banner.variant = WsToastVariant::modal;
    // Closing is the banner's own business; the action only names it.
    banner.actions = {BannerAction{CommonTexts::close, [] {}}};
    return banner;
}

} // namespace zt
