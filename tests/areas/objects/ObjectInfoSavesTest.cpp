/*
 * Runs saves of object details against a service double, from the call through the request to the
 * reloaded list. OpenPharmacy signs in, loads the list and selects n-20; its save method then
 * calls the device or the hub function and waits for the answer. The tests look at three places
 * afterwards: the request the double received, the busy flags, and the object as a newly fetched
 * page shows it. A refused save must leave that object as it was.
 */
#include "areas/objects/ObjectInfoSaves.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace objectinfosaves {

// Signed in on the double with the objects list loaded and the pharmacy (a device object)
// selected, as the object card has it open.
struct OpenPharmacy : SignedIn
{
    explicit OpenPharmacy(const QString& login = kOperator)
        : SignedIn(SignedInOptions{.login = login})
    {
        QVERIFY(await(list().loadObjectsList()));
        for (const MonitoredObject& item : list().state().items) {
            if (item.id == QLatin1String("n-20"))
                list().selectObject(item);
        }
    }

    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }
    ObjectsRepository& repository() { return scope->read(objectsRepositoryProvider); }
    dev::DemoObjects& objects() { return service.service().area<dev::DemoObjects>(); }

    // The two savers take the body differently: the hub one as JSON bytes, the device one as an
    // object. False comes back both when the save was refused and when its future did not finish
    // in time.
    bool save(const QString& techId, const QJsonObject& body, bool hub = false)
    {
        // The flags pile up over the life of the session, so the expected pair of true and false
        // holds for a session with one save.
        const auto busy = [this](bool on) { busyFlags.append(on); };
        QFuture<bool> saved = hub ? saveHubObjectInfo(repository(), list(), busy, techId,
                                                      QJsonDocument(body).toJson())
                                  : saveDeviceObjectInfo(repository(), list(), busy, techId, body);
        if (!await(saved))
            return false;
        return saved.result();
    }

    // The object as the next list page carries it.
    QJsonObject listed(const QString& id)
    {
        // Asks the repository for a page of its own instead of reading the list state, so the
        // answer does not depend on whether the save reloaded that state. An empty object means
        // that the page could not be read or does not hold the id.
        QFuture<ObjectListPage> page =
            repository().fetchUnifiedObjectsPage(QStringLiteral("ALL"), 50, 0, id);
        if (!await(page))
            return {};
        for (const MonitoredObject& item : page.result().items) {
            // The id is compared here as well, so another row on the page cannot pass for the one
            // asked for.
            if (item.id == id)
                return item.raw;
        }
        return {};
    }

    QList<bool> busyFlags;
};

// Holds letters outside ASCII and an empty code word, so a save that mangles the encoding or
// leaves out cleared fields differs from it.
const QJsonObject kEdited{{"title", "Pharmacy «Дәрі»"},
                          {"phoneNumber", "+7 701 000 00 01"},
                          {"phoneNumbers", QJsonArray{"+7 701 000 00 01"}},
                          {"alarmCancelWord", ""},
                          {"contractValidUntil", "2028-01-31"}};

} // namespace objectinfosaves

using namespace objectinfosaves;

class ObjectInfoSavesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTakenSaveIsListedAndSelectedAgain()
    {
        OpenPharmacy session;
        QVERIFY(session.save("n-20", kEdited));
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo("noda/n-20/info");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "PUT");
        // The whole body is compared: the save must pass it on without adding, dropping or
        // rewriting a key.
        QCOMPARE(sent.first().json().toObject(), kEdited);
        const QJsonObject listed = session.listed("n-20");
        QCOMPARE(listed.value("title").toString(), "Pharmacy «Дәрі»");
        QCOMPARE(listed.value("contractValidUntil").toString(), "2028-01-31");
        // The selection is the saved object, read again from the reloaded list.
        QVERIFY(session.list().state().selected);
        QCOMPARE(session.list().state().selected->name, "Pharmacy «Дәрі»");
    }

    // Every answer but a 2xx with the code absent or 0 is a failed save: nothing is taken for
    // done that the service did not take.
    void refusedSavesAreFailures_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        // A status of 0 means that no refusal is set up. The double itself turns this account
        // down.
        QTest::newRow("an account without the right") << kResponseTeam << 0 << 0;
        QTest::newRow("403 on demand") << kOperator << 403 << 403;
        // The HTTP status is a success here, so the code 17 in the envelope is what must make the
        // save fail.
        QTest::newRow("a refusal inside a 200") << kOperator << 200 << 17;
        // The reverse case: the code is 0, and the status alone must be enough.
        QTest::newRow("404") << kOperator << 404 << 0;
    }
    void refusedSavesAreFailures()
    {
        QFETCH(QString, login);
        QFETCH(int, status);
        QFETCH(int, code);
        LogRecorder log;
        OpenPharmacy session(login);
        if (status != 0)
            session.objects().info().setRefusal(
                CannedReply::envelope(QJsonValue::Undefined, code, "Refused", status));
        QVERIFY(!session.save("n-20", kEdited));
        // The busy flag has to come down after a failure too, or the card would stay busy.
        QCOMPARE(session.busyFlags, (QList<bool>{true, false}));
        // The refusal is lifted before the object is read back, so the check below is made with
        // the double answering normally.
        session.objects().info().setRefusal(std::nullopt);
        if (login == kOperator)
            QCOMPARE(session.listed("n-20").value("title").toString(), "Pharmacy");
    }

    void aHubSaveNamesTheHub()
    {
        OpenPharmacy session;
        QVERIFY(session.save("h-10", QJsonObject{{"title", "Central bank 2"}}, true));
        QCOMPARE(session.service.requestsTo("hub/h-10/object/edit").size(), 1);
        // The value was sent as title, but a hub row lists it as facilityName.
        QCOMPARE(session.listed("h-10").value("facilityName").toString(), "Central bank 2");
    }

    void aSaveDropsTheOlderSpellings()
    {
        OpenPharmacy session;
        // The code word is cleared with an empty alarmCancelWord. The info form also reads
        // codeWord and index, so an old value left under those keys could come back into the form.
        QVERIFY(
            session.save("h-10", QJsonObject{{"alarmCancelWord", ""}, {"postalCode", "1"}}, true));
        const QJsonObject listed = session.listed("h-10");
        QVERIFY(!listed.contains("codeWord"));
        QVERIFY(!listed.contains("index"));
        // This also proves that the object was found: the two checks above would hold for an empty
        // object as well.
        QCOMPARE(listed.value("postalCode").toString(), "1");
    }
};

ZT_TEST_MAIN(ObjectInfoSavesTest)

#include "ObjectInfoSavesTest.moc"
