/*
 * Checks the interface zoom from end to end: a saved preference becomes a state, the state moves
 * along a fixed row of steps, and the window size and the step together give the effective scale.
 * Tests that need a notifier build their own scope over an in-memory PreferenceStore, so nothing
 * saved in one row reaches the next. Keys are followed first to a ZoomKeyAction alone, then
 * through the notifier to the state and the store. Functions ending in _data supply the rows, and
 * Qt Test runs the function of the matching name once for each row.
 */
#include "app/EffectiveUiScale.h"
#include "app/UiScaleNotifier.h"
#include "app/ZoomKeys.h"
#include "app/prefs/PreferenceKeys.h"
#include "support/PreferenceScopes.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Keeps the value's own type when it goes into the preferences, because the type decides how it is
// read: the double 1.5 is a step, while the text "1.5" gives 1.0 as if nothing were saved.
PreferenceMap storedScale(const QVariant& saved)
{
    PreferenceMap entries;
    switch (saved.typeId()) {
    case QMetaType::Double:
        entries.insert(prefkeys::uiScale, saved.toDouble());
        break;
    case QMetaType::LongLong:
        entries.insert(prefkeys::uiScale, saved.toLongLong());
        break;
    case QMetaType::QString:
        entries.insert(prefkeys::uiScale, saved.toString());
        break;
    // An invalid QVariant ends here and leaves the map empty, which is the "nothing saved" case. A
    // type without a case above does the same: QVariant(2) holds an int, so a row with a whole
    // number has to say qlonglong(2) or it would test an empty store.
    default:
        break;
    }
    return entries;
}

// Looks for each modifier's word anywhere in the text, so "ctrl keypad" sets control and keypad
// and leaves the others false. A misspelt word sets nothing and raises no error.
HardwareKey keyOf(int key, const QString& modifiers, KeyPhase phase = KeyPhase::down)
{
    HardwareKey k;
    k.key = key;
    k.keypad = modifiers.contains(QStringLiteral("keypad"));
    k.control = modifiers.contains(QStringLiteral("ctrl"));
    k.meta = modifiers.contains(QStringLiteral("meta"));
    k.alt = modifiers.contains(QStringLiteral("alt"));
    k.shift = modifiers.contains(QStringLiteral("shift"));
    k.phase = phase;
    return k;
}

} // namespace

// Lets the optional travel in a QVariant, which is how Qt Test carries a column's values from the
// row to QFETCH. The macro has to stand outside any namespace and before the first use of the
// type.
Q_DECLARE_METATYPE(std::optional<ZoomKeyAction>)

