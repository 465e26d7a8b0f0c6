#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/ObjectNote.h"
#include "areas/objects/ObjectNotesApi.h"
#include "devserver/DemoObjectNotes.h"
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

MonitoredObject objectOf(MonitoredObjectType type, const QString& techId, const QString& raw = "{}")
{
    MonitoredObject object;
    object.id = QStringLiteral("o-1");
    object.type = type;
    object.techId = techId;
    object.raw = jsonObject(raw.toUtf8());
    return object;
}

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

class ObjectNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsANote()
    {
        const ObjectNote note = ObjectNote::fromJson(jsonObject(
            R"({"id": 4, "text": "t", "expiresAt": "2024-05-01T10:00:00Z", "autoDelete": "true",
                "expired": true, "createdAt": "soon", "createdBy": "Ana"})"));
        QCOMPARE(note.id, "4");
        QCOMPARE(note.expiresAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime());
        QCOMPARE(note.expiresAt->timeSpec(), Qt::LocalTime);
        QVERIFY(!note.autoDelete);
        QVERIFY(note.expired);
        QCOMPARE(note.createdAt, std::nullopt);
        QCOMPARE(note.createdBy, "Ana");
    }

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
        QTest::newRow("a partition sent as text") << virtual_ << "n-20"
                                                  << R"({"partitionNum": "3"})"
                                                  << "noda/virtual-objects/n-20/partition/3/notes";
        QTest::newRow("virtual object without a partition is partition 0")
            << virtual_ << "n-20"
            << R"({"partitionNum": null})"
            << "noda/virtual-objects/n-20/partition/0/notes";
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
        const QString blankAuthor = R"({"createdBy": "   ", "createdAt": "2026-03-02T10:05:00",
                                        "expiresAt": "2026-03-05T18:00:00"})";
        QTest::newRow("a blank author is left out")
            << blankAuthor << en << "02.03.2026 10:05 · valid until 05.03.2026 18:00";
        QTest::newRow("Kazakh puts the time first")
            << blankAuthor << kk << "02.03.2026 10:05 · 05.03.2026 18:00 дейін жарамды";
        QTest::newRow("Russian") << blankAuthor << ru
                                 << "02.03.2026 10:05 · действует до 05.03.2026 18:00";
        QTest::newRow("expired says so without its time, whatever the date")
            << R"({"createdBy": " Ana ", "expired": true, "expiresAt": "2099-01-01T00:00:00"})"
            << en << "Ana · expired";
        QTest::newRow("nothing to say") << R"({"text": "t"})" << en << "";
        QTest::newRow("a time with a zone is shown in local time")
            << R"({"createdAt": "2026-03-02T10:05:00Z"})" << en
            << QDateTime(QDate(2026, 3, 2), QTime(10, 5), Qt::UTC)
                   .toLocalTime()
                   .toString("dd.MM.yyyy HH:mm");
    }
    void theSmallPrintUnderANote()
    {
        QFETCH(QString, json);
        QFETCH(int, locale);
        QFETCH(QString, subtitle);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const QString shown = noteSubtitle(ObjectNote::fromJson(jsonObject(json.toUtf8())));
        setCurrentTexts(AppTextsRu);
        QCOMPARE(shown, subtitle);
    }

    // Every answer below 500 counts: a refusal lists nothing, only a broken list or the
    // client's own failure fails the load.
    void theNotesCall_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("failure");
        QTest::newRow("the double's notes of the warehouse")
            << QVariant()
            << QStringList{"Renovation works: the contractor holds the side-door key",
                           "Guard dog on the premises at night"}
            << "";
        QTest::newRow("null data")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null)) << QStringList{} << "";
        QTest::newRow("a refusal")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 404, "No", 404))
            << QStringList{} << "";
        QTest::newRow("data that is no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"text", "t"}}))
            << QStringList{} << "JsonShapeFailure";
        QTest::newRow("a note that is no object")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{QJsonObject{}, 7}))
            << QStringList{} << "JsonShapeFailure";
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
        if (reply.isValid())
            session.service.server().enqueue("GET", "/api/v1/" + path, reply.value<CannedReply>());
        const QFuture<QList<ObjectNote>> notes =
            session.scope->read(objectNotesApiProvider)
                .fetchObjectNotes(objectOf(MonitoredObjectType::hub, "h-30"));
        QVERIFY(await(notes));
        QCOMPARE(session.service.requestsTo(path).size(), 1);
        QCOMPARE(failureName(notes), failure);
        if (!failure.isEmpty())
            return;
        QStringList shown;
        for (const ObjectNote& note : notes.result())
            shown.append(note.text);
        QCOMPARE(shown, texts);
    }
};

ZT_TEST_MAIN(ObjectNotesTest)

#include "ObjectNotesTest.moc"
