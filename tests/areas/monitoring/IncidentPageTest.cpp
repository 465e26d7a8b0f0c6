#include "areas/monitoring/IncidentPage.h"
#include "areas/monitoring/IncidentFormatException.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;

namespace {

QJsonValue pageData(const QString& text)
{
    if (text.isEmpty())
        return QJsonValue::Undefined;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull())
        qFatal("test JSON does not parse");
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString incidentsJson(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(QStringLiteral(R"({"id": "i%1"})").arg(i));
    return u'[' + items.join(u',') + u']';
}

} // namespace

class IncidentPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAPage_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<int>("total");

        QTest::newRow("a bare list: no next page, its length as total")
            << incidentsJson(5) << 0 << 5 << false << 5;
        QTest::newRow("absent: empty page") << "" << 0 << 0 << false << 0;
        QTest::newRow("a full page without counts has a next one")
            << R"({"content": )" + incidentsJson(20) + "}" << 0 << 20 << true << 20;
        QTest::newRow("19 without counts is the last")
            << R"({"content": )" + incidentsJson(19) + "}" << 0 << 19 << false << 19;
        QTest::newRow("data before content")
            << R"({"data": )" + incidentsJson(2) + R"(, "content": )" + incidentsJson(3) + "}" << 0
            << 2 << false << 2;
        QTest::newRow("page count with the requested page: more to come")
            << R"({"data": [], "totalPages": 3, "elementsSize": 41.9})" << 1 << 0 << true << 41;
        QTest::newRow("page count: the page number read from the answer wins")
            << R"({"data": [], "totalPage": 3, "number": 2, "totalElements": 50})" << 0 << 0
            << false << 50;
        QTest::newRow("hasNext given wins over the counts")
            << R"({"content": [], "hasNext": true, "totalPage": 1, "total": 9})" << 0 << 0 << true
            << 9;
        QTest::newRow("elementsSize before totalElements and total")
            << R"({"data": [], "elementsSize": 4, "totalElements": 5, "total": 6})" << 0 << 0
            << false << 4;
    }
    void readsAPage()
    {
        QFETCH(QString, data);
        QFETCH(int, requested);
        QFETCH(int, items);
        QFETCH(bool, hasNext);
        QFETCH(int, total);
        const IncidentPage page = parseIncidentPage(pageData(data), requested);
        QCOMPARE(page.items.size(), items);
        QCOMPARE(page.hasNext, hasNext);
        QCOMPARE(page.total, total);
        if (items > 0)
            QCOMPARE(page.items.first().id, "i0");
    }

    void aPageOfTheWrongShapeFailsAsAWhole_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("key");
        QTest::newRow("content not a list") << R"({"content": {}})"
                                            << "content";
        QTest::newRow("an element that is no object") << R"([{"id": 1}, 2])"
                                                      << "data[1]";
        QTest::newRow("hasNext as text") << R"({"data": [], "hasNext": "true"})"
                                         << "hasNext";
        QTest::newRow("page count as text") << R"({"totalPages": "2"})"
                                            << "totalPages";
        QTest::newRow("total as text") << R"({"total": "2"})"
                                       << "total";
        QTest::newRow("a broken incident inside") << R"({"data": [{"events": 1}]})"
                                                  << "events";
    }
    void aPageOfTheWrongShapeFailsAsAWhole()
    {
        QFETCH(QString, data);
        QFETCH(QString, key);
        try {
            parseIncidentPage(pageData(data), 0);
            QFAIL("read without failing");
        } catch (const IncidentFormatException& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    void anythingElseIsTheEmptyPage()
    {
        QCOMPARE(parseIncidentPage(QJsonValue("x"), 2), IncidentPage{});
        QCOMPARE(parseIncidentPage(QJsonValue::Null, 2), IncidentPage{});
    }
};

ZT_TEST_MAIN(IncidentPageTest)

#include "IncidentPageTest.moc"
