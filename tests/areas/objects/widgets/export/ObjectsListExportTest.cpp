/*
 * Runs the object list export from end to end: pages fetched from a local double of the service,
 * the save dialog, the written file and the toasts. ExportFrame ties these together: it signs in,
 * swaps the save dialog for a fake, and holds the window, the panel and a temporary folder. A test
 * sets the fake's answers before runExport, then compares the recorded dialog calls, the page
 * requests, the toasts and the bytes on disk. The interface texts and the time zone belong to the
 * whole process, so the code that changes them puts them back for the next test.
 */
#include "areas/objects/widgets/export/ObjectsListExport.h"
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/ExportedFiles.h"
#include "support/FakeFileSaveDialog.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <ctime>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace listexport {

// pageRequests searches for the tail of this path, so the two must change together.
const QString kUnified = QStringLiteral("/api/v1/hub/getObjects/unified");

// The objects the double serves for this test: hubs, devices and virtual objects in turn, with
// Kazakh names; the first has signs of markup and no address.
QList<dev::DemoObjects::Row> servedRows(int count)
{
    // The index alone decides what a row holds, so a test can name an expected cell without
    // keeping the list: 449 % 3 is 2, which gives the virtual object N00449, and 0 % 3 is 0, which
    // gives the hub N00000.
    QList<dev::DemoObjects::Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("x-%1").arg(i);
        // Padded with zeros to five digits: 7 becomes N00007.
        const QString number = QStringLiteral("N%1").arg(i, 5, 10, QChar(u'0'));
        // The signs in row 0 must be escaped in the XML, yet read back unchanged from the xlsx and
        // the pdf.
        const QString name =
            i == 0 ? QStringLiteral("Bank & <Co>") : QStringLiteral("Қойма Әуезов %1").arg(i);
        // The whole-list test expects the missing address of row 0 to come out as a dash.
        const QString address = i == 0 ? QString() : QStringLiteral("Абай %1").arg(i);
        QJsonObject object;
        QString rowType;
        // The kinds use different keys for their number and state, and a hub also for its name, so
        // an export that reads the wrong key for one kind shows it in the cells.
        switch (i % 3) {
        case 0:
            rowType = "HUB";
            // The state follows i % 2 and the kind i % 3, so hubs come in both states: x-0 is
            // connected, x-3 is not.
            object = {{"id", id},
                      {"hubId", id},
                      {"hubNumber", number},
                      {"facilityName", name},
                      {"address", address},
                      {"connected", i % 2 == 0}};
            break;
        case 1:
            rowType = "NODA_DEVICE";
            object = {{"id", id},      {"deviceId", id},     {"nodaNumber", number},
                      {"title", name}, {"address", address}, {"online", true}};
            break;
        default:
            rowType = "VIRTUAL_OBJECT";
            // This kind is served without any state; the whole-list test expects such a row to
            // read Offline.
            object = {{"id", id},
                      {"nodaDeviceId", id},
                      {"objectNumber", number},
                      {"title", name},
                      {"address", address}};
        }
        rows.append({QJsonObject{{"rowType", rowType}, {"object", object}}, {}});
    }
    return rows;
}

// The operator signed in, in English, with the objects panel shown and the desktop's save
// dialog faked; the double serves the given objects as the unified list, or its own demo list
// for kDemoList.
constexpr int kDemoList = -1;

