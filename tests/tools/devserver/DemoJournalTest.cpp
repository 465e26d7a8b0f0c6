/*
 * Checks the generated journal in two ways: over HTTP, as the console asks for it, and by reading
 * DemoJournal directly for the expected contents. Requests go through post(), and page() unwraps
 * the filter's answer. Both sign in as the head of operators by default, since a plain operator is
 * refused the export. Ranges are built from the current time in whole minutes, so checks against
 * them allow 60 seconds. Entries without a date matter throughout: they sort last and no range
 * excludes them.
 */
#include "devserver/DemoJournal.h"
#include "AlertsTestBed.h"
#include "areas/journal/JournalEventsPage.h"
#include "devserver/DemoEventCodes.h"
#include "devserver/DemoJournalEntries.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QUrl>

#include <memory>

using namespace zt::dev;
using zt::testing::kHeadOfOperators;
using zt::testing::kOperator;

namespace {

// Takes eventDate if it can be parsed, otherwise createDate. A missing key reads as an empty text,
// which is no valid time, so the loop simply moves on. An entry with neither yields an invalid
// QDateTime, and the tests take that as "without a date".
QDateTime entryTime(const QJsonObject& entry)
{
    for (const char* key : {"eventDate", "createDate"}) {
        const QDateTime at =
            QDateTime::fromString(entry.value(QLatin1String(key)).toString(), Qt::ISODateWithMs);
        if (at.isValid())
            return at;
    }
    return {};
}

// Entries carry their type in two shapes, as a plain text or as an object with a "name". Both are
// reduced to the name, so tests can compare them alike; a missing type gives an empty text.
QString typeOf(const QJsonObject& entry)
{
    const QJsonValue type = entry.value(u"type");
    return type.isString() ? type.toString() : type[u"name"].toString();
}

} // namespace

