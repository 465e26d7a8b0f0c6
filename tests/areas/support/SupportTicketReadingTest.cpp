/*
 * Checks how support ticket answers become values and how those values are worded for display.
 * Responses are built in memory and pass through ticketReading and the fromJson readers, so no
 * server is involved. Slots ending in _data fill a table, and Qt Test runs the slot of the same
 * name once per row, with QFETCH taking the columns by name. The display tests switch the shared
 * current texts and set the Russian ones again before comparing, because a failed QCOMPARE leaves
 * the slot at once and the language would leak into later tests.
 */
#include "api/http/HttpFailure.h"
#include "areas/support/SupportTicket.h"
#include "areas/support/SupportTicketsState.h"
#include "areas/support/TicketContactLinks.h"
#include "areas/support/TicketDisplay.h"
#include "areas/support/TicketMessage.h"
#include "areas/support/TicketReading.h"
#include "areas/support/TicketStatus.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

#include <QtCore/QDateTime>

// Lets a table column hold a TicketMessage inside a QVariant. The macro has to stand outside any
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(zt::TicketMessage)

using namespace zt;
using namespace zt::testing;

namespace ticketreading {

HttpResponse answer(int status, const QByteArray& body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

// The ids the list reading gives, or "refused" / "refused for rights" when it fails.
QString readIds(const HttpResponse& response)
{
    // Both the list reading and the per-element reading run inside the try, so an HttpFailure from
    // either becomes a word that a table row can compare. Another exception type would escape and
    // fail the test.
    try {
        QStringList ids;
        for (const QJsonObject& element : ticketReading::list(response))
            ids.append(SupportTicket::fromJson(element).id);
        // Joining keeps the order, so a row checks order as well as content. No tickets give an
        // empty string, which can't be taken for either of the refusal words.
        return ids.join(QLatin1Char(','));
    } catch (const HttpFailure& failure) {
        return ticketReading::refusedForRights(failure) ? QStringLiteral("refused for rights")
                                                        : QStringLiteral("refused");
    }
}

// The fields not set here keep their defaults, which matters wherever whole tickets are compared
// for equality.
SupportTicket ticketWith(const QString& id, const QString& status)
{
    SupportTicket ticket;
    ticket.id = id;
    ticket.status = status;
    return ticket;
}

} // namespace ticketreading

using namespace ticketreading;

class SupportTicketReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheTicketList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("ids");
        QTest::newRow("a bare list") << 200 << QByteArray(R"([{"id": "a"}, {"id": "b"}])") << "a,b";
        QTest::newRow("a data envelope")
            << 200 << QByteArray(R"({"code": 0, "data": [{"id": "a"}, {"id": "b"}]})") << "a,b";
        // Numeric ids become text in their shortest form: 42 gives "42" without a decimal part,
        // and 7.5 keeps its fraction.
        QTest::newRow("ids as numbers")
            << 200 << QByteArray(R"([{"id": 42}, {"id": 7.5}])") << "42,7.5";
        QTest::newRow("an element that is no object is skipped")
            << 200 << QByteArray(R"([{"id": "a"}, 7, "b", null, {"id": "c"}])") << "a,c";
        // This row and the next two fix the lenient side of the reading: a successful answer whose
        // payload is null, not a list or missing altogether counts as an empty list and not as a
        // failure.
        QTest::newRow("null data is no tickets") << 200 << QByteArray(R"({"data": null})") << "";
        QTest::newRow("data that is no list is no tickets")
            << 200 << QByteArray(R"({"data": {"id": "a"}})") << "";
        QTest::newRow("an empty body is no tickets") << 200 << QByteArray() << "";
        QTest::newRow("403 refuses for rights")
            << 403 << QByteArray(R"({"code": 403, "message": "Forbidden"})")
            << "refused for rights";
        QTest::newRow("403 without a body refuses for rights")
            << 403 << QByteArray() << "refused for rights";
        // The code in the body overrules the HTTP status here, so a 200 carrying code 403 must end
        // in the same words as a plain 403.
        QTest::newRow("an error code 403 inside a 200 refuses for rights")
            << 200 << QByteArray(R"({"code": 403, "message": "Forbidden", "data": null})")
            << "refused for rights";
        // The data is a valid empty list, yet the answer is refused: a non-zero code has to win,
        // or a failure would look like a client without tickets.
        QTest::newRow("another error code inside a 200 refuses")
            << 200 << QByteArray(R"({"code": 1, "message": "No", "data": []})") << "refused";
        // The body alone would read as one ticket. The status has to win, so the expected result
        // is a refusal and not "a".
        QTest::newRow("a 404 refuses") << 404 << QByteArray(R"([{"id": "a"}])") << "refused";
        QTest::newRow("a 401 refuses") << 401 << QByteArray() << "refused";
    }
    void readsTheTicketList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, ids);
        QCOMPARE(readIds(answer(status, body)), ids);
    }

    void readsATicket()
    {
        // Null and empty values must come out like absent ones, which is why title, category,
        // createdAt and deviceName stay unset in the expected ticket. The phone arrives as a
        // number above the 32-bit range (87771234567) and has to keep all its digits when it
        // becomes text.
        const SupportTicket ticket = SupportTicket::fromJson(jsonObject(
            R"({"id": 42, "title": null, "category": "", "status": "new", "createdAt": "",
                "userPhone": 87771234567, "deviceId": "h-10", "deviceName": null})"));
        SupportTicket expected;
        expected.id = QStringLiteral("42");
        expected.status = QStringLiteral("new");
        expected.userPhone = QStringLiteral("87771234567");
        expected.deviceId = QStringLiteral("h-10");
        QCOMPARE(ticket, expected);
        QCOMPARE(SupportTicket::fromJson({}), SupportTicket{});
    }

    void readsAMessage_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<TicketMessage>("message");
        // The aggregate fields are given in the order author, staff, text, creation time. The id
        // in the JSON has no counterpart in the expected message.
        QTest::newRow("staff only with the boolean true")
            << R"({"id": 1, "staff": true, "text": "Hi", "authorName": "Ana"})"
            << TicketMessage{QStringLiteral("Ana"), true, QStringLiteral("Hi"), std::nullopt};
        // Only a JSON boolean marks staff, so the string "true" leaves the flag false. The text is
        // read more freely: the number 5 becomes "5".
        QTest::newRow("the text true is the client")
            << R"({"staff": "true", "text": 5})"
            << TicketMessage{std::nullopt, false, QStringLiteral("5"), std::nullopt};
        // Unlike the ticket fields above, an optional message field separates empty from absent:
        // an empty author is a present empty string, while a missing one is nullopt.
        QTest::newRow("an empty author stays present")
            << R"({"authorName": "", "createdAt": "x"})"
            << TicketMessage{QString(), false, QString(), QStringLiteral("x")};
        QTest::newRow("markup stays text")
            << R"({"text": "<b>bold</b> & <a href='x'>link</a>"})"
            << TicketMessage{std::nullopt, false,
                             QStringLiteral("<b>bold</b> & <a href='x'>link</a>"), std::nullopt};
    }
    void readsAMessage()
    {
        QFETCH(QString, json);
        QFETCH(TicketMessage, message);
        QCOMPARE(TicketMessage::fromJson(jsonObject(json.toUtf8())), message);
    }

    void aReplyOrChangeThatIsNoObjectFallsBack()
    {
        // object() yields something fromJson can read even when the payload is no object: an array
        // body or a data value of 7 leads to a default value. A data object is unwrapped, so the
        // id 3 inside it is found.
        QCOMPARE(TicketMessage::fromJson(ticketReading::object(answer(200, "[1, 2]"))),
                 TicketMessage{});
        QCOMPARE(SupportTicket::fromJson(ticketReading::object(answer(200, R"({"data": 7})"))),
                 SupportTicket{});
        QCOMPARE(
            SupportTicket::fromJson(ticketReading::object(answer(200, R"({"data": {"id": 3}})")))
                .id,
            "3");
    }

    void mergesAStatusAnswer()
    {
        SupportTicket listed = ticketWith("a", "NEW");
        listed.title = QStringLiteral("Listed");
        listed.userEmail = QStringLiteral("a@x");
        // The answer carries an empty id and no title or email, and those gaps must not wipe what
        // the list already knew. Its status and device id are filled, so they replace the listed
        // values: NEW becomes CLOSED, and the missing device becomes h-1.
        SupportTicket answer = ticketWith("", "CLOSED");
        answer.deviceId = QStringLiteral("h-1");
        SupportTicket merged = listed;
        merged.status = QStringLiteral("CLOSED");
        merged.deviceId = QStringLiteral("h-1");
        QCOMPARE(mergeTicketUpdate(listed, answer), merged);
        QCOMPARE(mergeTicketUpdate(listed, SupportTicket{}), listed);
    }

    void showsAStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("new, any case") << "new"
                                       << "New" << 0x60A5FAu;
        QTest::newRow("in progress") << "IN_PROGRESS"
                                     << "In progress" << 0xFBBF24u;
        QTest::newRow("resolved") << "RESOLVED"
                                  << "Resolved" << 0x4ADE80u;
        QTest::newRow("done reads as resolved") << "done"
                                                << "Resolved" << 0x4ADE80u;
        QTest::newRow("closed") << "CLOSED"
                                << "Closed" << 0x8E8E93u;
        // A status outside the known ones is its own label and shares the grey of a closed ticket.
        // An empty status shares that grey too, but shows a dash.
        QTest::newRow("unknown shows itself") << "Waiting"
                                              << "Waiting" << 0x8E8E93u;
        QTest::newRow("empty") << ""
                               << "—" << 0x8E8E93u;
    }
    void showsAStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(uint, rgb);
        // The style takes its label from the texts current at the time of the call, so English
        // must be set before it and can be replaced as soon as the style is held.
        setCurrentTexts(AppTextsEn);
        const TicketStatusStyle style = ticketStatusStyle(status);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(style.label, label);
        QCOMPARE(style.rgb, rgb);
    }

    void showsACategory_data()
    {
        // An invalid QVariant stands for an absent category and a valid empty one for an empty
        // category. A plain QString column could not tell the two apart.
        QTest::addColumn<QVariant>("category");
        // The locale travels as an int and is cast back in the test, so the enum needs no metatype
        // of its own.
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("label");
        QTest::newRow("absent") << QVariant() << int(AppLocale::en) << "—";
        QTest::newRow("empty") << QVariant(QString()) << int(AppLocale::en) << "—";
        QTest::newRow("alarm, any case")
            << QVariant("alarm") << int(AppLocale::en) << "Console / alarm";
        QTest::newRow("Kazakh software") << QVariant("SOFTWARE") << int(AppLocale::kk) << "БҚ";
        QTest::newRow("Russian billing")
            << QVariant("BILLING") << int(AppLocale::ru) << "Оплата / договор";
        QTest::newRow("unknown shows itself")
            << QVariant("Hardware") << int(AppLocale::en) << "Hardware";
    }
    void showsACategory()
    {
        QFETCH(QVariant, category);
        QFETCH(int, locale);
        QFETCH(QString, label);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const QString shown = ticketCategoryLabel(
            category.isValid() ? std::optional(category.toString()) : std::nullopt);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shown, label);
    }

    void formatsADate_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << QVariant() << "—";
        QTest::newRow("empty") << QVariant(QString()) << "—";
        // The expected text is worked out with the zone of the machine running the test, so the
        // row holds in any zone.
        QTest::newRow("UTC in local time") << QVariant("2024-03-05T10:15:00Z")
                                           << QDateTime(QDate(2024, 3, 5), QTime(10, 15), Qt::UTC)
                                                  .toLocalTime()
                                                  .toString("dd.MM.yyyy HH:mm");
        // 10:15 at five hours ahead of UTC is 05:15 UTC, which is the moment the expected value
        // starts from. The 250 milliseconds must parse but don't show.
        QTest::newRow("with milliseconds and an offset")
            << QVariant("2024-03-05T10:15:00.250+05:00")
            << QDateTime(QDate(2024, 3, 5), QTime(5, 15), Qt::UTC)
                   .toLocalTime()
                   .toString("dd.MM.yyyy HH:mm");
        // Without a zone the time already counts as local, so the digits pass through unchanged
        // and the expected text can be written out.
        QTest::newRow("without a zone is local")
            << QVariant("2024-03-05T10:15:00") << "05.03.2024 10:15";
        QTest::newRow("no date stays as it is")
            << QVariant("yesterday evening") << "yesterday evening";
    }
    void formatsADate()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(formatTicketDate(value.isValid() ? std::optional(value.toString()) : std::nullopt),
                 shown);
    }

    void splitsTheDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QStringList>("lines");
        // The line holding just the dash divides the text. "A" before it is the main text; after
        // it come "B", an empty line and " C ", of which the empty one is dropped and the last
        // trimmed, leaving B and C.
        QTest::newRow("technical lines trimmed, empty dropped")
            << QString::fromUtf8("A\n—\nB\n\n C ") << "A" << QStringList{"B", "C"};
        QTest::newRow("no separator") << " just text \n"
                                      << "just text" << QStringList{};
        // The separator must fill a line by itself. Were any dash to split, ordinary sentences
        // would be cut in two.
        QTest::newRow("a dash inside a line is no separator")
            << QString::fromUtf8("A — B") << QString::fromUtf8("A — B") << QStringList{};
        QTest::newRow("only the first separator splits")
            << QString::fromUtf8("A\n—\nB\n—\nC") << "A"
            << QStringList{"B", QString::fromUtf8("—"), "C"};
    }
    void splitsTheDescription()
    {
        QFETCH(QString, description);
        QFETCH(QString, mainText);
        QFETCH(QStringList, lines);
        QCOMPARE(splitTicketDescription(description), (TicketDescription{mainText, lines}));
    }

    void linksToTheClient_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("link");
        QTest::newRow("phone with spaces, brackets and hyphens")
            << "tel" << QVariant("+7 (701) 555-12-34") << "tel:+77015551234";
        QTest::newRow("phone with dots and an extension word")
            << "tel" << QVariant("8.777.123.45.67 ext 9") << "tel:877712345679";
        // The digits in the middle are Arabic-Indic, which a Unicode digit test would accept. Just
        // the ASCII +, 7 and 5 may remain, hence "+75".
        QTest::newRow("phone in other digits keeps only ASCII ones")
            << "tel" << QVariant(QString::fromUtf8("+7 ٧٠١ 5")) << "tel:+75";
        QTest::newRow("phone without digits") << "tel" << QVariant("n/a") << "";
        QTest::newRow("no phone") << "tel" << QVariant() << "";
        QTest::newRow("plain address")
            << "mail" << QVariant("ana@example.kz") << "mailto:ana@example.kz";
        // Spaces around the address are trimmed away, while one inside is kept as %20.
        QTest::newRow("address with spaces around and inside")
            << "mail" << QVariant("  ana maria@example.kz ") << "mailto:ana%20maria@example.kz";
        // An unescaped question mark would begin the query of a mailto link, and cc and body would
        // become headers of the mail. Escaped as %3F it leaves everything after it part of the
        // address.
        QTest::newRow("a question mark adds no header")
            << "mail" << QVariant("ana@example.kz?cc=all@corp.kz&body=x")
            << "mailto:ana@example.kz%3Fcc=all@corp.kz&body=x";
        QTest::newRow("blank address") << "mail" << QVariant("   ") << "";
    }
    void linksToTheClient()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, link);
        const std::optional<QString> given =
            value.isValid() ? std::optional(value.toString()) : std::nullopt;
        const std::optional<QUrl> url =
            kind == "tel" ? ticketPhoneLink(given) : ticketMailLink(given);
        // The fully encoded form makes the percent escapes visible to the comparison. A missing
        // link is compared as an empty string, which is how the tables write it.
        QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), link);
        if (url)
            QVERIFY(!url->hasQuery() && !url->hasFragment());
    }

    void theStateViews()
    {
        SupportTicketsState state;
        state.items = {ticketWith("1", "new"), ticketWith("2", "NEW"), ticketWith("3", "DONE"),
                       ticketWith("4", ""), ticketWith("5", "RESOLVED")};
        // "new" and "NEW" fold into one entry and the empty status gives none. DONE and RESOLVED
        // stay apart here, although they share a label on display.
        QCOMPARE(state.statusesPresent(), (QStringList{"NEW", "DONE", "RESOLVED"}));
        QCOMPARE(state.newTicketCount(), 2);
        state.statusFilter = QStringLiteral("NEW");
        // The filter ignores case too: the ticket with "new" passes the filter NEW.
        QCOMPARE(state.visibleTickets(), (QList{state.items[0], state.items[1]}));
        state.statusFilter = QStringLiteral("CLOSED");
        QVERIFY(state.visibleTickets().isEmpty());
        state.selectedId = QStringLiteral("3");
        QCOMPARE(state.selectedTicket(), state.items[2]);
        // A selected id that is not in the list yields no ticket; the view doesn't fall back to
        // the first one.
        state.selectedId = QStringLiteral("9");
        QCOMPARE(state.selectedTicket(), std::nullopt);
    }
};

// The test class carries Q_OBJECT inside a .cpp file, so its moc output is included here, after
// the class definition it refers to.
ZT_TEST_MAIN(SupportTicketReadingTest)

#include "SupportTicketReadingTest.moc"
