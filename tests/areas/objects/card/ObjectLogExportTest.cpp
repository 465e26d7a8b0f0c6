/*
 * Checks the export of an object's log from its tab, and the event types and pages that tab loads.
 * Each test builds a LogTab, which signs in to a service double, swaps in a fake save dialog and
 * collects the tab's messages. Dialog answers and queued replies must be set before the tab is
 * called. The export sends its request first, opens the dialog only after a usable answer, writes
 * to the chosen path and then reports that path. The checks read the recorded requests, the
 * dialog's calls, the messages, the tab's state and the file.
 */
#include "app/platform/PlatformProviders.h"
#include "areas/journal/JournalApi.h"
#include "areas/journal/JournalEventType.h"
#include "areas/objects/card/ObjectLogsTabController.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoJournal.h"
#include "devserver/DemoService.h"
#include "support/Await.h"
#include "support/FakeFileSaveDialog.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace object_log_export_test {

// The full path, as enqueue takes it; requestsTo is given the shorter "journal/export".
const QString kExportPath = QStringLiteral("/api/v1/journal/export");

// The id stays unset, as the export asks by number or techId; a virtual object also takes its
// partition from "partitionNum" in raw.
MonitoredObject objectOf(MonitoredObjectType type, const QString& number, const QString& techId,
                         QJsonObject raw = {})
{
    MonitoredObject object;
    object.type = type;
    object.number = number;
    object.techId = techId;
    object.raw = std::move(raw);
    return object;
}

// A log tab of one object on the double, its messages recorded.
struct LogTab
{
    // The default login may export, while kOperator is refused. The message callback captures
    // this, so a LogTab must stay where it was built.
    explicit LogTab(MonitoredObject object, const QString& login = kHeadOfOperators)
        : console(SignedInOptions{.login = login,
                                  .overrides = {fileSaveDialogProvider.overrideWithValue(dialog)}}),
          tab(std::make_unique<ObjectLogsTabController>(
              *console.scope, std::move(object),
              [this](const QString& message) { told.append(message); }))
    {
    }

    // Exports alone, so page loads started by the filter setters do not disturb the counts.
    QList<dev::ReceivedRequest> exports()
    {
        return console.service.requestsTo(QStringLiteral("journal/export"));
    }
    // The query keys of the only export request, in the order sent.
    QStringList sentKeys()
    {
        QStringList keys;
        const auto sent = exports();
        // With no request, or more than one, the count stands in for the keys: a failed comparison
        // then shows "requests: 2", and first() is never called on an empty list.
        if (sent.size() != 1)
            return {QStringLiteral("requests: %1").arg(sent.size())};
        for (const auto& [key, value] : sent.first().query.queryItems(QUrl::FullyDecoded))
            keys.append(key + u'=' + value);
        return keys;
    }

    // Declared before console, whose initializer already hands it on; members are built in the
    // order of declaration. The test keeps its own share to set answers and read calls.
    std::shared_ptr<FakeFileSaveDialog> dialog = std::make_shared<FakeFileSaveDialog>();
    QTemporaryDir folder;
    SignedIn console;
    QStringList told;
    // Declared last, so it is destroyed first, while the scope and the message list it uses still
    // exist. A pointer lets a test close the tab early with reset().
    std::unique_ptr<ObjectLogsTabController> tab;
};

// Empty both for a file that cannot be opened and for one without content, so a check for
// non-empty bytes proves that the file exists and holds something.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace object_log_export_test

using namespace object_log_export_test;

class ObjectLogExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each kind of object asks by its own number, with the tab's filter in the service's order,
    // and the file is saved under the name the double proposes (or the fallback without one).
    void theLogIsSavedUnderTheProposedName_data()
    {
        QTest::addColumn<MonitoredObject>("object");
        QTest::addColumn<JournalExportFormat>("format");
        QTest::addColumn<bool>("withFilter");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("proposed");
        const MonitoredObject hub = objectOf(MonitoredObjectType::hub, "1001", "HUB-1");
        // The techId "HUB-1" appears in no key, as a hub asks by its number.
        QTest::newRow("hub, starred name") << hub << JournalExportFormat::xlsx << false
                                           << QStringList{"objectNumber=1001", "format=xlsx"}
                                           << QStringLiteral("Журнал объекта 1001.xlsx");
        // The two dates become the first second of one day and the last second of the other, so
        // December 17 counts whole.
        QTest::newRow("hub with the filter, plain quoted name")
            << hub << JournalExportFormat::csv << true
            << QStringList{"objectNumber=1001", "from=2026-12-01T00:00:00",
                           "to=2026-12-17T23:59:59", "typeId=t-2", "format=csv"}
            << QStringLiteral("log 1001.csv");
        QTest::newRow("hub, a path in the name")
            << hub << JournalExportFormat::docx << false
            << QStringList{"objectNumber=1001", "format=docx"} << QStringLiteral("log_1001.docx");
        // An empty number makes the device fall back to its techId. The fallback file name follows
        // the value that was sent: "journal_" with "n-20" and ".pdf".
        QTest::newRow("device without a number, no header")
            << objectOf(MonitoredObjectType::noda, QString(), "n-20") << JournalExportFormat::pdf
            << false << QStringList{"objectNumber=n-20", "format=pdf"}
            << QStringLiteral("journal_n-20.pdf");
        // With a number present the techId is not used, and a device does not send the
        // partitionNum it has in raw.
        QTest::newRow("device by its number")
            << objectOf(MonitoredObjectType::noda, "2002", "n-20", QJsonObject{{"partitionNum", 3}})
            << JournalExportFormat::pdf << false << QStringList{"objectNumber=2002", "format=pdf"}
            << QStringLiteral("journal_2002.pdf");
        // The object's own number "2002-1" is passed over: objectNumber takes the techId, and
        // partitionNum comes right after it, ahead of the filter.
        QTest::newRow("virtual object by its device id and partition")
            << objectOf(MonitoredObjectType::virtual_, "2002-1", "n-20",
                        QJsonObject{{"partitionNum", 1}})
            << JournalExportFormat::pdf << true
            << QStringList{"objectNumber=n-20",      "partitionNum=1", "from=2026-12-01T00:00:00",
                           "to=2026-12-17T23:59:59", "typeId=t-2",     "format=pdf"}
            << QStringLiteral("journal_n-20.pdf");
    }
    void theLogIsSavedUnderTheProposedName()
    {
        QFETCH(MonitoredObject, object);
        QFETCH(JournalExportFormat, format);
        QFETCH(bool, withFilter);
        QFETCH(QStringList, keys);
        QFETCH(QString, proposed);
        LogTab log(object);
        if (withFilter) {
            // The setters change the filter at once, so the export started below already sends it.
            log.tab->setStartDate(QDate(2026, 12, 1));
            log.tab->setEndDate(QDate(2026, 12, 17));
            log.tab->setTypeId(QStringLiteral("t-2"));
        }
        // Without an extension and unlike the proposed name, so the checks show that the file goes
        // exactly where the dialog pointed.
        const QString path = log.folder.filePath(QStringLiteral("saved"));
        log.dialog->answers = {path};
        QFuture<void> done = log.tab->exportDeviceLog(format);
        // The flag is up as soon as the call returns; a check after the wait would miss it.
        QVERIFY(log.tab->state().exporting);
        QVERIFY(await(done));
        QVERIFY(!log.tab->state().exporting);
        QCOMPARE(log.sentKeys(), keys);
        QCOMPARE(log.dialog->calls.size(), 1);
        QCOMPARE(log.dialog->calls.first().title, ObjectLogTexts::saveLog());
        QCOMPARE(log.dialog->calls.first().proposedName, proposed);
        QCOMPARE(log.dialog->calls.first().extension, journalExportExtension(format));
        QCOMPARE(log.told, QStringList{ObjectLogTexts::fileSaved() + path});
        QVERIFY(!fileBytes(path).isEmpty());
    }

    // Blank filters stay out of the request.
    void blankFiltersAreNotSent()
    {
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"));
        // Three spaces are not an empty string, so a plain test for emptiness would send them as
        // typeId.
        log.tab->setTypeId(QStringLiteral("   "));
        log.dialog->answers = {log.folder.filePath(QStringLiteral("saved.xlsx"))};
        QVERIFY(await(log.tab->exportDeviceLog(JournalExportFormat::xlsx)));
        QCOMPARE(log.sentKeys(), (QStringList{"objectNumber=1001", "format=xlsx"}));
    }

    // A refusal, whatever its status, is no log: nothing is written over the chosen file, and
    // the operator reads the export error; the flag is cleared for the next try.
    void aRefusedExportWritesNothing_data()
    {
        QTest::addColumn<QString>("login");
        // Status 0 means that no reply is queued: the refusal then comes from the double itself,
        // because of the login.
        QTest::addColumn<int>("status");
        QTest::newRow("without the right") << kOperator << 0;
        QTest::newRow("not found") << kHeadOfOperators << 404;
        QTest::newRow("bad request") << kHeadOfOperators << 400;
        QTest::newRow("server error") << kHeadOfOperators << 500;
        // The counterpart to the refusals: 204 counts as success and leaves the test before the
        // checks on a kept file.
        QTest::newRow("no content") << kHeadOfOperators << 204;
    }
    void aRefusedExportWritesNothing()
    {
        QFETCH(QString, login);
        QFETCH(int, status);
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"), login);
        if (status == 204)
            log.console.service.server().enqueue("GET", kExportPath,
                                                 dev::CannedReply::text(204, QByteArray()));
        else if (status != 0)
            log.console.service.server().enqueue(
                "GET", kExportPath,
                dev::CannedReply::envelope(QJsonValue::Undefined, status, "Ошибка", status));
        const QString path = log.folder.filePath(QStringLiteral("kept.xlsx"));
        {
            // The inner scope closes the file before the export starts, so "before" is written out
            // by then.
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write("before");
        }
        // An answer is ready although the dialog should stay shut: if it opened, the export would
        // replace "before" and the checks below would fail.
        log.dialog->answers = {path};
        QVERIFY(await(log.tab->exportDeviceLog(JournalExportFormat::xlsx)));
        QCOMPARE(log.exports().size(), 1);
        if (status == 204) {
            // An empty answer is still a file the service made.
            QCOMPARE(log.told, QStringList{ObjectLogTexts::fileSaved() + path});
            return;
        }
        QCOMPARE(log.told, QStringList{ObjectLogTexts::exportFailed()});
        QCOMPARE(log.dialog->calls.size(), 0);
        QCOMPARE(fileBytes(path), QByteArray("before"));
        QVERIFY(!log.tab->state().exporting);
    }

    // Without a number the tab says so and asks for nothing.
    void anObjectWithoutANumberSendsNothing_data()
    {
        QTest::addColumn<MonitoredObject>("object");
        // A hub has no fallback: its techId is set, yet the number counts as unknown.
        QTest::newRow("hub") << objectOf(MonitoredObjectType::hub, QString(), "HUB-1");
        // Both must be empty here, since the techId would stand in for a missing number.
        QTest::newRow("device") << objectOf(MonitoredObjectType::noda, QString(), QString());
        // A virtual object asks by its techId, so its own number does not help.
        QTest::newRow("virtual") << objectOf(MonitoredObjectType::virtual_, "2002-1", QString());
    }
    void anObjectWithoutANumberSendsNothing()
    {
        QFETCH(MonitoredObject, object);
        LogTab log(object);
        QVERIFY(await(log.tab->exportDeviceLog(JournalExportFormat::csv)));
        QCOMPARE(log.told, QStringList{ObjectLogTexts::numberUnknown()});
        QCOMPARE(log.exports().size(), 0);
        QVERIFY(!log.tab->state().exporting);
    }

    // A dialog closed without a choice says nothing and writes nothing.
    void aCancelledDialogSaysNothing()
    {
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"));
        // With no answers set, the fake dialog behaves as cancelled. The request has been answered
        // by then, as the dialog opens only afterwards.
        QVERIFY(await(log.tab->exportDeviceLog(JournalExportFormat::csv)));
        QCOMPARE(log.dialog->calls.size(), 1);
        QCOMPARE(log.told, QStringList());
        QVERIFY(!log.tab->state().exporting);
    }

    // Messages are for the tab on screen: one hidden meanwhile hears nothing, and one closed
    // before the answer changes nothing.
    void aHiddenTabIsToldNothing()
    {
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"));
        log.tab->setShownCheck([] { return false; });
        log.dialog->answers = {log.folder.filePath(QStringLiteral("saved.csv"))};
        QVERIFY(await(log.tab->exportDeviceLog(JournalExportFormat::csv)));
        QCOMPARE(log.told, QStringList());

        QFuture<void> closed = log.tab->exportDeviceLog(JournalExportFormat::csv);
        // Destroys the controller while its export is under way. The future must still finish, or
        // the wait below fails, and what runs after the answer must not touch the destroyed tab.
        log.tab.reset();
        QVERIFY(await(closed));
        QCOMPARE(log.told, QStringList());
    }

    // The log tab takes types that have only a "title"; the journal's own dictionary refuses
    // the same answer whole rather than list types without names.
    void theTypeListTakesTitlesWhereTheJournalRefuses()
    {
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"));
        // Four entries give three types. The title serves where the name is absent, so "ignored"
        // is left out; the number 2 becomes "2"; the bare 5 is skipped as no object; the entry
        // with neither id nor name stays, with both empty.
        log.console.service.service().area<dev::DemoJournal>().setTypes(QJsonArray{
            QJsonObject{{"id", "t-1"}, {"title", "ALARM"}},
            QJsonObject{{"id", 2}, {"name", "ARM"}, {"title", "ignored"}, {"description", "On"}},
            QJsonValue(5), QJsonObject{{"description", "nameless"}}});
        QVERIFY(await(log.tab->loadDeviceLogEventTypes()));
        QCOMPARE(log.tab->state().types,
                 (QList<JournalEventType>{
                     {"t-1", "ALARM", ""}, {"2", "ARM", "On"}, {"", "", "nameless"}}));

        QFuture<QList<JournalEventType>> strict =
            log.console.scope->read(journalApiProvider).getJournalEventTypes();
        // The wait succeeds for a failed future too, since it has finished; the next line takes
        // the exception out of it.
        QVERIFY(await(strict));
        QVERIFY(failureOf<std::exception>(strict).has_value());
    }

    // A failed type load keeps the list the tab has.
    void aFailedTypeLoadKeepsTheList()
    {
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"));
        QVERIFY(await(log.tab->loadDeviceLogEventTypes()));
        // A copy, so a later change of the tab's state cannot alter what it is compared with.
        const QList<JournalEventType> held = log.tab->state().types;
        QVERIFY(!held.isEmpty());
        log.console.service.server().enqueue(
            "GET", QStringLiteral("/api/v1/journal/dictionary/types"),
            dev::CannedReply::envelope(QJsonValue::Undefined, 403, "Нет доступа", 403));
        QVERIFY(await(log.tab->loadDeviceLogEventTypes()));
        QCOMPARE(log.tab->state().types, held);
    }

    // The page the tab asks for is stored with loading cleared; a failed one leaves an empty
    // page.
    void thePageLoadingStatesFollowTheRequest()
    {
        LogTab log(objectOf(MonitoredObjectType::hub, "1001", "HUB-1"));
        // The test holds the promise, so it can look at the state between request and answer. The
        // loader captures it by reference, so it has to outlive the load.
        QPromise<JsonPage> answer;
        answer.start();
        QFuture<void> loaded = log.tab->loadPage([&] { return answer.future(); });
        QVERIFY(log.tab->state().loading);
        const JsonPage page{
            {QJsonObject{{"id", "e-1"}, {"createDate", "2026-12-15T10:20:00"}}}, true, 4};
        answer.addResult(page);
        answer.finish();
        QVERIFY(await(loaded));
        QVERIFY(!log.tab->state().loading);
        QCOMPARE(log.tab->state().result, page);

        // This loader throws before it returns a future, so loadPage has to handle that as well as
        // a failed future. The row stored above must also go.
        QVERIFY(await(log.tab->loadPage(
            []() -> QFuture<JsonPage> { throw std::runtime_error("no connection"); })));
        QVERIFY(!log.tab->state().loading);
        QCOMPARE(log.tab->state().result, JsonPage());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included below; without it the
// meta-object code would be missing when linking.
ZT_TEST_MAIN(ObjectLogExportTest)
#include "ObjectLogExportTest.moc"
