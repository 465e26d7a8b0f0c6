/*
 * Checks that the remembered card tab belongs to one object at a time: choosing a tab for B makes
 * A read as 0 again. The tests write with chooseObjectCardTab and read back with objectCardTab,
 * both on the notifier of a fresh ProviderScope.
 */
#include "areas/objects/ObjectCardTabChoice.h"
#include "app/UiChoicesNotifier.h"
#include "support/TestMain.h"

using namespace zt;

class ObjectCardTabChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabIsRememberedForTheLastObjectOnly()
    {
        ProviderScope scope;
        auto& choices = scope.notifier(uiChoicesProvider);
        QCOMPARE(objectCardTab(choices, "A"), 0);

        chooseObjectCardTab(choices, "A", 2);
        QCOMPARE(objectCardTab(choices, "B"), 0);
        QCOMPARE(objectCardTab(choices, "A"), 2);

        chooseObjectCardTab(choices, "B", 1);
        QCOMPARE(objectCardTab(choices, "A"), 0);
        QCOMPARE(objectCardTab(choices, "B"), 1);
    }

    void aListenerNeverSeesTheNewObjectWithTheOldTab()
    {
        ProviderScope scope;
        auto& choices = scope.notifier(uiChoicesProvider);
        chooseObjectCardTab(choices, "A", 2);
        QList<int> seenForB;
        Subscription listening =
            scope.listen(uiChoicesProvider, [&](const UiChoices&, const UiChoices&) {
                // Records B's tab on each notice. Object and tab written in two steps would add an
                // entry, such as A's 2 ahead of the 3.
                seenForB << objectCardTab(choices, "B");
            });
        chooseObjectCardTab(choices, "B", 3);
        QCOMPARE(seenForB, QList<int>({3}));
    }
};

ZT_TEST_MAIN(ObjectCardTabChoiceTest)
#include "ObjectCardTabChoiceTest.moc"
