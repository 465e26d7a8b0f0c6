/*
 * Builds the journal screen twice over one signed-in console and counts the filter requests that
 * reach the service double. The first screen is deleted before the second exists, so what they
 * share lives in the console's scope. The second request must carry the same "from" as the first.
 */
#include "areas/journal/widgets/JournalScreen.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/widgets/JournalEventList.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

class JournalScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Over real sockets: each opening asks for the first page once, after the screen is built,
    // and a second opening keeps the filter the first one left.
    void eachOpeningAsksForTheFirstPageOnce()
    {
        SignedIn console;
        auto asked = [&] { return console.service.requestsTo("journal/filter"); };
        QWidget window;
        window.resize(1280, 800);
        window.show();

        auto* first = new JournalScreen(*console.scope, &window);
        first->show();
        first->ensureStarted();
        // No wait has run yet, so 0 means that neither show nor ensureStarted sends the request on
        // the spot.
        QCOMPARE(asked().size(), 0);
        QVERIFY(awaitUntil([&] { return asked().size() == 1; }));
        QVERIFY(awaitUntil([&] { return !console.scope->read(journalFilterProvider).loading; }));
        const QJsonObject body = QJsonDocument::fromJson(asked().first().body).object();
        // The default of -1 makes a missing page fail here instead of passing as 0.
        QCOMPARE(body.value("page").toInt(-1), 0);
        delete first;

        auto* again = new JournalScreen(*console.scope, &window);
        again->show();
        QVERIFY(awaitUntil([&] { return asked().size() == 2; }));
        QCOMPARE(QJsonDocument::fromJson(asked().at(1).body).object().value("from"),
                 body.value("from"));
        // The wait above ends at the second request; these 50 ms give a surplus third one time to
        // arrive.
        QTest::qWait(50);
        QCOMPARE(asked().size(), 2);
        delete again;
    }
};

ZT_TEST_MAIN(JournalScreenTest)
#include "JournalScreenTest.moc"
