/*
 * Drives a UiScaleHost through real window events and checks what reaches the widgets embedded in
 * it. Each test builds a provider scope holding a saved step and fit flag, then a small page tree,
 * then the host over both, and needs the window active before keyboard focus means anything. Keys
 * are sent to the host's window and mouse events to its viewport, so they pass through the host
 * before a field sees them. Results are read back from three places: the scale state in the scope,
 * the tree's widgets, and positions mapped from tree to viewport pixels.
 */
#include "console/widgets/UiScaleHost.h"

#include "app/UiScaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "console/widgets/QtKeyboardHook.h"
#include "kit/components/PopupCard.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "support/TestMain.h"

#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

using namespace zt;

namespace ui_scale_host_test {

// A root scope with the step and the window fit saved, the toolkit's keyboard hook, and maps
// without a tile server.
std::unique_ptr<ProviderScope> scopeWith(double step, bool fit = true)
{
    // The source is a private copy, emptied before it is handed to the scope, so the map test
    // finds no tile address or cache folder in it.
    auto tiles = std::make_shared<MapTileSource>(buildMapTileSource({}));
    tiles->urlTemplate.clear();
    tiles->cacheFolder.clear();
    // The store lives in memory, so each scope starts from exactly the step and fit passed in and
    // no test sees what another one zoomed to.
    return std::make_unique<ProviderScope>(QList<ProviderOverride>{
        preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory(
            {{prefkeys::uiScale, step}, {prefkeys::uiScaleFitWindow, fit}})),
        keyboardHookProvider.overrideWithValue(std::make_shared<QtKeyboardHook>()),
        mapTileSourceProvider.overrideWithValue(tiles)});
}

// A field that keeps the keys it was given (the modifiers' own presses aside), pressed and let
// go.
class KeyRecorder : public QWidget
{
public:
    // Strong focus lets the recorder be reached with Tab as well as by a click, which makes it the
    // last Tab stop of the tree.
    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
    QList<int> pressed;
    QList<int> released;
    // Runs in step with pressed: entry i tells whether pressed[i] was an auto-repeat.
    QList<bool> repeats;

protected:
    // The base class is not called, so the event stays accepted and a recorded key does not travel
    // on to the parent widgets.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!isModifier(event->key())) {
            pressed << event->key();
            repeats << event->isAutoRepeat();
        }
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (!isModifier(event->key()))
            released << event->key();
    }

private:
    // QTest::keyClick with modifiers also sends presses of the modifier keys themselves. Without
    // this filter Ctrl and = would be recorded as two keys, and comparing pressed with a list of
    // one would fail.
    static bool isModifier(int key)
    {
        return key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
               key == Qt::Key_Shift;
    }
};

// A field that takes the keyboard when it shows, unless a control has it already, as the
// console's first fields do.
class FocusOnShow : public QLineEdit
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QLineEdit::showEvent(event);
        // The focus widget of a window is the child that last asked for the keyboard, even while
        // the window is not active. The window itself counts as no choice, so the field still
        // takes the focus then.
        QWidget* current = window()->focusWidget();
        if (!current || current == window())
            setFocus(Qt::OtherFocusReason);
    }
};