// The temporary folder is removed together with the frame, so the exported files have to be read
// while the frame is alive.
struct ExportFrame : SignedIn
{
    // The provider and the saves field share one dialog object. Answers put into saves after
    // construction therefore reach the export, and the calls the export makes can be read back
    // from it.
    explicit ExportFrame(int objects, std::shared_ptr<FakeFileSaveDialog> dialog =
                                          std::make_shared<FakeFileSaveDialog>())
        : SignedIn(
              SignedInOptions{.overrides = {fileSaveDialogProvider.overrideWithValue(dialog)}}),
          saves(dialog)
    {
        // The toasts, column headers and dialog title that the tests compare are the English ones.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        if (objects != kDemoList) {
            // The handler captures its own copy of the rows, because it runs long after this local
            // list is gone.
            const QList<dev::DemoObjects::Row> rows = servedRows(objects);
            service.server().route("POST", kUnified, [rows](const dev::ReceivedRequest& request) {
                return dev::DemoObjects::page(rows, request);
            });
        }
        // The export shows toasts only for a visible panel, so the window has to be shown as well:
        // a child of a hidden window is not visible.
        window.resize(900, 700);
        panel = new QWidget(&window);
        panel->resize(window.size());
        window.show();
    }
    ~ExportFrame()
    {
        // A destructor body runs before the members and the base are destroyed, so the panel and
        // any toasts left on the window go while the signed-in scope still exists.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Widgets queued with deleteLater would otherwise wait for a later turn of the event loop,
        // perhaps in the middle of the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The frame switched the global texts to English; without this the next test that sets no
        // language would inherit them.
        setCurrentTexts(AppTextsRu);
    }

    // True means that the export came to an end, not that a file was written: failed and cancelled
    // exports give true as well. The tests tell them apart by the toasts, the dialog calls and the
    // folder.
    bool runExport(ObjectExportFormat format)
    {
        return await(exportObjectsList(*scope, format, panel), 60000);
    }

    // Toasts are looked up on the window, although the export is given the panel. The cast is
    // needed because this method is const and toastsOn takes a plain pointer.
    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    // The export's pages of 200. The list's own loads ask for 50 at a time, and a search typed
    // just before may reload the list while a slow export runs.
    QList<QJsonObject> pageRequests() const
    {
        // This way of telling requests apart holds while the export's page size differs from
        // ObjectsListNotifier::pageSize. If the two became equal, every export page would be left
        // out here.
        QList<QJsonObject> bodies;
        for (const dev::ReceivedRequest& request : service.requestsTo("hub/getObjects/unified")) {
            const QJsonObject body = request.json().toObject();
            if (body.value("size").toInt() != ObjectsListNotifier::pageSize)
                bodies << body;
        }
        return bodies;
    }

    // Builds a path inside the temporary folder and creates nothing there.
    QString chosen(const QString& name) const { return folder.filePath(name); }

    std::shared_ptr<FakeFileSaveDialog> saves;
    QTemporaryDir folder;
    QWidget window;
    // Owned by the window as its child.
    QWidget* panel = nullptr;
};

// A file that is missing or cannot be opened gives empty bytes, so the comparison in the test
// fails instead of the read.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The local date, in the form the proposed file name carries.
QString today()
{
    return QDate::currentDate().toString("yyyy-MM-dd");
}

} // namespace listexport

using namespace listexport;

