#pragma once

#include "app/banners/AppBanner.h"
#include "app/state/Provider.h"

namespace zt {

// The app-wide list of in-app banners. It keeps no timers: each poster dismisses its banner
// after its own time.
class BannerNotifier : public Notifier<BannerState>
{
public:
    // A quiet banner posted while quiet banners are muted is dropped for good.
    void show(const AppBanner& banner);
    void dismiss(const QString& id);
    void setQuietMuted(bool muted);

protected:
    BannerState build() override { return {}; }
};

extern const NotifierProvider<BannerNotifier> bannerProvider;

} // namespace zt
