// The update banner in each stage with its dialogs, and the in-app banner overlay with a modal
// and two quiet banners, in Russian, Kazakh and English in a 1366×768 window. Each shot is
// checked to fit the window. With SHOTS naming a folder, each is also written there as
// update-<stage>-<lang>.png and banners-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/update/tests_areas_update_widgets
//       UpdateScreenshotsTest
#include "app/banners/BannerNotifier.h"
#include "areas/update/widgets/UpdateBanner.h"
#include "areas/update/widgets/UpdateConfirmDialog.h"
#include "areas/update/widgets/UpdateDialogWidgets.h"
#include "areas/update/widgets/UpdateDownloadDialog.h"
#include "base/Palette.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "support/FakeUpdate.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

using namespace zt;
using namespace zt::testing;

// Both tests build a real window around an UpdateRig, drive it to a state, check that what is
// shown fits, then save the shot. The data functions supply locale and language as columns, and
// the language ends up in the file name.
class UpdateScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, also when a QVERIFY has left the test early, so the
    // texts one row sets do not carry over into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void eachStage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("stage");
        // The stage string is more than a label: eachStage compares it to choose its steps and
        // puts it into the file name, so a new stage needs a branch there too. Four stages in
        // three languages give twelve rows.
        for (const QString stage : {"available", "downloading", "verified", "error"}) {
            QTest::addRow("ru %s", qPrintable(stage)) << int(AppLocale::ru) << "ru" << stage;
            QTest::addRow("kk %s", qPrintable(stage)) << int(AppLocale::kk) << "kk" << stage;
            QTest::addRow("en %s", qPrintable(stage)) << int(AppLocale::en) << "en" << stage;
        }
    }
    // Brings the banner to one stage by calling the rig as the release service would, waits for
    // the widgets that belong to the stage, then measures and saves them.
    void eachStage()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, stage);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        // Declared before the window so that it is destroyed after it: the banner holds on to the
        // rig's scope until the window deletes it.
        UpdateRig rig;
        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* banner = new UpdateBanner(rig.scope, &window);
        column->addWidget(banner);
        // The stretch takes the spare height, which keeps the banner at the top of the window.
        column->addStretch();
        window.resize(1366, 768);
        window.show();
        ReleaseInfo release = testRelease("1.5.0");
        // Only English gets English notes; the Kazakh rows show the Russian ones.
        release.release_notes = AppLocale(locale) == AppLocale::en
                                    ? "Faster map, calmer alarm sound"
                                    : "Быстрее карта, мягче звук тревоги";
        // The order matters: the check makes the release known, the download starts for each stage
        // but "available", and only then can progress, completion or failure be reported for it.
        rig.check(release);
        if (stage != "available")
            rig.notifier().downloadAndInstallUpdate(updateDialogsOver(banner, rig.scope));
        if (stage == "downloading")
            rig.releases.progress(0.4);
        if (stage == "verified")
            rig.releases.finishDownload("/tmp/zt-update-test/Zorvel_Travik_Setup_1.5.0.deb");
        if (stage == "error")
            rig.releases.failDownload(UpdateFailureKind::transfer);
        QTRY_VERIFY(banner->isVisible());
        QWidget* dialog = nullptr;
        // The dialog is looked up by object name and then cast without a check, so the name alone
        // vouches for the type. The inner parentheses hold an assignment: the lookup is repeated
        // until it gives a non-null pointer. For "available" and "error" the pointer stays null.
        if (stage == "downloading")
            QTRY_VERIFY((dialog = static_cast<UpdateDownloadDialog*>(
                             window.findChild<QWidget*>("updateDownloadDialog"))));
        if (stage == "verified")
            QTRY_VERIFY((dialog = static_cast<UpdateConfirmDialog*>(
                             window.findChild<QWidget*>("updateConfirmDialog"))));
        // Lets the event loop run a little longer, so that pending layout and painting can happen
        // before positions are measured.
        QTest::qWait(50);
        for (Surface* button : banner->buttons())
            QVERIFY(fitsIn(*button, window));
        // The card is measured rather than the whole dialog widget.
        if (dialog)
            QVERIFY(fitsIn(*static_cast<OverlayDialog*>(dialog)->card(), window));
        QVERIFY(saveShot(window, "update-" + stage + "-" + lang));
        // In the "verified" stage the confirmation is still waiting for an answer; cancelling
        // settles it while the rig and the window still exist.
        if (auto* confirm = static_cast<UpdateConfirmDialog*>(
                window.findChild<QWidget*>("updateConfirmDialog")))
            confirm->choose(InstallAnswer::cancel);
    }

    void theBannerOverlay_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::newRow("ru") << int(AppLocale::ru) << "ru";
        QTest::newRow("kk") << int(AppLocale::kk) << "kk";
        QTest::newRow("en") << int(AppLocale::en) << "en";
    }
    // Banners go in through the notifier of the same scope the overlay was given, and the test
    // then reads back the cards the overlay made of them.
    void theBannerOverlay()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        UpdateRig rig;
        QWidget window;
        paintAsPage(window);
        window.resize(1366, 768);
        auto* overlay = new BannerOverlay(rig.scope, &window);
        window.show();
        const bool en = AppLocale(locale) == AppLocale::en;
        AppBanner modal;
        modal.id = "server";
        modal.title = en ? "Server error" : "Ошибка сервера";
        modal.text = en ? "The service did not answer in time." : "Сервис не ответил вовремя.";
        modal.variant = WsToastVariant::modal;
        // The actions are there for their button labels; nothing presses them, so the handlers are
        // empty.
        modal.actions = {BannerAction{CommonTexts::retry, [] {}},
                         BannerAction{CommonTexts::close, [] {}}};
        AppBanner first;
        first.id = "device";
        first.title = en ? "Device error" : "Ошибка прибора";
        first.text = en ? "Hub 12 lost its power supply." : "Хаб 12 потерял питание.";
        first.variant = WsToastVariant::quiet;
        // This one has no title, so the shot also covers a card with text alone.
        AppBanner second;
        second.id = "notice";
        second.text = en ? "The object list was updated." : "Список объектов обновлён.";
        second.variant = WsToastVariant::quiet;
        BannerNotifier& banners = rig.scope.notifier(bannerProvider);
        banners.show(first);
        banners.show(second);
        banners.show(modal);
        // The modal banner is shown last yet comes first, while the quiet ones keep the order they
        // were shown in.
        QTRY_COMPARE(overlay->cardIds(), (QStringList{"server", "device", "notice"}));
        QTest::qWait(50);
        for (BannerCard* card : overlay->cards())
            QVERIFY(fitsIn(*card, window));
        QVERIFY(saveShot(window, "banners-" + lang));
    }
};

ZT_WIDGET_TEST_MAIN(UpdateScreenshotsTest)
#include "UpdateScreenshotsTest.moc"
