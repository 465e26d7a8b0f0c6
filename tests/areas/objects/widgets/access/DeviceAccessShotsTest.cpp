/*
 * Takes screenshots of the engineers and client users tabs of one demo device, each first alone
 * and then with its dialog open. Each data row gives a locale, a variant and a window size, and
 * both tabs are shot in turn under one signed-in session. Before a shot is saved, the tab or the
 * dialog's card must fit in the window.
 */
#include "app/LocaleNotifier.h"
#include "areas/objects/widgets/access/ClientUsersTable.h"
#include "areas/objects/widgets/access/ObjectClientUsersTab.h"
#include "areas/objects/widgets/access/ObjectEngineersTab.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "devserver/DemoDeviceAccess.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

using namespace zt;
using namespace zt::testing;
using dev::DemoDeviceAccess;

namespace access_shots {

// Returns the first visible overlay among the window's descendants, or null; hidden ones are
// passed over.
OverlayDialog* shownDialog(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<OverlayDialog*>(child); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace access_shots

class DeviceAccessShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row, even one that a failed check ended early, so the
    // row's language does not carry over.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The engineers tab and its assign dialog; the client users tab and the invite dialog.
    void shots_data() { addShotRows({shotAt1280, shotAtSmallest}); }
    void shots()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        SignedIn f({.login = kDispatcher});
        // The locale is switched before the tabs are built, so they are created in the row's
        // language.
        f.scope->notifier(localeProvider).setLocale(AppLocale(locale));
        for (const char* kind : {"engineers", "clients"}) {
            QWidget window;
            paintAsPage(window);
            window.resize(size);
            auto* column = new QVBoxLayout(&window);
            column->setContentsMargins(24, 12, 24, 12);
            QWidget* tab = nullptr;
            // The two tab classes are polled through one callable; either counts as loaded once
            // its table exists.
            std::function<bool()> loaded;
            if (QByteArray(kind) == "engineers") {
                auto* engineers =
                    new ObjectEngineersTab(*f.scope, DemoDeviceAccess::bareListDevice, &window);
                loaded = [engineers] { return engineers->table() != nullptr; };
                tab = engineers;
            } else {
                auto* clients =
                    new ObjectClientUsersTab(*f.scope, DemoDeviceAccess::bareListDevice, &window);
                loaded = [clients] { return clients->table() != nullptr; };
                tab = clients;
            }
            column->addWidget(tab);
            window.show();
            QVERIFY(awaitUntil(loaded));
            QTest::qWait(20);
            // A layout whose minimum is larger than the row's size would make the window grow, and
            // the shot would no longer show that size.
            QCOMPARE(window.size(), size);
            QVERIFY(fitsIn(*tab, window));
            QVERIFY(saveShot(window, QStringLiteral("access-%1-%2-%3").arg(kind, lang, variant)));
            if (auto* engineers = dynamic_cast<ObjectEngineersTab*>(tab)) {
                engineers->assignButton()->press();
                // The assign dialog is ready for its shot only when a drop-down field is visible.
                // The invite dialog gets no such wait, so it must be open as soon as the press
                // returns.
                QVERIFY(awaitUntil([&] {
                    for (auto* field : window.findChildren<FormDropdownField*>()) {
                        if (field->isVisible())
                            return true;
                    }
                    return false;
                }));
            } else {
                static_cast<ObjectClientUsersTab*>(tab)->inviteButton()->press();
            }
            OverlayDialog* dialog = access_shots::shownDialog(window);
            QVERIFY(dialog);
            QTest::qWait(20);
            QVERIFY(fitsIn(*dialog->card(), window));
            QVERIFY(saveShot(window,
                             QStringLiteral("access-%1-dialog-%2-%3").arg(kind, lang, variant)));
            QTest::keyClick(dialog, Qt::Key_Escape);
            // Deferred deletions run now, while the window still exists, instead of waiting for an
            // event loop.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

ZT_WIDGET_TEST_MAIN(DeviceAccessShotsTest)
#include "DeviceAccessShotsTest.moc"
