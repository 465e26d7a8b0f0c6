/*
 * Checks the values behind an object's about tab: the contact persons read from raw JSON, the
 * fields the quick edit starts with and the body it sends. Expected bodies are written as JSON
 * text and compared as parsed objects, so spacing and key order do not matter. Texts are taken
 * over untouched when editing starts and trimmed only when the body is built.
 */
#include "areas/objects/ContactPersonRows.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/QuickEditBody.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

// Lets a list of rows serve as a table column; the commas of the cells stay out of the macro, as
// it takes only the type.
Q_DECLARE_METATYPE(QList<zt::ContactPersonRow>)

// What the about tab reads from an object row and what its quick edit sends.
class ObjectAboutValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contactPersonsAreReadFromTheRawList_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QList<ContactPersonRow>>("rows");
        // Anything but a list gives no rows and no error, even a single object that looks like a
        // contact.
        QTest::newRow("a text") << R"("Nurlan, +7 701")" << QList<ContactPersonRow>{};
        QTest::newRow("an object") << R"({"lastName": "Akhmetov"})" << QList<ContactPersonRow>{};
        QTest::newRow("null") << "null" << QList<ContactPersonRow>{};
        QTest::newRow("last name first, phones joined")
            << R"([{"firstName": "Nurlan", "lastName": "Akhmetov",
                    "phones": ["+7 701", "+7 702"], "email": "n@example.kz"}])"
            << QList<ContactPersonRow>{{"Akhmetov Nurlan", "+7 701, +7 702", "n@example.kz"}};
        // Numbers are written out in full: 87272501122 is beyond a 32-bit int and must not be cut
        // or shown with an exponent. Null, an object and an empty text are skipped without leaving
        // an empty place between the commas.
        QTest::newRow("numbers count, nulls and objects do not")
            << R"([{"firstName": "Dana", "phones": [87272501122, null, {"n": 1}, "", "+7 705"]}])"
            << QList<ContactPersonRow>{{"Dana", "87272501122, +7 705", ""}};
        // An empty last name counts as none, so the dash stands in. Phones given as one text are
        // ignored, yet the row is kept for its email.
        QTest::newRow("no name is a dash, phones not a list give none")
            << R"([{"lastName": "", "phones": "+7 701", "email": "x@y.kz"}])"
            << QList<ContactPersonRow>{{"—", "", "x@y.kz"}};
        // Only the two objects out of six elements become rows, and B stays before A because
        // nothing is sorted.
        QTest::newRow("elements that are not objects are passed over, order kept")
            << R"([1, "two", null, {"lastName": "B"}, [], {"lastName": "A"}])"
            << QList<ContactPersonRow>{{"B", "", ""}, {"A", "", ""}};
        // Tags are neither removed nor escaped here, so whoever displays the row has to treat it
        // as plain text.
        QTest::newRow("markup stays as it is")
            << R"([{"lastName": "<b>Bold</b>", "firstName": "שלום"}])"
            << QList<ContactPersonRow>{{"<b>Bold</b> שלום", "", ""}};
    }
    void contactPersonsAreReadFromTheRawList()
    {
        QFETCH(QString, contacts);
        QFETCH(QList<ContactPersonRow>, rows);
        QCOMPARE(contactPersonRows(jsonValue(contacts.toUtf8())), rows);
    }

    void aThousandContactPersonsAreAllRead()
    {
        QJsonArray many;
        for (int i = 0; i < 1000; ++i) {
            many.append(QJsonObject{{"lastName", QString::number(i)},
                                    {"phones", QJsonArray{i, QJsonValue::Null, QJsonObject{}}}});
        }
        const QList<ContactPersonRow> rows = contactPersonRows(many);
        QCOMPARE(rows.size(), 1000);
        // Each phone list holds a number, a null and an object, so the last row also shows that
        // only "999" survives.
        QCOMPARE(rows.last(), (ContactPersonRow{"999", "999", ""}));
    }

    void theQuickEditSendsTrimmedTextsAndKeepsTheContract_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("body");
        QTest::newRow("without contract facts")
            << R"({})"
            << R"({"facilityName": "Shop", "address": "Abaya 10", "contractNumber": "",
                   "hubId": "HUB-1", "phoneNumber": "+7 701", "workSchedule": ""})";
        // Both contract facts are copied from the raw row as they are: the spaces stay, and a day
        // that does not exist is not rejected.
        QTest::newRow("with both, unchanged")
            << R"({"contractSignDate": " 2024-02-31 ", "contractCounterparty": "IP <Seit>"})"
            << R"({"facilityName": "Shop", "address": "Abaya 10", "contractNumber": "",
                   "hubId": "HUB-1", "phoneNumber": "+7 701", "workSchedule": "",
                   "contractSignDate": " 2024-02-31 ", "contractCounterparty": "IP <Seit>"})";
        // An empty contract fact loses its key altogether, unlike the typed fields, whose empty
        // texts are still sent.
        QTest::newRow("an empty one is left out")
            << R"({"contractSignDate": "", "contractCounterparty": "Party"})"
            << R"({"facilityName": "Shop", "address": "Abaya 10", "contractNumber": "",
                   "hubId": "HUB-1", "phoneNumber": "+7 701", "workSchedule": "",
                   "contractCounterparty": "Party"})";
    }
    void theQuickEditSendsTrimmedTextsAndKeepsTheContract()
    {
        QFETCH(QString, raw);
        QFETCH(QString, body);
        MonitoredObject hub;
        hub.type = MonitoredObjectType::hub;
        hub.techId = QStringLiteral("HUB-1");
        hub.raw = jsonObject(raw.toUtf8());
        // The order is name, address, contract number, phone and work schedule. The three spaces
        // of the contract number become an empty text in the body, and the tab after the address
        // goes too.
        const QuickEditFields typed{"  Shop ", "Abaya 10\t", "   ", " +7 701", ""};
        QCOMPARE(quickEditBody(hub, typed), jsonObject(body.toUtf8()));
    }

    void theQuickEditStartsFromTheObject()
    {
        MonitoredObject hub;
        hub.name = QStringLiteral(" Shop ");
        hub.address = QStringLiteral("Abaya 10");
        hub.contract = QStringLiteral("C-1");
        // A work schedule stored as the number 24 has to appear as the text "24", and the space
        // after the phone number stays.
        hub.raw = jsonObject(R"({"phoneNumber": "+7 701 ", "workSchedule": 24})");
        QCOMPARE(quickEditFieldsOf(hub),
                 (QuickEditFields{" Shop ", "Abaya 10", "C-1", "+7 701 ", "24"}));
    }
};

ZT_TEST_MAIN(ObjectAboutValuesTest)
#include "ObjectAboutValuesTest.moc"
