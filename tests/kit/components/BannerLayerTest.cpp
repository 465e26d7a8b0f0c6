/*
 * Drives banners, toasts and snack bars on real widgets and checks their order, words, place,
 * shadows and lifetime. Banner tests build a Layer: show and dismiss go to the notifier in its
 * scope, and the overlay on the same scope brings its cards into line, which the tests read back
 * through cards() and cardIds(). Toasts and snack bars take a FakeTime, so their timers run when a
 * test advances it. Positions and deferred deletion are awaited with the QTRY macros, while the
 * order of cards is compared at once. Tests that change the language return to Russian themselves.
 */
#include "app/LocaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/SnackBar.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/RealtimeTexts.h"
#include "support/FakeTime.h"
#include "support/ShownAsWritten.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <QtTest/QTest>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace {

// The id is the banner's identity: showing the same id again replaces the banner, and dismiss
// finds it by id. An empty title is allowed, and the card then shows a general word in its place,
// as quietTitles checks.
AppBanner quiet(const QString& id, const QString& title = {}, const QString& text = {})
{
    AppBanner banner;
    banner.id = id;
    banner.title = title;
    banner.text = text;
    banner.variant = WsToastVariant::quiet;
    return banner;
}

// Has one button, and onClose becomes its action. Left out, onClose is an empty function, so a
// test that presses the button passes its own or fills the actions itself.
AppBanner modal(const QString& id, std::function<void()> onClose = {})
{
    AppBanner banner;
    banner.id = id;
    banner.title = "Ошибка сервера";
    banner.variant = WsToastVariant::modal;
    banner.actions = {BannerAction{"Close", std::move(onClose)}};
    return banner;
}

// Gives the widget's place in its window's coordinates, so cards under different parents can be
// compared. QRect's right() and bottom() name the last pixel inside, one less than the edge, which
// is why callers add 1.
QRect inWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The first widget between the card and its window that cuts the card's shadow off, by class
// and geometry; empty when the whole shadow shows.
QString shadowCutBy(const QWidget* card)
{
    // A card with no effect gets an answer of its own; an empty one would pass for a whole shadow.
    const QGraphicsEffect* effect = card->graphicsEffect();
    if (!effect)
        return QStringLiteral("no shadow");
    // The effect widens the card's rectangle by the reach of its shadow, still in the card's own
    // coordinates.
    const QRectF shadow = effect->boundingRectFor(QRectF(card->rect()));
    for (const QWidget* holder = card->parentWidget(); holder; holder = holder->parentWidget()) {
        // A child is painted only within its parent's rectangle, so the shadow is moved into each
        // holder's coordinates and has to fit there. One holder that is too tight is enough to cut
        // it.
        const QRectF inHolder = shadow.translated(card->mapTo(holder, QPoint(0, 0)));
        if (!QRectF(holder->rect()).contains(inHolder))
            return QStringLiteral("%1 %2x%3")
                .arg(holder->metaObject()->className())
                .arg(holder->width())
                .arg(holder->height());
        // The window itself is still checked, but nothing beyond it clips the card.
        if (holder->isWindow())
            break;
    }
    return {};
}

// Names the set of cards a row of cardsKeepToTheEdgesAndCastWholeShadows puts on the window.
enum class Cards
{
    toast,
    quiet,
    modal,
    stacked,
};

// A window with the banner overlay on it and the state that feeds it. Members are destroyed in
// reverse order, so the window goes first and takes its child overlay along while the scope the
// overlay was given still lives. Keep scope declared before window.
struct Layer
{
    // An empty store in memory replaces the usual one, so a test starts without saved preferences
    // and leaves none behind.
    ProviderScope scope{{preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory({}))}};
    QWidget window;
    BannerOverlay* host;

    Layer()
    {
        // Tests below reckon in pixels from this size; 744, for one, is 768 less the margin of 24.
        window.resize(1280, 768);
        host = new BannerOverlay(scope, &window);
        window.show();
    }
    BannerNotifier& banners() { return scope.notifier(bannerProvider); }
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(Cards)

class BannerLayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    // Our own words follow the language chosen while the card shows; the server's stay.
    void aShowingCardRewordsInTheNewLanguage()
    {
        Layer layer;
        LocaleNotifier& locale = layer.scope.notifier(localeProvider);
        locale.setLocale(AppLocale::en);
        AppBanner banner;
        banner.id = "lost";
        // The title and the button's label carry a wording for each language, while the body is a
        // plain string. That difference decides what changes when the locale does.
        banner.title = RealtimeTexts::serverError;
        banner.text = QStringLiteral("Шлюз 7 не отвечает");
        banner.variant = WsToastVariant::modal;
        banner.actions = {BannerAction{CommonTexts::close, [] {}}};
        layer.banners().show(banner);
        QTRY_COMPARE(layer.host->cards().size(), 1);
        QCOMPARE(layer.host->cards()[0]->titleText(), QString("Server error"));

        locale.setLocale(AppLocale::kk);
        QTRY_COMPARE(layer.host->cards().size(), 1);
        // The cards are asked for again after the switch, so the check holds whether the card was
        // reworded or built anew.
        QCOMPARE(layer.host->cards()[0]->titleText(), RealtimeTexts::serverError.in(AppLocale::kk));
        QCOMPARE(layer.host->cards()[0]->bodyText(), QString("Шлюз 7 не отвечает"));
        const QList<QLabel*> button = layer.host->cards()[0]->buttons()[0]->findChildren<QLabel*>();
        QCOMPARE(button.size(), 1);
        QCOMPARE(button[0]->text(), CommonTexts::close.in(AppLocale::kk));
        locale.setLocale(AppLocale::ru);
    }

    void emptyLayerTakesNoSpace()
    {
        Layer layer;
        // isHidden() tells whether the overlay itself is hidden, whatever the state of its window.
        // Showing a window also shows its children except those hidden on purpose, so the overlay
        // must have hidden itself while it had no banners.
        QVERIFY(layer.host->isHidden());
        layer.banners().show(quiet("a"));
        QVERIFY(!layer.host->isHidden());
        layer.banners().dismiss("a");
        QVERIFY(layer.host->isHidden());
        QVERIFY(layer.host->cards().isEmpty());
    }

    void aReplacedBannerMovesToTheEnd()
    {
        Layer layer;
        layer.banners().show(quiet("alerts-connected", "", "first"));
        layer.banners().show(quiet("device-1", "Device error"));
        layer.banners().show(quiet("alerts-connected", "", "second"));
        // The first id was shown again, so it loses its first place and now stands after
        // "device-1", with the new text and without a second card.
        QCOMPARE(layer.host->cardIds(), (QStringList{"device-1", "alerts-connected"}));
        QCOMPARE(layer.host->cards().last()->bodyText(), QString("second"));
    }

    void mutedQuietBannersAreDroppedButModalOnesShow()
    {
        Layer layer;
        layer.banners().show(quiet("kept"));
        layer.banners().setQuietMuted(true);
        // Muting works on what arrives later; a quiet banner already on the layer stays.
        QCOMPARE(layer.host->cardIds(), QStringList{"kept"});
        layer.banners().show(quiet("dropped"));
        QCOMPARE(layer.host->cardIds(), QStringList{"kept"});
        layer.banners().show(modal("server"));
        // The modal card came last but is listed first, since modal cards go above quiet ones
        // whatever the order of arrival.
        QCOMPARE(layer.host->cardIds(), (QStringList{"server", "kept"}));
        layer.banners().setQuietMuted(false);
        // A banner that came while muted is gone for good; ending the mute does not bring it back.
        QCOMPARE(layer.host->cardIds(), (QStringList{"server", "kept"}));
    }

    void modalCardsLieAboveQuietOnes()
    {
        Layer layer;
        layer.banners().show(quiet("q1"));
        layer.banners().show(quiet("q2"));
        layer.banners().show(modal("m1"));
        QCOMPARE(layer.host->cardIds(), (QStringList{"m1", "q1", "q2"}));
        const QList<BannerCard*>& cards = layer.host->cards();
        // Positions are settled by a later layout pass, so they are awaited, unlike the order
        // above. The strict comparison also rules out an overlap.
        QTRY_VERIFY(cards[0]->geometry().bottom() < cards[1]->geometry().top());
        // A modal card has no close button, which leaves its action button as the way for the
        // operator to end it.
        QVERIFY(cards[0]->closeButton() == nullptr);
        QCOMPARE(cards[0]->buttons().size(), 1);
    }

    void closeOnOneServerErrorLeavesTheOther()
    {
        Layer layer;
        QStringList pressed;
        layer.banners().show(modal("err.a", [&] { pressed << "a"; }));
        layer.banners().show(modal("err.b", [&] { pressed << "b"; }));
        QCOMPARE(layer.host->cards()[0]->buttons()[0]->fill(),
                 QColor::fromRgba(palette::accentBlue));
        // Pressing runs the action and then dismisses the banner this button belongs to. Card 0 is
        // "err.a" here, and "err.b" must be left with its own action not run.
        layer.host->cards()[0]->buttons()[0]->press();
        QCOMPARE(pressed, QStringList{"a"});
        QCOMPARE(layer.host->cardIds(), QStringList{"err.b"});
        // The state behind the layer is checked as well as the cards, since a card could go while
        // its banner stayed.
        QCOMPARE(layer.scope.read(bannerProvider).items.size(), 1);
    }

    // Each button runs its own action and then takes the banner away; a banner without actions
    // has no buttons and stays until its expiry or code dismisses it.
    void modalActions_data()
    {
        QTest::addColumn<int>("actions");
        QTest::addColumn<int>("press");
        QTest::addColumn<QStringList>("ran");
        // A press of -1 means that no button is pressed, as there is none.
        QTest::newRow("none") << 0 << -1 << QStringList{};
        QTest::newRow("the only one") << 1 << 0 << QStringList{"0"};
        QTest::newRow("the second of two") << 2 << 1 << QStringList{"1"};
        QTest::newRow("the first of three") << 3 << 0 << QStringList{"0"};
    }
    void modalActions()
    {
        QFETCH(int, actions);
        QFETCH(int, press);
        QFETCH(QStringList, ran);
        Layer layer;
        QStringList pressed;
        AppBanner banner = modal("m");
        // modal() brings a Close action of its own, which would make the number of buttons one too
        // many.
        banner.actions.clear();
        // The index is captured by value because the loop is over by the time a button is pressed;
        // a reference would dangle. The list is captured by reference and outlives the press.
        for (int i = 0; i < actions; ++i)
            banner.actions.append(BannerAction{QStringLiteral("A%1").arg(i),
                                               [&pressed, i] { pressed << QString::number(i); }});
        layer.banners().show(banner);
        QCOMPARE(layer.host->cards().size(), 1);
        QCOMPARE(layer.host->cards()[0]->buttons().size(), actions);
        // Without buttons the banner just has to stay, and indexing the empty button list below
        // would be out of range.
        if (press < 0) {
            QCOMPARE(layer.host->cardIds(), QStringList{"m"});
            return;
        }
        layer.host->cards()[0]->buttons()[press]->press();
        QCOMPARE(pressed, ran);
        QVERIFY(layer.host->cardIds().isEmpty());
        QVERIFY(layer.scope.read(bannerProvider).items.isEmpty());
    }

    void quietCloseDismissesItsBanner()
    {
        Layer layer;
        layer.banners().show(quiet("a"));
        layer.banners().show(quiet("b"));
        // Sends a real click through the close button, so its mouse handling is tested along with
        // the dismissal.
        QTest::mouseClick(layer.host->cards()[0]->closeButton(), Qt::LeftButton);
        QCOMPARE(layer.host->cardIds(), QStringList{"b"});
    }

    void quietTitles_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty, ru") << AppLocale::ru << ""
                                   << "УВЕДОМЛЕНИЕ";
        QTest::newRow("empty, kk") << AppLocale::kk << ""
                                   << "ХАБАРЛАМА";
        QTest::newRow("empty, en") << AppLocale::en << ""
                                   << "NOTICE";
        // A title that is given is kept in its own language and put in capitals, even where it is
        // not the language in use.
        QTest::newRow("given") << AppLocale::en << "Device error"
                               << "DEVICE ERROR";
        QTest::newRow("cyrillic") << AppLocale::ru << "Ошибка датчика"
                                  << "ОШИБКА ДАТЧИКА";
    }
    void quietTitles()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        setCurrentTexts(appTextsFor(locale));
        Layer layer;
        layer.banners().show(quiet("a", title));
        // Russian returns before the checks, because a failed QCOMPARE leaves the function at once
        // and would skip a later reset. The card already has its words by then: the English row
        // still expects "NOTICE".
        setCurrentTexts(AppTextsRu);
        QCOMPARE(layer.host->cards()[0]->titleText(), shown);
        QCOMPARE(layer.host->cards()[0]->titleColour(), QColor::fromRgba(palette::noticeBlue));
    }

    void tallColumnScrollsAndStartsAtTheBottom()
    {
        Layer layer;
        layer.window.resize(800, 300);
        // Eight cards are taller than the 300 px window, so the column has to scroll.
        for (int i = 0; i < 8; ++i)
            layer.banners().show(quiet(QString::number(i), "t", "body"));
        QScrollBar* bar = layer.host->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // The newest quiet card is at the bottom, and the column must open there and not at its
        // top.
        QTRY_COMPARE(bar->value(), bar->maximum());
        QTRY_COMPARE(inWindow(layer.host->cards().last()).bottom() + 1, 300 - BannerOverlay::kEdge);
        // However many cards there are, the layer keeps its margin to the window's top and scrolls
        // inside.
        QVERIFY(layer.host->geometry().top() >= BannerOverlay::kEdge);
    }

    // A page's marked bottom bar under the cards lifts them to stand above it; one beside them,
    // or one not shown, leaves them in the corner. The bar is marked before it lies in the window.
    void cardsStandAboveAMarkedBottomBar_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<bool>("shown");
        // The expected lower edge of the last card: the bar's top less 24 when the cards are
        // lifted (696 - 24 = 672, 700 - 24 = 676), otherwise 768 - 24 = 744.
        QTest::addColumn<int>("cardsBottom");
        // The window is 1280 x 768; the cards' corner ends 24 px from its edges.
        QTest::newRow("right half, under the cards") << QRect(640, 696, 640, 72) << true << 672;
        QTest::newRow("whole width") << QRect(0, 700, 1280, 68) << true << 676;
        // This bar covers x from 0 to 876, and 876 is the first column of the cards, so one shared
        // pixel is enough to lift them. The 876 px bar two rows on ends at column 875 and leaves
        // them in the corner.
        QTest::newRow("reaching just under the last card's left edge")
            << QRect(0, 696, 877, 72) << true << 672;
        QTest::newRow("left half, beside the cards") << QRect(0, 696, 640, 72) << true << 744;
        QTest::newRow("ending before the cards' left edge")
            << QRect(0, 696, 876, 72) << true << 744;
        QTest::newRow("under the cards, not shown") << QRect(640, 696, 640, 72) << false << 744;
    }
    void cardsStandAboveAMarkedBottomBar()
    {
        QFETCH(QRect, bar);
        QFETCH(bool, shown);
        QFETCH(int, cardsBottom);
        Layer layer;
        auto* page = new QWidget(&layer.window);
        page->setGeometry(layer.window.rect());
        // A child added to a window that is already on show stays hidden until it is shown itself.
        page->show();
        // The page was made after the overlay and would lie over it, so the overlay is brought
        // back to the top.
        layer.host->raise();
        QPointer<QWidget> marked = new QWidget;
        BannerOverlay::keepClearOf(*marked);
        marked->setParent(page);
        marked->setGeometry(bar);
        marked->setVisible(shown);
        QVERIFY(QTest::qWaitForWindowExposed(&layer.window));
        layer.banners().show(quiet("lost", "", "No connection"));
        // The modal card goes above the quiet one, so last() is the quiet card, the one that lies
        // in the corner.
        layer.banners().show(modal("m"));
        QTRY_COMPARE(layer.host->cards().size(), 2);
        QWidget* last = layer.host->cards().last();
        QTRY_COMPARE(inWindow(last).bottom() + 1, cardsBottom);
        QCOMPARE(inWindow(last).right() + 1, 1280 - BannerOverlay::kEdge);
        // 744 is the corner's own place; any other expected value means that the bar pushed the
        // cards up.
        const bool lifted = cardsBottom != 744;
        // Nothing of the layer, not even the room for the shadows, lies over a bar it stands on.
        if (lifted)
            QVERIFY(!layer.host->geometry().intersects(bar));

        // The cards follow the bar: shown, moved up, hidden and gone.
        marked->show();
        // Only the height changes: with the left edge kept, a bar beside the cards stays beside
        // them. One under them now puts their lower edge at 600 - 24 = 576.
        marked->move(bar.left(), 600);
        // A bar that did not lift the cards because it was hidden does so once shown. One that was
        // shown and lifted nothing lies beside the cards and goes on doing nothing.
        const bool under = lifted || !shown;
        QTRY_COMPARE(inWindow(last).bottom() + 1, under ? 576 : 744);
        marked->hide();
        QTRY_COMPARE(inWindow(last).bottom() + 1, 744);
        marked->show();
        QTRY_COMPARE(inWindow(last).bottom() + 1, under ? 576 : 744);
        // The bar is deleted while shown, so the cards have to notice its end without a hide
        // coming first from the test.
        delete marked;
        QTRY_COMPARE(inWindow(last).bottom() + 1, 744);
    }

    // Around the cards, within the layer, the page beneath stays in sight: the layer paints
    // its cards and their shadows only.
    void thePageShowsThroughBesideTheCards()
    {
        Layer layer;
        // The console's window is black; its pages paint their own ground over it.
        QPalette black = layer.window.palette();
        // Black beneath and white on the page make the two grounds easy to tell apart in the
        // picture.
        black.setColor(QPalette::Window, Qt::black);
        layer.window.setPalette(black);
        auto* page = new QWidget(&layer.window);
        page->setGeometry(layer.window.rect());
        page->setAutoFillBackground(true);
        QPalette white = page->palette();
        white.setColor(QPalette::Window, Qt::white);
        page->setPalette(white);
        page->show();
        // The page came later and would cover the overlay, so the overlay is raised above it.
        layer.host->raise();
        QVERIFY(QTest::qWaitForWindowExposed(&layer.window));
        layer.banners().show(quiet("lost", "", "No connection"));
        QTRY_COMPARE(layer.host->cards().size(), 1);
        QTRY_VERIFY(layer.host->isVisible());
        // The grab draws the window with its children, so anything the layer paints over the page
        // is in the picture.
        const QImage shot = layer.window.grab().toImage();
        // The layer's top left corner lies beyond the reach of the card's shadow.
        const QColor corner = shot.pixelColor(layer.host->geometry().topLeft() + QPoint(1, 1));
        // Lightness runs from 0 for black to 255 for white, so a layer that painted the window's
        // ground here would fall far below 200.
        QVERIFY2(corner.lightness() > 200, qPrintable(corner.name()));
    }

    void aToastStandsAboveAMarkedBottomBar_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("toastBottom");
        // Toasts follow the same sums as banner cards: 696 - 24 = 672 above a bar, 768 - 24 = 744
        // in the corner.
        QTest::newRow("right half, under the toast") << QRect(640, 696, 640, 72) << true << 672;
        QTest::newRow("left half, beside the toast") << QRect(0, 696, 640, 72) << true << 744;
        QTest::newRow("under the toast, not shown") << QRect(640, 696, 640, 72) << false << 744;
    }
    void aToastStandsAboveAMarkedBottomBar()
    {
        QFETCH(QRect, bar);
        QFETCH(bool, shown);
        QFETCH(int, toastBottom);
        FakeTime time;
        Layer layer;
        auto* marked = new QWidget(&layer.window);
        // Here the bar already lies in the window when it is marked; the banner test above marks
        // it before it has a parent.
        BannerOverlay::keepClearOf(*marked);
        marked->setGeometry(bar);
        marked->setVisible(shown);
        QVERIFY(QTest::qWaitForWindowExposed(&layer.window));
        // A refused take says so where the operator can still press the button again.
        QWidget* card =
            showToast(&layer.window, "Could not take the incident into work.", time)->card();
        QCOMPARE(inWindow(card).bottom() + 1, toastBottom);
        QCOMPARE(inWindow(card).right() + 1, 1280 - ToastEntry::kEdge);
        if (shown)
            QVERIFY(!inWindow(card).intersects(bar));
    }

    void cardsKeepToTheEdgesAndCastWholeShadows_data()
    {
        QTest::addColumn<Cards>("cards");
        QTest::newRow("toast") << Cards::toast;
        QTest::newRow("quiet banner") << Cards::quiet;
        QTest::newRow("modal banner") << Cards::modal;
        QTest::newRow("stacked banners") << Cards::stacked;
    }
    void cardsKeepToTheEdgesAndCastWholeShadows()
    {
        QFETCH(Cards, cards);
        // Time that stands still, so that the toast outlives any wait below.
        FakeTime time;
        Layer layer;
        QList<QWidget*> shown;
        // Banners arrive on a window that has long settled.
        QVERIFY(QTest::qWaitForWindowExposed(&layer.window));
        switch (cards) {
        case Cards::toast:
            // The toast belongs to the window and not to the overlay, so its card is taken from
            // the entry that showToast returns.
            shown = {showToast(&layer.window, "Сохранено", time)->card()};
            break;
        case Cards::quiet:
            layer.banners().show(quiet("a", "Device error", "Датчик не отвечает"));
            break;
        case Cards::modal:
            layer.banners().show(modal("m"));
            break;
        case Cards::stacked:
            layer.banners().show(quiet("a", "", "first"));
            layer.banners().show(modal("m"));
            layer.banners().show(quiet("b", "", "second"));
            break;
        }
        // For a toast the overlay has no cards and this adds nothing. Banner cards come in from
        // top to bottom, so last() below is the one in the corner.
        for (BannerCard* card : layer.host->cards())
            shown.append(card);
        QVERIFY(!shown.isEmpty());
        // Until then a card has no height of its own, and everything below holds trivially.
        for (QWidget* card : shown)
            QTRY_VERIFY(card->isVisible());
        const int edge = cards == Cards::toast ? ToastEntry::kEdge : BannerOverlay::kEdge;
        // The last card lies in the corner.
        QTRY_COMPARE(inWindow(shown.last()).right() + 1, layer.window.width() - edge);
        QTRY_COMPARE(inWindow(shown.last()).bottom() + 1, layer.window.height() - edge);
        // Comparing with an empty string, and not just testing for one, makes a failure print
        // which holder cuts the shadow and its size.
        for (QWidget* card : shown)
            QTRY_COMPARE(shadowCutBy(card), QString());
    }

    void closedToastIgnoresItsTimer()
    {
        FakeTime time;
        QWidget window;
        window.resize(1000, 700);
        window.show();
        // QPointer turns null when the toast is deleted, which the last line waits for.
        QPointer<ToastEntry> toast = showToast(&window, "Сохранено", time);
        QVERIFY(toast);
        QCOMPARE(time.msUntilNextTimer(), std::optional<qint64>(5000));
        QTest::mouseClick(toast->card()->closeButton(), Qt::LeftButton);
        // Closing takes the toast off the window's list and cancels its timer at once, while the
        // widget itself is deleted later by the event loop.
        QVERIFY(ToastEntry::toastsOn(&window).isEmpty());
        QCOMPARE(time.pendingCount(), 0);
        // Time passes the old deadline of 5000 ms, where a timer left running would reach a toast
        // that is already closed.
        time.advanceMs(5000);
        QTRY_VERIFY(toast.isNull());
    }

    void toastsStackNewestOnTopAndEachGoesByItsOwnTimer()
    {
        FakeTime time;
        QWidget window;
        window.resize(1000, 700);
        window.show();
        ToastEntry* toasts[3];
        for (int i = 0; i < 3; ++i) {
            toasts[i] = showToast(&window, QString::number(i), time);
            // The toasts are shown at 0, 1 and 2 s and the clock ends at 3 s, so they are due at
            // 5, 6 and 7 s.
            time.advanceSecond();
        }
        // Equal geometry means that the toasts lie over one another and do not form a column.
        QCOMPARE(toasts[0]->geometry(), toasts[2]->geometry());
        QCOMPARE(ToastEntry::toastsOn(&window),
                 (QList<ToastEntry*>{toasts[0], toasts[1], toasts[2]}));
        // The first was shown 3 s ago; each goes 5 s after its own showing.
        time.advanceMs(2000);
        // The clock is at 5 s, when only the first toast is due; the two checks after this stand
        // at 6 and 7 s.
        QCOMPARE(ToastEntry::toastsOn(&window), (QList<ToastEntry*>{toasts[1], toasts[2]}));
        time.advanceSecond();
        QCOMPARE(ToastEntry::toastsOn(&window), (QList<ToastEntry*>{toasts[2]}));
        time.advanceSecond();
        QVERIFY(ToastEntry::toastsOn(&window).isEmpty());
    }

    // A toast keeps the start of a long message and says that it goes on.
    void longToastsAreCut_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString full(kToastChars, QChar('z'));
        QTest::newRow("short") << "Команда отправлена."
                               << "Команда отправлена.";
        QTest::newRow("just fits") << full << full;
        // The ellipsis comes on top of the limit, so a cut message is one character longer than
        // kToastChars.
        QTest::newRow("one more") << full + "y" << full + "…";
        // The cut after kToastChars characters would leave two blanks at the end; they are dropped
        // before the ellipsis is added.
        QTest::newRow("blanks at the cut go") << QString(kToastChars - 2, QChar('z')) + "   tail"
                                              << QString(kToastChars - 2, 'z') + "…";
        // An emoji is two code units; the cut never keeps half of one.
        QTest::newRow("a character in two units at the cut")
            << QString(kToastChars - 1, QChar('z')) + QString::fromUtf8("😀 end")
            << QString(kToastChars - 1, QChar('z')) + "…";
    }
    void longToastsAreCut()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(toastText(message), shown);
    }

    void toastWithoutAWindowShowsNothing()
    {
        FakeTime time;
        QCOMPARE(showToast(nullptr, "x", time), nullptr);
        // No timer may be left waiting for a toast that was never made.
        QCOMPARE(time.pendingCount(), 0);
    }

    void snackBarColour_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("withPage");
        QTest::newRow("error") << true << QColor::fromRgba(palette::accentRed) << false;
        QTest::newRow("plain") << false << QColor::fromRgba(palette::cardSurface) << false;
        // The window's page and its other children are no messenger.
        QTest::newRow("over a page") << false << QColor::fromRgba(palette::cardSurface) << true;
    }
    void snackBarColour()
    {
        QFETCH(bool, error);
        QFETCH(QColor, colour);
        QFETCH(bool, withPage);
        FakeTime time;
        QWidget window;
        window.resize(900, 600);
        if (withPage)
            new QWidget(&window);
        window.show();
        showSnackBarMessage(&window, "Запрос отправлен", error, time);
        // Asks for this window's messenger, the same one that showSnackBarMessage used, so
        // current() is the bar just shown.
        SnackBar* bar = SnackBarMessenger::of(&window, time).current();
        QVERIFY(bar);
        QCOMPARE(bar->fill(), colour);
        QCOMPARE(bar->geometry().bottom() + 1, 600 - SnackBarMessenger::kEdge);
    }

    void snackBarsWaitTheirTurn()
    {
        FakeTime time;
        QWidget window;
        window.resize(900, 600);
        window.show();
        showSnackBarMessage(&window, "first", false, time);
        showSnackBarMessage(&window, "second", true, time);
        SnackBarMessenger& messenger = SnackBarMessenger::of(&window, time);
        QCOMPARE(messenger.current()->message(), QString("first"));
        // Just the waiting messages are counted, without the one on show.
        QCOMPARE(messenger.waiting(), 1);
        QCOMPARE(time.msUntilNextTimer(), std::optional<qint64>(4000));
        // The second bar's 4000 ms begin when it appears and not when it was asked for. Had both
        // timers started together, it would be gone at this point instead of being current.
        time.advanceMs(4000);
        QCOMPARE(messenger.current()->message(), QString("second"));
        time.advanceMs(4000);
        QCOMPARE(messenger.current(), nullptr);
        // With the queue empty, no timer may be left behind.
        QCOMPARE(time.pendingCount(), 0);
    }

    // What the service writes in a card is shown as written, and as much of it as a card holds.
    void serviceWordsInACardAreShownAsWritten_data()
    {
        QTest::addColumn<bool>("isModal");
        QTest::addColumn<QString>("words");
        for (const QString& markup : hostileMarkup()) {
            QTest::newRow(qPrintable("modal " + markup)) << true << markup;
            QTest::newRow(qPrintable("quiet " + markup)) << false << markup;
        }
        // The phrase has 15 characters, so 1048576 / 15 = 69905 repeats give 1048575 characters,
        // one short of 2^20.
        const QString megabyte = QString("sensor 12 lost ").repeated((1 << 20) / 15);
        QTest::newRow("modal, a megabyte") << true << megabyte;
        QTest::newRow("quiet, a megabyte") << false << megabyte;
    }

    void serviceWordsInACardAreShownAsWritten()
    {
        QFETCH(bool, isModal);
        QFETCH(QString, words);
        Layer layer;
        AppBanner banner = isModal ? modal("m") : quiet("q");
        banner.title = words;
        banner.text = words;
        // The clock starts before show() and is read after the grab, so building the card, laying
        // it out and painting it all count.
        QElapsedTimer timer;
        timer.start();
        layer.banners().show(banner);
        // value(0) gives null for an empty list, where indexing would assert, so the check below
        // can report a missing card.
        BannerCard* card = layer.host->cards().value(0);
        QVERIFY(card);
        const QImage look = card->grab().toImage();
        // Only something gross fails here: the whole text laid out took seconds.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed()) + " ms"));

        // A quiet card puts its title in capitals. The expected text is raised before it is cut,
        // since capitals can change the length of a text (ß becomes SS).
        const QString title = isModal ? words : words.toUpper();
        // Title and body have different room: the title is cut to a line, the body to a panel.
        QCOMPARE(withoutBreaks(card->titleText()), cutToRoom(title, text_room::line));
        QCOMPARE(withoutBreaks(card->bodyText()), cutToRoom(words, text_room::panel));
        // Rich text only where the card escapes the words itself.
        for (const QLabel* label : card->findChildren<QLabel*>())
            QVERIFY(label->textFormat() != Qt::AutoText);
        // The picture is checked too, because titleText() and bodyText() tell what the words are
        // and not how they were painted.
        QVERIFY(!showsGreen(look));
    }
};

ZT_WIDGET_TEST_MAIN(BannerLayerTest)
#include "BannerLayerTest.moc"
