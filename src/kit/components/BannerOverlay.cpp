/*
 * Builds the in-app banner cards and keeps them in the bottom-right corner of the widget they
 * cover. A change of the banner state or the language leads to rebuild(), which replaces the cards
 * and ends in place(), where the overlay is measured and positioned, or hidden when it has no
 * cards. A press on a card's button goes to the banner notifier as a dismissal instead of removing
 * the card directly. Bars marked with keepClearOf() carry a watch that calls place() when they
 * change, and place() looks up those same watches to find how low the cards may reach.
 */
#include "kit/components/BannerOverlay.h"

#include "app/LocaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardLook.h"
#include "kit/components/LineHeight.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/RealtimeTexts.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

// Takes the icon over and lets presses on it fall through to the square. The inset is chosen with
// the icon size: 24 with 8 on each side and 20 with 10 both make a square of 40.
QWidget* tintedSquare(QWidget* parent, QWidget* icon, const QColor& colour, int inset)
{
    auto* square = new Surface(parent);
    square->setFill(withOpacity(colour, 0.20));
    auto* box = new QHBoxLayout(square);
    box->setContentsMargins(inset, inset, inset, inset);
    icon->setParent(square);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->addWidget(icon);
    return square;
}

} // namespace

// Sets up the frame the two kinds of card share: an outer column holding one row. The derived
// constructors fill the row with icon, text and whatever else they show.
BannerCard::BannerCard(const AppBanner& banner, QWidget* parent) : Surface(parent), m_id(banner.id)
{
    applyCardLook(*this);
    setFixedWidth(kWidth);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(16, 16, 16, 16);
    m_outer->setSpacing(0);
    m_row = new QHBoxLayout;
    m_row->setSpacing(0);
    m_outer->addLayout(m_row);
    // Has no owner yet: each derived constructor must add it to m_row, after the icon so that the
    // text stands to its right.
    m_column = new QVBoxLayout;
    m_column->setSpacing(0);
}

