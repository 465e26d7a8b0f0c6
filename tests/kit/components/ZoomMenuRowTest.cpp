/*
 * Drives the zoom row with mouse clicks and key presses, then checks that the row's look, the
 * scale read from uiScaleProvider and the number in the in-memory store agree. A fixture built
 * afresh in each test seeds the store before the scope and the row exist, so the row starts from
 * the saved scale. The tests are data-driven: a _data function declares columns and rows, and its
 * partner fetches them by the same names and types.
 */
#include "kit/components/ZoomMenuRow.h"

#include "app/UiScaleNotifier.h"
#include "app/prefs/PreferenceKeys.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "support/PreferenceScopes.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;

namespace {

// The row over a saved step, shown, with the store it saves into.
struct RowFixture
{
    // The members are built in the order they are declared, and this list depends on it: the scope
    // needs the store, and the row needs the scope. They are destroyed in reverse, so the row goes
    // before the scope it was given.
    explicit RowFixture(double saved)
        : store(PreferenceStore::inMemory({{prefkeys::uiScale, saved}})), scope(scopeWith(store)),
          row(std::make_unique<ZoomMenuRow>(*scope))
    {
        // A hidden widget cannot take keyboard focus, which the keyboard test needs.
        row->show();
    }
    // Reads the provider rather than the row, so that a test can hold the state against what the
    // row displays.
    double step() const { return scope->read(uiScaleProvider).scale; }

    std::shared_ptr<PreferenceStore> store;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<ZoomMenuRow> row;
};

} // namespace

