/*
 * Takes pictures of the device lock card in its different states, and of the question it asks
 * before locking and before unlocking. A row gives a language and a window size. The locks are
 * first set in the service double, then the cards are built and read them through the double's
 * server, and the first picture waits until no card is loading. The same cards then open the two
 * questions in turn, so the first dialog must be cancelled and deleted before the second is looked
 * for.
 */
#include "app/LocaleNotifier.h"
#include "areas/objects/widgets/card/DeviceLockConfirmDialog.h"
#include "areas/objects/widgets/card/DeviceLockPanel.h"
#include "areas/objects/widgets/card/LockDialogButton.h"
#include "devserver/DemoDeviceLocks.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using Lock = dev::DemoDeviceLocks::Lock;

namespace lockshots {

MonitoredObject shotObject(const QString& device)
{
    MonitoredObject object;
    object.id = "o-" + device;
    object.type = MonitoredObjectType::noda;
    object.techId = device;
    object.online = true;
    return object;
}

} // namespace lockshots

class DeviceLockPanelShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after a row even when a failed check has left it early, so the next test does not start
    // in the last row's language.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The card locked by partition, locked whole, unlocked, unconfirmed and failed; then the
    // question before locking, with its box still unticked, and before unlocking.
    void shots_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        SignedIn f;
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        auto& locks = f.service.service().area<dev::DemoDeviceLocks>();
        // The last value tells whether the device confirmed its state; a default Lock is an
        // unlocked device that did.
        locks.setLock("s-parts", Lock{false, {1, 3}, true});
        locks.setLock("s-whole", Lock{true, {}, true});
        locks.setLock("s-open", Lock{});
        locks.setLock("s-copy", Lock{false, {}, false});
        locks.setLock("s-fail", Lock{});
        // This scripted 500 answers the card's first read in place of the double, which would have
        // reported s-fail as unlocked.
        f.service.server().enqueue("GET", "/api/v1/noda/s-fail/service-lock",
                                   CannedReply::json(500, QJsonObject{}));
        // Declared after the session, so the window and its cards are destroyed before the scope
        // the cards were built on.
        QWidget window;
        paintAsPage(window);
        window.resize(size);
        auto* grid = new QGridLayout(&window);
        grid->setContentsMargins(16, 16, 16, 16);
        grid->setSpacing(12);
        QList<DeviceLockPanel*> panels;
        // The smallest window holds two cards a row; it leaves out the whole-device lock.
        const bool small = size.width() < 1000;
        const int columns = small ? 2 : 3;
        QStringList devices{"s-parts", "s-whole", "s-open", "s-copy", "s-fail"};
        if (small)
            devices.removeOne("s-whole");
        int at = 0;
        for (const QString& device : devices) {
            auto* panel = new DeviceLockPanel(*f.scope, lockshots::shotObject(device), &window);
            grid->addWidget(panel, at / columns, at % columns, Qt::AlignTop);
            panels << panel;
            ++at;
        }
        // Five cards in threes and four in twos both fill rows 0 and 1; the empty row 2 takes the
        // spare height.
        grid->setRowStretch(2, 1);
        window.show();
        QVERIFY(awaitUntil([&panels] {
            return std::none_of(panels.cbegin(), panels.cend(),
                                [](DeviceLockPanel* p) { return p->isLoading(); });
        }));
        QTest::qWait(20);
        QCOMPARE(window.size(), size);
        for (DeviceLockPanel* panel : panels)
            QVERIFY(fitsIn(*panel, window));
        QVERIFY(saveShot(window, "device-lock-" + lang + "-" + variant));

        // These are positions in panels: s-open stands at 2, or at 1 once s-whole is left out, and
        // opens the locking question; s-parts at 0 opens the unlocking one.
        for (const int unlocked : {small ? 1 : 2, 0}) {
            panels.at(unlocked)->toggleButton()->press();
            DeviceLockConfirmDialog* dialog = nullptr;
            // The dialog has no meta-object of its own: findChild would take any widget.
            for (QWidget* child : window.findChildren<QWidget*>()) {
                if (auto* found = dynamic_cast<DeviceLockConfirmDialog*>(child);
                    found && found->isVisible())
                    dialog = found;
            }
            QVERIFY(dialog);
            QTest::qWait(20);
            QVERIFY(fitsIn(*dialog->card(), window));
            QVERIFY(saveShot(window, QStringLiteral("device-lock-%1-%2-%3")
                                         .arg(unlocked != 0 ? "lock" : "unlock", lang, variant)));
            dialog->cancelButton()->press();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

ZT_WIDGET_TEST_MAIN(DeviceLockPanelShotsTest)
#include "DeviceLockPanelShotsTest.moc"