// Title and body are each left out when the banner has none, so m_title and m_body may stay null.
// The buttons follow the order of the banner's actions, which rebuild() relies on to pair them by
// index.
ModalBannerCard::ModalBannerCard(const AppBanner& banner, QWidget* parent)
    : BannerCard(banner, parent)
{
    const QColor amber = colourAt(palette::warningAmber);
    m_row->addWidget(
        tintedSquare(this, new AppIcon(AppIconData{QStringLiteral("dangerCircle")}, 24, amber),
                     amber, 8),
        0, Qt::AlignTop);
    m_row->addSpacing(16);
    if (!banner.title.isEmpty()) {
        m_title =
            makeLabel(QString(), 15, 700,
                      banner.color ? colourAt(*banner.color) : colourAt(palette::white), this);
        m_title->setWordWrap(true);
        setOutsideText(*m_title, banner.title.text(), text_room::line);
        m_column->addWidget(m_title);
    }
    if (!banner.text.isEmpty()) {
        // The gap belongs between title and body, so a body on its own starts level with the top
        // of the icon.
        if (m_title)
            m_column->addSpacing(4);
        m_body = makeLabel(QString(), 13, 400, colourAt(palette::secondaryText), this);
        m_body->setWordWrap(true);
        setOutsideText(*m_body, banner.text.text(), text_room::panel);
        m_column->addWidget(m_body);
    }
    m_row->addLayout(m_column, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    const QColor accent = colourAt(accentColour());
    for (qsizetype i = 0; i < banner.actions.size(); ++i) {
        // Only the first action is filled with the accent, with its label in the page's background
        // colour; the others get just a border.
        const bool first = i == 0;
        auto* button = new Surface(this);
        button->setKeyboardFocusRing(colourAt(palette::white));
        if (first)
            button->setFill(accent);
        else
            button->setBorder(colourAt(palette::border), 1);
        auto* box = new QHBoxLayout(button);
        box->setContentsMargins(16, 10, 16, 10);
        QLabel* label =
            makeLabel(QString(), 13, 600,
                      colourAt(first ? palette::pageBackground : palette::secondaryText), button);
        setOutsideText(*label, banner.actions[i].label.text(), text_room::line);
        box->addWidget(label);
        m_buttons.append(button);
        buttons->addWidget(button);
    }
    if (!m_buttons.isEmpty()) {
        m_outer->addSpacing(16);
        m_outer->addLayout(buttons);
    } else {
        // The row was made without a parent and has not been added to a layout, so without actions
        // it must be deleted here or it would leak.
        delete buttons;
    }
}

// One colour, the banner's own or the notice blue, serves the icon, its square and the title.
// Unlike a modal card, this one always has a title, since a general notice text stands in for a
// missing one.
QuietBannerCard::QuietBannerCard(const AppBanner& banner, QWidget* parent)
    : BannerCard(banner, parent)
{
    const QColor c = banner.color ? colourAt(*banner.color) : colourAt(palette::noticeBlue);
    m_row->addWidget(tintedSquare(this, new SvgIcon(QStringLiteral("bell"), 20, c), c, 10), 0,
                     Qt::AlignTop);
    m_row->addSpacing(12);
    const QString title =
        banner.title.isEmpty() ? RealtimeTexts::notice() : banner.title.text().toUpper();
    m_title = makeLabel(QString(), 10, 900, c, this, 1.5);
    setOutsideText(*m_title, title, text_room::line);
    m_column->addWidget(m_title);
    if (!banner.text.isEmpty()) {
        m_column->addSpacing(4);
        m_body = makeLabel(QString(), 13, 400, colourAt(palette::white), this);
        m_body->setWordWrap(true);
        setOutsideText(*m_body, banner.text.text(), text_room::panel);
        setLineHeight(*m_body, 1.35);
        m_column->addWidget(m_body);
    }
    m_row->addLayout(m_column, 1);
    m_close = new Surface(this);
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    auto* closeBox = new QHBoxLayout(m_close);
    closeBox->setContentsMargins(0, 0, 0, 0);
    auto* x = new SvgIcon(QStringLiteral("x"), 16, colourAt(palette::mutedText), BoxFit::contain,
                          m_close);
    // Lets a press on the cross reach m_close, which carries the press handler.
    x->setAttribute(Qt::WA_TransparentForMouseEvents);
    closeBox->addWidget(x);
    m_row->addWidget(m_close, 0, Qt::AlignTop);
}

QString BannerCard::titleText() const
{
    return m_title ? m_title->text() : QString();
}

QColor BannerCard::titleColour() const
{
    return m_title ? labelColour(m_title) : QColor();
}

QString BannerCard::bodyText() const
{
    return m_body ? labelPlainText(*m_body) : QString();
}

// Follows a marked bar: whenever it shows, hides, moves or changes size, the overlay over its
// page places its cards anew. The overlay is looked up at each change, as the bar may be marked
// before its page lies in the shell.
class BannerOverlay::ClearBarWatch : public QObject
{
public:
    // Being a child of the bar, the watch goes when the bar goes, and the reference to the bar
    // stays valid until then. It acts from the bar's next event on; creating it places nothing.
    explicit ClearBarWatch(QWidget& bar) : QObject(&bar), m_bar(bar)
    {
        bar.installEventFilter(this);
    }
    ~ClearBarWatch() override
    {
        // The bar is going: once it has gone, the cards may come down again.
        if (BannerOverlay* overlay = m_overlay)
            QTimer::singleShot(0, overlay, [overlay] { overlay->place(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
            if (watched == &m_bar)
                follow();
            break;
        default:
            break;
        }
        // The watch only observes, so the bar still receives each event.
        return false;
    }

private:
    void follow()
    {
        BannerOverlay* overlay = overlayOver();
        // A bar moved to another page frees room on the old one, so the overlay it leaves is
        // placed anew as well.
        if (m_overlay && m_overlay != overlay)
            m_overlay->place();
        m_overlay = overlay;
        if (overlay)
            overlay->place();
    }

    // The overlay laid over one of the bar's ancestors.
    BannerOverlay* overlayOver() const
    {
        // Searches from the nearest ancestor outwards and looks only at direct children, since an
        // overlay is a child of the widget it covers.
        for (QWidget* holder = m_bar.parentWidget(); holder; holder = holder->parentWidget()) {
            for (QObject* child : holder->children()) {
                if (auto* overlay = dynamic_cast<BannerOverlay*>(child))
                    return overlay;
            }
        }
        return nullptr;
    }

    QWidget& m_bar;
    // The overlay may be destroyed before the bar, in which case this turns to null.
    QPointer<BannerOverlay> m_overlay;
};

// Marking the same bar twice is harmless: an existing watch is found among its children and no
// second one is made. The bar owns the new watch.
void BannerOverlay::keepClearOf(QWidget& bar)
{
    for (QObject* child : bar.children()) {
        if (dynamic_cast<ClearBarWatch*>(child))
            return;
    }
    new ClearBarWatch(bar);
}

// The lowest y, in the area's coordinates, that cards between left and right may reach. It begins
// at kEdge above the area's bottom and rises for each visible bar in the way. With a kEdge of 24,
// an area 800 high gives 776, and a bar whose top is at 740 brings that to 716.
int BannerOverlay::floorClearOfBars(const QWidget& area, int left, int right)
{
    int floor = area.height() - kEdge;
    // The watch declares no meta-object of its own, so it is told apart by its C++ type.
    for (const QObject* child : area.findChildren<QObject*>()) {
        if (!dynamic_cast<const ClearBarWatch*>(child))
            continue;
        // The cast holds because the watch's constructor takes a widget and makes it the parent.
        const auto* bar = static_cast<const QWidget*>(child->parent());
        if (!bar->isVisible())
            continue;
        const QRect placed(bar->mapTo(&area, QPoint(0, 0)), bar->size());
        // QRect::right() is the last column inside the bar while the right limit lies just past
        // the cards, hence the different comparisons. For cards from 596 to 976, a bar covering
        // columns 0 to 595 does not count, but one reaching column 596 does.
        if (placed.left() < right && placed.right() >= left)
            floor = std::min(floor, placed.top() - kEdge);
    }
    return floor;
}

// Needs a parent widget, which place() checks for before it calls this. Only the cards' own span
// is tested, without the shadow room, so a bar beside the cards does not lift them.
int BannerOverlay::cardsFloor() const
{
    const QWidget* overlaid = parentWidget();
    const int cardsRight = overlaid->width() - kEdge;
    return floorClearOfBars(*overlaid, cardsRight - BannerCard::kWidth, cardsRight);
}

BannerOverlay::BannerOverlay(ProviderScope& scope, QWidget* overlaid)
    : Screen(scope.read(timeSourceProvider), overlaid), m_scope(scope)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_column = new QWidget;
    m_columnLayout = new QVBoxLayout(m_column);
    // The shadows are painted inside the scrolled column, so the room for them belongs to it.
    m_columnLayout->setContentsMargins(cardShadowMargins());
    m_columnLayout->setSpacing(0);
    m_scroll->setWidget(m_column);
    // Set after setWidget, which turns the fill on: around the cards the page must show through.
    m_column->setAutoFillBackground(false);
    box->addWidget(m_scroll);
    // A column that changes starts scrolled to its end, newest cards in view.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int, int maximum) { m_scroll->verticalScrollBar()->setValue(maximum); });
    // Stays hidden until place() finds cards to show.
    hide();
    if (overlaid)
        overlaid->installEventFilter(this);
    // It hides itself while empty, so it cannot wait to be shown before it listens.
    ensureStarted();
}

void BannerOverlay::start()
{
    keep(m_scope.listen(bannerProvider,
                        [this](const BannerState&, const BannerState& next) { rebuild(next); }));
    // The cards word themselves anew in the language just chosen.
    keep(m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) {
        rebuild(m_scope.read(bannerProvider));
    }));
    // Banners already in the state get their cards here, without waiting for the next change.
    rebuild(m_scope.read(bannerProvider));
}

