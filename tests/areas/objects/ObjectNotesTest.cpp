/*
 * These tests check notes on monitored objects from the JSON up to the service calls. The first
 * group feeds table rows to plain functions: reading a note, building its path and request body,
 * and writing its dates and subtitle. The second group opens a SignedIn session, may queue a
 * canned reply, calls ObjectNotesApi, waits for the future, and then looks at both the outcome and
 * the request the server double received. The last tests queue no reply and let the double answer
 * from its own store, so what one call writes the next load must list. The current texts are
 * shared by the whole process, so a test that switches language must switch back.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/ObjectNote.h"
#include "areas/objects/ObjectNotesApi.h"
#include "devserver/DemoObjectNotes.h"
#include "devserver/DemoObjectsCatalog.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace objectnotes {

// The id is the same for each object because the expected paths are built from techId alone. What
// varies by kind sits in raw: a virtual object's partition is read from "partitionNum" there, so
// the default "{}" describes an object without one.
MonitoredObject objectOf(MonitoredObjectType type, const QString& techId, const QString& raw = "{}")
{
    MonitoredObject object;
    object.id = QStringLiteral("o-1");
    object.type = type;
    object.techId = techId;
    object.raw = jsonObject(raw.toUtf8());
    return object;
}

// Turns the outcome into text so that a table row can name the failure it expects. An empty string
// means neither of these two types was found. It is not proof of success, but theNotesCall then
// reads result(), which rethrows a stored failure of another type.
QString failureName(const QFuture<QList<ObjectNote>>& future)
{
    if (failureOf<JsonShapeFailure>(future))
        return QStringLiteral("JsonShapeFailure");
    if (failureOf<HttpFailure>(future))
        return QStringLiteral("HttpFailure");
    return {};
}

} // namespace objectnotes

using namespace objectnotes;

// Qt Test runs each private slot as a test, and a slot with a partner named with _data runs once
// per row of that table. QFETCH finds a column by its name and type, so renaming or retyping one
// in addColumn means changing the QFETCH as well.
class ObjectNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsANote()
    {
        // The sample mixes well-formed and odd values in one note, so one bad field must not spoil
        // the others: the numeric id comes out as the text "4", and the good expiry is still read
        // beside the unreadable creation time.
        const ObjectNote note = ObjectNote::fromJson(jsonObject(
            R"({"id": 4, "text": "t", "expiresAt": "2024-05-01T10:00:00Z", "autoDelete": "true",
                "expired": true, "createdAt": "soon", "createdBy": "Ana"})"));
        QCOMPARE(note.id, "4");
        // QDateTime compares instants, so this line would also pass for a value left in UTC. The
        // timeSpec check after it is what proves the conversion to local time.
        QCOMPARE(note.expiresAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime());
        QCOMPARE(note.expiresAt->timeSpec(), Qt::LocalTime);
        // The sample sends the text "true" and not a JSON boolean, and only a real boolean
        // switches the flag on. With automatic deletion at stake, a doubtful value reads as false.
        QVERIFY(!note.autoDelete);
        QVERIFY(note.expired);
        // A time that cannot be parsed becomes no value at all, so it equals nullopt and not an
        // invalid QDateTime.
        QCOMPARE(note.createdAt, std::nullopt);
        QCOMPARE(note.createdBy, "Ana");
    }

    // Hubs and noda devices put techId right after their prefix, while a virtual object adds its
    // partition as a further segment. The enum travels through the table as an int and is cast
    // back in the test.
    void theNotesPathFollowsTheKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("path");
        const int hub = int(MonitoredObjectType::hub);
        const int noda = int(MonitoredObjectType::noda);
        const int virtual_ = int(MonitoredObjectType::virtual_);
        QTest::newRow("hub") << hub << "h-30"
                             << "{}"
                             << "hub/h-30/notes";
        QTest::newRow("noda device") << noda << "n-20"
                                     << "{}"
                                     << "noda/n-20/notes";
        QTest::newRow("virtual object with its partition")
            << virtual_ << "n-20"
            << R"({"partitionNum": 2})"
            << "noda/virtual-objects/n-20/partition/2/notes";
        // The partition is accepted as a number or as text: 2 and "3" both end up as plain digits
        // in the path. The null in the next row falls back to 0, so the path still has its
        // partition segment.
        QTest::newRow("a partition sent as text") << virtual_ << "n-20"
                                                  << R"({"partitionNum": "3"})"
                                                  << "noda/virtual-objects/n-20/partition/3/notes";
        QTest::newRow("virtual object without a partition is partition 0")
            << virtual_ << "n-20"
            << R"({"partitionNum": null})"
            << "noda/virtual-objects/n-20/partition/0/notes";
        // The slashes and the question mark are percent-encoded, so "a/../b?x" stays one segment,
        // "a%2F..%2Fb%3Fx". The dots can stay as they are, since without a bare slash beside them
        // they do not form a segment that climbs up the path.
        QTest::newRow("an id cannot reach another path") << noda << "a/../b?x"
                                                         << "{}"
                                                         << "noda/a%2F..%2Fb%3Fx/notes";
    }
    void theNotesPathFollowsTheKind()
    {
        QFETCH(int, type);
        QFETCH(QString, techId);
        QFETCH(QString, raw);
        QFETCH(QString, path);
        QCOMPARE(deviceNotesPath(objectOf(MonitoredObjectType(type), techId, raw)), path);
    }

    void theSmallPrintUnderANote_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("subtitle");
        const int en = int(AppLocale::en);
        const int kk = int(AppLocale::kk);
        const int ru = int(AppLocale::ru);
        // These times carry no zone and so are read as local time. That is why the expected texts
        // can be written out in full and hold in whatever zone the tests run.
        const QString blankAuthor = R"({"createdBy": "   ", "createdAt": "2026-03-02T10:05:00",
                                        "expiresAt": "2026-03-05T18:00:00"})";
        QTest::newRow("a blank author is left out")
            << blankAuthor << en << "02.03.2026 10:05 · valid until 05.03.2026 18:00";
        QTest::newRow("Kazakh puts the time first")
            << blankAuthor << kk << "02.03.2026 10:05 · 05.03.2026 18:00 дейін жарамды";
        QTest::newRow("Russian") << blankAuthor << ru
                                 << "02.03.2026 10:05 · действует до 05.03.2026 18:00";
        // The flag decides, not the clock: the end lies in 2099, yet the subtitle says expired and
        // drops that date. The name also loses its surrounding blanks.
        QTest::newRow("expired says so without its time, whatever the date")
            << R"({"createdBy": " Ana ", "expired": true, "expiresAt": "2099-01-01T00:00:00"})"
            << en << "Ana · expired";
        // With no author and no times the result is an empty string, without a leftover separator
        // dot.
        QTest::newRow("nothing to say") << R"({"text": "t"})" << en << "";
        // The expected text is worked out by Qt because the hour, and possibly the day, depends on
        // the zone of the machine. A lone creation time also shows that no separator is added.
        QTest::newRow("a time with a zone is shown in local time")
            << R"({"createdAt": "2026-03-02T10:05:00Z"})" << en
            << QDateTime(QDate(2026, 3, 2), QTime(10, 5), Qt::UTC)
                   .toLocalTime()
                   .toString("dd.MM.yyyy HH:mm");
    }
    // The times of a note are written the one way in every language: two-digit day and month,
    // the four-digit year and the 24-hour clock, in local time.
    void theTimesOfANote_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("date");
        const QDateTime evening(QDate(2026, 3, 5), QTime(18, 0), Qt::LocalTime);
        // One millisecond short of 07:05, so a formatter that rounds would show 07:05 where 07:04
        // is expected.
        const QDateTime early(QDate(2027, 1, 9), QTime(7, 4, 59, 999), Qt::LocalTime);
        // Half an hour before the UTC year ends, so the local date can differ as well as the time:
        // at five hours east it is already 01.01.2027 04:30. The expected date is therefore taken
        // from the local value too.
        const QDateTime utc(QDate(2026, 12, 31), QTime(23, 30), Qt::UTC);
        // Each of the three languages gets the same three rows, nine in all. The expected columns
        // do not depend on the language, which is the rule under test.
        for (const auto& [name, locale] :
             {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
            QTest::addRow("%s evening", name) << int(locale) << evening << "05.03.2026 18:00"
                                              << "05.03.2026";
            QTest::addRow("%s early, seconds dropped", name)
                << int(locale) << early << "09.01.2027 07:04"
                << "09.01.2027";
            QTest::addRow("%s UTC shown in local time", name)
                << int(locale) << utc << utc.toLocalTime().toString("dd.MM.yyyy HH:mm")
                << utc.toLocalTime().toString("dd.MM.yyyy");
        }
    }
    void theTimesOfANote()
    {
        QFETCH(int, locale);
        QFETCH(QDateTime, time);
        QFETCH(QString, dateTime);
        QFETCH(QString, date);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const QString shownDateTime = formatNoteDateTime(time);
        const QString shownDate = formatDateDdMmYyyy(time);
        // The texts go back to Russian before the comparisons, because a failing QCOMPARE returns
        // from the slot at once and would leave the row's language set for the tests that follow.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shownDateTime, dateTime);
        QCOMPARE(shownDate, date);
    }

    void theSmallPrintUnderANote()
    {
        QFETCH(QString, json);
        QFETCH(int, locale);
        QFETCH(QString, subtitle);
        // The language has to be set before noteSubtitle runs, since the wording is taken from the
        // current texts while the subtitle is built. The comparison then works on the finished
        // string.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const QString shown = noteSubtitle(ObjectNote::fromJson(jsonObject(json.toUtf8())));
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shown, subtitle);
    }

    // Only a 2xx answer without a refusal in its envelope lists notes: a refused load must not
    // read as an object without instructions.
    void theNotesCall_data()
    {
        // The reply column is a QVariant so that it can be left invalid. An invalid one means that
        // nothing is queued and the double answers with the notes it holds itself.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("failure");
        QTest::newRow("the double's notes of the warehouse")
            << QVariant()
            << QStringList{"Renovation works: the contractor holds the side-door key",
                           "Guard dog on the premises at night"}
            << "";
        // Null data is a successful load of nothing, unlike data of a wrong type further down,
        // which is a shape failure.
        QTest::newRow("null data")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null)) << QStringList{} << "";
        QTest::newRow("a refusal")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 404, "No", 404))
            << QStringList{} << "HttpFailure";
        // The second argument of envelope is the code and the last one the HTTP status. Here the
        // status is left at its default and the code 1 alone turns the answer into a failure, even
        // though the data is a well-formed empty list.
        QTest::newRow("a refusal inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{}, 1, "No")) << QStringList{}
            << "HttpFailure";
        QTest::newRow("data that is no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"text", "t"}}))
            << QStringList{} << "JsonShapeFailure";
        // One entry that is no object fails the whole load. Skipping the 7 would show a shortened
        // list as if it were complete.
        QTest::newRow("a note that is no object")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{QJsonObject{}, 7}))
            << QStringList{} << "JsonShapeFailure";
        // The body is plain text and not an envelope. The status has to win here, so the outcome
        // is HttpFailure and not a complaint about the shape of the body.
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(502, "down"))
                                        << QStringList{} << "HttpFailure";
    }
    void theNotesCall()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, texts);
        QFETCH(QString, failure);
        SignedIn session;
        const QString path = dev::DemoObjectNotes::hubNotesPath("h-30");
        // The reply must be queued before the call is made. The queue is keyed by the full path
        // with "/api/v1/", while requestsTo below takes the path without that prefix.
        if (reply.isValid())
            session.service.server().enqueue("GET", "/api/v1/" + path, reply.value<CannedReply>());
        const QFuture<QList<ObjectNote>> notes =
            session.scope->read(objectNotesApiProvider)
                .fetchObjectNotes(objectOf(MonitoredObjectType::hub, "h-30"));
        // A true await only says that the future finished in time, so it holds for the failing
        // rows as well. How the call ended is checked separately below.
        QVERIFY(await(notes));
        // Exactly one request is expected for every row, so a failed load is not repeated behind
        // the caller's back.
        QCOMPARE(session.service.requestsTo(path).size(), 1);
        QCOMPARE(failureName(notes), failure);
        // Rows that expect a failure stop here, because result() would rethrow it.
        if (!failure.isEmpty())
            return;
        QStringList shown;
        for (const ObjectNote& note : notes.result())
            shown.append(note.text);
        QCOMPARE(shown, texts);
    }

    void theNoteBody_data()
    {
        // The body is compared byte for byte, so the order text, expiresAt, autoDelete is part of
        // the check. A QJsonObject keeps its keys sorted, so a body written straight from one
        // would start with autoDelete and fail.
        QTest::addColumn<QDateTime>("expiresAt");
        QTest::addColumn<bool>("autoDelete");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("an end in local time goes as UTC with milliseconds")
            << QDateTime(QDate(2026, 3, 5), QTime(13, 0, 0, 7), Qt::UTC).toLocalTime() << true
            << QByteArray("{\"text\":\"Gate B\",\"expiresAt\":\"2026-03-05T13:00:00.007Z\","
                          "\"autoDelete\":true}");
        // 18:00 at an offset of 5 * 3600 seconds is 13:00 UTC. The milliseconds are written even
        // when they are zero.
        QTest::newRow("an end in another zone")
            << QDateTime(QDate(2026, 3, 5), QTime(18, 0), Qt::OffsetFromUTC, 5 * 3600) << false
            << QByteArray("{\"text\":\"Gate B\",\"expiresAt\":\"2026-03-05T13:00:00.000Z\","
                          "\"autoDelete\":false}");
        QTest::newRow("no end is null, the key still sent")
            << QDateTime() << false
            << QByteArray("{\"text\":\"Gate B\",\"expiresAt\":null,\"autoDelete\":false}");
    }
    // An end received to the microsecond and left as it was goes back as it came.
    void anEndKeepsItsMicroseconds_data()
    {
        // QDateTime stops at milliseconds, so the last three digits travel in a field of their
        // own. For .123456 the time holds 123 ms and expiresAtMicroseconds holds 456;
        // noteInstantText joins them again.
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("microseconds");
        QTest::addColumn<QString>("back");
        QTest::newRow("microseconds")
            << "2026-03-05T13:00:00.123456Z" << 456 << "2026-03-05T13:00:00.123456Z";
        // When the remainder is 0, only three fraction digits are written, so .120 does not grow
        // into .120000.
        QTest::newRow("milliseconds only")
            << "2026-03-05T13:00:00.120Z" << 0 << "2026-03-05T13:00:00.120Z";
        // The fraction is followed by an offset here, not by Z, so its digits must end at the plus
        // sign. 18:00 at +05:00 goes back as 13:00Z with the single microsecond intact.
        QTest::newRow("an offset")
            << "2026-03-05T18:00:00.000001+05:00" << 1 << "2026-03-05T13:00:00.000001Z";
        // A single digit is a fraction, not a count: .5 means 500 ms with nothing left over. The
        // expected text is produced by noteInstantText because the UTC hour depends on the local
        // zone.
        QTest::newRow("no zone is local time")
            << "2026-03-05T13:00:00.5" << 0
            << noteInstantText(QDateTime(QDate(2026, 3, 5), QTime(13, 0, 0, 500), Qt::LocalTime));
        // The fraction is split and never rounded: .999999 gives 999 ms and 999 microseconds.
        // Rounding up would push the end into the year 10000.
        QTest::newRow("the year 9999")
            << "9999-12-31T23:59:59.999999Z" << 999 << "9999-12-31T23:59:59.999999Z";
        // The text ends in something that looks like a fraction, but the date before it is
        // unreadable. The microseconds must then be 0 as well, so that no remainder is kept
        // without its time.
        QTest::newRow("garbage reads as no end") << "soon.123456" << 0 << "";
    }
    void anEndKeepsItsMicroseconds()
    {
        QFETCH(QString, sent);
        QFETCH(int, microseconds);
        QFETCH(QString, back);
        const ObjectNote note = ObjectNote::fromJson(QJsonObject{{"expiresAt", sent}});
        QCOMPARE(note.expiresAtMicroseconds, microseconds);
        QCOMPARE(note.expiresAt ? noteInstantText(*note.expiresAt, note.expiresAtMicroseconds)
                                : QString(),
                 back);
    }

    void theNoteBody()
    {
        QFETCH(QDateTime, expiresAt);
        QFETCH(bool, autoDelete);
        QFETCH(QByteArray, body);
        // The table marks "no end" with an invalid QDateTime, while noteBody expects an empty
        // optional. Without this step an invalid time would be passed on as if it were an end.
        const std::optional<QDateTime> end =
            expiresAt.isValid() ? std::optional<QDateTime>(expiresAt) : std::nullopt;
        QCOMPARE(noteBody(QStringLiteral("Gate B"), end, autoDelete), body);
    }

    // A change counts as done only when the service took it; a refusal of any form fails it,
    // so the tab tells of the failure and not of a success.
    void theChanges_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fails");
        const QString notes = QStringLiteral("noda/virtual-objects/n-20/partition/1/notes");
        const QVariant saved =
            QVariant::fromValue(CannedReply::envelope(QJsonObject{{"id", "7"}, {"text", "t"}}));
        // The reply is a bare JSON object with no code in it. A deletion answered this way counts
        // as done: a missing code is not a refusal.
        const QVariant done = QVariant::fromValue(CannedReply::json(200, QJsonObject{}));
        const QVariant refused =
            QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        // Status 200 with code 2, so only the envelope tells that the change was turned down.
        const QVariant refusedIn200 =
            QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 2, "No"));
        QTest::newRow("add") << "add" << saved << QByteArray("POST") << notes << false;
        QTest::newRow("add refused") << "add" << refused << QByteArray("POST") << notes << true;
        QTest::newRow("add refused in a 200")
            << "add" << refusedIn200 << QByteArray("POST") << notes << true;
        // The note id used by the test is "7/8", and its slash must reach the wire as %2F. Left
        // bare, it would split the id into two segments and address something else.
        QTest::newRow("edit") << "edit" << saved << QByteArray("PUT") << notes + "/7%2F8" << false;
        QTest::newRow("edit refused")
            << "edit" << refusedIn200 << QByteArray("PUT") << notes + "/7%2F8" << true;
        QTest::newRow("delete without a code")
            << "delete" << done << QByteArray("DELETE") << notes + "/7%2F8" << false;
        QTest::newRow("delete refused")
            << "delete" << refused << QByteArray("DELETE") << notes + "/7%2F8" << true;
        QTest::newRow("delete failing on the server")
            << "delete" << QVariant::fromValue(CannedReply::text(500, "down"))
            << QByteArray("DELETE") << notes + "/7%2F8" << true;
    }
    void theChanges()
    {
        QFETCH(QString, call);
        QFETCH(QVariant, reply);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, fails);
        SignedIn session;
        // The double matches on the decoded path, so the expected path is decoded both for queuing
        // and for looking up the request. The encoding itself is therefore checked on rawPath
        // further down.
        session.service.server().enqueue(method,
                                         "/api/v1/" + QUrl::fromPercentEncoding(path.toUtf8()),
                                         reply.value<CannedReply>());
        ObjectNotesApi& api = session.scope->read(objectNotesApiProvider);
        const MonitoredObject object =
            objectOf(MonitoredObjectType::virtual_, "n-20", R"({"partitionNum": 1})");
        // Adding and editing yield a value and deleting yields none. Dropping the value in then()
        // lets one variable hold all three, and a failure of the call still arrives in the
        // resulting future.
        QFuture<void> future;
        if (call == "add")
            future = api.createObjectNote(object, "t", std::nullopt, false).then([](auto) {});
        else if (call == "edit")
            future =
                api.updateObjectNote(object, "7/8", "t", std::nullopt, false).then([](auto) {});
        else
            future = api.deleteObjectNote(object, "7/8");
        QVERIFY(await(future));
        const auto received = session.service.requestsTo(QUrl::fromPercentEncoding(path.toUtf8()));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().method, method);
        QVERIFY(received.first().rawPath.endsWith(path.toUtf8()));
        // Adding and editing must send a body and deleting must send none; the one comparison
        // covers both directions.
        QCOMPARE(received.first().body.isEmpty(), call == "delete");
        QCOMPARE(failureOf<HttpFailure>(future).has_value(), fails);
    }

    // Over the double: what is added, changed and deleted is what the next load lists.
    void addsChangesAndDeletesANoteOverTheService_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QString>("raw");
        QTest::newRow("hub") << int(MonitoredObjectType::hub) << "h-30"
                             << "{}";
        QTest::newRow("virtual partition") << int(MonitoredObjectType::virtual_) << "n-20"
                                           << R"({"partitionNum": 1})";
    }
    void addsChangesAndDeletesANoteOverTheService()
    {
        QFETCH(int, type);
        QFETCH(QString, techId);
        QFETCH(QString, raw);
        SignedIn session;
        ObjectNotesApi& api = session.scope->read(objectNotesApiProvider);
        const MonitoredObject object = objectOf(MonitoredObjectType(type), techId, raw);
        // If the load does not finish in time the lambda yields -1, so the check below fails the
        // test instead of reading a result that is not there. The count is the baseline for the
        // later comparisons.
        const qsizetype before = [&] {
            auto notes = api.fetchObjectNotes(object);
            return await(notes) ? notes.result().size() : -1;
        }();
        QVERIFY(before >= 1);

        const QDateTime end = QDateTime::currentDateTime().addDays(3);
        // The key emoji lies outside the basic plane, so it takes two UTF-16 units in a QString
        // and four bytes in UTF-8. It has to survive the way to the double and back along with the
        // Cyrillic letters.
        auto added = api.createObjectNote(object, QStringLiteral("Ключи у охраны 🔑"), end, true);
        QVERIFY(await(added));
        QVERIFY(added.result().has_value());
        // The id comes from the answer to the addition. The edit and both deletions below depend
        // on it, hence the check that it is not empty.
        const QString id = added.result()->id;
        QVERIFY(!id.isEmpty());

        auto listed = api.fetchObjectNotes(object);
        QVERIFY(await(listed));
        QCOMPARE(listed.result().size(), before + 1);
        QCOMPARE(listed.result().last().text, QStringLiteral("Ключи у охраны 🔑"));
        // Comparing milliseconds since the epoch shows that the end was neither shifted by a zone
        // nor cut to whole seconds.
        QCOMPARE(listed.result().last().expiresAt->toMSecsSinceEpoch(), end.toMSecsSinceEpoch());
        QVERIFY(listed.result().last().autoDelete);

        auto changed =
            api.updateObjectNote(object, id, QStringLiteral("Gate B"), std::nullopt, false);
        QVERIFY(await(changed));
        listed = api.fetchObjectNotes(object);
        QVERIFY(await(listed));
        QCOMPARE(listed.result().last().text, QStringLiteral("Gate B"));
        // Passing nullopt in an edit clears the end that was stored; it does not mean "leave it
        // unchanged". Callers that want to keep an end must send it again.
        QCOMPARE(listed.result().last().expiresAt, std::nullopt);

        auto deleted = api.deleteObjectNote(object, id);
        QVERIFY(await(deleted));
        QVERIFY(!failureOf<HttpFailure>(deleted));
        listed = api.fetchObjectNotes(object);
        QVERIFY(await(listed));
        QCOMPARE(listed.result().size(), before);

        // Deleting the same note a second time is a failure, not a silent success.
        auto missing = api.deleteObjectNote(object, id);
        QVERIFY(await(missing));
        QVERIFY(failureOf<HttpFailure>(missing).has_value());
    }

    // The double decides what has expired, as the service does: a note whose end has passed is
    // marked expired, or left out when it was to be deleted then; a note in force is neither,
    // whatever flag it was stored with. An end with microseconds is read to the millisecond and
    // keeps the rest beside it.
    void theDoublesVerdictOnANote_data()
    {
        QTest::addColumn<QString>("expiresAt");
        QTest::addColumn<bool>("autoDelete");
        QTest::addColumn<bool>("storedExpired");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<int>("micro");
        // Both times are set a full day away from now, so neither the running time of the test nor
        // the cut to whole seconds can move them across the present.
        const QString past = QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODate);
        const QString ahead = QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate);
        QTest::newRow("passed") << past << false << false << true << true << 0;
        // The note is not listed at all, so the expired and micro columns are fillers that the
        // test never reaches.
        QTest::newRow("passed, to be deleted then") << past << true << false << false << false << 0;
        QTest::newRow("in force") << ahead << true << false << true << false << 0;
        QTest::newRow("no end") << QString() << false << false << true << false << 0;
        // Without an end there is nothing to hold against the clock, so the stored flag shows
        // through: true here, false in the row above.
        QTest::newRow("stored expired, the service's word stands")
            << QString() << false << true << true << true << 0;
        // The fraction .250125 splits into 250 ms inside the time and 125 beside it. The year 2099
        // keeps the note in force.
        QTest::newRow("an end with microseconds")
            << "2099-01-31T18:00:00.250125Z" << false << false << true << false << 125;
    }
    void theDoublesVerdictOnANote()
    {
        QFETCH(QString, expiresAt);
        QFETCH(bool, autoDelete);
        QFETCH(bool, storedExpired);
        QFETCH(bool, listed);
        QFETCH(bool, expired);
        QFETCH(int, micro);
        SignedIn session;
        const QString path = dev::DemoObjectNotes::hubNotesPath(QStringLiteral("h-30"));
        // This replaces the notes the double holds for the hub, so the load returns one note or
        // none. It works on the stored data and not on a canned reply, which is what brings the
        // double's own judgement into play.
        session.service.service().area<dev::DemoObjectNotes>().setNotes(
            path, QJsonArray{QJsonObject{
                      {"id", "x"},
                      {"text", "Side door"},
                      {"expiresAt", expiresAt.isEmpty() ? QJsonValue() : QJsonValue(expiresAt)},
                      {"autoDelete", autoDelete},
                      {"expired", storedExpired}}});
        auto notes = session.scope->read(objectNotesApiProvider)
                         .fetchObjectNotes(objectOf(MonitoredObjectType::hub, "h-30", "{}"));
        QVERIFY(await(notes));
        QCOMPARE(notes.result().size(), listed ? 1 : 0);
        if (!listed)
            return;
        QCOMPARE(notes.result().at(0).expired, expired);
        QCOMPARE(notes.result().at(0).expiresAtMicroseconds, micro);
    }

    // Every object of the double's list has its notes, most of them none: the console's path
    // for the row is the double's, the list reads empty, not refused, and a note can be added.
    void everyObjectOfTheListHasItsNotes_data()
    {
        QTest::addColumn<QString>("rowType");
        QTest::newRow("generated hub") << "HUB";
        QTest::newRow("generated device") << "NODA_DEVICE";
        QTest::newRow("generated partition") << "VIRTUAL_OBJECT";
    }
    void everyObjectOfTheListHasItsNotes()
    {
        QFETCH(QString, rowType);
        std::optional<QJsonObject> element;
        // The first row of the wanted type with a usable id is taken, and later matches are
        // ignored. Hub rows carry their id under "hubId" and the other two kinds under "id".
        for (const dev::DemoObjectRow& row : dev::DemoObjectsCatalog::rows()) {
            const QJsonObject object = row.element.value("object").toObject();
            if (!element && row.element.value("rowType").toString() == rowType &&
                !object.value(rowType == "HUB" ? "hubId" : "id").toString().isEmpty())
                element = row.element;
        }
        QVERIFY(element);
        const QJsonObject raw = element->value("object").toObject();
        // Each kind goes through its own parser, so the path below is built from an object made
        // the way a list row is read, not from one assembled by hand.
        const MonitoredObject object = rowType == "HUB"           ? parseHubObjectRow(raw)
                                       : rowType == "NODA_DEVICE" ? parseNodaDeviceRow(raw)
                                                                  : parseVirtualObjectRow(raw);
        // The two sides derive the path independently, one from the parsed object and the other
        // from the raw row. If they disagreed, the calls below would ask for notes under a path
        // the double does not know for this row.
        QCOMPARE(deviceNotesPath(object), dev::DemoObjectNotes::notesPathOfRow(*element));
        SignedIn session;
        ObjectNotesApi& api = session.scope->read(objectNotesApiProvider);
        auto notes = api.fetchObjectNotes(object);
        QVERIFY(await(notes));
        // The failure is ruled out before result() is touched, since reading the result of a
        // failed load would throw.
        QVERIFY(!failureOf<HttpFailure>(notes));
        QVERIFY(notes.result().isEmpty());
        auto added = api.createObjectNote(object, QStringLiteral("Gate B"), std::nullopt, false);
        QVERIFY(await(added));
        QVERIFY(added.result().has_value());
        notes = api.fetchObjectNotes(object);
        QVERIFY(await(notes));
        QCOMPARE(notes.result().size(), 1);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, after
// the class. Without the include at the end, the class's meta-object would be missing at link
// time.
ZT_TEST_MAIN(ObjectNotesTest)

#include "ObjectNotesTest.moc"
