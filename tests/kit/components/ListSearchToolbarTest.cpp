/*
 * Drives a search toolbar through a full round trip of opening, typing and going back, once with
 * the mouse and once with the Space key. The callback given to the bar appends what it reports to
 * a list, which is compared after typing and again after going back. The list is cleared in
 * between, so the last comparison sees only what going back reports.
 */
#include "kit/components/ListSearchToolbar.h"
#include "kit/components/Surface.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zt;

class ListSearchToolbarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Closed, the bar shows the pill and the actions; open, the field with the keyboard and no
    // actions. Each edit is reported, and "Back" empties the field and reports "" once.
    void searchingOpensTheFieldAndBackEmptiesItOnce_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("by mouse") << false;
        QTest::newRow("by keyboard") << true;
    }
    void searchingOpensTheFieldAndBackEmptiesItOnce()
    {
        QFETCH(bool, byKeyboard);
        QWidget window;
        QStringList reported;
        auto* action = new QPushButton("Add");
        auto* bar = new ListSearchToolbar([&reported](const QString& text) { reported << text; },
                                          {action}, &window);
        window.resize(800, 60);
        window.show();
        // isVisible() is true only when the parents are shown too, so the window must be up before
        // the visibility and focus checks mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto press = [byKeyboard](QWidget* target) {
            if (byKeyboard)
                QTest::keyClick(target, Qt::Key_Space);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        };
        QVERIFY(!bar->isSearching());
        QVERIFY(action->isVisible());
        QVERIFY(bar->searchPill()->isVisible());

        press(bar->searchPill());
        QVERIFY(bar->isSearching());
        QVERIFY(!action->isVisible());
        QVERIFY(bar->field()->isVisible());
        QVERIFY(bar->field()->hasFocus());
        QCOMPARE(bar->field()->placeholderText(), QString("Поиск..."));

        QTest::keyClicks(bar->field(), "abc");
        QCOMPARE(reported, (QStringList{"a", "ab", "abc"}));
        reported.clear();

        press(bar->backButton());
        QVERIFY(!bar->isSearching());
        QCOMPARE(bar->field()->text(), QString());
        // The expected list holds a single empty string: no report at all would fail, and so would
        // a second one.
        QCOMPARE(reported, QStringList{QString()});
        QVERIFY(action->isVisible());
    }
};

ZT_WIDGET_TEST_MAIN(ListSearchToolbarTest)
#include "ListSearchToolbarTest.moc"
