/*
 * Shows where an event happened: a dialog with a title, a map centred on a pin, and a footer with
 * the coordinates and a link to Google Maps. The constructor builds the whole card from top to
 * bottom and fits it to the host window. Callers go through open, which finds that window and
 * presents the dialog. Closing hides the dialog and schedules its deletion, so each showing builds
 * a new one.
 */
#include "areas/journal/widgets/EventLocationDialog.h"

#include "app/platform/PlatformProviders.h"
#include "app/state/Provider.h"
#include "areas/journal/texts/JournalListTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/map/GoogleMapsLink.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr quint32 kCardFill = 0xFF101319;

// Makes a label whose text fits into room pixels, ending in an ellipsis where it had to be
// shortened. The text is fitted once, so a later change of the label's width or font does not fit
// it again.
QLabel* oneLine(const QString& text, int size, int weight, const QColor& colour, int room,
                QWidget* parent)
{
    // Created empty because the text can only be measured with the font the label ends up with.
    QLabel* label = makeLabel(QString(), size, weight, colour, parent);
    // A service text longer than the line is cut, with the whole of it in the tooltip.
    const QFontMetrics metrics(label->font());
    // Only the first 2000 characters are measured, which bounds the work for a huge text. One line
    // shows far fewer.
    const QString shown = metrics.elidedText(text.left(2000), Qt::ElideRight, room);
    label->setText(shown);
    if (shown != text)
        label->setToolTip(plainToolTip(text.left(2000)));
    return label;
}

} // namespace

QString eventLocationText(const GeoPosition& point)
{
    return coordinatesText(point);
}

EventLocationDialog::EventLocationDialog(QWidget* host, ProviderScope& scope,
                                         const GeoPosition& point, const QString& title,
                                         const QString& subtitle)
    : OverlayDialog(host, colourAt(kCardFill),
                    {.maxWidth = kWidth, .sideMargin = 16, .verticalMargin = std::nullopt})
{
    setObjectName(QStringLiteral("eventLocationDialog"));
    // The cast is unchecked: it relies on the base class having made its card a Surface.
    auto* card = static_cast<Surface*>(this->card());
    card->setRadius(12);
    card->setBorder(Qt::transparent, 0);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 8, 12);
    header->setSpacing(0);
    header->addWidget(makeIcon(QStringLiteral("mapPoint"), 18, colourAt(accentColour()), card), 0,
                      Qt::AlignVCenter);
    header->addSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    // What the header leaves for the titles: the left margin of 16, the icon of 18, the gap of 8,
    // and 48 for the right side. There the close button takes 6 + 18 + 6 = 30 and the margin 8, so
    // 10 remain spare. Change this sum together with those sizes.
    const int room = kWidth - 16 - 18 - 8 - 48;
    QLabel* titleLabel = oneLine(title, 14, QFont::DemiBold, colourAt(palette::white), room, card);
    titleLabel->setObjectName(QStringLiteral("eventLocationTitle"));
    titles->addWidget(titleLabel);
    // Without a subtitle no label is added, so the title stands alone beside the icon.
    if (!subtitle.isEmpty()) {
        QLabel* sub =
            oneLine(subtitle, 11, QFont::Normal, colourAt(palette::secondaryText), room, card);
        sub->setObjectName(QStringLiteral("eventLocationSubtitle"));
        titles->addWidget(sub);
    }
    header->addLayout(titles, 1);
    m_close = new Surface(card);
    m_close->setObjectName(QStringLiteral("eventLocationClose"));
    m_close->setRadius(8);
    m_close->setHoverOverlay(colourAt(palette::white, 0.06));
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    m_close->setToolTip(CommonTexts::close());
    auto* closeBox = new QHBoxLayout(m_close);
    closeBox->setContentsMargins(6, 6, 6, 6);
    closeBox->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 18, colourAt(palette::secondaryText), m_close));
    m_close->setOnPress([this] { closeDialog(); });
    header->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(header);

    m_map = new MapView(scope.read(tileLoaderProvider), card);
    m_map->setObjectName(QStringLiteral("eventLocationMap"));
    m_map->setFixedHeight(kMapHeight);
    m_map->setBackground(QColor(0xE0, 0xE0, 0xE0));
    m_map->moveMapCamera(point, kZoom);
    auto* pin = makeIcon(QStringLiteral("mapPoint"), 40, colourAt(palette::accentRed), nullptr);
    pin->setFixedSize(40, 40);
    // The anchor is the middle of the pin's bottom edge, 20 across and 40 down in its 40 by 40
    // box, so the tip marks the point and not the picture's centre.
    m_map->addMarker(pin, point, {0.5, 1.0});
    column->addWidget(m_map);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 12, 12);
    m_coordinates = makeLabel(eventLocationText(point), 12, QFont::Normal,
                              colourAt(palette::secondaryText), card);
    m_coordinates->setObjectName(QStringLiteral("eventLocationCoordinates"));
    m_coordinates->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    // Has to follow setTextInteractionFlags, which sets a focus policy of its own for text
    // selectable by keyboard. Tab focus lets the coordinates be reached and copied without a
    // mouse.
    m_coordinates->setFocusPolicy(Qt::TabFocus);
    footer->addWidget(m_coordinates, 1);
    m_google = new Surface(card);
    m_google->setObjectName(QStringLiteral("eventLocationGoogleMaps"));
    m_google->setRadius(8);
    m_google->setHoverOverlay(colourAt(palette::white, 0.06));
    m_google->setKeyboardFocusRing(colourAt(palette::white));
    auto* link = new QHBoxLayout(m_google);
    link->setContentsMargins(8, 6, 8, 6);
    link->setSpacing(6);
    link->addWidget(
        makeIcon(QStringLiteral("squareArrowRightUp"), 16, colourAt(accentColour()), m_google));
    link->addWidget(makeLabel(JournalListTexts::openInGoogleMaps(), 12, QFont::Medium,
                              colourAt(accentColour()), m_google));
    // The point is copied but the scope is held by reference, so the scope must outlive the
    // dialog. The opener is read at the press, not when the dialog is built.
    m_google->setOnPress(
        [&scope, point] { openInGoogleMaps(scope.read(urlOpenerProvider), point); });
    footer->addWidget(m_google);
    column->addLayout(footer);

    setDefaultButton(m_close);
    // Comes last, when the header, map and footer are all in the layout and the card's content is
    // complete.
    fitToHost();
}

void EventLocationDialog::closeDialog()
{
    hide();
    // Deletion waits for the event loop because this runs inside the press handler of m_close, a
    // child of the dialog; deleting at once would destroy the button during its own call. Hiding
    // first takes the dialog off the screen without that wait.
    deleteLater();
}

EventLocationDialog* showEventLocationDialog(QWidget* context, ProviderScope& scope,
                                             const GeoPosition& point, const QString& title,
                                             const QString& subtitle)
{
    return EventLocationDialog::open(context, scope, point, title, subtitle);
}

EventLocationDialog* EventLocationDialog::open(QWidget* context, ProviderScope& scope,
                                               const GeoPosition& point, const QString& title,
                                               const QString& subtitle)
{
    // The dialog covers the whole window that context sits in, not just context. Without a context
    // nothing is shown and the caller gets null.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new EventLocationDialog(host, scope, point, title, subtitle);
    dialog->present();
    // The pointer is good at most until the dialog is closed and deleted, so a caller that keeps
    // it needs a guard such as QPointer.
    return dialog;
}

} // namespace zt
