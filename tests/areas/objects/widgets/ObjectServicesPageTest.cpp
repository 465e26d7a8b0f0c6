/*
 * Opens the services page at a hub key, with or without a partition, and checks how it settles:
 * with a forwarding view and a tab strip, or with a message and no view. The lookup is
 * asynchronous, so the tests poll the page before checking the rest. Messages are compared as
 * English text, which is why init and cleanup switch the current texts around each data row.
 */
#include "areas/objects/widgets/ObjectServicesPage.h"
#include "areas/relay/widgets/ObjectForwardingView.h"
#include "kit/components/TabStrip.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

// The stand-in of the object card, against the service double: it finds the object the page is
// opened at and shows its services tab, or says why not.
class ObjectServicesPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void findsTheObject_data()
    {
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<std::optional<int>>("partition");
        QTest::addColumn<bool>("found");
        QTest::newRow("a hub") << "h-10" << std::optional<int>() << true;
        QTest::newRow("a partition of a device") << "n-20" << std::optional<int>(1) << true;
        QTest::newRow("no such object") << "h-404" << std::optional<int>() << false;
    }

    void findsTheObject()
    {
        QFETCH(QString, hubId);
        QFETCH(std::optional<int>, partition);
        QFETCH(bool, found);
        SignedIn console;
        QWidget window;
        window.resize(1000, 600);
        auto* page = new ObjectServicesPage(*console.scope, hubId, partition, &window);
        page->resize(window.size());
        window.show();
        if (found) {
            // A null view means the lookup has not finished or has failed; on a timeout the page's
            // own message becomes the failure text.
            QVERIFY2(awaitUntil([page] { return page->forwarding() != nullptr; }),
                     qPrintable(page->message()->text()));
            QVERIFY(page->message()->isHidden());
            QVERIFY(page->findChild<TabStrip*>());
            // No receiver is set up on this workstation: the view says so.
            QTRY_VERIFY(page->forwarding()->noReceivers()->isVisible());
        } else {
            QVERIFY(awaitUntil([page] { return page->message()->text() == "Object not found"; }));
            QVERIFY(!page->forwarding());
        }
        // A failed check returns before this line; then window deletes page as its child. Since
        // window is declared after console, that still happens before the scope goes.
        delete page;
    }

    void saysWhenTheListCannotBeLoaded()
    {
        ServiceDouble service;
        // The connection itself fails here, so the page must show a different message from the one
        // for an answered lookup that finds nothing.
        std::unique_ptr<ProviderScope> scope =
            service.startAgainst(ServiceDouble::refusedAddress());
        QWidget window;
        auto* page = new ObjectServicesPage(*scope, "h-10", std::nullopt, &window);
        window.show();
        QVERIFY(awaitUntil([page] {
            return page->message()->text() ==
                   "Could not load the object. Check the connection to the server.";
        }));
        QVERIFY(!page->forwarding());
        delete page;
    }
};

ZT_WIDGET_TEST_MAIN(ObjectServicesPageTest)
#include "ObjectServicesPageTest.moc"
