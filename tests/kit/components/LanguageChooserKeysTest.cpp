#include "app/LocaleNotifier.h"
#include "app/prefs/PreferenceKeys.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LanguageMenuRow.h"
#include "kit/components/LanguagePickerChip.h"
#include "l10n/AppTexts.h"
#include "support/PreferenceScopes.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

#include <functional>
#include <memory>

using namespace zt;
using namespace zt::testing;

Q_DECLARE_METATYPE(zt::AppLocale)

namespace {

enum class Chooser
{
    signInChip,
    accountMenuRow
};

// One of the two language choosers in a window of its own that has the keyboard, over a store
// that starts in the given language.
struct ChooserFixture
{
    ChooserFixture(Chooser kind, AppLocale start)
        : store(PreferenceStore::inMemory({{prefkeys::locale, localeCode(start)}})),
          scope(scopeWith(store))
    {
        applySavedLanguage(*store);
        auto* column = new QVBoxLayout(&host);
        // A field before the chooser, where the keyboard was before it reached the chooser.
        before = new QWidget(&host);
        before->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(before);
        if (kind == Chooser::signInChip) {
            auto* chip = new LanguagePickerChip(*scope, &host);
            chip->setKeyboardFocusRing(colourAt(accentColour()));
            owner = chip;
            entry = [chip](AppLocale locale) { return chip->menuEntry(locale); };
            open = [chip] { return chip->isMenuOpen(); };
        } else {
            auto* row = new LanguageMenuRow(*scope, &host);
            owner = row;
            entry = [row](AppLocale locale) { return row->submenuEntry(locale); };
            open = [row] { return row->isSubmenuOpen(); };
        }
        column->addWidget(owner);
        // Away from the pointer's corner, so that no hover opens the row's submenu by itself.
        host.move(300, 300);
        host.show();
        host.activateWindow();
    }

    std::shared_ptr<PreferenceStore> store;
    std::unique_ptr<ProviderScope> scope;
    QWidget host;
    QWidget* before = nullptr;
    Surface* owner = nullptr;
    std::function<Surface*(AppLocale)> entry;
    std::function<bool()> open;
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

} // namespace

// The language choosers from the keyboard alone: Tab reaches the chooser, Enter opens its list
// on the language in use, the arrows walk the list round, Enter or Space chooses, and Escape
// closes the list with the keyboard back on the chooser.
class LanguageChooserKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void keysWalkAndChooseInTheList_data()
    {
        QTest::addColumn<Chooser>("chooser");
        QTest::addColumn<AppLocale>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<AppLocale>("focusedLast");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<AppLocale>("chosen");

        const auto ru = AppLocale::ru;
        const auto kk = AppLocale::kk;
        const auto en = AppLocale::en;
        const QList<int> none;
        QTest::newRow("chip: Enter on the language in use keeps it")
            << Chooser::signInChip << kk << QList<int>{Qt::Key_Return} << kk << false << kk;
        QTest::newRow("chip: Down from the last wraps to the first")
            << Chooser::signInChip << en << QList<int>{Qt::Key_Down, Qt::Key_Return} << ru << false
            << ru;
        QTest::newRow("chip: Up from the first wraps to the last")
            << Chooser::signInChip << ru << QList<int>{Qt::Key_Up, Qt::Key_Space} << en << false
            << en;
        QTest::newRow("chip: two steps down and Space")
            << Chooser::signInChip << ru << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}
            << en << false << en;
        QTest::newRow("chip: End and Home reach the ends")
            << Chooser::signInChip << kk << QList<int>{Qt::Key_End, Qt::Key_Home} << ru << true
            << kk;
        QTest::newRow("chip: Escape after a step chooses nothing")
            << Chooser::signInChip << en << QList<int>{Qt::Key_Down, Qt::Key_Escape} << ru << false
            << en;
        QTest::newRow("chip: other keys leave the list as it is")
            << Chooser::signInChip << ru << QList<int>{Qt::Key_A, Qt::Key_Right} << ru << true
            << ru;
        QTest::newRow("menu row: Down and Enter")
            << Chooser::accountMenuRow << kk << QList<int>{Qt::Key_Down, Qt::Key_Enter} << en
            << false << en;
        QTest::newRow("menu row: Up and Return")
            << Chooser::accountMenuRow << kk << QList<int>{Qt::Key_Up, Qt::Key_Return} << ru
            << false << ru;
        QTest::newRow("menu row: Escape at once")
            << Chooser::accountMenuRow << ru << QList<int>{Qt::Key_Escape} << ru << false << ru;
        QTest::newRow("menu row: nothing typed yet")
            << Chooser::accountMenuRow << en << none << en << true << en;
    }
    void keysWalkAndChooseInTheList()
    {
        QFETCH(Chooser, chooser);
        QFETCH(AppLocale, start);
        QFETCH(QList<int>, keys);
        QFETCH(AppLocale, focusedLast);
        QFETCH(bool, stillOpen);
        QFETCH(AppLocale, chosen);
        ChooserFixture f(chooser, start);
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        f.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), f.owner);

        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(f.open());
        QCOMPARE(focused(), f.entry(start));
        for (int key : keys)
            QTest::keyClick(focused(), Qt::Key(key));
        QCOMPARE(f.open(), stillOpen);
        if (stillOpen) {
            QCOMPARE(focused(), f.entry(focusedLast));
            // The entry with the keyboard shows it; the others do not.
            QVERIFY(f.entry(focusedLast)->hasFocus());
        } else {
            // However the list closed, the keyboard is back on the chooser, not lost.
            QTRY_COMPARE(focused(), f.owner);
        }
        QCOMPARE(f.scope->read(localeProvider), chosen);
        QCOMPARE(currentTexts().locale(), chosen);
    }
};

ZT_WIDGET_TEST_MAIN(LanguageChooserKeysTest)
#include "LanguageChooserKeysTest.moc"