// The journal as the console's screen asks for it over the wire: the generated entries,
// filtered and paged, the type dictionary, and the export in each format with the names the
// service proposes.
class DemoJournalTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;

    // The path may bring its own query, as the export's "?format=" does, because it is appended to
    // the address as it stands.
    ClientReply post(const QString& path, const QJsonObject& body,
                     const QString& login = kHeadOfOperators)
    {
        return m_bed->client().sendJson("POST",
                                        m_bed->server().url(QStringLiteral("api/v1/") + path), body,
                                        m_bed->accessTokenOf(login));
    }

    // Returns the outer "data" object, which holds totalElements, totalPage and an inner "data"
    // with the entries; hence the second [u"data"] at the callers.
    QJsonObject page(const QJsonObject& body, const QString& login = kHeadOfOperators)
    {
        const ClientReply reply = post(QStringLiteral("journal/filter"), body, login);
        // A failed QCOMPARE executes a plain return, which would not compile in a function that
        // returns a value, so the lambda takes it. The failure is recorded, but page() itself
        // carries on.
        [&] { QCOMPARE(reply.status, 200); }();
        return reply.json()[u"data"].toObject();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
    }

    // Takes the server down after each row, so the next bed is not built beside a running one.
    void cleanup() { m_bed.reset(); }

    // The columns type, hubNumber and codes say what every returned entry must show; an empty one
    // is not checked. hoursBack of 0 means no time range.
    void filterSelects_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("hubNumber");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("hoursBack");

        // Every criterion is present but blank, and blank must not narrow the selection. The other
        // rows start from this body, so they rely on that for the keys they leave alone.
        const QJsonObject none{
            {"from", ""},      {"to", ""},  {"typeId", ""}, {"user", ""}, {"hubIds", QJsonArray{}},
            {"hubNumber", ""}, {"page", 0}, {"size", 20}};
        // Copies the blank body and lays the given keys over it. insert() replaces a key that
        // exists and adds one that does not, such as eventCodes.
        const auto with = [&none](const QJsonObject& more) {
            QJsonObject body = none;
            for (auto it = more.begin(); it != more.end(); ++it)
                body.insert(it.key(), it.value());
            return body;
        };
        QTest::newRow("everything") << none << ""
                                    << "" << QStringList{} << 0;
        QTest::newRow("hub availability")
            << with({{"typeId", DemoJournalEntries::typeIdOf("HUB_AVAILABLE")}}) << "HUB_AVAILABLE"
            << "" << QStringList{} << 0;
        // Two criteria at once must both hold for each entry, not just one of them.
        QTest::newRow("an alarm of one object")
            << with({{"typeId", DemoJournalEntries::typeIdOf("ALARM")}, {"hubNumber", "1001"}})
            << "ALARM"
            << "1001" << QStringList{} << 0;
        QTest::newRow("a part of the number") << with({{"hubNumber", "40"}}) << ""
                                              << "40" << QStringList{} << 0;
        // One code is sent in lower case while the entries are compared with upper case, so the
        // row passes only if the filter ignores case.
        QTest::newRow("codes in any case")
            << with({{"eventCodes", QJsonArray{"alarm_fire", "GAS_LEAK"}}}) << ""
            << "" << QStringList{"ALARM_FIRE", "GAS_LEAK"} << 0;
        // The body stays blank here, and the test fills in the range from hoursBack, so it is
        // measured at the moment of the request.
        QTest::newRow("the last day") << none << ""
                                      << "" << QStringList{} << 24;
    }
    void filterSelects()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, type);
        QFETCH(QString, hubNumber);
        QFETCH(QStringList, codes);
        QFETCH(int, hoursBack);

        const QDateTime now = QDateTime::currentDateTime();
        if (hoursBack > 0) {
            // The format drops the seconds. At 10:15:40 a range of 24 hours starts at 10:15 the
            // day before, 40 seconds earlier than the exact bound, which is why the check below
            // grants 60 seconds.
            body.insert("from", now.addSecs(-3600 * hoursBack).toString("yyyy-MM-ddTHH:mm"));
            body.insert("to", now.toString("yyyy-MM-ddTHH:mm"));
        }
        const QJsonObject answer = page(body);
        const QJsonArray entries = answer[u"data"].toArray();
        const int total = answer[u"totalElements"].toInt();
        QCOMPARE(entries.size(), std::min(total, 20));
        // With fewer than 20 matches the loop might check little or nothing. Together with the
        // line above this makes it run over a full page.
        QVERIFY2(total >= 20, qPrintable(QString::number(total)));
        // Division rounded up: 40 entries give 59 / 20 = 2 pages, 41 give 60 / 20 = 3.
        QCOMPARE(answer[u"totalPage"].toInt(), (total + 19) / 20);
        // Starts a minute ahead, so that the first entry has something to be compared with and may
        // be slightly newer than now.
        QDateTime previous = now.addSecs(60);
        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            if (!type.isEmpty())
                QCOMPARE(typeOf(entry), type);
            if (!hubNumber.isEmpty())
                QVERIFY(entry[u"hubNumber"].toString().contains(hubNumber));
            if (!codes.isEmpty())
                QVERIFY(codes.contains(entry[u"eventCode"].toString()));
            const QDateTime at = entryTime(entry);
            // No entry on this page may lack a date, since those come last; each row therefore
            // needs at least 20 dated matches.
            QVERIFY(at.isValid());
            if (hoursBack > 0)
                QVERIFY(at >= now.addSecs(-3600 * hoursBack - 60));
            // Newest first.
            QVERIFY(at <= previous);
            previous = at;
        }
    }

    void pagesFollowOneAnotherToTheDatelessEnd()
    {
        const QJsonObject first = page({{"page", 0}, {"size", 50}});
        const int pages = first[u"totalPage"].toInt();
        // The same rounding up, which also shows that a filter without criteria selects the whole
        // journal.
        QCOMPARE(pages, (DemoJournalEntries::demoCount + 49) / 50);
        const QJsonArray second = page({{"page", 1}, {"size", 50}})[u"data"].toArray();
        QVERIFY(entryTime(second.first().toObject()) <=
                entryTime(first[u"data"].toArray().last().toObject()));
        // An id on both pages would mean that they overlap or that the order changed between the
        // two requests.
        QSet<QString> ids;
        for (const QJsonValue& entry : first[u"data"].toArray())
            ids.insert(entry[u"id"].toString());
        for (const QJsonValue& entry : second)
            QVERIFY(!ids.contains(entry[u"id"].toString()));
        // The entries without a date come last.
        const QJsonArray last = page({{"page", pages - 1}, {"size", 50}})[u"data"].toArray();
        QVERIFY(!last.last().toObject().contains(u"createDate"));
        // Pages count from 0, so the number "pages" lies one past the last. It is answered with
        // 200 and no entries, unlike a negative page, which is refused.
        QVERIFY(page({{"page", pages}, {"size", 50}})[u"data"].toArray().isEmpty());
    }

    // The service bounds by its own stored time, which entries that lost their dates do not
    // show: they pass any range and come last.
    void datelessEntriesPassAnyRangeAndComeLast()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // The size must hold the whole selection in one page, or the dateless tail looked for
        // below would be cut off.
        const QJsonArray entries = page({{"from", now.addDays(-1).toString("yyyy-MM-ddTHH:mm")},
                                         {"to", now.toString("yyyy-MM-ddTHH:mm")},
                                         {"size", 1000}})[u"data"]
                                       .toArray();
        qsizetype firstDateless = entries.size();
        // Walks back from the end as long as entries have no date. With 10 entries of which the
        // last 2 are dateless, the index goes from 10 to 9 to 8; without a dateless tail it stays
        // at size().
        for (qsizetype i = entries.size();
             i > 0 && !entryTime(entries.at(i - 1).toObject()).isValid(); --i)
            firstDateless = i - 1;
        // Requires both parts: some dated entries, so the loop below has work, and a dateless tail
        // that passed the range.
        QVERIFY(firstDateless > 0 && firstDateless < entries.size());
        for (qsizetype i = 0; i < firstDateless; ++i)
            QVERIFY(entryTime(entries.at(i).toObject()) >= now.addDays(-1).addSecs(-60));
    }

    void theGeneratedJournalShowsEveryKind()
    {
        // Read from the area itself, which hands over the company's whole journal at once without
        // paging or filtering.
        const QJsonArray all = m_bed->demo().area<DemoJournal>().entries("c-100");
        QCOMPARE(all.size(), DemoJournalEntries::demoCount);
        QSet<QString> types;
        QSet<QString> codes;
        QSet<QString> severities;
        QSet<QString> incidents;
        int english = 0;
        int placed = 0;
        int dateless = 0;
        for (const QJsonValue& value : all) {
            const QJsonObject entry = value.toObject();
            types.insert(typeOf(entry));
            codes.insert(entry[u"eventCode"].toString());
            severities.insert(entry[u"severity"].toString());
            if (entry.contains(u"incidentId"))
                incidents.insert(entry[u"incidentId"].toString());
            // Each comparison adds 1 when true. A text counts as English if it begins with a Latin
            // letter.
            english += entry[u"event"].toString().contains(QRegularExpression("^[A-Za-z]"));
            placed += entry.contains(u"latitude") && entry.contains(u"longitude");
            dateless += !entry.contains(u"createDate");
        }
        // Every type in the dictionary must occur at least once, so each choice in the type filter
        // finds something.
        for (const QJsonValue& type : DemoJournalEntries::types())
            QVERIFY2(types.contains(type[u"name"].toString()),
                     qPrintable(type[u"name"].toString()));
        QSet<QString> dictionary;
        for (const QJsonValue& code : DemoEventCodes::demoEntries())
            dictionary.insert(code[u"code"].toString());
        // intersect() reduces codes itself to the shared ones, so the set is no longer complete
        // after this line. Codes outside the dictionary are allowed.
        QVERIFY(codes.intersect(dictionary).size() >= 10);
        QVERIFY(severities.contains("CRITICAL") && severities.contains("SUCCESS"));
        // The bounds on both sides keep the journal mixed: each kind must be common enough to be
        // seen, yet not be the only one.
        QVERIFY(english > 100 && english < all.size() / 2);
        QVERIFY(placed > 100 && placed < all.size());
        QVERIFY(dateless > 0 && dateless < 20);
        // Each incident named has its history served.
        QCOMPARE(incidents, (QSet<QString>{"inc-1", "inc-2"}));
        for (const QString& incident : incidents) {
            const ClientReply history = m_bed->client().get(
                m_bed->server().url("api/v1/web/incidents/" + incident + "/history"),
                m_bed->accessTokenOf(kOperator));
            QCOMPARE(history.status, 200);
        }
    }

    // The console's own page reader takes every page the double sends.
    void theConsoleReadsEveryPage()
    {
        int read = 0;
        int dateless = 0;
        int placed = 0;
        // Three pages of 1000 must cover the journal, which holds for a demoCount from 2001 to
        // 3000. Outside that range both this bound and the expected totalPages have to change.
        for (int number = 0; number < 3; ++number) {
            const ClientReply reply = post("journal/filter", {{"page", number}, {"size", 1000}});
            QCOMPARE(reply.status, 200);
            zt::JournalEventsPage page;
            // What the reader throws becomes a test failure with its own text, instead of an
            // exception leaving the test function.
            try {
                page = zt::JournalEventsPage::fromBody(reply.json());
            } catch (const std::exception& failure) {
                QFAIL(failure.what());
            }
            QCOMPARE(page.totalPages, 3);
            for (const zt::JournalEvent& entry : page.events) {
                ++read;
                dateless += !entry.createdAt().has_value();
                placed += entry.latitude.has_value() && entry.longitude.has_value();
                QVERIFY(!entry.typeKey().isEmpty());
            }
        }
        // The sum over all pages shows that the reader dropped no entry, not even those without a
        // date.
        QCOMPARE(read, DemoJournalEntries::demoCount);
        QVERIFY(dateless > 0 && dateless < 20);
        QVERIFY(placed > read / 4);
    }

    void eachCompanySeesItsOwnJournal()
    {
        const QJsonArray entries =
            page({{"page", 0}, {"size", 100}}, AlertsTestBed::secondCompanyOperator)[u"data"]
                .toArray();
        // A full page of 100 ensures that the loop below does not pass for want of entries.
        QCOMPARE(entries.size(), 100);
        for (const QJsonValue& entry : entries)
            QCOMPARE(entry[u"hubNumber"].toString(), QStringLiteral("7001"));
    }

    void unreadableFiltersAreRefused_data()
    {
        // Each body holds a single key, so one bad value is enough for a refusal. The last two
        // rows lie just under the smallest values allowed, page 0 and size 1.
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("from is no time") << QJsonObject{{"from", "yesterday"}};
        QTest::newRow("to is a number") << QJsonObject{{"to", 5}};
        QTest::newRow("a page below 0") << QJsonObject{{"page", -1}};
        QTest::newRow("a page of none") << QJsonObject{{"size", 0}};
    }
    void unreadableFiltersAreRefused()
    {
        QFETCH(QJsonObject, body);
        const ClientReply reply = post("journal/filter", body);
        QCOMPARE(reply.status, 400);
        QVERIFY(!reply.json()[u"message"].toString().isEmpty());
    }

    void theTypeDictionaryNeedsASignIn()
    {
        const QUrl url = m_bed->server().url("api/v1/journal/dictionary/types");
        const ClientReply signedIn = m_bed->client().get(url, m_bed->accessTokenOf(kOperator));
        QCOMPARE(signedIn.status, 200);
        const QJsonArray types = signedIn.json()[u"data"].toArray();
        QCOMPARE(types, DemoJournalEntries::types());
        for (const QJsonValue& type : types)
            QVERIFY(!type[u"description"].toString().isEmpty());
        // The same address without a token; the answer above thus depended on the sign-in.
        QCOMPARE(m_bed->client().get(url).status, 401);
    }

    void exportsEachFormatWithTheProposedNames_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("contentType");
        // The bytes a body must begin with. Both Office formats are ZIP archives and share the
        // "PK" header, so only the content type tells them apart.
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("xlsx") << "xlsx"
                              << QByteArray("application/"
                                            "vnd.openxmlformats-officedocument.spreadsheetml.sheet")
                              << QByteArray("PK\x03\x04");
        // The CSV opens with EF BB BF, the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding; the header line follows directly.
        QTest::newRow("csv") << "csv" << QByteArray("text/csv; charset=utf-8")
                             << QByteArray("\xEF\xBB\xBF\xD0\x94\xD0\xB0\xD1\x82\xD0\xB0,");
        QTest::newRow("pdf") << "pdf" << QByteArray("application/pdf") << QByteArray("%PDF-1.4");
        QTest::newRow("docx") << "docx"
                              << QByteArray(
                                     "application/"
                                     "vnd.openxmlformats-officedocument.wordprocessingml.document")
                              << QByteArray("PK\x03\x04");
    }
    void exportsEachFormatWithTheProposedNames()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, magic);

        const ClientReply reply =
            post("journal/filter/export?format=" + format,
                 {{"typeId", DemoJournalEntries::typeIdOf("ALARM")}, {"hubNumber", "2002"}});
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.header("Content-Type"), contentType);
        QVERIFY(reply.body.startsWith(magic));
        const QString date = QDate::currentDate().toString(Qt::ISODate);
        const QByteArray disposition = reply.header("Content-Disposition");
        QVERIFY2(disposition.contains("filename=\"journal_" + date.toLatin1() + '.' +
                                      format.toLatin1() + '"'),
                 disposition.constData());
        // The header proposes two names. The plain one is ASCII only, and the starred one carries
        // the Cyrillic name percent-encoded as UTF-8. The pattern reads up to the next semicolon
        // or the end.
        const QRegularExpression starred("filename\\*=UTF-8''([^;]+)");
        const QRegularExpressionMatch match = starred.match(QString::fromLatin1(disposition));
        QVERIFY(match.hasMatch());
        QCOMPARE(QUrl::fromPercentEncoding(match.captured(1).toLatin1()),
                 QStringLiteral("Журнал событий ") + date + '.' + format);
        // Only the CSV can be counted as plain text. The expected number comes from the journal
        // itself, asked with the same filter as the request.
        if (format == u"csv") {
            const int selected =
                int(m_bed->demo()
                        .area<DemoJournal>()
                        .selected("c-100", {{"typeId", DemoJournalEntries::typeIdOf("ALARM")},
                                            {"hubNumber", "2002"}})
                        .size());
            QVERIFY(selected > 0);
            // Every line ends in CRLF and the header is one of them, so 5 selected entries make 6
            // line ends.
            QCOMPARE(reply.body.count("\r\n"), selected + 1);
            QVERIFY(reply.body.contains("2002"));
        }
    }

    void exportRefusals_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("status");
        // The format is a good one here, so the 403 comes from the account; the rows below use an
        // account that may export, so their 400 comes from the format.
        QTest::newRow("an account without the export right") << kOperator << "csv" << 403;
        QTest::newRow("a format the service does not make") << kHeadOfOperators << "odt" << 400;
        QTest::newRow("no format") << kHeadOfOperators << "" << 400;
    }
    void exportRefusals()
    {
        QFETCH(QString, login);
        QFETCH(QString, format);
        QFETCH(int, status);
        const ClientReply reply = post("journal/filter/export?format=" + format, {}, login);
        QCOMPARE(reply.status, status);
        QVERIFY(!reply.json()[u"message"].toString().isEmpty());
        // A refusal must not look like a download, or its error text could be saved as a journal.
        QVERIFY(reply.header("Content-Disposition").isEmpty());
    }
};

ZT_TEST_MAIN(DemoJournalTest)
#include "DemoJournalTest.moc"
