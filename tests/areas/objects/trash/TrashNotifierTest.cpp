/*
 * Drives the notifier of the company's bin against a service double, from signing in to the
 * requests sent and the state shown afterwards. Tests load the bin, restore or delete an object,
 * then compare the state, the requests the double received and, for refusals, the console log.
 * Restores and deletions share one busy flag and one message, and a successful one reloads the
 * bin. Replies queued on the server or a refusal set on the demo area replace the double's
 * ordinary answers, so they have to be in place before the call they are meant for.
 */
#include "areas/objects/trash/TrashNotifier.h"
#include "api/session/AuthNotifier.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/trash/TrashTexts.h"
#include "devserver/DemoObjectTrash.h"
#include "devserver/DemoObjects.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectTrash;

namespace trashnotifier {

const QString kBinOwner = QStringLiteral("bin-owner@zorvel.test");
// Kept without the leading "/api/v1/": requestsTo() is given this short form, while enqueue()
// needs the full path and adds the prefix.
const QString kTrashPath = QStringLiteral("noda/objects/trash");

// The owner of both demo companies, without the second factor.
void addBinOwner(ServiceDouble& service)
{
    // This is a copy, so changing the login, the user id and the code leaves the account of kOwner
    // as it was.
    auto owner = *service.service().account(kOwner);
    owner.login = kBinOwner;
    owner.userId = QStringLiteral("u-1190");
    owner.secondFactorCode.clear();
    service.service().addAccount(owner);
}

// The bin owner signed in on the double, in English.
struct SignedInBin
{
    SignedIn session;

    // The extra account is added before the test's own preparation runs, and both happen as part
    // of signing in, so a test can set up the double ahead of the first load.
    explicit SignedInBin(std::function<void(ServiceDouble&)> prepare = {})
        : session(SignedInOptions{.login = kBinOwner, .prepare = [prepare](ServiceDouble& service) {
                                      // The check for an empty function matters because the
                                      // default argument is one, and calling it would throw.
                                      addBinOwner(service);
                                      if (prepare)
                                          prepare(service);
                                  }})
    {
        // The current texts are shared beyond this object, and the tests compare messages with
        // English wording, so the language is set here and put back to Russian in the destructor.
        setCurrentTexts(AppTextsEn);
    }
    ~SignedInBin() { setCurrentTexts(AppTextsRu); }

    TrashNotifier& bin() { return session.scope->notifier(trashProvider); }
    // Reads the provider anew on each call, so a test sees the present state after an await and
    // not an earlier copy.
    const TrashState& state() { return session.scope->read(trashProvider); }
    DemoObjectTrash& demo() { return session.service.service().area<DemoObjectTrash>(); }
    QStringList devices()
    {
        QStringList ids;
        for (const TrashedObject& entry : state().items)
            ids.append(entry.deviceId);
        return ids;
    }
    // Collects the raw paths, in which escapes such as %2F are still visible; a decoded path could
    // not show whether an id stayed in one segment. The method and the suffix keep other requests
    // out of the list.
    QStringList restoresSent()
    {
        QStringList raw;
        for (const auto& request : session.service.server().received()) {
            if (request.method == "POST" && request.rawPath.endsWith("/restore"))
                raw.append(QString::fromUtf8(request.rawPath));
        }
        return raw;
    }
    // True means that the load has ended, not that it worked: a refused load passes here too, and
    // callers check loadFailed or message for the outcome.
    bool loaded() { return await(bin().load()) && !state().loading; }
};

// The order matters, since devices() is compared with it as a list; the tests also rely on n-501
// being first and n-506 last.
const QStringList kDemoBin{"n-501", "n-502", "n-503", "n-504", "n-505", "n-506"};

QStringList listedIds(const ObjectListPage& page)
{
    QStringList ids;
    for (const MonitoredObject& row : page.items)
        ids.append(row.id);
    return ids;
}

} // namespace trashnotifier

using namespace trashnotifier;

