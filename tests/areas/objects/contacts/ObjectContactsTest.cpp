/*
 * Follows an object's contacts from JSON records and the edit form to the list, save and delete
 * calls. The first slots work on plain values; the later ones open a signed-in session against a
 * server double, queue a canned reply where the row has one, call the repository and wait for its
 * future. They then check the failure's type, the requests that arrived and, after a change, a
 * fresh list. The session is local to the test slot, so a contact deleted in one row is there
 * again in the next.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "areas/objects/contacts/ContactDraft.h"
#include "areas/objects/contacts/ContactSelection.h"
#include "areas/objects/contacts/ObjectContact.h"
#include "areas/objects/contacts/ObjectContactsApi.h"
#include "devserver/DemoObjectsCatalog.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace objectcontacts {

// Builds a valid contact with one phone. The expected bodies and texts further down spell out
// these very names and this number, so a change here has to be repeated there.
ObjectContact contactOf(const QString& id, std::optional<int> partition = std::nullopt)
{
    ObjectContact contact;
    contact.id = id;
    contact.partitionNum = partition;
    contact.firstName = QStringLiteral("Асель");
    contact.lastName = QStringLiteral("Нурланова");
    contact.phones = {QStringLiteral("+7 701 555 10 07")};
    return contact;
}

// Turns a finished future's failure into a text that a table can hold. Empty means neither type
// was found, which the tables use for success; a row that expects some other type needs a branch
// here first. The callers await the future before asking.
template <class T> QString failureName(const QFuture<T>& future)
{
    if (failureOf<JsonShapeFailure>(future))
        return QStringLiteral("JsonShapeFailure");
    if (failureOf<HttpFailure>(future))
        return QStringLiteral("HttpFailure");
    return {};
}

// Keeps the order of the list, so comparing the result checks the order as well as the members.
QStringList idsOf(const QList<ObjectContact>& contacts)
{
    QStringList ids;
    for (const ObjectContact& contact : contacts)
        ids.append(contact.id);
    return ids;
}

// The path without its `/api/v1/` prefix: `requestsTo` takes it as it is, while `enqueue` needs
// the prefix added. Its `n-20` has to match the device id passed to the repository calls.
const QString kContacts = QStringLiteral("noda/n-20/contacts");

} // namespace objectcontacts

using namespace objectcontacts;

class ObjectContactsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected value is the whole record as text, so a row also catches a change in a field it
    // was not written for.
    void readsARecord_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("read");
        // The numeric id 7 and the numeric phone 2 become texts, the empty phone is dropped, and
        // keys the contact does not know, such as `createdAt`, are ignored.
        QTest::newRow("everything")
            << R"({"id": 7, "partitionNum": 2, "firstName": "A", "lastName": "B",
                   "notifyOnIncident": false, "phones": ["1", 2, ""], "email": "a@b",
                   "deviceId": "n-20", "createdAt": "x"})"
            << R"(ObjectContact(id: 7, partitionNum: 2, firstName: A, lastName: B, )"
               R"(notifyOnIncident: false, phones: [1, 2], email: a@b))";
        // Defaults for missing keys: notify is on, the names are empty texts, and partition and
        // e-mail are null.
        QTest::newRow("an empty map")
            << "{}"
            << R"(ObjectContact(id: , partitionNum: null, firstName: , lastName: , )"
               R"(notifyOnIncident: true, phones: [], email: null))";
        // 2.7 is cut to 2, not rounded to 3. A lone text in place of the phone list gives no
        // phones at all, not a list of one.
        QTest::newRow("null notify, fractional partition, phones as a text")
            << R"({"notifyOnIncident": null, "partitionNum": 2.7, "phones": "+7 701",
                   "email": null, "id": null})"
            << R"(ObjectContact(id: , partitionNum: 2, firstName: , lastName: , )"
               R"(notifyOnIncident: true, phones: [], email: null))";
        // The text "false" is not the JSON value false, so notification stays on.
        QTest::newRow("only an exact false clears notify")
            << R"({"notifyOnIncident": "false", "partitionNum": null})"
            << R"(ObjectContact(id: , partitionNum: null, firstName: , lastName: , )"
               R"(notifyOnIncident: true, phones: [], email: null))";
    }
    void readsARecord()
    {
        QFETCH(QString, json);
        QFETCH(QString, read);
        QCOMPARE(ObjectContact::fromJson(jsonObject(json.toUtf8())).toString(), read);
    }

    // The partition is stricter than its neighbours: a wrong kind of `phones` or
    // `notifyOnIncident` falls back to a default, but here it throws, even for the text "2" that
    // could be converted. Null and a missing key are still allowed.
    void aPartitionOfTheWrongKindFails_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("a text") << R"({"partitionNum": "2"})";
        QTest::newRow("a flag") << R"({"partitionNum": true})";
        QTest::newRow("a list") << R"({"partitionNum": [1]})";
    }
    void aPartitionOfTheWrongKindFails()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(JsonShapeFailure,
                                 ObjectContact::fromJson(jsonObject(json.toUtf8())));
    }

    // What people type reaches the service and comes back exactly: no cut, no escaping, no
    // reordering of a right-to-left name, every one of a hundred phones.
    void outsideTextGoesAndComesBackAsItIs_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QString>("email");
        QStringList hundred;
        // The number is padded to four digits, so 7 gives "+7 701 000 0007". All hundred phones
        // differ, which makes a lost, merged or moved one show up.
        for (int i = 0; i < 100; ++i)
            hundred.append(QStringLiteral("+7 701 000 %1").arg(i, 4, 10, QLatin1Char('0')));
        QTest::newRow("ten thousand characters")
            << QString(10000, u'я') << QString(10000, u'x') << QStringList{QString(10000, u'7')}
            << QString(10000, u'm') + "@a.test";
        QTest::newRow("markup") << "<b>Марат</b>"
                                << "<img src=x onerror=1>" << QStringList{"<a href='tel:1'>1</a>"}
                                << "<i>a</i>@b";
        // The e-mail starts with U+202E, the right-to-left override. It is invisible, so only an
        // exact comparison tells whether it survived.
        QTest::newRow("right to left")
            << QString::fromUtf8("عبد الله") << QString::fromUtf8("שלום") << QStringList{"+972 1"}
            << QString(QChar(0x202E)) + "gnp.exe@a";
        QTest::newRow("a hundred phones") << "A"
                                          << "B" << hundred << "";
    }
    void outsideTextGoesAndComesBackAsItIs()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QStringList, phones);
        QFETCH(QString, email);
        ObjectContact contact;
        contact.firstName = firstName;
        contact.lastName = lastName;
        contact.phones = phones;
        // An empty column stands for no e-mail. Setting an empty text instead would not survive
        // the trip: it is left out when written and read back as null, which differs from an
        // optional holding "".
        if (!email.isEmpty())
            contact.email = email;
        // The body carries no id, so the contact's id is left empty here and both sides agree on
        // it.
        const ObjectContact read = ObjectContact::fromJson(jsonObject(contact.toJson()));
        QCOMPARE(read, contact);
        // The size is counted in UTF-16 units: one letter from each name, even when a name has ten
        // thousand characters or begins with a bracket.
        QCOMPARE(read.initials().size(), 2);
    }

    // The e-mail column has three states: a null QString leaves the field unset, "" sets it to an
    // empty text, and other texts are set as given. A partition of -1 means none, because 0 is a
    // real partition.
    void writesTheBodyInItsOrder_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("partition");
        QTest::addColumn<QByteArray>("body");
        // A missing partition is still written, as null, while a missing e-mail has no key at all.
        QTest::newRow("new, no e-mail")
            << QString() << -1
            << QByteArray(R"({"firstName":"Асель","lastName":"Нурланова","notifyOnIncident":true,)"
                          R"("phones":["+7 701 555 10 07"],"partitionNum":null})");
        QTest::newRow("an empty e-mail is left out")
            << "" << 3
            << QByteArray(R"({"firstName":"Асель","lastName":"Нурланова","notifyOnIncident":true,)"
                          R"("phones":["+7 701 555 10 07"],"partitionNum":3})");
        // Only the quotes are escaped, as JSON requires; the angle brackets pass unchanged.
        // Partition 0 is written as 0 and must not be mistaken for none.
        QTest::newRow("markup passes as text")
            << "<b>\"a\"</b>" << 0
            << QByteArray(R"({"firstName":"Асель","lastName":"Нурланова","notifyOnIncident":true,)"
                          "\"phones\":[\"+7 701 555 10 07\"],\"email\":\"<b>\\\"a\\\"</b>\","
                          "\"partitionNum\":0}");
    }
    void writesTheBodyInItsOrder()
    {
        QFETCH(QString, email);
        QFETCH(int, partition);
        QFETCH(QByteArray, body);
        ObjectContact contact = contactOf(QStringLiteral("c-1"));
        if (!email.isNull())
            contact.email = email;
        if (partition >= 0)
            contact.partitionNum = partition;
        // The raw text is compared, not parsed objects: QJsonObject sorts its keys and would hide
        // a change in their order. `email` comes after `phones`, so the order is not alphabetical.
        QCOMPARE(QString::fromUtf8(contact.toJson()), QString::fromUtf8(body));
    }

    void namesAndInitials_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("initials");
        // The initials are raised to capitals, in Cyrillic too, while the full name keeps the
        // letters as typed.
        QTest::newRow("both") << "асель"
                              << "нурланова"
                              << "асель нурланова"
                              << "АН";
        // The full name keeps the leading blanks but gets no trailing one for the missing last
        // name. The initial skips the blanks and takes the "a".
        QTest::newRow("first only, blanks around") << "  ann"
                                                   << ""
                                                   << "  ann"
                                                   << "A";
        // With no letter to take, a question mark stands in, so the initials are not empty.
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << "?";
        // The emoji takes two UTF-16 units, a surrogate pair. Taking just the first unit would
        // leave half a character, so the expected initials are three units long.
        QTest::newRow("a letter of two code units stays whole") << "😀x"
                                                                << "b"
                                                                << "😀x b"
                                                                << "😀B";
    }
    void namesAndInitials()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, fullName);
        QFETCH(QString, initials);
        ObjectContact contact;
        contact.firstName = first;
        contact.lastName = last;
        QCOMPARE(contact.fullName(), fullName);
        QCOMPARE(contact.initials(), initials);
    }

    void theEditorsRules_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<bool>("canSave");
        // Trimming comes before the check for duplicates: " +7 701 " and "+7 701" become equal and
        // only one is kept, and the blank field between them is dropped.
        QTest::newRow("trimmed and taken once")
            << "A"
            << "B" << QStringList{" +7 701 ", "", "+7 701"} << QStringList{"+7 701"} << true;
        // A name of blanks counts as missing. The phones are still collected, since `phones()`
        // does not depend on the names.
        QTest::newRow("a blank first name") << "  "
                                            << "B" << QStringList{"1"} << QStringList{"1"} << false;
        QTest::newRow("a blank last name") << "A"
                                           << "" << QStringList{"1"} << QStringList{"1"} << false;
        // Filled names are not enough: saving needs at least one phone left after the blank fields
        // are dropped.
        QTest::newRow("every phone blank") << "A"
                                           << "B" << QStringList{" ", ""} << QStringList{} << false;
        // The first appearance sets the place: 2, 1, 2 gives 2, 1, neither sorted nor moved to the
        // later position.
        QTest::newRow("order kept")
            << "A"
            << "B" << QStringList{"2", "1", "2"} << QStringList{"2", "1"} << true;
    }
    void theEditorsRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, phones);
        QFETCH(bool, canSave);
        ContactDraft draft;
        draft.firstName = first;
        draft.lastName = last;
        draft.phoneFields = fields;
        QCOMPARE(draft.phones(), phones);
        QCOMPARE(draft.canSave(), canSave);
    }

    void theEditorsContact_data()
    {
        QTest::addColumn<int>("partition");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("sent");
        // The id and the partition must come through an edit unchanged, while the form's fields
        // replace the old values.
        QTest::newRow("an update keeps the partition, trims the e-mail")
            << 2 << " a@b "
            << R"(ObjectContact(id: c-1, partitionNum: 2, firstName: Асель, )"
               R"(lastName: Нурланова, notifyOnIncident: false, phones: [+7 701 555 10 07], )"
               R"(email: a@b))";
        // An e-mail of blanks becomes null after trimming, not an empty text, so that clearing the
        // field removes the address.
        QTest::newRow("a blank e-mail is none")
            << -1 << "   "
            << R"(ObjectContact(id: c-1, partitionNum: null, firstName: Асель, )"
               R"(lastName: Нурланова, notifyOnIncident: false, phones: [+7 701 555 10 07], )"
               R"(email: null))";
    }
    void theEditorsContact()
    {
        QFETCH(int, partition);
        QFETCH(QString, email);
        QFETCH(QString, sent);
        ObjectContact edited = contactOf(QStringLiteral("c-1"));
        if (partition >= 0)
            edited.partitionNum = partition;
        ContactDraft draft = ContactDraft::of(edited);
        // The blanks around the name must be gone from the result, and notify is turned off to
        // show that the draft's value replaces the true it started from.
        draft.firstName = QStringLiteral(" Асель ");
        draft.notifyOnIncident = false;
        draft.email = email;
        QCOMPARE(draft.contactFor(edited).toString(), sent);
    }

    // The form needs a field to type into, so an empty phone list becomes one blank field. It adds
    // no phone to the saved contact, because `phones()` drops blanks.
    void aContactWithoutPhonesGetsOneField()
    {
        QCOMPARE(ContactDraft::of(ObjectContact{}).phoneFields, QStringList{QString()});
        QCOMPARE(ContactDraft::of(ObjectContact{}).notifyOnIncident, true);
    }

    void theSelectionAfterALoad_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the wanted one stays") << QStringList{"a", "b"} << "b"
                                              << "b";
        // "c" is no longer in the list, so the first contact, "a", is chosen rather than none.
        QTest::newRow("a deleted one falls to the first") << QStringList{"a", "b"} << "c"
                                                          << "a";
        QTest::newRow("none wanted") << QStringList{"a"} << QString() << "a";
        // A wanted id does not outlive its contact: with nothing loaded the selection is cleared,
        // even though "a" was asked for.
        QTest::newRow("an empty list selects none") << QStringList{} << "a" << QString();
    }
    void theSelectionAfterALoad()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, wanted);
        QFETCH(QString, selected);
        QList<ObjectContact> contacts;
        for (const QString& id : ids)
            contacts.append(contactOf(id));
        // A null QString in the table stands for no earlier selection and is passed on as an empty
        // optional.
        const std::optional<QString> chosen = contactSelectedAfterLoad(
            contacts, wanted.isNull() ? std::nullopt : std::optional<QString>(wanted));
        QCOMPARE(chosen.value_or(QString()), selected);
    }

    // A refusal must never read as an object with nobody to call.
    void theListCall_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("failure");
        // An invalid QVariant means no canned reply: the double answers from its own store, which
        // holds these three contacts for `n-20`.
        QTest::newRow("the double's contacts")
            << QVariant() << QStringList{"c-7", "c-8", "c-9"} << "";
        // Null data in an accepted answer is an empty list. The refusal row below carries the same
        // null data but code 403, and that one has to fail.
        QTest::newRow("null data")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null)) << QStringList{} << "";
        QTest::newRow("data that is an object")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"id", "c-1"}}))
            << QStringList{} << "";
        // The bare 7 is skipped without failing the list, and the numeric id 3 is read as the text
        // "3".
        QTest::newRow("items that are no objects are passed over")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{7, QJsonObject{{"id", 3}}}))
            << QStringList{"3"} << "";
        QTest::newRow("a refusal")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 403, "No", 403))
            << QStringList{} << "HttpFailure";
        // The first record is sound, yet none is returned: one record with a partition of the
        // wrong kind fails the call, so that a shortened list is not taken for the full one.
        QTest::newRow("a partition as text fails the whole list")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"partitionNum", "2"}}}))
            << QStringList{} << "JsonShapeFailure";
        // The body is plain text and no envelope, but the status 502 decides, so the failure is an
        // HttpFailure and not one of shape.
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(502, "down"))
                                        << QStringList{} << "HttpFailure";
    }
    void theListCall()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, ids);
        QFETCH(QString, failure);
        SignedIn session;
        // The reply has to be queued before the call, for the very method and path that the call
        // will use.
        if (reply.isValid())
            session.service.server().enqueue("GET", "/api/v1/" + kContacts,
                                             reply.value<CannedReply>());
        const auto contacts =
            session.scope->read(objectContactsRepositoryProvider).fetchObjectContacts("n-20");
        QVERIFY(await(contacts));
        QCOMPARE(failureName(contacts), failure);
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo(kContacts);
        // Exactly one request, in the failing rows too: a refusal or a 502 must not be tried
        // again.
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().query.isEmpty());
        // `result()` on a failed future would throw its exception again, so the ids are read only
        // where success is expected.
        if (failure.isEmpty())
            QCOMPARE(idsOf(contacts.result()), ids);
    }

    // Every device of the demo's objects list shows its persons, none a failure: the forms the
    // double keeps them in all read.
    void everyListedDeviceReadsItsContacts()
    {
        SignedIn session;
        ObjectContactsRepository& contacts = session.scope->read(objectContactsRepositoryProvider);
        int devices = 0;
        int people = 0;
        int partitioned = 0;
        int silent = 0;
        for (const dev::DemoObjectRow& row : dev::DemoObjectsCatalog::rows()) {
            // The catalogue also has rows of other types; only the NODA_DEVICE rows are asked for
            // contacts and counted.
            if (row.element.value("rowType").toString() != u"NODA_DEVICE")
                continue;
            const QString device =
                row.element.value("object").toObject().value("deviceId").toString();
            const auto listed = contacts.fetchObjectContacts(device);
            QVERIFY(await(listed));
            // The device id is the message, because the loop has no row name to tell which device
            // failed.
            QVERIFY2(failureName(listed).isEmpty(), qPrintable(device));
            ++devices;
            for (const ObjectContact& contact : listed.result()) {
                ++people;
                // A bool adds 0 or 1, so these two lines count the contacts with a partition and
                // those with notification off.
                partitioned += contact.partitionNum.has_value();
                silent += !contact.notifyOnIncident;
                QVERIFY(!contact.phones.isEmpty());
            }
        }
        // Without this count the loop would also pass if its filter matched no rows at all.
        QCOMPARE(devices, dev::DemoObjectsCatalog::deviceCount);
        // Some of each kind, so that the demo shows them all.
        QVERIFY(people > devices);
        // Both bounds matter: at least one contact has a partition and at least one has none, and
        // the next line asks the same of notification.
        QVERIFY(partitioned > 0 && partitioned < people);
        QVERIFY(silent > 0 && silent < people);
    }

    // Only a 2xx answer without a refusing code saves; the double stores what it is sent.
    void theSaveCalls_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("failure");
        QTest::newRow("created") << true << QVariant() << "";
        QTest::newRow("updated") << false << QVariant() << "";
        // The HTTP status is 200 and only the envelope's code, 1, refuses, so the status alone
        // cannot decide success.
        QTest::newRow("a refusal in a 200 answer")
            << true << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 1, "No"))
            << "HttpFailure";
        QTest::newRow("a refused update")
            << false << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 400, "No", 400))
            << "HttpFailure";
        // The answer itself is accepted, but the returned record follows the same strict partition
        // rule as the list, so the save ends in a failure of shape.
        QTest::newRow("a stored record with a text partition")
            << true
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"partitionNum", "x"}}))
            << "JsonShapeFailure";
    }
    void theSaveCalls()
    {
        QFETCH(bool, create);
        QFETCH(QVariant, reply);
        QFETCH(QString, failure);
        SignedIn session;
        // Creating posts to the list's own path; updating puts to that path with the contact's id
        // at its end.
        const QString path = create ? kContacts : kContacts + "/c-7";
        if (reply.isValid())
            session.service.server().enqueue(create ? "POST" : "PUT", "/api/v1/" + path,
                                             reply.value<CannedReply>());
        ObjectContactsRepository& contacts = session.scope->read(objectContactsRepositoryProvider);
        // A new contact goes out without an id, which the service has to supply. Partition 1 is
        // set so that the check of the saved record has a value to find.
        ObjectContact contact = contactOf(create ? QString() : QStringLiteral("c-7"), 1);
        contact.firstName = QStringLiteral("<i>Ана</i>");
        const QFuture<ObjectContact> saved =
            create ? contacts.createObjectContact("n-20", contact)
                   : contacts.updateObjectContact("n-20", contact.id, contact);
        QVERIFY(await(saved));
        QCOMPARE(failureName(saved), failure);
        // Checked before the early return, so the failing rows also prove that the right body was
        // sent.
        QCOMPARE(session.service.requestsTo(path).last().body, contact.toJson());
        if (!failure.isEmpty())
            return;
        // For a created contact the id can only come from the answer, since none was sent.
        QVERIFY(!saved.result().id.isEmpty());
        QCOMPARE(saved.result().firstName, contact.firstName);
        QCOMPARE(saved.result().partitionNum, 1);
        // The answer could merely echo the request. Listing again shows that the double really
        // holds the contact under the returned id.
        const auto listed = contacts.fetchObjectContacts("n-20");
        QVERIFY(await(listed));
        QVERIFY(idsOf(listed.result()).contains(saved.result().id));
    }

    // A contact the service listed without an id is never changed: a path ending in the list's
    // own could reach every contact of the device.
    void aContactWithoutAnIdIsNeverSent_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("an update") << false;
        QTest::newRow("a deletion") << true;
    }
    void aContactWithoutAnIdIsNeverSent()
    {
        QFETCH(bool, remove);
        SignedIn session;
        ObjectContactsRepository& contacts = session.scope->read(objectContactsRepositoryProvider);
        // Taken as a baseline because opening the session may already have sent requests; the test
        // asks for no further ones, not for none.
        const qsizetype before = session.service.server().received().size();
        if (remove) {
            const QFuture<void> deleted = contacts.deleteObjectContact("n-20", "");
            QVERIFY(await(deleted));
            // The caller sees an HttpFailure although nothing goes out, so a missing id is handled
            // like any other refusal.
            QCOMPARE(failureName(deleted), QString("HttpFailure"));
        } else {
            const QFuture<ObjectContact> saved =
                contacts.updateObjectContact("n-20", "", contactOf(QString()));
            QVERIFY(await(saved));
            QCOMPARE(failureName(saved), QString("HttpFailure"));
        }
        // This must come before the list call below, which sends a request of its own and would
        // raise the count.
        QCOMPARE(session.service.server().received().size(), before);
        // All three contacts are still there, the proof that neither an update nor a deletion
        // reached the list.
        const auto listed = contacts.fetchObjectContacts("n-20");
        QVERIFY(await(listed));
        QCOMPARE(idsOf(listed.result()), (QStringList{"c-7", "c-8", "c-9"}));
    }

    void theDeleteCall_data()
    {
        QTest::addColumn<QString>("contactId");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("failure");
        // The one row that succeeds, and the only one whose list afterwards lacks `c-7`.
        QTest::newRow("deleted") << "c-7" << QVariant() << QStringList{"c-8", "c-9"} << "";
        QTest::newRow("an id the double does not hold")
            << "c-99" << QVariant() << QStringList{"c-7", "c-8", "c-9"} << "HttpFailure";
        QTest::newRow("code 1") << "c-7"
                                << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 1))
                                << QStringList{"c-7", "c-8", "c-9"} << "HttpFailure";
        // The code arrives as the text "2" and not as a number, and must still count as a refusal.
        QTest::newRow("code 2 as text")
            << "c-7" << QVariant::fromValue(CannedReply::json(200, QJsonObject{{"code", "2"}}))
            << QStringList{"c-7", "c-8", "c-9"} << "HttpFailure";
        // Joined without escaping, `noda/n-20/contacts/../c-7` would resolve to `noda/n-20/c-7`,
        // outside the contacts. The row expects a failure and an untouched list.
        QTest::newRow("an id cannot reach another path")
            << "../c-7" << QVariant() << QStringList{"c-7", "c-8", "c-9"} << "HttpFailure";
    }
    void theDeleteCall()
    {
        QFETCH(QString, contactId);
        QFETCH(QVariant, reply);
        QFETCH(QStringList, left);
        QFETCH(QString, failure);
        SignedIn session;
        // A canned reply stands in for the double's own handling of the deletion, so `c-7` is
        // still in its store when the list is read afterwards.
        if (reply.isValid())
            session.service.server().enqueue("DELETE", "/api/v1/" + kContacts + "/" + contactId,
                                             reply.value<CannedReply>());
        ObjectContactsRepository& contacts = session.scope->read(objectContactsRepositoryProvider);
        const QFuture<void> deleted = contacts.deleteObjectContact("n-20", contactId);
        QVERIFY(await(deleted));
        QCOMPARE(failureName(deleted), failure);
        // A deletion returns no value, so the list read afterwards is what shows its effect. It is
        // checked in the failing rows too, where nothing may be gone.
        const auto listed = contacts.fetchObjectContacts("n-20");
        QVERIFY(await(listed));
        QCOMPARE(idsOf(listed.result()), left);
    }
};

// As the class is declared in this .cpp, the moc output below has to follow its definition.
ZT_TEST_MAIN(ObjectContactsTest)

#include "ObjectContactsTest.moc"