QStringList BannerOverlay::cardIds() const
{
    QStringList ids;
    for (const BannerCard* card : m_cards)
        ids.append(card->bannerId());
    return ids;
}

// Makes all cards anew instead of comparing old with new, so a card's widgets do not outlive a
// change of state.
void BannerOverlay::rebuild(const BannerState& state)
{
    // A card's own button may be what led here, so old cards go once control returns.
    for (BannerCard* card : std::as_const(m_cards)) {
        // Hidden at once because deletion waits for the event loop, and the old cards would
        // otherwise show among the new ones.
        card->hide();
        card->deleteLater();
    }
    m_cards.clear();
    // Deleting an item frees the spacer or the layout's wrapper around a card, not the card
    // itself, which deleteLater() takes care of.
    while (QLayoutItem* item = m_columnLayout->takeAt(0))
        delete item;

    // Two passes put the modal cards on top and keep the state's order within each group: quiet A,
    // modal B, quiet C becomes B, A, C.
    QList<AppBanner> ordered;
    for (const AppBanner& banner : state.items)
        if (banner.variant == WsToastVariant::modal)
            ordered.append(banner);
    for (const AppBanner& banner : state.items)
        if (banner.variant != WsToastVariant::modal)
            ordered.append(banner);

    for (const AppBanner& banner : ordered) {
        BannerCard* card = banner.variant == WsToastVariant::modal
                               ? static_cast<BannerCard*>(new ModalBannerCard(banner, m_column))
                               : new QuietBannerCard(banner, m_column);
        // The handlers hold copies of the id and the action, since the banner they came from is a
        // local copy that is gone when a button is pressed.
        const QString id = banner.id;
        ProviderScope* scope = &m_scope;
        for (qsizetype i = 0; i < card->buttons().size(); ++i) {
            // Button i belongs to action i because the modal card makes one button for each
            // action, in order. A quiet card has no buttons, so the loop does not run for it.
            const std::function<void()> action = banner.actions[i].onPressed;
            card->buttons()[i]->setOnPress([scope, id, action] {
                // The action runs before the dismissal, and a button without an action still
                // dismisses its banner.
                if (action)
                    action();
                scope->notifier(bannerProvider).dismiss(id);
            });
        }
        if (card->closeButton())
            card->closeButton()->setOnPress(
                [scope, id] { scope->notifier(bannerProvider).dismiss(id); });
        // The gap goes above each card, the first included, and is the only space between them
        // because the layout's own spacing is 0.
        m_columnLayout->addSpacing(kGap);
        m_columnLayout->addWidget(card, 0, Qt::AlignRight);
        // A child added to a visible column is only shown later, and until then the layout
        // leaves it out of the height measured below.
        card->show();
        m_cards.append(card);
    }
    place();
}

