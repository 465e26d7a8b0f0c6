/*
 * Pins down how the companies a user belongs to become the options to choose from: which entries
 * are kept, in what order, which one is marked as current and how names are tidied. The table test
 * turns JSON into objects with entries(), runs buildCompanyOptions on them with the session's
 * company and personal flag, and flattens the result with shown(), so keys, names, order and marks
 * are compared together. The remaining tests look at the fields of a single option and at the time
 * a very long list takes.
 */
#include "areas/company/CompanyOptionList.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>

using namespace zt;
using namespace zt::testing;

namespace {

// The tables write the objects with commas between them and no brackets around them. An element
// that is no object would become an empty one here.
QList<QJsonObject> entries(QByteArrayView json)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : jsonList(json))
        out << value.toObject();
    return out;
}

// Each option as key, name and a star when it is the current one.
QStringList shown(const QList<CompanyOption>& options)
{
    // A company's key is its id, while the personal account has the fixed key "#personal".
    QStringList out;
    for (const CompanyOption& option : options)
        out << option.key() + u'=' + option.companyName +
                   (option.current ? QStringLiteral("*") : QString());
    return out;
}

} // namespace

class CompanyOptionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theOptionsOfAList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("sessionCompany");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QStringList>("expected");

        const QByteArray owner = R"({"companyId": "c-100", "companyName": "Zorvel Security"},
            {"companyId": "c-200", "companyName": "Steppe Guard"},
            {"personal": true, "companyName": "Ерлан Жумабаев"})";
        QTest::newRow("the session's company is marked")
            << owner << "c-200" << false
            << QStringList{"c-100=Zorvel Security", "c-200=Steppe Guard*",
                           "#personal=Ерлан Жумабаев"};
        // The session's company id is c-100 here as well, but the personal flag outranks it and
        // c-100 gets no star.
        QTest::newRow("a personal session marks only the personal account")
            << owner << "c-100" << true
            << QStringList{"c-100=Zorvel Security", "c-200=Steppe Guard",
                           "#personal=Ерлан Жумабаев*"};
        QTest::newRow("only a personal account")
            << QByteArray(R"({"personal": true, "companyName": "Me"})") << "" << true
            << QStringList{"#personal=Me*"};
        // A missing id and an empty one both drop the entry. The personal account is kept despite
        // its null id, and it gets no star because the session is not personal.
        QTest::newRow("a company with no id is dropped, a personal one is not")
            << QByteArray(R"({"companyName": "No id"}, {"companyId": "", "companyName": "Blank"},
                             {"companyId": null, "personal": true, "companyName": "Me"})")
            << "" << false << QStringList{"#personal=Me"};
        // c-2 keeps the place and name of its first entry, and the list is not sorted, or c-1
        // would lead. Personal entries share one key, so the second is dropped too.
        QTest::newRow("duplicates once, the first one, in first order")
            << QByteArray(R"({"companyId": "c-2", "companyName": "B"},
                             {"companyId": "c-1", "companyName": "A"},
                             {"companyId": "c-2", "companyName": "B again"},
                             {"personal": true, "companyName": "Me"},
                             {"personal": true, "companyName": "Me again"})")
            << "c-1" << false << QStringList{"c-2=B", "c-1=A*", "#personal=Me"};
        // Ids are compared as texts, so the JSON number 42 matches the session's "42".
        QTest::newRow("a numeric id is its text")
            << QByteArray(R"({"companyId": 42, "companyName": "Numbers"})") << "42" << false
            << QStringList{"42=Numbers*"};
        // The text "true" leaves this an ordinary company, kept under its id and marked by it.
        QTest::newRow("only the JSON true is personal")
            << QByteArray(R"({"companyId": "c-1", "personal": "true", "companyName": "A"})")
            << "c-1" << false << QStringList{"c-1=A*"};
        QTest::newRow("no session company marks nothing")
            << QByteArray(R"({"companyId": "c-1", "companyName": "A"})") << "" << false
            << QStringList{"c-1=A"};
        // The literals are raw, so the escapes are decoded by the JSON parser. A run of blanks,
        // line breaks and control characters becomes one blank, and so does the direction mark
        // U+202E, which could otherwise reorder the text around it. Markup stays as typed. A name
        // that is an object reads as empty, but its option is kept.
        QTest::newRow("names are plain and trimmed")
            << QByteArray(R"({"companyId": "c-1", "companyName": "  <b>Bold</b>\n\tLtd\u0000 "},
                             {"companyId": "c-2", "companyName": "A\u202eB\r\nC"},
                             {"companyId": "c-3", "companyName": {"ru": "x"}})")
            << "" << false << QStringList{"c-1=<b>Bold</b> Ltd", "c-2=A B C", "c-3="};
    }

    void theOptionsOfAList()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, sessionCompany);
        QFETCH(bool, personal);
        QFETCH(QStringList, expected);
        QCOMPARE(shown(buildCompanyOptions(entries(json), sessionCompany, personal)), expected);
    }

    void anOptionKeepsItsLogoAndPrintsItsFields()
    {
        // The id equals the session's company in the second argument, which makes the option
        // current. The logo address loses its blanks just as a name does.
        const CompanyOption option = CompanyOption::fromJson(
            jsonObject(R"({"companyId": "c-1", "companyName": "A", "companyLogoUrl": " /l.png "})"),
            "c-1", false);
        QCOMPARE(option.companyLogoUrl, std::optional<QString>("/l.png"));
        QCOMPARE(option.toString(), QStringLiteral("CompanyOption(companyId: c-1, companyName: A, "
                                                   "companyLogoUrl: /l.png, current: true, "
                                                   "personal: false)"));
    }

    // A user in thousands of companies, each listed twice: one pass, the first of each kept.
    void thousandsOfEntries()
    {
        // The round goes into the name, so "Company 0/0" proves that the first of two equal ids
        // was kept and not the one from round 1.
        QList<QJsonObject> list;
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 5000; ++i)
                list << QJsonObject{
                    {"companyId", QStringLiteral("c-%1").arg(i)},
                    {"companyName", QStringLiteral("Company %1/%2").arg(i).arg(round)}};
        }
        // Started after the list is built, so only buildCompanyOptions is timed. Searching the
        // kept options for every entry would take about 25 million comparisons for these 10,000
        // entries.
        QElapsedTimer timer;
        timer.start();
        const QList<CompanyOption> options = buildCompanyOptions(list, "c-4999", false);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(options.size(), 5000);
        QCOMPARE(options.first().companyName, u"Company 0/0");
        // c-4999 ends the first round, and the second round adds nothing after it.
        QVERIFY(options.last().current);
    }
};

ZT_TEST_MAIN(CompanyOptionTest)
#include "CompanyOptionTest.moc"
