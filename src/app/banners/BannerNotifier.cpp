/*
 * Each change edits a copy of the state and hands it over through setState, so listeners get one
 * finished list.
 */
#include "app/banners/BannerNotifier.h"

namespace zt {

const NotifierProvider<BannerNotifier> bannerProvider{"bannerProvider"};

void BannerNotifier::show(const AppBanner& banner)
{
    if (banner.variant == WsToastVariant::quiet && state().quietMuted)
        return;
    BannerState next = state();
    // Removing before appending keeps one banner per id and moves a reposted one to the end.
    next.items.removeIf([&](const AppBanner& shown) { return shown.id == banner.id; });
    next.items.append(banner);
    setState(next);
}

void BannerNotifier::dismiss(const QString& id)
{
    BannerState next = state();
    next.items.removeIf([&](const AppBanner& shown) { return shown.id == id; });
    setState(next);
}

void BannerNotifier::setQuietMuted(bool muted)
{
    BannerState next = state();
    next.quietMuted = muted;
    setState(next);
}

} // namespace zt