// Each test builds its own frame, so the requests, toasts and files of one do not reach another.
class ObjectsListExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole list over the double, in pages of 200, read back from the file.
    void theWholeListInEachFormat_data()
    {
        // The format travels through the table as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("xlsx") << int(ObjectExportFormat::excel) << "xlsx";
        QTest::newRow("pdf") << int(ObjectExportFormat::pdf) << "pdf";
        QTest::newRow("xml") << int(ObjectExportFormat::xml) << "xml";
    }
    void theWholeListInEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, extension);
        // 450 objects make pages of 200, 200 and 50, so the last page is a short one.
        ExportFrame frame(450);
        // Typed with spaces; the search goes out trimmed. Every served object matches "".
        frame.scope->notifier(objectsListProvider).setObjectsSearch("   ");
        const QString path = frame.chosen("list." + extension);
        // Set before the export starts, since the fake dialog takes its reply from here.
        frame.saves->answers = {path};
        QVERIFY(frame.runExport(ObjectExportFormat(format)));

        // One dialog for the whole export, not one for each page.
        QCOMPARE(frame.saves->calls.size(), 1);
        QCOMPARE(frame.saves->calls.first().title, "Save the object export");
        QCOMPARE(frame.saves->calls.first().proposedName,
                 "objects_export_" + today() + "." + extension);
        QCOMPARE(frame.saves->calls.first().extension, extension);
        QCOMPARE(frame.toasts(), QStringList{"File saved: " + path});
        const QList<QJsonObject> pages = frame.pageRequests();
        QCOMPARE(pages.size(), 3);
        // Pages are asked for in order from 0. Whole bodies are compared, so an extra or missing
        // key fails too.
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages.at(i),
                     (QJsonObject{{"filter", "ALL"}, {"search", ""}, {"page", i}, {"size", 200}}));

        const QByteArray bytes = fileBytes(path);
        switch (ObjectExportFormat(format)) {
        case ObjectExportFormat::excel: {
            const QList<QStringList> cells =
                xlsxSheetCells(zipEntry(path, "xl/worksheets/sheet1.xml"));
            // One header row and 450 objects.
            QCOMPARE(cells.size(), 451);
            QCOMPARE(cells.at(0).join(u'|'),
                     "Status|Type|Number|Object name|Address|Contract|Hub ID");
            // No served object has a contract, so that column holds a dash in both rows checked
            // here.
            QCOMPARE(cells.at(1).join(u'|'), "Online|Hub|N00000|Bank & <Co>|—|—|x-0");
            QCOMPARE(cells.at(450).join(u'|'),
                     "Offline|Virtual object|N00449|Қойма Әуезов 449|Абай 449|—|x-449");
            QCOMPARE(xlsxSheetNames(zipEntry(path, "xl/workbook.xml")), QStringList{"Objects"});
            break;
        }
        case ObjectExportFormat::pdf: {
            const QStringList texts = pdfPageTexts(bytes);
            QVERIFY(texts.size() > 3);
            for (const QString& page : texts)
                QVERIFY(page.contains("Object name") && page.contains("Hub ID"));
            // The first object on the first page and the last one on the last page show that the
            // order is kept and the end is not cut off.
            QVERIFY(texts.first().contains("Bank & <Co>"));
            QVERIFY(texts.last().contains("Қойма Әуезов 449"));
            break;
        }
        case ObjectExportFormat::xml:
            // The pattern takes in the indent, the closing bracket and the line break, so neither
            // the root element nor the closing tags are counted.
            QCOMPARE(bytes.count("  <object>\n"), 450);
            QVERIFY(bytes.contains("  <object>\n    <status>Online</status>\n    <type>Hub</type>\n"
                                   "    <number>N00000</number>\n"
                                   "    <name>Bank &amp; &lt;Co&gt;</name>\n"
                                   "    <address>—</address>\n    <contract>—</contract>\n"
                                   "    <hubId>x-0</hubId>\n  </object>\n"));
            // The last object is followed at once by the end of the root element, so the document
            // is complete.
            QVERIFY(bytes.endsWith("    <hubId>x-449</hubId>\n  </object>\n</objects>\n"));
            break;
        }
    }

    // The double's own demo list, whatever it holds, read back whole.
    void theDemoListInEachFormat_data() { theWholeListInEachFormat_data(); }
    void theDemoListInEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, extension);
        // For kDemoList the frame sets no route, and the double answers from its own data.
        ExportFrame frame(kDemoList);
        // The test does not fix the number of demo objects, so it asks the service for the total
        // first.
        QFuture<ObjectListPage> first =
            frame.scope->read(objectsRepositoryProvider).fetchUnifiedObjectsPage("ALL", 1, 0, "");
        QVERIFY(await(first));
        const int total = first.result().totalElements;
        QVERIFY(total > 0);
        // The request above does not ask for the list's usual 50, so pageRequests would count it
        // as a page of the export.
        frame.service.server().clearReceived();
        const QString path = frame.chosen("demo." + extension);
        frame.saves->answers = {path};
        QVERIFY(frame.runExport(ObjectExportFormat(format)));
        QCOMPARE(frame.toasts(), QStringList{"File saved: " + path});
        // Rounds up to whole pages: 400 objects give 599 / 200 = 2, and 401 give 600 / 200 = 3.
        QCOMPARE(frame.pageRequests().size(), (total + 199) / 200);
        const QByteArray bytes = fileBytes(path);
        switch (ObjectExportFormat(format)) {
        case ObjectExportFormat::excel:
            QCOMPARE(xlsxSheetCells(zipEntry(path, "xl/worksheets/sheet1.xml")).size(), total + 1);
            break;
        case ObjectExportFormat::pdf: {
            const QStringList pages = pdfPageTexts(bytes);
            QVERIFY(!pages.isEmpty());
            for (const QString& page : pages)
                QVERIFY(page.contains("Object name"));
            break;
        }
        case ObjectExportFormat::xml:
            QCOMPARE(bytes.count("  <object>\n"), total);
            break;
        }
    }

    // How an export ends when it writes nothing; a file already at the chosen path stays as it
    // was in every case.
    void exportsThatWriteNothing_data()
    {
        // The column answered says whether the dialog returns a path, and dialogs how often it
        // should open. Cases that fail while fetching expect 0, because the dialog comes after the
        // pages.
        QTest::addColumn<int>("objects");
        QTest::addColumn<QVariantList>("replies");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("toasts");
        // Used for page 0 and for page 1: a refusal must end the export the same way wherever it
        // comes.
        const QVariant refused = QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        QTest::newRow("a filter without objects")
            << 0 << QVariantList{} << true << 0 << QStringList{"No data to export"};
        // The one case here in which the dialog opens; cancelling it shows no toast.
        QTest::newRow("a cancelled dialog") << 10 << QVariantList{} << false << 1 << QStringList{};
        // A successful reply with an empty object counts as no data, not as a failure.
        QTest::newRow("an answer without data")
            << 10 << QVariantList{QVariant::fromValue(CannedReply::json(200, QJsonObject{}))}
            << true << 0 << QStringList{"No data to export"};
        // The null entry lets page 0 through and page 1 fails, so the 200 rows already fetched
        // must not end up in a file.
        QTest::newRow("a service failure on a later page")
            << 450
            << QVariantList{QVariant(), QVariant::fromValue(CannedReply::envelope(
                                            QJsonValue::Undefined, 500, "Boom", 500))}
            << true << 0 << QStringList{"Could not export the data"};
        QTest::newRow("a dropped connection")
            << 450 << QVariantList{QVariant::fromValue(CannedReply::drop())} << true << 0
            << QStringList{"Could not export the data"};
        QTest::newRow("a refused first page") << 450 << QVariantList{refused} << true << 0
                                              << QStringList{"Could not export the data"};
        QTest::newRow("a refused later page") << 450 << QVariantList{QVariant(), refused} << true
                                              << 0 << QStringList{"Could not export the data"};
    }
    void exportsThatWriteNothing()
    {
        QFETCH(int, objects);
        QFETCH(QVariantList, replies);
        QFETCH(bool, answered);
        QFETCH(int, dialogs);
        QFETCH(QStringList, toasts);
        ExportFrame frame(objects);
        const QString path = frame.chosen("old.xml");
        {
            // Leaving this block closes the file, so its bytes are on disk before the export runs.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old file");
        }
        // With no answer set, the fake dialog behaves as if it had been cancelled.
        if (answered)
            frame.saves->answers = {path};
        // A null entry lets that page through to the served list; the others answer it.
        int served = 0;
        // The counter served holds the page, from 0, that an entry stands for: in a list of a null
        // and a refusal, the null moves it to 1 and the refusal answers page 1. Each pass sets a
        // handler for the whole path, so a table row has at most one canned reply.
        for (const QVariant& reply : replies) {
            if (reply.isNull()) {
                ++served;
                continue;
            }
            const int page = served++;
            const CannedReply canned = reply.value<CannedReply>();
            const QList<dev::DemoObjects::Row> rows = servedRows(objects);
            // Takes over from the route the frame set; the other pages still come from the same
            // rows.
            frame.service.server().route(
                "POST", kUnified, [rows, page, canned](const dev::ReceivedRequest& request) {
                    if (request.json().toObject().value("page").toInt() == page)
                        return canned;
                    return dev::DemoObjects::page(rows, request);
                });
        }
        QVERIFY(frame.runExport(ObjectExportFormat::xml));
        QCOMPARE(frame.toasts(), toasts);
        QCOMPARE(frame.saves->calls.size(), dialogs);
        QCOMPARE(fileBytes(path), QByteArray("the old file"));
        // The old file must also be alone in the folder, with no temporary or partly written file
        // beside it.
        QCOMPARE(QDir(frame.folder.path()).entryList(QDir::Files), QStringList{"old.xml"});
    }

    void aFailedWriteSaysSoAndLeavesNothing()
    {
        ExportFrame frame(5);
        // The parent folders do not exist, so the pages are fetched and the dialog is answered,
        // and only the write itself fails.
        const QString path = frame.chosen("no/such/folder/list.xml");
        frame.saves->answers = {path};
        QVERIFY(frame.runExport(ObjectExportFormat::xml));
        QCOMPARE(frame.toasts(), QStringList{"Could not export the data"});
        QVERIFY(!QFile::exists(path));
        // The missing folders must not have been created on the way either.
        QCOMPARE(QDir(frame.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{});
    }

    void aNewFileReplacesTheOldOneWhole()
    {
        ExportFrame frame(1);
        const QString path = frame.chosen("list.xml");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Far longer than the XML of one object, so writing over the old bytes without cutting
            // the file short would leave a tail of them.
            old.write(QByteArray(100000, 'o'));
        }
        frame.saves->answers = {path};
        QVERIFY(frame.runExport(ObjectExportFormat::xml));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.endsWith("</objects>\n"));
        // Looks for three in a row, because a single o also occurs in the element names.
        QVERIFY(!bytes.contains('o' + QByteArray("oo")));
        QCOMPARE(QDir(frame.folder.path()).entryList(QDir::Files), QStringList{"list.xml"});
    }

    // Toasts only while the panel is shown; the file is still written.
    void aHiddenPanelShowsNothing()
    {
        ExportFrame frame(5);
        const QString path = frame.chosen("list.xlsx");
        frame.saves->answers = {path};
        // Hidden but not deleted, so the export still receives a valid widget.
        frame.panel->hide();
        QVERIFY(frame.runExport(ObjectExportFormat::excel));
        QCOMPARE(frame.toasts(), QStringList{});
        // The header and the five objects.
        QCOMPARE(xlsxSheetCells(zipEntry(path, "xl/worksheets/sheet1.xml")).size(), 6);
    }

    // The suggested name carries the local date, not the UTC one: the console runs in a zone
    // whose date differs from UTC's now (14 hours ahead after noon UTC, 12 behind before it).
    // The dialog is cancelled: nothing is written and nothing shown.
    void theNameTakesTheLocalDate()
    {
        const QByteArray zone = qgetenv("TZ");
        const bool afternoon = QDateTime::currentDateTimeUtc().time().hour() >= 12;
        // The sign in these zone names is reversed: Etc/GMT-14 is 14 hours ahead of UTC. At 13:00
        // UTC it shows 03:00 of the next day, and at 11:00 UTC Etc/GMT+12 shows 23:00 of the day
        // before.
        qputenv("TZ", afternoon ? "Etc/GMT-14" : "Etc/GMT+12");
        // Makes the C library read TZ again after the change.
        tzset();
        // A failed QVERIFY or QCOMPARE returns from the test at once, so a guard restores the zone
        // on every way out.
        const auto back = qScopeGuard([&zone] {
            // A null value means that TZ was not set at all, so it is removed again and not set to
            // an empty text.
            if (zone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zone);
            tzset();
        });
        const QDate local = QDateTime::currentDateTime().date();
        // If the two dates were equal, the name check below could not tell local time from UTC.
        QVERIFY(local != QDateTime::currentDateTimeUtc().date());
        ExportFrame frame(3);
        QVERIFY(frame.runExport(ObjectExportFormat::pdf));
        QCOMPARE(frame.saves->calls.size(), 1);
        QCOMPARE(frame.saves->calls.first().proposedName,
                 "objects_export_" + local.toString("yyyy-MM-dd") + ".pdf");
        QCOMPARE(frame.toasts(), QStringList{});
        QCOMPARE(QDir(frame.folder.path()).entryList(QDir::Files), QStringList{});
    }

    // More than 20,000 matching objects: the first 20,000, in 100 pages of 200.
    void atMostTwentyThousand()
    {
        // Without the limit 20050 objects would take 101 pages, the last with 50 of them.
        ExportFrame frame(20050);
        const QString path = frame.chosen("list.xml");
        frame.saves->answers = {path};
        QVERIFY(frame.runExport(ObjectExportFormat::xml));
        QCOMPARE(frame.pageRequests().size(), 100);
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(bytes.count("  <object>\n"), 20000);
        // Ids start at 0, so x-19999 is the 20,000th object and x-20000 the first one left out.
        // The tags around them make the search match whole ids.
        QVERIFY(bytes.contains("<hubId>x-19999</hubId>"));
        QVERIFY(!bytes.contains("<hubId>x-20000</hubId>"));
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated moc code included here, after the
// class.
ZT_WIDGET_TEST_MAIN(ObjectsListExportTest)
#include "ObjectsListExportTest.moc"
