/*
 * Checks how event codes are recognised, named and listed. A label comes from the received
 * catalogue, the event type labels or the built-in Contact ID table, and falls back to the code
 * itself. The search tests follow the path of the list: the known codes are gathered from a state,
 * joined with their labels in an index, then filtered by tab and search text. The label and search
 * tests share one small catalogue, so a change to its entries affects both tables.
 */
#include "areas/relay/RelayState.h"
#include "areas/relay/codelist/CodeLabels.h"
#include "areas/relay/codelist/CodeListTab.h"
#include "areas/relay/codelist/CodeSearchIndex.h"
#include "areas/relay/translation/KnownEventCodes.h"
#include "support/TestMain.h"

#include <algorithm>

using namespace zt;

// Lets the tab be a table column; QFETCH reads it back by this metatype.
Q_DECLARE_METATYPE(CodeListTab)

namespace code_list_test {

// A catalogue that names one code twice (the first label wins, an empty one is passed over) and
// a code of its own in lower case.
QList<CidCatalogEntry> namingCatalogue()
{
    // Fields are code, label and severity, and the order of entries matters: for GLASS_BREAK the
    // second entry gives the name, and the third must not replace it. E110 is also described by
    // the built-in table, so it shows which source wins.
    return {
        {"GLASS_BREAK", "", "CRITICAL"},           {"GLASS_BREAK", "Разбитие стекла", "CRITICAL"},
        {"GLASS_BREAK", "Другое имя", "CRITICAL"}, {"ALARM_FIRE", "", "CRITICAL"},
        {"E110", "Пожар по каталогу", "CRITICAL"}, {"door_open", "", "INFO"},
        {"ҚАҚПА_АШЫҚ", "Қақпа ашық", "INFO"}};
}

RelayState stateWith(const QList<CidCatalogEntry>& catalogue)
{
    // The rest of the state keeps its defaults, so the codes come from the built-in tables and
    // this catalogue.
    RelayState state;
    state.codeCatalogue = catalogue;
    return state;
}

} // namespace code_list_test

using namespace code_list_test;

class CodeListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contactIdForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("expected");
        QTest::newRow("event") << "E130" << true;
        QTest::newRow("restore") << "R401" << true;
        // The form alone is tested: a capital E or R and exactly three digits, whether or not such
        // a code is known.
        QTest::newRow("zeros") << "E000" << true;
        QTest::newRow("lower-case qualifier") << "e130" << false;
        QTest::newRow("another letter") << "A130" << false;
        QTest::newRow("four digits") << "E1300" << false;
        QTest::newRow("two digits") << "E13" << false;
        QTest::newRow("a letter among the digits") << "E13A" << false;
        // Four characters after a valid length check are not enough; each of the last three has to
        // be a digit.
        QTest::newRow("a blank among the digits") << "E 13" << false;
        QTest::newRow("a named type") << "ALARM_FIRE" << false;
        QTest::newRow("empty") << "" << false;
    }

    void contactIdForm()
    {
        QFETCH(QString, code);
        QFETCH(bool, expected);
        QCOMPARE(isCidKey(code), expected);
    }

    // The first found wins: a catalogue label that is not empty, the event type label, the
    // built-in CID description, the code.
    void labelOfACode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the first non-empty catalogue label") << "GLASS_BREAK"
                                                             << "Разбитие стекла";
        QTest::newRow("an empty catalogue label gives way to the type label") << "ALARM_FIRE"
                                                                              << "Тревога: пожар";
        QTest::newRow("the catalogue before the CID table") << "E110"
                                                            << "Пожар по каталогу";
        // The catalogue names E110 but not R110, so the restore gets the built-in description; an
        // event's label is not passed on to its restore.
        QTest::newRow("the CID table") << "R110"
                                       << "Восстановление пожарной тревоги";
        QTest::newRow("a type label without a rule") << "INCIDENT_CREATED"
                                                     << "Инцидент создан";
        QTest::newRow("nothing names it") << "door_open"
                                          << "door_open";
        // Label lookup respects case, unlike the search: ALARM_FIRE has a label, alarm_fire does
        // not.
        QTest::newRow("matched exactly") << "alarm_fire"
                                         << "alarm_fire";
    }

    void labelOfACode()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // The free function and the CodeLabels object must give the same answer, since the search
        // index is built from the object.
        QCOMPARE(codeLabelFor(namingCatalogue(), code), expected);
        QCOMPARE(CodeLabels(namingCatalogue()).labelFor(code), expected);
    }

    // The search is trimmed and upper-cased and finds the code or its upper-cased label, so
    // Cyrillic labels are found in any case; the tab comes first.
    void search_data()
    {
        QTest::addColumn<CodeListTab>("tab");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // The matches come from different sources: ALARM_FIRE by its type label, E110 by the
        // catalogue, R110 by "Восстановление пожарной тревоги". They are listed in code order, not
        // by source.
        QTest::newRow("пожар in lower case, all codes")
            << CodeListTab::all << "пожар"
            << QStringList{"ALARM_FIRE", "E110", "E113", "E115", "E373", "R110"};
        QTest::newRow("пожар, device codes only")
            << CodeListTab::device << "пожар"
            << QStringList{"E110", "E113", "E115", "E373", "R110"};
        QTest::newRow("пожар, categories only")
            << CodeListTab::category << "ПоЖаР" << QStringList{"ALARM_FIRE"};
        // The label is Russian, so this match can come from the code alone, after the blanks are
        // trimmed and the text becomes FIRE.
        QTest::newRow("fire finds the code")
            << CodeListTab::category << " fire " << QStringList{"ALARM_FIRE"};
        QTest::newRow("a Kazakh label in lower case")
            << CodeListTab::all << "қақпа" << QStringList{"ҚАҚПА_АШЫҚ"};
        // The code itself is compared as stored, in lower case. It is found because its label
        // falls back to door_open and labels are upper-cased before matching.
        QTest::newRow("a lower-case code by its label, which is the code")
            << CodeListTab::category << "DOOR_O" << QStringList{"door_open"};
        QTest::newRow("a key fragment")
            << CodeListTab::device << "r40" << QStringList{"R401", "R403", "R407", "R409"};
        QTest::newRow("no match") << CodeListTab::all << "нет такого кода" << QStringList{};
    }

    void search()
    {
        QFETCH(CodeListTab, tab);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        const RelayState state = stateWith(namingCatalogue());
        // Codes and labels must come from the same catalogue, or a code would be listed without
        // the name it is searched by.
        const CodeSearchIndex index(allKnownEventCodes(state), CodeLabels(state.codeCatalogue));
        QCOMPARE(index.visible(tab, search), expected);
    }

    // With nothing but the built-in tables: the 94 CID keys, the 31 event codes, and both in
    // one sorted list of 125.
    void tabsOverTheBuiltInTables_data()
    {
        QTest::addColumn<CodeListTab>("tab");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        // The counts add up, 94 + 31 = 125, so the two tabs share no code and leave none out.
        // Adding a built-in code means changing its tab's row and the last one.
        QTest::newRow("device") << CodeListTab::device << 94 << "E100";
        QTest::newRow("category") << CodeListTab::category << 31 << "ALARM_DURESS";
        QTest::newRow("all") << CodeListTab::all << 125 << "ALARM_DURESS";
    }

    void tabsOverTheBuiltInTables()
    {
        QFETCH(CodeListTab, tab);
        QFETCH(int, rows);
        QFETCH(QString, first);
        const RelayState state;
        const QStringList shown =
            CodeSearchIndex(allKnownEventCodes(state), CodeLabels()).visible(tab, QString());
        // A failed comparison leaves the test here, so first() below is not called on an empty
        // list.
        QCOMPARE(shown.size(), rows);
        QCOMPARE(shown.first(), first);
        QVERIFY(std::is_sorted(shown.cbegin(), shown.cend()));
    }
};

ZT_TEST_MAIN(CodeListTest)
#include "CodeListTest.moc"
