/*
 * Checks how the list of banners changes as banners are shown, muted and dismissed. Each test
 * takes the notifier from a fresh ProviderScope, changes it, and reads the state back through
 * bannerProvider. The state is flattened to strings, so one comparison covers both which banners
 * are left and their order.
 */
#include "app/banners/BannerNotifier.h"
#include "support/TestMain.h"

using namespace zt;

namespace {
AppBanner quiet(const QString& id, const QString& text = {})
{
    return {id, {}, text, std::nullopt, WsToastVariant::quiet, {}};
}
AppBanner modal(const QString& id)
{
    return {id, "Server error", {}, std::nullopt, WsToastVariant::modal, {{"Close", [] {}}}};
}
// Writes a banner as its id, or as "id:text" when it has text, so a replaced banner can be told
// from the first one with the same id. Titles are left out.
QStringList ids(const BannerState& state)
{
    QStringList out;
    for (const AppBanner& banner : state.items)
        out << banner.id + (banner.text.text().isEmpty() ? QString() : u':' + banner.text.text());
    return out;
}
} // namespace

class BannerNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameIdReplacesAndMovesToTheEnd()
    {
        ProviderScope scope;
        auto& banners = scope.notifier(bannerProvider);
        banners.show(quiet("alerts-connected", "first"));
        banners.show(quiet("device-1"));
        banners.show(quiet("alerts-connected", "second"));
        QCOMPARE(ids(scope.read(bannerProvider)),
                 QStringList({"device-1", "alerts-connected:second"}));
    }

    // Muting works at the moment of show(): a quiet banner already up stays, a modal one still
    // comes through, and the one dropped while muted does not return when muting ends.
    void mutingDropsOnlyNewQuietBanners()
    {
        ProviderScope scope;
        auto& banners = scope.notifier(bannerProvider);
        banners.show(quiet("shown-before"));
        banners.setQuietMuted(true);
        banners.show(quiet("while-muted"));
        banners.show(modal("server-1"));
        banners.setQuietMuted(false);
        QCOMPARE(ids(scope.read(bannerProvider)), QStringList({"shown-before", "server-1"}));
    }

    void dismissRemovesThatIdOnly()
    {
        ProviderScope scope;
        auto& banners = scope.notifier(bannerProvider);
        banners.show(modal("server-1"));
        banners.show(modal("server-2"));
        int notified = 0;
        Subscription sub = scope.listen(
            bannerProvider, [&](const BannerState&, const BannerState&) { ++notified; });
        banners.dismiss("server-1");
        // An unknown id changes nothing and must not wake listeners, so the count below stays at 1
        // after two calls.
        banners.dismiss("gone");
        QCOMPARE(ids(scope.read(bannerProvider)), QStringList{"server-2"});
        QCOMPARE(notified, 1);
    }
};

ZT_TEST_MAIN(BannerNotifierTest)
#include "BannerNotifierTest.moc"