// A page tree: fields down the left, a red square in the bottom-right corner, laid out edge to
// edge so that its children show where the tree's own edges are.
struct Tree
{
    // The order of creation is the Tab order: a, b, c, recorder. The corner is a plain widget with
    // no focus policy, so Tab skips it. The pointers are plain ones and Tree deletes nothing
    // itself; root goes to the host that shows it.
    Tree()
    {
        root = new QWidget;
        auto* column = new QVBoxLayout(root);
        // With no margins the first field is exactly as wide as the root, so the tests can read
        // the laid-out width from either.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        for (const char* name : {"a", "b", "c"}) {
            // The second field asks for the keyboard as it shows.
            QLineEdit* field = fields.size() == 1 ? new FocusOnShow : new QLineEdit;
            field->setObjectName(QString::fromLatin1(name));
            column->addWidget(field);
            fields << field;
        }
        recorder = new KeyRecorder;
        recorder->setFixedHeight(20);
        column->addWidget(recorder);
        // The stretch takes up the spare height and the one in the bottom row the spare width,
        // which pins the square to the bottom-right corner at whatever size the root gets.
        column->addStretch(1);
        auto* bottom = new QHBoxLayout;
        bottom->addStretch(1);
        corner = new QWidget(root);
        corner->setFixedSize(kCorner, kCorner);
        // A plain child widget does not paint its Window colour by itself; without this the square
        // would not show red in the grabbed image.
        corner->setAutoFillBackground(true);
        QPalette red = corner->palette();
        red.setColor(QPalette::Window, Qt::red);
        corner->setPalette(red);
        corner->setCursor(Qt::PointingHandCursor);
        corner->setToolTip(QStringLiteral("The corner"));
        bottom->addWidget(corner);
        column->addLayout(bottom);
    }

    static constexpr int kCorner = 20;
    QWidget* root;
    QList<QLineEdit*> fields;
    KeyRecorder* recorder;
    QWidget* corner;
};

// The host as its own window, shown and active.
struct HostFixture
{
    // The size is set before the window is shown, so the first layout already happens at the size
    // under test. Activation is waited for because hasFocus() is false in a window that is not
    // active.
    explicit HostFixture(double step, QSize window = {1366, 768}, bool fit = true)
        : scope(scopeWith(step, fit)), host(std::make_unique<UiScaleHost>(*scope, tree.root))
    {
        host->resize(window);
        host->show();
        QApplication::setActiveWindow(host.get());
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }
    UiScaleNotifier& scale() { return scope->notifier(uiScaleProvider); }
    // Where a point of the tree is in the host, as the operator sees it.
    QPoint onScreen(QWidget* widget, QPointF at) const
    {
        return host->mapFromScene(QPointF(widget->mapTo(tree.root, at.toPoint())));
    }
    QWindow* window() const { return host->windowHandle(); }
    // Sends the characters to the window and not to a field, so they land wherever the host has
    // put the keyboard.
    void type(const QByteArray& keys) const
    {
        for (char key : keys)
            QTest::keyClick(window(), key);
    }

    // The order of these three members matters: host is built from scope and tree, so both must
    // come before it, and members are destroyed in reverse, so the host goes while the scope is
    // still alive.
    std::unique_ptr<ProviderScope> scope;
    Tree tree;
    std::unique_ptr<UiScaleHost> host;
};

// The match is exact, so callers sample a few pixels away from the square's edges, where scaling
// may blend colours.
bool isRed(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::red);
}

} // namespace ui_scale_host_test

using namespace ui_scale_host_test;