// The account menu's zoom row on its own: what it shows for a step, what its buttons do and
// where the keyboard goes when a button reaches the end of the steps.
class ZoomMenuRowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row, even one that failed halfway, so the language set by
    // theTooltipsNameTheKeys does not leak into the next test.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theRowShowsTheStepAndGreysTheEnds_data()
    {
        QTest::addColumn<double>("saved");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("outOpen");
        QTest::addColumn<bool>("inOpen");
        QTest::newRow("the smallest step") << 0.67 << "67%" << false << true;
        QTest::newRow("a middle step") << 1.1 << "110%" << true << true;
        QTest::newRow("the largest step") << 1.5 << "150%" << true << false;
        // 1.2 is not a step itself: it is 0.05 from 1.25 and 0.10 from 1.1, so the row shows 125%.
        QTest::newRow("a saved scale between steps") << 1.2 << "125%" << true << true;
    }
    void theRowShowsTheStepAndGreysTheEnds()
    {
        QFETCH(double, saved);
        QFETCH(QString, percent);
        QFETCH(bool, outOpen);
        QFETCH(bool, inOpen);
        RowFixture f(saved);
        QCOMPARE(f.row->percentText(), percent);
        const QColor accent = colourAt(accentColour());
        const QColor grey = colourAt(palette::mutedText);
        QCOMPARE(f.row->zoomOutButton()->iconColour(), outOpen ? accent : grey);
        QCOMPARE(f.row->zoomInButton()->iconColour(), inOpen ? accent : grey);
        QCOMPARE(f.row->zoomOutButton()->isPressable(), outOpen);
        QCOMPARE(f.row->zoomInButton()->isPressable(), inOpen);
        // A grey button is no stop for Tab either.
        QCOMPARE(f.row->zoomOutButton()->focusPolicy() != Qt::NoFocus, outOpen);
        QCOMPARE(f.row->zoomInButton()->focusPolicy() != Qt::NoFocus, inOpen);

        // The click is sent to a grey button too. At 0.67 the scale must then stay put, so
        // "afterOut < before" is false, just as outOpen is.
        const double before = f.step();
        QTest::mouseClick(f.row->zoomOutButton(), Qt::LeftButton);
        const double afterOut = f.step();
        QCOMPARE(afterOut < before, outOpen);
        QCOMPARE(f.row->percentText(), zoomPercentText(afterOut));
        // The new scale must have reached the store by the time the click returns; at the smallest
        // step the seeded 0.67 is still there.
        QCOMPARE(f.store->getDouble(prefkeys::uiScale), std::optional(afterOut));
    }

    void thePercentageGoesBackToTheNeutralStep_data()
    {
        QTest::addColumn<double>("saved");
        QTest::newRow("from below") << 0.8;
        QTest::newRow("from above") << 1.5;
        QTest::newRow("already there") << 1.0;
    }
    void thePercentageGoesBackToTheNeutralStep()
    {
        QFETCH(double, saved);
        RowFixture f(saved);
        QTest::mouseClick(f.row->resetButton(), Qt::LeftButton);
        QCOMPARE(f.step(), 1.0);
        QCOMPARE(f.row->percentText(), QString("100%"));
        // 1.0 has steps on both sides, so both buttons must be open; coming from 1.5, zoom in has
        // to turn from grey to pressable again.
        QVERIFY(f.row->zoomOutButton()->isPressable() && f.row->zoomInButton()->isPressable());
    }

    void theKeyboardStaysOnTheRowAtTheEnd_data()
    {
        QTest::addColumn<double>("saved");
        // The object name by which findChild looks the button up, so it must match the name given
        // in the row.
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("reached");
        // Both rows start one step before an end, so that a single key press reaches it: 1.25 to
        // 1.5, and 0.75 to 0.67.
        QTest::newRow("zoom in to the largest") << 1.25 << "zoomIn" << 1.5;
        QTest::newRow("zoom out to the smallest") << 0.75 << "zoomOut" << 0.67;
    }
    void theKeyboardStaysOnTheRowAtTheEnd()
    {
        QFETCH(double, saved);
        QFETCH(QString, button);
        QFETCH(double, reached);
        RowFixture f(saved);
        // A widget reports focus only while its window is active, so the test waits for that
        // before it sets any.
        QApplication::setActiveWindow(f.row.get());
        QVERIFY(QTest::qWaitForWindowActive(f.row.get()));
        auto* pressed = f.row->findChild<TooltipIconButton*>(button);
        QVERIFY(pressed);
        pressed->setFocus(Qt::TabFocusReason);
        QVERIFY(pressed->hasFocus());
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(f.step(), reached);
        // The grey button lets go of the keyboard, to the percentage beside it rather than to
        // nowhere; Space there goes back to 100 %.
        QVERIFY(f.row->resetButton()->hasFocus());
        QTest::keyClick(f.row->resetButton(), Qt::Key_Space);
        QCOMPARE(f.step(), 1.0);
    }

    void theTooltipsNameTheKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("zoomOut");
        QTest::addColumn<QString>("zoomIn");
        // The zoom-out texts carry the minus sign U+2212; an ordinary hyphen in the tooltip would
        // not match.
        QTest::newRow("ru") << "ru" << QString::fromUtf8("Уменьшить (Ctrl \u2212)")
                            << QString::fromUtf8("Увеличить (Ctrl +)");
        QTest::newRow("kk") << "kk" << QString::fromUtf8("Кішірейту (Ctrl \u2212)")
                            << QString::fromUtf8("Үлкейту (Ctrl +)");
        QTest::newRow("en") << "en" << QString::fromUtf8("Zoom out (Ctrl \u2212)")
                            << QString::fromUtf8("Zoom in (Ctrl +)");
    }
    void theTooltipsNameTheKeys()
    {
        QFETCH(QString, language);
        QFETCH(QString, zoomOut);
        QFETCH(QString, zoomIn);
        // The texts are chosen before the row is built, so its tooltips come from this language
        // from the start.
        setCurrentTexts(language == "ru" ? AppTextsRu : language == "kk" ? AppTextsKk : AppTextsEn);
        RowFixture f(1.0);
        QCOMPARE(f.row->zoomOutButton()->toolTip(), zoomOut);
        QCOMPARE(f.row->zoomInButton()->toolTip(), zoomIn);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
ZT_WIDGET_TEST_MAIN(ZoomMenuRowTest)
#include "ZoomMenuRowTest.moc"
