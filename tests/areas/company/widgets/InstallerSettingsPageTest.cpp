/*
 * Checks the installer settings page with its two switches against a demo service: writing a
 * switch, snapping back on a refusal, and retrying a failed load. InstallerPageWindow loads the
 * settings first, and open() then builds a page on them, so a test can change the service or the
 * held state in between. The settings live in the scope's provider and not in the page, which is
 * why a page can be thrown away and built again without losing them.
 */
#include "areas/company/widgets/installers/InstallerSettingsPage.h"

#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/company/texts/InstallerSettingsTexts.h"
#include "areas/company/widgets/CompanyErrorRetryView.h"
#include "devserver/DemoInstallerSettings.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace installerspage {

// The console is declared before the window, so it is destroyed after it and the page never
// outlives the scope it was given.
struct InstallerPageWindow
{
    SignedIn console{{.login = kDispatcher}};
    QWidget window;
    InstallerSettingsPage* page = nullptr;

    InstallerPageWindow()
    {
        window.resize(1280, 800);
        console.scope->notifier(installerSettingsProvider);
        // state() is read anew on each poll, and the wait ends when the first load is over.
        awaitUntil([this] { return !state().loading; });
    }
    const InstallerSettingsState& state() { return console.scope->read(installerSettingsProvider); }
    dev::DemoInstallerSettings& demo()
    {
        return console.service.service().area<dev::DemoInstallerSettings>();
    }
    void open()
    {
        // May be called repeatedly. The old page is deleted, so pointers to its rows and switches
        // must not be used afterwards; on the first call the pointer is null and the delete does
        // nothing.
        delete page;
        page = new InstallerSettingsPage(*console.scope, &window);
        page->resize(window.size());
        window.show();
        // A child added to a window that is already visible stays hidden until shown itself, which
        // matters from the second call on.
        page->show();
    }
    QStringList toasts() const
    {
        QStringList shown;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->objectName() == QStringLiteral("toastText"))
                shown << label->text();
        }
        return shown;
    }
};

} // namespace installerspage

using namespace installerspage;

class InstallerSettingsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Flipping a switch shows at once, waits both switches and keeps the answer.
    void aSwitchIsWrittenAtOnce()
    {
        InstallerPageWindow view;
        view.open();
        QCOMPARE(view.page->showing(), InstallerSettingsPage::Showing::switches);
        ToggleSwitch* reach = view.page->allObjectsRow()->toggle();
        const bool before = reach->isChecked();
        reach->toggle();
        QCOMPARE(reach->isChecked(), !before);
        // Both switches are locked while one write is under way, so a second write cannot start
        // before the answer.
        QVERIFY(!reach->isEnabled());
        QVERIFY(!view.page->searchRow()->toggle()->isEnabled());
        QTRY_VERIFY(reach->isEnabled());
        QCOMPARE(reach->isChecked(), !before);
        // Asks the service itself, which proves that the value was sent and not just kept on the
        // page.
        QCOMPARE(view.demo().allObjectsAccess("c-100"), !before);
        // Opened again, it shows what is held.
        view.open();
        QCOMPARE(view.page->allObjectsRow()->toggle()->isChecked(), !before);
    }

    // A refused write snaps the switch back.
    void aRefusalSnapsBack_data()
    {
        QTest::addColumn<CannedReply>("refusal");
        // The two rows differ in status and in body: an envelope with a code and message, and a
        // bare empty object.
        QTest::newRow("403") << CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403);
        QTest::newRow("503") << CannedReply::json(503, QJsonObject{});
    }
    void aRefusalSnapsBack()
    {
        QFETCH(CannedReply, refusal);
        InstallerPageWindow view;
        view.open();
        view.demo().setWriteRefusal(refusal);
        ToggleSwitch* search = view.page->searchRow()->toggle();
        const bool before = search->isChecked();
        search->toggle();
        // The switch is enabled again once the answer is in, so this marks the end of the write.
        QTRY_VERIFY(search->isEnabled());
        QCOMPARE(search->isChecked(), before);
        // The held state must match as well, or a page opened later would show the refused value.
        QCOMPARE(view.state().searchByDeviceId, before);
    }

    // A failed load offers "Retry", which loads again.
    void aFailedLoadOffersRetry()
    {
        InstallerPageWindow view;
        // The window's own load has already succeeded, so the refusal is set now and the load
        // repeated by hand; the page then opens straight on the error.
        view.demo().setRefusal(CannedReply::json(503, QJsonObject{}));
        QVERIFY(
            await(view.console.scope->notifier(installerSettingsProvider).loadInstallerSettings()));
        view.open();
        QCOMPARE(view.page->showing(), InstallerSettingsPage::Showing::error);
        QCOMPARE(view.page->errorView()->message()->text(), InstallerSettingsTexts::loadFailed());
        // Lifted before the press, as the retry would otherwise meet the same 503.
        view.demo().setRefusal(std::nullopt);
        view.page->errorView()->retryButton()->press();
        QTRY_COMPARE(view.page->showing(), InstallerSettingsPage::Showing::switches);
    }
};

ZT_WIDGET_TEST_MAIN(InstallerSettingsPageTest)
#include "InstallerSettingsPageTest.moc"