// The operator's zoom: its steps as saved and read back, the scale a window of a size gets,
// and the keys that change the step.
class UiScaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The nearest step wins: 1.2 is 0.05 from 1.25 but 0.1 from 1.1, so it gives 1.25. At equal
    // distance the smaller step wins: 1.375 is 0.125 from both 1.25 and 1.5, and gives 1.25.
    void savedScaleStartsAtTheNearestStep_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<double>("expected");
        QTest::newRow("nothing saved") << QVariant() << 1.0;
        QTest::newRow("a step") << QVariant(1.1) << 1.1;
        QTest::newRow("1.2 lies nearer 1.25") << QVariant(1.2) << 1.25;
        QTest::newRow("0.72 lies nearer 0.75") << QVariant(0.72) << 0.75;
        QTest::newRow("0.71 lies as near 0.67: the smaller") << QVariant(0.71) << 0.67;
        QTest::newRow("1.05 lies as near 1.1: the smaller") << QVariant(1.05) << 1.0;
        QTest::newRow("1.375 lies as near 1.5: the smaller") << QVariant(1.375) << 1.25;
        // Finite values beyond the row of steps stop at its nearer end, however far off they are.
        QTest::newRow("far above") << QVariant(3.0) << 1.5;
        QTest::newRow("huge") << QVariant(1e9) << 1.5;
        QTest::newRow("far below") << QVariant(0.1) << 0.67;
        QTest::newRow("zero") << QVariant(0.0) << 0.67;
        QTest::newRow("negative") << QVariant(-1.0) << 0.67;
        // NaN and infinity have no nearest step, so they fall back to 1.0. Infinity does not end
        // at 1.5 as 1e9 does.
        QTest::newRow("not a number") << QVariant(qQNaN()) << 1.0;
        QTest::newRow("infinite") << QVariant(qInf()) << 1.0;
        // A whole number is read as a number, so 2 stops at the upper end 1.5. Text is not parsed,
        // even when it spells a step.
        QTest::newRow("a whole number") << QVariant(qlonglong(2)) << 1.5;
        QTest::newRow("a text") << QVariant(QStringLiteral("abc")) << 1.0;
        QTest::newRow("a number as text") << QVariant(QStringLiteral("1.5")) << 1.0;
    }
    void savedScaleStartsAtTheNearestStep()
    {
        QFETCH(QVariant, saved);
        QFETCH(double, expected);
        auto scope = scopeWith(PreferenceStore::inMemory(storedScale(saved)));
        QCOMPARE(scope->read(uiScaleProvider).scale, expected);
        // No row saves anything about fitting the window, so this is the default, and a bad saved
        // scale must not disturb it.
        QCOMPARE(scope->read(uiScaleProvider).fitWindow, true);
    }

    // The written column is false where the operation leaves the step as it was. In those rows
    // neither the listener nor the store may notice anything.
    void stepsMoveOneAtATimeAndStopAtTheEnds_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("written");
        QTest::newRow("in from 1.0") << 1.0 << "in" << 1.1 << true;
        QTest::newRow("in from 1.25") << 1.25 << "in" << 1.5 << true;
        QTest::newRow("in at 1.5") << 1.5 << "in" << 1.5 << false;
        QTest::newRow("out from 1.0") << 1.0 << "out" << 0.9 << true;
        QTest::newRow("out from 0.75") << 0.75 << "out" << 0.67 << true;
        QTest::newRow("out at 0.67") << 0.67 << "out" << 0.67 << false;
        QTest::newRow("reset from 1.1") << 1.1 << "reset" << 1.0 << true;
        QTest::newRow("reset at 1.0") << 1.0 << "reset" << 1.0 << false;
        QTest::newRow("set a step") << 1.0 << "set 0.8" << 0.8 << true;
        QTest::newRow("set the present step") << 0.8 << "set 0.8" << 0.8 << false;
        // setScale() picks the nearest step just as reading a saved value does: 1.3 is 0.05 from
        // 1.25 and 0.2 from 1.5, and 40 stops at 1.5.
        QTest::newRow("set between steps") << 1.0 << "set 1.3" << 1.25 << true;
        QTest::newRow("set far off") << 1.0 << "set 40" << 1.5 << true;
    }
    void stepsMoveOneAtATimeAndStopAtTheEnds()
    {
        QFETCH(double, from);
        QFETCH(QString, operation);
        QFETCH(double, expected);
        QFETCH(bool, written);
        auto store = PreferenceStore::inMemory({{prefkeys::uiScale, from}});
        auto scope = scopeWith(store);
        UiScaleNotifier& scale = scope->notifier(uiScaleProvider);
        QCOMPARE(scale.state().scale, from);
        // The notifier has taken its step by now and keeps it, so clearing the entry only makes a
        // later write visible: if the entry is still empty at the end, nothing was saved. Done
        // before the state was read, this would start the row at 1.0 instead.
        store->remove(prefkeys::uiScale);
        int notified = 0;
        // Counts changes from here on. Listening does not itself call back, as the rows that
        // expect 0 rely on.
        Subscription watch = scope->listen(
            uiScaleProvider, [&](const UiScaleState&, const UiScaleState&) { ++notified; });
        // Whatever is not one of the three words is taken as "set " and a number: mid(4) leaves
        // "0.8" of "set 0.8".
        if (operation == "in")
            scale.zoomIn();
        else if (operation == "out")
            scale.zoomOut();
        else if (operation == "reset")
            scale.resetZoom();
        else
            scale.setScale(operation.mid(4).toDouble());
        QCOMPARE(scale.state().scale, expected);
        QCOMPARE(notified, written ? 1 : 0);
        QCOMPARE(store->getDouble(prefkeys::uiScale),
                 written ? std::optional(expected) : std::optional<double>());
    }

    // A direction is closed at its own end alone: 0.67 can still go in and 1.5 can still go out.
    void theEndsOfTheStepsTellWhichWayIsOpen_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("canIn");
        QTest::addColumn<bool>("canOut");
        QTest::newRow("smallest") << 0.67 << true << false;
        QTest::newRow("neutral") << 1.0 << true << true;
        QTest::newRow("largest") << 1.5 << false << true;
    }
    void theEndsOfTheStepsTellWhichWayIsOpen()
    {
        QFETCH(double, step);
        QFETCH(bool, canIn);
        QFETCH(bool, canOut);
        auto scope = scopeWith(PreferenceStore::inMemory({{prefkeys::uiScale, step}}));
        QCOMPARE(scope->notifier(uiScaleProvider).canZoomIn(), canIn);
        QCOMPARE(scope->notifier(uiScaleProvider).canZoomOut(), canOut);
    }

    // The fit is the smaller of width / 1280 and height / 768, so that both sides have room: for
    // 1920x1080 it is the smaller of 1.5 and 1.40625. Fit times step is rounded to two places, so
    // 1.40625 x 1.0 gives 1.41 and 1.875 x 1.25 = 2.34375 gives 2.34.
    void theWindowAndTheStepGiveTheScale_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("expected");
        QTest::newRow("1920x1080: 1080/768 = 1.40625") << QSizeF(1920, 1080) << true << 1.0 << 1.41;
        QTest::newRow("the reference window") << QSizeF(1280, 768) << true << 1.0 << 1.0;
        // The smaller ratio is 640/1280 = 0.5, which at step 0.67 would come to 0.335 if nothing
        // held it up.
        QTest::newRow("640x400: the fit's lower bound") << QSizeF(640, 400) << true << 0.67 << 0.4;
        QTest::newRow("2560x1440 at 1.25: 1.875 x 1.25")
            << QSizeF(2560, 1440) << true << 1.25 << 2.34;
        // The smaller ratio is 4000/1280 = 3.125, which at step 1.5 would come to about 4.69 if
        // nothing held it down.
        QTest::newRow("4000x3000: the fit's upper bound")
            << QSizeF(4000, 3000) << true << 1.5 << 3.0;
        // The width ratio is about 1.07 but the height ratio is exactly 1, so the height decides
        // and the step comes through unchanged.
        QTest::newRow("1366x768 at the largest step") << QSizeF(1366, 768) << true << 1.5 << 1.5;
        QTest::newRow("1366x768 at the smallest step") << QSizeF(1366, 768) << true << 0.67 << 0.67;
        QTest::newRow("fit off, small window") << QSizeF(640, 400) << false << 1.25 << 1.25;
        QTest::newRow("fit off, large window") << QSizeF(2560, 1440) << false << 1.25 << 1.25;
        // A side of zero or less gives no usable ratio, so the step alone is the scale, as it is
        // with the fit off.
        QTest::newRow("no width yet") << QSizeF(0, 768) << true << 1.1 << 1.1;
        QTest::newRow("no height yet") << QSizeF(1920, -1) << true << 0.9 << 0.9;
    }
    void theWindowAndTheStepGiveTheScale()
    {
        QFETCH(QSizeF, window);
        QFETCH(bool, fit);
        QFETCH(double, step);
        QFETCH(double, expected);
        const UiScaleState state{.fitWindow = fit, .scale = step};
        QCOMPARE(effectiveUiScale(window.width(), window.height(), state), expected);
    }

    // A zoom key needs Ctrl or Meta, or both, and must not have Alt. A press and its repeats
    // count, the release does not, so one tap moves one step.
    void zoomKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("modifiers");
        QTest::addColumn<KeyPhase>("phase");
        QTest::addColumn<std::optional<ZoomKeyAction>>("expected");
        const std::optional<ZoomKeyAction> none;
        QTest::newRow("Ctrl =") << int(Qt::Key_Equal) << "ctrl" << KeyPhase::down
                                << std::optional(ZoomKeyAction::zoomIn);
        // Where plus is the shifted equals key, the press arrives as Key_Plus with Shift, so Shift
        // must not block zooming in.
        QTest::newRow("Ctrl Shift + (the same key)")
            << int(Qt::Key_Plus) << "ctrl shift" << KeyPhase::down
            << std::optional(ZoomKeyAction::zoomIn);
        QTest::newRow("Ctrl keypad +") << int(Qt::Key_Plus) << "ctrl keypad" << KeyPhase::down
                                       << std::optional(ZoomKeyAction::zoomIn);
        QTest::newRow("Meta =") << int(Qt::Key_Equal) << "meta" << KeyPhase::down
                                << std::optional(ZoomKeyAction::zoomIn);
        QTest::newRow("Ctrl = held down") << int(Qt::Key_Equal) << "ctrl" << KeyPhase::repeat
                                          << std::optional(ZoomKeyAction::zoomIn);
        QTest::newRow("Ctrl -") << int(Qt::Key_Minus) << "ctrl" << KeyPhase::down
                                << std::optional(ZoomKeyAction::zoomOut);
        QTest::newRow("Ctrl keypad -") << int(Qt::Key_Minus) << "ctrl keypad" << KeyPhase::down
                                       << std::optional(ZoomKeyAction::zoomOut);
        QTest::newRow("Meta -") << int(Qt::Key_Minus) << "meta" << KeyPhase::down
                                << std::optional(ZoomKeyAction::zoomOut);
        QTest::newRow("Ctrl 0") << int(Qt::Key_0) << "ctrl" << KeyPhase::down
                                << std::optional(ZoomKeyAction::resetZoom);
        QTest::newRow("Ctrl keypad 0") << int(Qt::Key_0) << "ctrl keypad" << KeyPhase::down
                                       << std::optional(ZoomKeyAction::resetZoom);
        QTest::newRow("Ctrl Meta 0") << int(Qt::Key_0) << "ctrl meta" << KeyPhase::down
                                     << std::optional(ZoomKeyAction::resetZoom);
        QTest::newRow("Ctrl = let go") << int(Qt::Key_Equal) << "ctrl" << KeyPhase::up << none;
        QTest::newRow("Ctrl Alt =") << int(Qt::Key_Equal) << "ctrl alt" << KeyPhase::down << none;
        QTest::newRow("Meta Alt -") << int(Qt::Key_Minus) << "meta alt" << KeyPhase::down << none;
        QTest::newRow("= alone") << int(Qt::Key_Equal) << "" << KeyPhase::down << none;
        QTest::newRow("Shift +") << int(Qt::Key_Plus) << "shift" << KeyPhase::down << none;
        QTest::newRow("Alt 0") << int(Qt::Key_0) << "alt" << KeyPhase::down << none;
        QTest::newRow("keypad + alone") << int(Qt::Key_Plus) << "keypad" << KeyPhase::down << none;
        // Equals counts on the main keys but not on the keypad, where plus does that work.
        // Underscore, the shifted minus on many layouts, is no zoom key, unlike the shifted equals
        // above.
        QTest::newRow("Ctrl keypad =")
            << int(Qt::Key_Equal) << "ctrl keypad" << KeyPhase::down << none;
        QTest::newRow("Ctrl Shift _")
            << int(Qt::Key_Underscore) << "ctrl shift" << KeyPhase::down << none;
        QTest::newRow("Ctrl C") << int(Qt::Key_C) << "ctrl" << KeyPhase::down << none;
        QTest::newRow("Ctrl F") << int(Qt::Key_F) << "ctrl" << KeyPhase::down << none;
        QTest::newRow("Ctrl 1") << int(Qt::Key_1) << "ctrl" << KeyPhase::down << none;
    }
    void zoomKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, modifiers);
        QFETCH(KeyPhase, phase);
        QFETCH(std::optional<ZoomKeyAction>, expected);
        QCOMPARE(zoomKeyAction(keyOf(key, modifiers, phase)), expected);
    }

    // The handled column tells whether the key was a zoom key, not whether the step moved: Ctrl =
    // at 1.5 is handled and stays at 1.5. A caller must not take true to mean that something
    // changed.
    void zoomKeysAreHandledAlsoWhereTheStepStays_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("modifiers");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<double>("expected");
        QTest::newRow("Ctrl = at 1.5") << 1.5 << int(Qt::Key_Equal) << "ctrl" << true << 1.5;
        QTest::newRow("Ctrl - at 0.67") << 0.67 << int(Qt::Key_Minus) << "ctrl" << true << 0.67;
        QTest::newRow("Ctrl 0 at 1.0") << 1.0 << int(Qt::Key_0) << "ctrl" << true << 1.0;
        QTest::newRow("Ctrl 0 at 1.1") << 1.1 << int(Qt::Key_0) << "ctrl" << true << 1.0;
        QTest::newRow("Meta - at 1.0") << 1.0 << int(Qt::Key_Minus) << "meta" << true << 0.9;
        QTest::newRow("Ctrl Alt = at 1.0")
            << 1.0 << int(Qt::Key_Equal) << "ctrl alt" << false << 1.0;
    }
    void zoomKeysAreHandledAlsoWhereTheStepStays()
    {
        QFETCH(double, from);
        QFETCH(int, key);
        QFETCH(QString, modifiers);
        QFETCH(bool, handled);
        QFETCH(double, expected);
        auto store = PreferenceStore::inMemory({{prefkeys::uiScale, from}});
        auto scope = scopeWith(store);
        QCOMPARE(applyZoomKey(scope->notifier(uiScaleProvider), keyOf(key, modifiers)), handled);
        QCOMPARE(scope->read(uiScaleProvider).scale, expected);
        // The starting value is left in the store here, so the saved step equals the expected one
        // both where a new step was written and where nothing was.
        QCOMPARE(store->getDouble(prefkeys::uiScale), std::optional(expected));
    }

    // With nothing saved the walk starts at 1.0. The press gives 1.1 and the four repeats give
    // 1.25, 1.5, 1.5 and 1.5, and the repeats at the end of the row still count as handled.
    void holdingTheKeyWalksUpTheSteps()
    {
        auto scope = scopeWith(PreferenceStore::inMemory());
        UiScaleNotifier& scale = scope->notifier(uiScaleProvider);
        QVERIFY(applyZoomKey(scale, keyOf(Qt::Key_Equal, "ctrl")));
        QList<double> seen{scale.state().scale};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(applyZoomKey(scale, keyOf(Qt::Key_Equal, "ctrl", KeyPhase::repeat)));
            seen << scale.state().scale;
        }
        QCOMPARE(seen, (QList<double>{1.1, 1.25, 1.5, 1.5, 1.5}));
    }
};

// The include below brings in what moc generates for the Q_OBJECT class; it is needed because the
// class is declared in a source file and not in a header.
ZT_TEST_MAIN(UiScaleTest)
#include "UiScaleTest.moc"