// The view that draws the whole console at its scale: the tree's logical size and its drawing,
// the zoom keys through the toolkit's keyboard hook, and what a page tree inside a scene must
// still do as in a window of its own (keyboard focus, Tab, dialogs, popups, the cursor, tooltips,
// dragging the map).
class UiScaleHostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a _data slot first and then the slot of the same name once for each row.
    void theTreeIsLaidOutAtTheLogicalSizeAndFillsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("logical");
        // Whole pixels that cover the window: 1366 / 1.5 = 910.67 is laid out as 911.
        QTest::newRow("1366x768 at the largest step")
            << QSize(1366, 768) << true << 1.5 << 1.5 << QSize(911, 512);
        QTest::newRow("1366x768 at the smallest step")
            << QSize(1366, 768) << true << 0.67 << 0.67 << QSize(2039, 1147);
        QTest::newRow("the reference window")
            << QSize(1280, 768) << true << 1.0 << 1.0 << QSize(1280, 768);
        // The expected 1.41 agrees with the smaller of 1920 / 1280 = 1.5 and 1080 / 768 = 1.406,
        // to two decimals. The logical size follows from the rounded scale: 1920 / 1.41 = 1361.7
        // gives 1362 and 1080 / 1.41 = 765.96 gives 766.
        QTest::newRow("1920x1080, the fit alone")
            << QSize(1920, 1080) << true << 1.0 << 1.41 << QSize(1362, 766);
        QTest::newRow("1920x1080, fit off at 1.25")
            << QSize(1920, 1080) << false << 1.25 << 1.25 << QSize(1536, 864);
    }
    void theTreeIsLaidOutAtTheLogicalSizeAndFillsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(bool, fit);
        QFETCH(double, step);
        QFETCH(double, scale);
        QFETCH(QSize, logical);
        HostFixture f(step, window, fit);
        QCOMPARE(f.host->viewport()->size(), window);
        QVERIFY(qFuzzyCompare(f.host->effectiveScale(), scale));
        QCOMPARE(f.host->logicalSize(), logical);
        QCOMPARE(f.tree.root->size(), logical);
        QCOMPARE(f.tree.fields.first()->width(), logical.width());
        // Drawn from the top-left corner, nothing to scroll to.
        QCOMPARE(f.host->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
        // Rounding the logical size up can make the drawing slightly larger than the window: 911 *
        // 1.5 = 1366.5 against 1366. That half pixel must not give the view a scroll range.
        QCOMPARE(f.host->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(f.host->verticalScrollBar()->maximum(), 0);

        // The tree's bottom-right square ends in the window's corner, the scale times larger.
        const QImage shot = f.host->grab().toImage();
        const int w = window.width();
        const int h = window.height();
        // At 1.5 the side is 30, so in a 1366 pixel wide window x = 1339 must be red and x = 1332
        // must not. At 0.67 it is int(13.4) = 13. The margins of 3 and 4 pixels absorb this
        // rounding.
        const int side = int(Tree::kCorner * scale);
        QVERIFY(isRed(shot, w - 2, h - 2));
        QVERIFY(isRed(shot, w - side + 3, h - side + 3));
        QVERIFY(!isRed(shot, w - side - 4, h - 2));
        QVERIFY(!isRed(shot, w - 2, h - side - 4));
    }

    void aChangeOfStepFitOrWindowLaysTheTreeOutAgain_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("logical");
        QTest::newRow("a step up") << QSize(1366, 768) << "zoom in" << 1.1 << QSize(1242, 699);
        QTest::newRow("back to 100 % from 1.5")
            << QSize(1366, 768) << "reset" << 1.0 << QSize(1366, 768);
        QTest::newRow("the fit turned off on a large window")
            << QSize(1920, 1080) << "fit off" << 1.5 << QSize(1280, 720);
        // The step stays at 1.5 and the fit grows with the window: 1.5 * 1080 / 768 = 2.109,
        // expected as 2.11. The tree then gets fewer logical pixels than before, 910 instead of
        // 911 across, although the window is larger.
        QTest::newRow("the window grows")
            << QSize(1366, 768) << "resize 1920x1080" << 2.11 << QSize(910, 512);
        // The fit also goes below 1: 600 / 768 = 0.781 is smaller than 1024 / 1280 = 0.8, and 1.5
        // * 0.781 = 1.17.
        QTest::newRow("the window shrinks")
            << QSize(1366, 768) << "resize 1024x600" << 1.17 << QSize(876, 513);
    }
    void aChangeOfStepFitOrWindowLaysTheTreeOutAgain()
    {
        QFETCH(QSize, window);
        QFETCH(QString, change);
        QFETCH(double, scale);
        QFETCH(QSize, logical);
        // Every row starts at 1.5 but the first, which starts at 1.0.
        HostFixture f(change == "zoom in" ? 1.0 : 1.5, window);
        // The texts must match the change column letter for letter. Whatever matches no branch
        // ends in the last one and resizes to 1024x600.
        if (change == "zoom in")
            f.scale().zoomIn();
        else if (change == "reset")
            f.scale().resetZoom();
        else if (change == "fit off")
            f.scale().setFitWindow(false);
        else if (change == "resize 1920x1080")
            f.host->resize(1920, 1080);
        else
            f.host->resize(1024, 600);
        // Lets posted layout and resize events run before the sizes are read.
        QApplication::processEvents();
        QVERIFY2(qFuzzyCompare(f.host->effectiveScale(), scale),
                 qPrintable(QString::number(f.host->effectiveScale())));
        QCOMPARE(f.tree.root->size(), logical);
        QCOMPARE(f.tree.fields.first()->width(), logical.width());
        const QRect corner(f.tree.corner->mapTo(f.tree.root, QPoint(0, 0)), f.tree.corner->size());
        // QRect::bottomRight() is the last pixel inside the rectangle, hence the minus one: in a
        // 1242x699 tree the square must end at (1241, 698).
        QCOMPARE(corner.bottomRight(), QPoint(logical.width() - 1, logical.height() - 1));
    }

    void theZoomKeysActFromAnyFieldAndOtherKeysPassOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        // Whether the zoom keeps the press to itself. This is separate from whether the scale
        // changes: at the largest and smallest step, and for a reset at 100 %, from equals to and
        // the press must still not reach the field.
        QTest::addColumn<bool>("taken");
        const int ctrl = int(Qt::ControlModifier);
        const int pad = int(Qt::KeypadModifier);
        QTest::newRow("Ctrl =") << int(Qt::Key_Equal) << ctrl << 1.0 << 1.1 << true;
        QTest::newRow("Ctrl Shift + (the = key with Shift)")
            << int(Qt::Key_Plus) << (ctrl | int(Qt::ShiftModifier)) << 1.0 << 1.1 << true;
        QTest::newRow("Ctrl keypad +") << int(Qt::Key_Plus) << (ctrl | pad) << 1.0 << 1.1 << true;
        QTest::newRow("Meta -") << int(Qt::Key_Minus) << int(Qt::MetaModifier) << 1.0 << 0.9
                                << true;
        QTest::newRow("Ctrl keypad -") << int(Qt::Key_Minus) << (ctrl | pad) << 0.8 << 0.75 << true;
        QTest::newRow("Ctrl 0") << int(Qt::Key_0) << ctrl << 1.25 << 1.0 << true;
        QTest::newRow("Ctrl keypad 0") << int(Qt::Key_0) << (ctrl | pad) << 0.8 << 1.0 << true;
        QTest::newRow("Ctrl = at the largest step is still the zoom's")
            << int(Qt::Key_Equal) << ctrl << 1.5 << 1.5 << true;
        QTest::newRow("Ctrl - at the smallest step is still the zoom's")
            << int(Qt::Key_Minus) << ctrl << 0.67 << 0.67 << true;
        QTest::newRow("Ctrl 0 at 100 % is still the zoom's")
            << int(Qt::Key_0) << ctrl << 1.0 << 1.0 << true;
        QTest::newRow("Ctrl Alt = passes")
            << int(Qt::Key_Equal) << (ctrl | int(Qt::AltModifier)) << 1.0 << 1.0 << false;
        QTest::newRow("= alone passes") << int(Qt::Key_Equal) << 0 << 1.0 << 1.0 << false;
        QTest::newRow("keypad + alone passes") << int(Qt::Key_Plus) << pad << 1.0 << 1.0 << false;
        QTest::newRow("Ctrl F passes") << int(Qt::Key_F) << ctrl << 1.0 << 1.0 << false;
        QTest::newRow("Ctrl 1 passes") << int(Qt::Key_1) << ctrl << 1.0 << 1.0 << false;
    }
    void theZoomKeysActFromAnyFieldAndOtherKeysPassOn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(bool, taken);
        HostFixture f(from);
        // The recorder holds the keyboard, so a press that the zoom does not take has to show up
        // in its list.
        f.tree.recorder->setFocus();
        QVERIFY(f.tree.recorder->hasFocus());
        QTest::keyClick(f.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.scope->read(uiScaleProvider).scale, to);
        QCOMPARE(f.tree.recorder->pressed.contains(key), !taken);
        // A key-up is never the zoom's.
        QVERIFY(f.tree.recorder->released.contains(key));
    }

    void holdingAZoomKeyStepsOnEachRepeat()
    {
        HostFixture f(0.8);
        f.tree.recorder->setFocus();
        const QString text = QStringLiteral("=");
        // simulateEvent is used because keyClick cannot set the auto-repeat flag, its last
        // argument here. One press and two repeats go 0.8, 0.9, 1.0, 1.1, and the release leaves
        // the step alone.
        QTest::simulateEvent(f.window(), true, Qt::Key_Equal, Qt::ControlModifier, text, false);
        QCOMPARE(f.scope->read(uiScaleProvider).scale, 0.9);
        QTest::simulateEvent(f.window(), true, Qt::Key_Equal, Qt::ControlModifier, text, true);
        QCOMPARE(f.scope->read(uiScaleProvider).scale, 1.0);
        QTest::simulateEvent(f.window(), true, Qt::Key_Equal, Qt::ControlModifier, text, true);
        QCOMPARE(f.scope->read(uiScaleProvider).scale, 1.1);
        QTest::simulateEvent(f.window(), false, Qt::Key_Equal, Qt::ControlModifier, text, false);
        QCOMPARE(f.scope->read(uiScaleProvider).scale, 1.1);
        QVERIFY(f.tree.recorder->pressed.isEmpty());
    }

    void typingAndCopyingInAFieldStillWork()
    {
        HostFixture f(1.5);
        QLineEdit* field = f.tree.fields.first();
        field->setFocus();
        // The text is made of the zoom keys' own characters, typed without Ctrl, so taking one by
        // mistake would leave a gap in the field.
        f.type("a=b-0+");
        QCOMPARE(field->text(), QString("a=b-0+"));
        QTest::keyClick(f.window(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QString("a=b-0+"));
        // Emptied first, so that text left from earlier cannot pass for a successful copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f.window(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("a=b-0+"));
        QCOMPARE(f.scope->read(uiScaleProvider).scale, 1.5);
    }

    void theZoomKeysGoWithTheHost()
    {
        // The scope outlives the host on purpose. If the host's key handling stayed behind after
        // the inner block, Ctrl = in the unrelated window would move this scope to 1.1 and never
        // reach the recorder.
        auto scope = scopeWith(1.0);
        {
            UiScaleHost host(*scope, new QWidget);
        }
        KeyRecorder plain;
        plain.show();
        QApplication::setActiveWindow(&plain);
        QVERIFY(QTest::qWaitForWindowActive(&plain));
        plain.setFocus();
        QTest::keyClick(plain.windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(scope->read(uiScaleProvider).scale, 1.0);
        QCOMPARE(plain.pressed, QList<int>{Qt::Key_Equal});
    }

    void theFieldTheTreeChoseHasTheKeyboardWhenItAppears_data()
    {
        // With true the window is already active when the host arrives, so no activation follows
        // that could hand over the keyboard; the host must pass it to the field without one.
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("the host shown with its window") << false;
        QTest::newRow("the host put into a window already active") << true;
    }
    void theFieldTheTreeChoseHasTheKeyboardWhenItAppears()
    {
        QFETCH(bool, windowFirst);
        auto scope = scopeWith(1.5);
        Tree tree;
        QMainWindow window;
        window.resize(1366, 768);
        if (windowFirst) {
            window.show();
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        // The main window takes ownership of its central widget, so the host is destroyed with it,
        // before tree and scope, which are declared earlier.
        window.setCentralWidget(new UiScaleHost(*scope, tree.root));
        if (!windowFirst) {
            window.show();
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        QApplication::processEvents();
        // It shows the caret, and takes what is typed.
        QVERIFY(tree.fields.at(1)->hasFocus());
        for (char key : QByteArray("xy"))
            QTest::keyClick(window.windowHandle(), key);
        QCOMPARE(tree.fields.at(1)->text(), QString("xy"));
    }

    void tabGoesRoundInsideTheTree_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab to the next field") << "a" << true << "b";
        QTest::newRow("Tab past the last stop: the first") << "recorder" << true << "a";
        QTest::newRow("Shift+Tab past the first stop: the last") << "a" << false << "recorder";
    }
    void tabGoesRoundInsideTheTree()
    {
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, to);
        HostFixture f(1.5);
        // Tree names only its three line edits. findChild() looks the start widget up by this
        // name, and the result is compared by it too.
        f.tree.recorder->setObjectName(QStringLiteral("recorder"));
        f.tree.root->findChild<QWidget*>(from)->setFocus();
        if (forward)
            QTest::keyClick(f.window(), Qt::Key_Tab);
        else
            QTest::keyClick(f.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        // The root's focus widget shows which field the tree chose. The two checks at the end add
        // that it really has the keyboard and that Tab did not move it out of the host.
        QWidget* now = f.tree.root->focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), to);
        QVERIFY(now->hasFocus());
        QVERIFY(f.host->hasFocus());
    }

    void aDialogOfTheTreeHoldsTheKeyboardUntilEscape()
    {
        HostFixture f(1.5);
        QLineEdit* below = f.tree.fields.at(1);
        below->setFocus();
        // The parent is a widget inside the scene, so Qt embeds the dialog in the same scene
        // instead of opening a separate window; the proxy check below confirms it.
        auto* dialog = new QDialog(below);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* column = new QVBoxLayout(dialog);
        auto* first = new QLineEdit(dialog);
        auto* second = new QLineEdit(dialog);
        column->addWidget(first);
        column->addWidget(second);
        QPointer<QDialog> watched(dialog);
        // open() returns at once, where exec() would block the test in its own event loop.
        dialog->open();
        QApplication::processEvents();
        QVERIFY(dialog->graphicsProxyWidget());
        first->setFocus();
        f.type("zz");
        QCOMPARE(first->text(), QString("zz"));

        // A click on the tree behind it leaves the keyboard, and the caret, in the dialog.
        QTest::mouseClick(f.host->viewport(), Qt::LeftButton, {}, f.onScreen(below, {5, 5}));
        QApplication::processEvents();
        QVERIFY(first->hasFocus());
        f.type("q");
        QCOMPARE(below->text(), QString());
        QCOMPARE(first->text(), QString("zzq"));

        // Tab goes round the dialog's two fields, never back into the tree.
        second->setFocus();
        QTest::keyClick(f.window(), Qt::Key_Tab);
        QVERIFY(first->hasFocus());

        QTest::keyClick(f.window(), Qt::Key_Escape);
        // The dialog deletes itself on close, so the guarded pointer is tested before it is used.
        // Either a deleted or a hidden dialog counts as closed.
        QTRY_VERIFY(!watched || !watched->isVisible());
    }

    void popupsOpenWhereTheyArePlacedAtEveryScale_data()
    {
        QTest::addColumn<double>("step");
        QTest::newRow("the smallest step") << 0.67;
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("the largest step") << 1.5;
    }
    void popupsOpenWhereTheyArePlacedAtEveryScale()
    {
        QFETCH(double, step);
        HostFixture f(step);
        QWidget* anchor = f.tree.fields.at(1);
        // Taken from the anchor's bottom-left corner in viewport pixels, as the common target for
        // the card and the menu. Both are compared with a tolerance of one pixel for rounding.
        const QPoint under = f.onScreen(anchor, QPointF(0, anchor->height()));

        // A card placed below a control, as the console's own popups are.
        const auto [popup, card] = makePopupCard(anchor, 8);
        popup->resize(120, 60);
        popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
        popup->show();
        QApplication::processEvents();
        QGraphicsProxyWidget* embedded = popup->graphicsProxyWidget();
        QVERIFY(embedded);
        QVERIFY((f.host->mapFromScene(embedded->scenePos()) - under).manhattanLength() <= 1);
        // Drawn at the scale with the rest.
        const QRectF drawn = f.host->transform().mapRect(embedded->sceneBoundingRect());
        QVERIFY(qAbs(drawn.width() - 120 * f.host->effectiveScale()) < 1);
        // A click beside it closes it.
        QTest::mouseClick(f.host->viewport(), Qt::LeftButton, {},
                          f.onScreen(f.tree.corner, {2, 2}));
        QTRY_VERIFY(!popup->isVisible());

        QMenu menu(anchor);
        menu.addAction(QStringLiteral("One"));
        menu.popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
        // Waits for the proxy to exist, since the next check dereferences it.
        QTRY_VERIFY(menu.graphicsProxyWidget());
        QVERIFY((f.host->mapFromScene(menu.graphicsProxyWidget()->scenePos()) - under)
                    .manhattanLength() <= 1);
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!menu.isVisible());
    }

    void theCursorAndTheTooltipFollowTheWidgetUnderThePointer()
    {
        HostFixture f(1.5);
        const QPoint atCorner = f.onScreen(f.tree.corner, {5, 5});
        const QPoint atField = f.onScreen(f.tree.fields.first(), {20, 5});
        QTest::mouseMove(f.host->viewport(), atCorner);
        // Retried, because the view may pick up the new cursor only after further events. The
        // field's I-beam is the line edit's own cursor; the hand is set in Tree.
        QTRY_COMPARE(f.host->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(f.host->viewport(), atField);
        QTRY_COMPARE(f.host->viewport()->cursor().shape(), Qt::IBeamCursor);

        QTest::mouseMove(f.host->viewport(), atCorner);
        // The help event is sent by hand, so the test does not depend on the hover delay. It
        // carries the viewport position, which the view uses to find the widget underneath, and
        // the global one for placing the tip.
        QHelpEvent help(QEvent::ToolTip, atCorner, f.host->viewport()->mapToGlobal(atCorner));
        QApplication::sendEvent(f.host->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("The corner"));
        QToolTip::hideText();
    }

    void aDraggedMapKeepsThePlaceUnderThePointer_data()
    {
        QTest::addColumn<double>("step");
        QTest::newRow("the smallest step") << 0.67;
        QTest::newRow("the largest step") << 1.5;
    }
    // The drag is given in viewport pixels but the map works in tree pixels. At 1.5 a drag of (90,
    // 60) must move the map by (60, 40). Moving it by the raw (90, 60) would put the grabbed place
    // 45 and 30 pixels too far.
    void aDraggedMapKeepsThePlaceUnderThePointer()
    {
        QFETCH(double, step);
        HostFixture f(step);
        auto* map = new MapView(f.scope->read(tileLoaderProvider), f.tree.root);
        // The map is a child of the root but not in its layout, so this geometry stays as set.
        map->setGeometry(200, 100, 400, 300);
        map->moveMapCamera({43.2389, 76.8897}, 12);
        map->show();
        QApplication::processEvents();
        const QPoint from = f.onScreen(map, {100, 100});
        const QPoint to = from + QPoint(90, 60);
        // The geographic position under the press, kept so that its new pixel can be looked up
        // after the drag.
        const GeoPosition grabbed = map->viewport().positionAt(QPointF(100, 100));

        QTest::mousePress(f.host->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.host->viewport(), from + QPoint(40, 30));
        QTest::mouseMove(f.host->viewport(), to);
        QTest::mouseRelease(f.host->viewport(), Qt::LeftButton, {}, to);
        const QPoint now = f.onScreen(map, map->viewport().pointOf(grabbed));
        // Two pixels are allowed because onScreen() rounds twice, first to a whole tree pixel and
        // then to a viewport pixel.
        QVERIFY2((now - to).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));
    }
};

// The test class is declared in a .cpp file, so its moc output is included at the end, after the
// class definition it refers to.
ZT_WIDGET_TEST_MAIN(UiScaleHostTest)
#include "UiScaleHostTest.moc"