// Works out the geometry afresh from the current cards, parent and bars, so it can be called at
// any time and any number of times.
void BannerOverlay::place()
{
    QWidget* overlaid = parentWidget();
    if (m_cards.isEmpty() || !overlaid) {
        hide();
        return;
    }
    // Applies pending layout changes first, so that the size hint read below covers the cards just
    // added.
    m_columnLayout->activate();
    // The cards keep to the edges; only the room for their shadows reaches past the right and
    // bottom ones.
    const QMargins room = cardShadowMargins();
    const int floor = cardsFloor();
    const int contentHeight = m_column->sizeHint().height();
    // The shadow room below the cards may reach past the floor, so it is added back. With floor
    // 776, kEdge 24 and 20 of shadow room, 772 is available. The lower bound of 0 covers a parent
    // too small for the edges.
    const int available = std::max(0, floor - kEdge + room.bottom());
    const bool scrolls = contentHeight > available;
    const int height = std::min(contentHeight, available);
    // A needed scroll bar gets width of its own, so it does not narrow the cards.
    const int width = room.left() + BannerCard::kWidth + room.right() +
                      (scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0);
    // Shown first, so that the resizes below reach the scroll area at once and the scroll
    // range is right before the first paint.
    show();
    raise();
    // Anchored at the bottom right, so the overlay grows up and to the left. With floor 776 and 20
    // of shadow room, content 300 high starts at y 496, while content 900 high is cut to 772 and
    // starts at 24, which is kEdge.
    setGeometry(overlaid->width() - kEdge + room.right() - width, floor + room.bottom() - height,
                width, height);
}

bool BannerOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // A resized parent moves the corner the cards hang from; the cards themselves stay as they are
    // and need no rebuild.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return Screen::eventFilter(watched, event);
}

} // namespace zt