// Qt Test calls the private slots, and a slot ending in _data fills the table for its namesake.
// The .moc include at the end of the file is needed because this Q_OBJECT class is declared in a
// .cpp file.
class TrashNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheCompanysBin()
    {
        SignedInBin open;
        // Signing in alone does not fill the bin; the state stays at its defaults until load() is
        // called.
        QCOMPARE(open.state(), TrashState{});
        QVERIFY(open.loaded());
        QCOMPARE(open.devices(), kDemoBin);
        QCOMPARE(open.state().items.first().reason, "Договор расторгнут клиентом");
        QVERIFY(open.state().items.first().restorable);
        // "restorable" sent as the text "true".
        QVERIFY(!open.state().items.last().restorable);
        QCOMPARE(open.state().message, std::nullopt);
        QCOMPARE(open.session.service.requestsTo(kTrashPath).first().method, "GET");
    }

    // A load that ends without the bin keeps the bin shown before and says so.
    void aFailedLoadKeepsTheOldBin_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<std::optional<QString>>("message");
        const std::optional<QString> failed = QStringLiteral("Could not load the bin.");
        QTest::newRow("a 403 with an error envelope")
            << CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403) << kDemoBin
            << failed;
        QTest::newRow("a 404 without a body") << CannedReply::text(404, "") << kDemoBin << failed;
        QTest::newRow("a server error") << CannedReply::text(503, "busy") << kDemoBin << failed;
        // An object under data is a failure even if it holds an "items" list: entries are taken
        // from an array directly under data.
        QTest::newRow("data that is an object")
            << CannedReply::envelope(QJsonObject{{"items", QJsonArray{}}}) << kDemoBin << failed;
        // A null is a valid answer and replaces the six old entries with none, without a message.
        QTest::newRow("data that is null is the empty bin")
            << CannedReply::envelope(QJsonValue::Null) << QStringList{} << std::optional<QString>();
        // One bad element does not spoil the list: 3 and null are skipped, and an object with
        // nothing but a deviceId is enough for an entry.
        QTest::newRow("elements that are no entry are passed over")
            << CannedReply::envelope(
                   QJsonArray{3, QJsonValue::Null, QJsonObject{{"deviceId", "x"}}})
            << QStringList{"x"} << std::optional<QString>();
    }
    void aFailedLoadKeepsTheOldBin()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QStringList, devices);
        QFETCH(std::optional<QString>, message);
        SignedInBin open;
        // Fills the bin with the six demo entries first, so that keeping the old list can be told
        // apart from never having had one.
        QVERIFY(open.loaded());
        // The queued reply serves the next GET and is then used up, which is why the load at the
        // end gets the ordinary answer again.
        open.session.service.server().enqueue("GET", "/api/v1/" + kTrashPath, reply);
        QVERIFY(open.loaded());
        QCOMPARE(open.devices(), devices);
        QCOMPARE(open.state().message, message);
        // The flag and the message go together: a row that expects no message expects no failed
        // load either.
        QCOMPARE(open.state().loadFailed, message.has_value());
        // The next load that works says the bin is as listed again.
        QVERIFY(open.loaded());
        QVERIFY(!open.state().loadFailed);
    }

    void aScriptedRefusalIsAFailedLoad()
    {
        // Set during preparation, the refusal already meets the first load. There is no earlier
        // bin to keep, so the list stays empty and only the message tells this from an empty bin.
        SignedInBin open([](ServiceDouble& service) {
            service.service().area<DemoObjectTrash>().setRefusal(
                CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        });
        QVERIFY(open.loaded());
        QCOMPARE(open.devices(), QStringList{});
        QCOMPARE(open.state().message, "Could not load the bin.");
    }

    void aRestoreListsTheObjectAgainAndReloadsTheBin()
    {
        // The small list, so that the restored object, listed last, is on the first page.
        SignedInBin open([](ServiceDouble& service) {
            service.service().area<dev::DemoObjects>().setRows(dev::DemoObjects::demoRows());
        });
        QVERIFY(open.loaded());
        const QFuture<bool> restored = open.bin().restoreTrashedObject("n-501");
        // The flag must be up as soon as the call returns, before the event loop runs; checked
        // after the await, it would already be down again.
        QVERIFY(open.state().busy);
        QVERIFY(await(restored));
        QVERIFY(restored.result());
        QVERIFY(!open.state().busy);
        QCOMPARE(open.state().message, "The object was restored.");
        // The test does not call load() again, so the five entries from n-502 on come from the
        // notifier's own reload: one GET from loaded() and one after the restore.
        QCOMPARE(open.devices(), kDemoBin.mid(1));
        QCOMPARE(open.session.service.requestsTo(kTrashPath).size(), 2);
        // Asks the repository directly, so the check covers what the service now lists and not
        // only what the bin's state claims.
        const QFuture<ObjectListPage> listed =
            open.session.scope->read(objectsRepositoryProvider).fetchUnifiedObjectsPage("ALL", 50);
        QVERIFY(await(listed));
        QVERIFY(listedIds(listed.result()).contains("n-501"));
    }

    void twoQuickPressesSendOneRestore()
    {
        SignedInBin open;
        QVERIFY(open.loaded());
        const QFuture<bool> first = open.bin().restoreTrashedObject("n-502");
        const QFuture<bool> second = open.bin().restoreTrashedObject("n-502");
        // The second press is turned away at once with false. Its future is already finished
        // without an await, so callers are not left waiting on the first restore.
        QVERIFY(second.isFinished());
        QVERIFY(!second.result());
        // A deletion waits for the same flag.
        const QFuture<bool> deletion = open.bin().deleteObject("n-504", false, "x", false);
        QVERIFY(deletion.isFinished());
        QVERIFY(!deletion.result());
        QVERIFY(await(first));
        QVERIFY(first.result());
        QCOMPARE(open.restoresSent(), QStringList{"/api/v1/noda/objects/n-502/restore"});
        // The count covers the whole test, so the turned-away deletion was not sent later either,
        // once the first restore had finished.
        QCOMPARE(open.session.service.requestsTo("noda/objects/n-504").size(), 0);
    }

    void aRefusedRestoreKeepsTheEntry_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<std::optional<CannedReply>>("refusal");
        QTest::addColumn<QString>("message");
        // An empty refusal leaves the decision to the demo bin, which holds n-503 but does not let
        // it be restored. The message speaks of deleting because restores use the same error texts
        // as deletions.
        QTest::newRow("not restorable")
            << "n-503" << std::optional<CannedReply>() << "The object cannot be deleted.";
        QTest::newRow("not in the bin")
            << "n-999" << std::optional<CannedReply>() << "Object not found.";
        QTest::newRow("a scripted 403")
            << "n-501"
            << std::optional(CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403))
            << "Not enough rights: only the head of installation or the company owner can "
               "delete objects.";
        // A status without a text of its own, such as 502, ends in the general failure message.
        QTest::newRow("a server error") << "n-501" << std::optional(CannedReply::text(502, "down"))
                                        << "Failed to delete the object.";
    }
    void aRefusedRestoreKeepsTheEntry()
    {
        QFETCH(QString, device);
        QFETCH(std::optional<CannedReply>, refusal);
        QFETCH(QString, message);
        SignedInBin open;
        QVERIFY(open.loaded());
        // Set after the load, so that the bin is full before the restore is refused; an empty
        // optional leaves the demo's own rules in force.
        open.demo().setRefusal(refusal);
        const QFuture<bool> restored = open.bin().restoreTrashedObject(device);
        QVERIFY(await(restored));
        QVERIFY(!restored.result());
        QVERIFY(!open.state().busy);
        QCOMPARE(open.state().message, message);
        QCOMPARE(open.devices(), kDemoBin);
        // No reload after a refusal.
        QCOMPARE(open.session.service.requestsTo(kTrashPath).size(), 1);
    }

    // Whatever an id holds, it is one segment of the restore path and names its own entry.
    void anIdIsOnePathSegment_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a slash") << "a/b"
                                 << "/api/v1/noda/objects/a%2Fb/restore";
        QTest::newRow("a query") << "n?x=1"
                                 << "/api/v1/noda/objects/n%3Fx%3D1/restore";
        QTest::newRow("a climb inside") << "../../account"
                                        << "/api/v1/noda/objects/..%2F..%2Faccount/restore";
        // Dots within a longer segment have no special meaning in a path, so they are sent as they
        // are.
        QTest::newRow("dots inside") << "a..b"
                                     << "/api/v1/noda/objects/a..b/restore";
    }
    void anIdIsOnePathSegment()
    {
        QFETCH(QString, device);
        QFETCH(QString, sent);
        SignedInBin open([device](ServiceDouble& service) {
            // Replaces the demo entries of c-100, the company this session starts in, with a
            // single restorable one. The list can then end up empty only if the double decoded the
            // path back to exactly this id.
            service.service().area<DemoObjectTrash>().setEntries(
                "c-100", {DemoObjectTrash::entry(device, "1", "Odd", "", QJsonValue::Null,
                                                 QJsonValue::Null, true)});
        });
        QVERIFY(open.loaded());
        const QFuture<bool> restored = open.bin().restoreTrashedObject(device);
        QVERIFY(await(restored));
        QVERIFY(restored.result());
        QCOMPARE(open.restoresSent(), QStringList{sent});
        QCOMPARE(open.devices(), QStringList{});
    }

    // A bare ".." would walk the path up: the client sends nothing.
    void aDotSegmentIdIsNeverSent()
    {
        SignedInBin open;
        QVERIFY(open.loaded());
        const QFuture<bool> restored = open.bin().restoreTrashedObject("..");
        QVERIFY(await(restored));
        QVERIFY(!restored.result());
        QCOMPARE(open.restoresSent(), QStringList{});
        QCOMPARE(open.state().message, "Failed to delete the object.");
        QVERIFY(!open.state().busy);
    }

    void aDeletionMovesToTheBinOrErases_data()
    {
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QString>("message");
        QTest::newRow("into the bin")
            << false << "The object was deleted and moved to the bin — it can still be restored.";
        QTest::newRow("for good") << true << "The object was deleted, data erased.";
    }
    void aDeletionMovesToTheBinOrErases()
    {
        QFETCH(bool, hard);
        QFETCH(QString, message);
        SignedInBin open;
        // A scripted success, so the outcome does not depend on whether the demo data holds n-20
        // or would let it go.
        open.session.service.server().enqueue("DELETE", "/api/v1/noda/objects/n-20",
                                              CannedReply::envelope(QJsonValue::Null));
        // The reason holds "&", "+" and "#", each of which would change the meaning of the query
        // if it were sent unescaped.
        const QFuture<bool> deleted =
            open.bin().deleteObject("n-20", hard, "moved out & closed + gone #2", true);
        QVERIFY(await(deleted));
        QVERIFY(deleted.result());
        QCOMPARE(open.state().message, message);
        // The state remembers which device was deleted, whether it went to the bin or was erased.
        QCOMPARE(open.state().deleted, "n-20");
        QVERIFY(!open.state().busy);
        const auto sent = open.session.service.requestsTo("noda/objects/n-20");
        QCOMPARE(sent.size(), 1);
        // Full decoding is needed to compare with the text as typed; the default format can leave
        // separators such as %26 encoded.
        QCOMPARE(sent.first().query.queryItemValue("reason", QUrl::FullyDecoded),
                 "moved out & closed + gone #2");
        QCOMPARE(sent.first().query.queryItemValue("hard"), hard ? "true" : "false");
        QCOMPARE(sent.first().query.queryItemValue("wipeDevice"), "true");
        // The same values again as the JSON body.
        QCOMPARE(sent.first().json().toObject(),
                 (QJsonObject{{"hard", hard},
                              {"wipeDevice", true},
                              {"reason", "moved out & closed + gone #2"}}));
        QCOMPARE(sent.first().header("Content-Type"), QByteArray("application/json"));
        // The bin follows.
        QCOMPARE(open.session.service.requestsTo(kTrashPath).size(), 1);
    }

    void aReasonGoesTrimmedOrNotAtAll_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("value");
        QTest::newRow("blanks") << "   " << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("surrounding blanks") << "  closed  " << true << "closed";
        // Trimming covers tabs and line breaks as well as spaces, and leaves the inner blank and
        // the non-Latin letters alone.
        QTest::newRow("tabs and line breaks around") << "\t\nЗакрыт «Дәрі»\r\n"
                                                     << true << "Закрыт «Дәрі»";
    }
    void aReasonGoesTrimmedOrNotAtAll()
    {
        QFETCH(QString, reason);
        QFETCH(bool, sent);
        QFETCH(QString, value);
        SignedInBin open;
        open.session.service.server().enqueue("DELETE", "/api/v1/noda/objects/n-20",
                                              CannedReply::envelope(QJsonValue::Null));
        QVERIFY(await(open.bin().deleteObject("n-20", false, reason, true)));
        const auto requests = open.session.service.requestsTo("noda/objects/n-20");
        QCOMPARE(requests.size(), 1);
        // An absent item and an empty one both read as "" from queryItemValue(), so this check is
        // what proves that a blank reason is left out.
        QCOMPARE(requests.first().query.hasQueryItem("reason"), sent);
        QCOMPARE(requests.first().query.queryItemValue("reason", QUrl::FullyDecoded), value);
        QJsonObject body{{"hard", false}, {"wipeDevice", true}};
        // The body follows the same rule as the query: with nothing left after trimming, the key
        // is absent and not an empty string.
        if (sent)
            body.insert("reason", value);
        QCOMPARE(requests.first().json().toObject(), body);
    }

    void aDeletedIdIsOneSegment_data()
    {
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("sent");
        // No reply is queued, so the double answers for itself and the deletion fails in this row
        // too; what counts is the path that was sent.
        QTest::newRow("a slash and a query") << "a/b?c"
                                             << "/api/v1/noda/objects/a%2Fb%3Fc";
        QTest::newRow("a dot segment is never sent") << ".."
                                                     << "";
    }
    void aDeletedIdIsOneSegment()
    {
        QFETCH(QString, deviceId);
        QFETCH(QString, sent);
        SignedInBin open;
        const QFuture<bool> deleted = open.bin().deleteObject(deviceId, false, "", true);
        QVERIFY(await(deleted));
        QVERIFY(!deleted.result());
        QStringList raw;
        for (const auto& request : open.session.service.server().received()) {
            if (request.method == "DELETE")
                raw.append(QString::fromUtf8(request.rawPath));
        }
        // An empty expectation means that no DELETE went out at all, which is stronger than a
        // wrong path being refused.
        QCOMPARE(raw, sent.isEmpty() ? QStringList{} : QStringList{sent});
        QVERIFY(!open.state().busy);
    }

    // The mark of a deletion is the deleted device's: the section of any other object starts
    // usable; a failed deletion leaves the mark as it was.
    void aDeletionMarksOnlyItsOwnDevice()
    {
        SignedInBin open;
        open.session.service.server().enqueue("DELETE", "/api/v1/noda/objects/n-20",
                                              CannedReply::envelope(QJsonValue::Null));
        QVERIFY(await(open.bin().deleteObject("n-20", false, "", true)));
        QVERIFY(open.state().isDeleted("n-20"));
        QVERIFY(!open.state().isDeleted("n-21"));
        // An empty id must not match, or an object whose id is not yet known would count as
        // deleted.
        QVERIFY(!open.state().isDeleted(""));
        // The 409 comes while n-20 is still marked, so the test can see that a failure neither
        // clears the old mark nor moves it to n-21.
        open.session.service.server().enqueue(
            "DELETE", "/api/v1/noda/objects/n-21",
            CannedReply::envelope(QJsonValue::Undefined, 409, "Object cannot be deleted", 409));
        QVERIFY(await(open.bin().deleteObject("n-21", false, "", true)));
        QCOMPARE(open.state().message, "The object cannot be deleted.");
        QVERIFY(open.state().isDeleted("n-20"));
        QVERIFY(!open.state().isDeleted("n-21"));
    }

    // A refused restore or deletion leaves one line in the console log: the status, a blank and
    // the answer's body, on one line and cut to 500 characters.
    void aRefusalIsLoggedOnOneLine_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logged");
        QTest::newRow("a refused deletion")
            << false << 409 << QByteArray(R"({"code":409,"message":"Busy"})")
            << R"(409 {"code":409,"message":"Busy"})";
        // The line break in the body turns into a blank, so "not\nhere" is logged as "not here".
        QTest::newRow("a refused restore")
            << true << 404 << QByteArray("not\nhere") << "404 not here";
        // The limit applies to the body without the status: "<b>" takes 3 characters, which leaves
        // 497 of the 10000 x and makes 500.
        QTest::newRow("a long body with markup")
            << false << 403 << ("<b>" + QByteArray(10000, 'x') + "</b>\n\n")
            << "403 <b>" + QString(497, u'x');
        // The blank after the status stays even when there is no body to follow it.
        QTest::newRow("no body") << true << 400 << QByteArray() << "400 ";
    }
    void aRefusalIsLoggedOnOneLine()
    {
        QFETCH(bool, restore);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logged);
        SignedInBin open;
        // Has to exist before the request is made, or the line would be written without being
        // recorded.
        LogRecorder log;
        open.session.service.server().enqueue(restore ? "POST" : "DELETE",
                                              restore ? "/api/v1/noda/objects/n-20/restore"
                                                      : "/api/v1/noda/objects/n-20",
                                              CannedReply::text(status, body));
        // A deletion and a restore of the same id go to different paths and methods, and the reply
        // above is queued for the matching one.
        const QFuture<bool> done = restore ? open.bin().restoreTrashedObject("n-20")
                                           : open.bin().deleteObject("n-20", true, "", false);
        QVERIFY(await(done));
        QVERIFY(!done.result());
        const QStringList lines = log.matching("Удаление/восстановление объекта: ответ ");
        QCOMPARE(lines.size(), 1);
        // Comparing the end allows for whatever the logger puts in front, and still shows that
        // nothing follows the cut.
        QVERIFY2(lines.first().endsWith("Удаление/восстановление объекта: ответ " + logged),
                 qPrintable(lines.first().left(200)));
        QVERIFY(!lines.first().contains(u'\n'));
        // The message depends on the status alone, so the text of the body reaches the log but not
        // the user.
        QCOMPARE(open.state().message, deleteObjectErrorText(status));
    }

    // An answer that comes after its session has ended changes nothing of the next one.
    void anAnswerAfterTheSessionEndedIsDropped_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("a restore") << true;
        QTest::newRow("a load") << false;
    }
    void anAnswerAfterTheSessionEndedIsDropped()
    {
        QFETCH(bool, restore);
        SignedInBin open;
        QVERIFY(open.loaded());
        auto& server = open.session.service.server();
        // Both answers are held back for 200 ms, so the sign-out below can finish while the
        // request is still open. They are queued after the first load, which would otherwise take
        // the delayed GET.
        server.enqueue("POST", "/api/v1/noda/objects/n-501/restore",
                       CannedReply::envelope(QJsonValue::Null).delayed(200));
        server.enqueue("GET", "/api/v1/" + kTrashPath,
                       CannedReply::envelope(open.demo().entries("c-100")).delayed(200));
        // Just one of the two calls is made in a row; the other future is a default one and is not
        // looked at later.
        const QFuture<bool> restored =
            restore ? open.bin().restoreTrashedObject("n-501") : QFuture<bool>();
        const QFuture<void> loaded = restore ? QFuture<void>() : open.bin().load();
        QVERIFY(await(open.session.scope->notifier(authProvider).forceSignOut()));
        // The state is already reset when the sign-out finishes, before the late answer is due.
        QCOMPARE(open.state(), TrashState{});
        // Waits well past the 200 ms delay, so the second comparison is made after the answer has
        // had time to arrive. For the load, that answer carries a full bin that must not show up.
        QTest::qWait(400);
        QCOMPARE(open.state(), TrashState{});
        // Dropping the answer must not leave the caller hanging: the restore still finishes, with
        // false.
        if (restore) {
            QVERIFY(restored.isFinished());
            QVERIFY(!restored.result());
        }
    }

    // The bin belongs to the company: a switch or a sign-out never shows the old one.
    void aSessionChangeForgetsTheBin()
    {
        SignedInBin open;
        QVERIFY(open.loaded());
        AuthNotifier& auth = open.session.scope->notifier(authProvider);
        // The switch empties the bin but does not load the new company's; that takes the load()
        // below, which brings n-901.
        QVERIFY(await(auth.switchCompany(QStringLiteral("c-200"))));
        QCOMPARE(open.state(), TrashState{});
        QVERIFY(open.loaded());
        QCOMPARE(open.devices(), QStringList{"n-901"});
        QVERIFY(await(auth.forceSignOut()));
        QCOMPARE(open.state(), TrashState{});
    }
};

ZT_TEST_MAIN(TrashNotifierTest)
#include "TrashNotifierTest.moc"
