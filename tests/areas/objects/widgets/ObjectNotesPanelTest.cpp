/*
 * Shows the notes panel for a monitored object against a local server double and checks its rows,
 * messages and requests. A fixture signs in, opens a window and puts one panel in it; the panel
 * starts loading as soon as it has an object with a device. Tests queue a canned reply first if
 * they need one, then show the panel or give it another object, wait for the loading to end and
 * compare the texts. Counting the requests per path shows when the panel asks again and when it
 * keeps what it has.
 */
#include "areas/objects/widgets/ObjectNotesPanel.h"
#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/ObjectNotesApi.h"
#include "devserver/DemoObjectNotes.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectNotes;

namespace notespanel {

// Both paths come from the double's own helpers, so queued replies and counted requests use the
// same routes that it serves.
const QString kWarehouseNotes = QStringLiteral("/api/v1/") + DemoObjectNotes::hubNotesPath("h-30");
const QString kStoreRoomNotes =
    QStringLiteral("/api/v1/") + DemoObjectNotes::partitionNotesPath("n-20", 1);

// The sleeping warehouse and the store room as the unified list sends them.
MonitoredObject warehouse()
{
    return parseHubObjectRow(jsonObject(R"({"id": "h-30", "hubId": "h-30", "hubNumber": "3003",
                                            "facilityName": "Warehouse"})"));
}

// Its id is v-21, but its notes are found under device n-20 and partition 1, so a path built from
// the object's id would miss them.
MonitoredObject storeRoom()
{
    return parseVirtualObjectRow(jsonObject(R"({"id": "v-21", "nodaDeviceId": "n-20",
                                                "objectNumber": "2002-1", "partitionNum": 1})"));
}

// The operator signed in, in English, and a window to show the panel in.
struct NotesFrame : SignedIn
{
    NotesFrame()
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(600, 500);
        window.show();
    }
    // The panel goes first, while the window and the inherited scope still exist. The texts are
    // shared by the whole process, so the Russian ones are put back; otherwise the English set
    // here would carry over into the next test.
    ~NotesFrame()
    {
        delete panel;
        setCurrentTexts(AppTextsRu);
    }

    // The window is the panel's parent, and the frame remembers the panel for the other helpers.
    // Called once per frame, before loaded().
    ObjectNotesPanel* show(const MonitoredObject& object)
    {
        panel = new ObjectNotesPanel(scope->read(objectNotesApiProvider),
                                     scope->read(timeSourceProvider), object, &window);
        panel->resize(window.size());
        panel->show();
        return panel;
    }
    // False if the panel is still loading when the wait gives up. It says only that the load has
    // ended, not that it succeeded.
    bool loaded() const
    {
        return awaitUntil([this] { return !panel->isLoading(); });
    }
    // The double is asked for paths without the /api/v1/ prefix, so its 8 characters are cut off
    // before the requests are counted.
    qsizetype asked(const QString& path) const
    {
        return service.requestsTo(path.mid(QStringLiteral("/api/v1/").size())).size();
    }

    QWidget window;
    ObjectNotesPanel* panel = nullptr;
};

// Joins a note's text and its small print with a bar, and leaves the bar out when there is no
// small print, so a note with only a text compares as that text.
QStringList textsOf(const ObjectNotesPanel& panel)
{
    QStringList texts;
    for (const auto& [text, small] : panel.rowTexts())
        texts << (small.isEmpty() ? text : text + " | " + small);
    return texts;
}

} // namespace notespanel

using namespace notespanel;

class ObjectNotesPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An invalid reply means that nothing is queued and the double's two notes come back. The
    // refusals, the server error and the wrong shape must all read as a failure; only a real empty
    // list may say that there are no notes.
    void showsWhatTheLoadBrings_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("the double's notes, the author left out when blank")
            << QVariant()
            << QStringList{"Renovation works: the contractor holds the side-door key | Engineer · "
                           "01.12.2026 09:30 · valid until 31.01.2027 18:00",
                           "Guard dog on the premises at night | 02.03.2026 10:05 · expired"}
            << "";
        QTest::newRow("none") << QVariant::fromValue(CannedReply::envelope(QJsonArray{}))
                              << QStringList{} << "No notes";
        QTest::newRow("a refusal is no empty list")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403))
            << QStringList{} << "Could not load notes";
        // The HTTP status is fine here, but the code inside the envelope is not zero, so the empty
        // list beside it must not be believed.
        QTest::newRow("a refusal inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{}, 1, "No")) << QStringList{}
            << "Could not load notes";
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(500, "down"))
                                        << QStringList{} << "Could not load notes";
        QTest::newRow("a list that is no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"text", "t"}}))
            << QStringList{} << "Could not load notes";
    }
    void showsWhatTheLoadBrings()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        NotesFrame f;
        if (reply.isValid())
            f.service.server().enqueue("GET", kWarehouseNotes, reply.value<CannedReply>());
        ObjectNotesPanel* panel = f.show(warehouse());
        // Checked before the event loop turns again, so the panel has to report loading from the
        // moment it is shown.
        QVERIFY(panel->isLoading());
        QVERIFY(f.loaded());
        QCOMPARE(f.asked(kWarehouseNotes), 1);
        QCOMPARE(textsOf(*panel), rows);
        QCOMPARE(panel->message(), message);
        const bool failed = message == "Could not load notes";
        QCOMPARE(panel->hasFailed(), failed);
        QCOMPARE(panel->retryButton()->isVisible(), failed);
        // The canned reply was used up by the first request, so the retry gets the double's own
        // notes. The second request brings the count to 2, and the error and its button must both
        // disappear.
        if (failed) {
            // Retry asks again, and this time the double's notes come.
            panel->retryButton()->press();
            QVERIFY(panel->isLoading());
            QVERIFY(f.loaded());
            QCOMPARE(f.asked(kWarehouseNotes), 2);
            QCOMPARE(panel->rowTexts().size(), 2);
            QVERIFY(!panel->hasFailed());
            QVERIFY(!panel->retryButton()->isVisible());
        }
    }

    // The double's first note is still valid and its second has expired, so the expected lists
    // pair the normal look with the dimmed one in that order.
    void anExpiredNoteIsDimmedWithItsSmallPrintInRed()
    {
        NotesFrame f;
        ObjectNotesPanel* panel = f.show(warehouse());
        QVERIFY(f.loaded());
        QList<QColor> smallPrint;
        QList<bool> dimmed;
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            // The small print is told apart by its dot separator, which neither note's main text
            // contains. The dimming sits on the label's parent, so that the whole note fades; the
            // cast gives null, and so false, where there is no opacity effect.
            if (label->text().contains(" · ")) {
                smallPrint << labelColour(label);
                dimmed << bool(
                    dynamic_cast<QGraphicsOpacityEffect*>(label->parentWidget()->graphicsEffect()));
            }
        }
        QCOMPARE(smallPrint, (QList<QColor>{QColor(0x8E, 0x8E, 0x93), QColor(0xDC, 0x22, 0x22)}));
        QCOMPARE(dimmed, (QList<bool>{false, true}));
    }

    // The warehouse's answer comes late, after the store room's: only the last object's notes
    // fill the panel, and giving the same object again asks nothing.
    void onlyTheLastObjectFillsThePanel()
    {
        NotesFrame f;
        // The delay makes the first object's answer arrive after the second's, which is the order
        // that could overwrite the newer notes.
        f.service.server().enqueue(
            "GET", kWarehouseNotes,
            CannedReply::envelope(DemoObjectNotes::demoNotes(DemoObjectNotes::hubNotesPath("h-30")))
                .delayed(400));
        ObjectNotesPanel* panel = f.show(warehouse());
        // Given while the first load is still open. The wait that follows ends with the store
        // room's answer and not with the late one.
        panel->setObject(storeRoom());
        QVERIFY(f.loaded());
        QCOMPARE(textsOf(*panel), QStringList{"Stocktaking: staff stay inside after hours"});
        // Makes sure the warehouse was really asked for, or the late answer would not be tested at
        // all. The pause after it outlasts the delay of 400, so that answer has come before the
        // rows are compared again.
        QVERIFY(awaitUntil([&] { return f.asked(kWarehouseNotes) == 1; }));
        QTest::qWait(600);
        QCOMPARE(textsOf(*panel), QStringList{"Stocktaking: staff stay inside after hours"});
        QVERIFY(!panel->isLoading());

        // Only the name differs, so the panel must see the same object and leave the request count
        // at 1.
        MonitoredObject renamed = storeRoom();
        renamed.name = QStringLiteral("Another name");
        panel->setObject(renamed);
        QVERIFY(!panel->isLoading());
        QTest::qWait(50);
        QCOMPARE(f.asked(kStoreRoomNotes), 1);
    }

    // A fresh copy of the object shown keeps its notes and asks nothing; another id, kind or
    // device id drops them at once and asks for the notes of the object given.
    void anotherObjectDropsTheNotesAtOnceAndLoadsItsOwn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("path");
        QTest::newRow("a fresh copy") << "name" << QString();
        QTest::newRow("another device id") << "techId"
                                           << "/api/v1/" + DemoObjectNotes::hubNotesPath("h-31");
        QTest::newRow("another kind") << "type"
                                      << "/api/v1/" + DemoObjectNotes::deviceNotesPath("h-30");
        QTest::newRow("another id") << "id" << kWarehouseNotes;
    }
    void anotherObjectDropsTheNotesAtOnceAndLoadsItsOwn()
    {
        QFETCH(QString, change);
        QFETCH(QString, path);
        NotesFrame f;
        ObjectNotesPanel* panel = f.show(warehouse());
        QVERIFY(f.loaded());
        QCOMPARE(panel->rowTexts().size(), 2);
        // Queued after the first load has ended. In the case of another id the path is the same as
        // before, so a reply queued earlier would have been used up by that first load.
        if (!path.isEmpty())
            f.service.server().enqueue("GET", path,
                                       CannedReply::envelope(QJsonArray{QJsonObject{
                                           {"id", "x1"}, {"text", "Gate code changed"}}}));
        // The count before the change, so that a repeated request on the same path can be told
        // from the first one.
        const qsizetype warehouseAsked = f.asked(kWarehouseNotes);

        MonitoredObject next = warehouse();
        if (change == "name")
            next.name = QStringLiteral("Warehouse, renamed");
        else if (change == "techId")
            next.techId = QStringLiteral("h-31");
        else if (change == "type")
            next.type = MonitoredObjectType::noda;
        else
            next.id = QStringLiteral("h-99");
        panel->setObject(next);
        // The panel takes over the new object even when it keeps the notes, so a changed name is
        // not lost.
        QCOMPARE(panel->object(), next);

        if (path.isEmpty()) {
            QVERIFY(!panel->isLoading());
            QCOMPARE(panel->rowTexts().size(), 2);
            QTest::qWait(150);
            QCOMPARE(f.asked(kWarehouseNotes), warehouseAsked);
            return;
        }
        // Checked right after the change and before any answer: the old notes must not stay under
        // the new object while its own are loading.
        QVERIFY(panel->isLoading());
        QVERIFY(panel->rowTexts().isEmpty());
        QVERIFY(f.loaded());
        QCOMPARE(textsOf(*panel), QStringList{"Gate code changed"});
        // For another id the warehouse's path goes from 1 request to 2; the other two paths are
        // asked for the first time.
        QCOMPARE(f.asked(path), path == kWarehouseNotes ? warehouseAsked + 1 : 1);
    }

    // Without a device id there is no notes path to ask, so the panel ends with the plain empty
    // message and not with a failure.
    void anObjectWithoutADeviceAsksNothing()
    {
        NotesFrame f;
        MonitoredObject object = warehouse();
        object.techId.clear();
        ObjectNotesPanel* panel = f.show(object);
        QVERIFY(f.loaded());
        QCOMPARE(panel->message(), QString("No notes"));
        QTest::qWait(50);
        // The double may have received other requests, such as those of the fixture, so only paths
        // ending in /notes count against the panel.
        for (const dev::ReceivedRequest& request : f.service.server().received())
            QVERIFY2(!request.path.endsWith("/notes"), qPrintable(request.path));
    }
};

ZT_WIDGET_TEST_MAIN(ObjectNotesPanelTest)

#include "ObjectNotesPanelTest.moc"
