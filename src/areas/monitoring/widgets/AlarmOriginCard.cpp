/*
 * Builds a card that shows an alarm's place on a map and keeps the pin, the zoom buttons, the
 * caption and the link in step with it. The position and the zoom are held in the card: the link
 * reads the position when pressed, and the map reports its camera back so that the buttons step
 * from the zoom really shown. setIncident() moves everything to a new place, and resets the zoom
 * only for another incident. The caption is kept in full and cut again from that text whenever the
 * text or the width changes.
 */
#include "areas/monitoring/widgets/AlarmOriginCard.h"

#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "areas/monitoring/IncidentCoordinates.h"
#include "areas/monitoring/texts/AlarmOriginTexts.h"
#include "areas/monitoring/widgets/MapZoomButton.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/map/GoogleMapsLink.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QTextLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace zt {

namespace {
const QColor kGrey(0x8E, 0x8E, 0x93);
constexpr int kPinSize = 36;
constexpr int kCaptionLines = 2;

// The text in at most that many lines of the width, the last one cut with an ellipsis.
QString inLines(const QString& text, const QFont& font, int width, int lines)
{
    // With no room there is no width to break lines at, so the text goes back whole; a later call
    // with a real width cuts it.
    if (width <= 0)
        return text;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList shown;
    for (int line = 0; line < lines; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        const QString part = text.mid(next.textStart(), next.textLength());
        if (line == lines - 1 && next.textStart() + next.textLength() < text.size()) {
            const QFontMetrics metrics(font);
            // Elides everything from this line's start, not just the part that fitted: that part
            // ends at a break and fits the width, so it would get no ellipsis.
            shown.append(metrics.elidedText(text.mid(next.textStart()), Qt::ElideRight, width));
            break;
        }
        // A line broken between words keeps the space at its end, which is dropped before the
        // lines are joined.
        shown.append(part.trimmed());
    }
    layout.endLayout();
    return shown.join(u'\n');
}
} // namespace

AlarmOriginCard::AlarmOriginCard(ProviderScope& scope, const Incident& incident, QWidget* parent)
    : Surface(parent), m_scope(scope), m_incidentId(incident.id),
      m_position(alarmOrigin(incident).value_or(GeoPosition{}))
{
    setRadius(8);
    setBorder(QColor(0x1A, 0x2C, 0x3E), 1);
    setFill(QColor(0x01, 0x01, 0x01));

    auto* column = new QVBoxLayout(this);
    // The map runs from border to border; the rounded corners stay with header and caption.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 10, 12, 10);
    header->addWidget(makeLabel(AlarmOriginTexts::caption(), 10, 700, kGrey, this, 1.2), 1);
    m_link = new Surface(this);
    auto* linkLayout = new QHBoxLayout(m_link);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    linkLayout->addWidget(makeLabel(AlarmOriginTexts::openInGoogleMaps(), 11, 600,
                                    QColor::fromRgba(accentColour()), m_link));
    // Takes the position at the moment of the press, so the link follows setIncident() without
    // being set up again.
    m_link->setOnPress([this] { openInGoogleMaps(m_scope.read(urlOpenerProvider), m_position); });
    header->addWidget(m_link);
    column->addLayout(header);

    auto* mapArea = new QWidget(this);
    mapArea->setFixedHeight(kMapHeight);
    auto* stack = new QGridLayout(mapArea);
    stack->setContentsMargins(0, 0, 0, 0);
    m_map = new MapView(scope.read(tileLoaderProvider), mapArea);
    m_map->setGestures({.drag = true, .doubleClickZoom = true, .wheelZoom = false});
    m_map->setBackground(QColor(0xE0, 0xE0, 0xE0));
    m_map->moveMapCamera(m_position, m_zoom);
    m_pin = makeIcon(QStringLiteral("mapPoint"), kPinSize, QColor(0xDC, 0x22, 0x22), nullptr);
    m_pin->setFixedSize(kPinSize, kPinSize);
    // The anchor is a fraction of the icon's size: 0.5 and 1.0 of 36 pixels give 18 across and 36
    // down, so the bottom middle of the pin marks the place.
    m_map->addMarker(m_pin, m_position, {0.5, 1.0});
    // Takes over a zoom the user reached on the map itself, by a double click for instance.
    // showZoom() uses both buttons, so they have to exist before the first camera change is
    // reported.
    m_map->setOnCameraChanged([this](const MapCamera& camera) {
        m_zoom = camera.zoom;
        showZoom();
    });
    stack->addWidget(m_map, 0, 0);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(6);
    m_zoomIn = new MapZoomButton(
        QStringLiteral("addCircle"), AlarmOriginTexts::zoomIn(), [this] { step(+1); }, mapArea);
    m_zoomOut = new MapZoomButton(
        QStringLiteral("minusCircle"), AlarmOriginTexts::zoomOut(), [this] { step(-1); }, mapArea);
    buttons->addWidget(m_zoomIn);
    buttons->addWidget(m_zoomOut);
    // Shares the grid cell with the map, which lays the buttons over its top right corner instead
    // of beside it.
    stack->addLayout(buttons, 0, 0, Qt::AlignTop | Qt::AlignRight);
    column->addWidget(mapArea);

    m_caption = makeLabel({}, 11, 400, kGrey, this);
    m_caption->setContentsMargins(12, 8, 12, 10);
    // The card's width decides where the caption breaks, never the caption the card's width.
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_caption);

    m_captionText = captionFor(incident, m_position);
    showCaption();
    showZoom();
}

void AlarmOriginCard::setIncident(const Incident& incident)
{
    if (incident.id != m_incidentId) {
        m_incidentId = incident.id;
        m_zoom = kStartZoom;
        showZoom();
    }
    // The id is compared above, but the place is taken over in any case, since the same incident
    // can come with a new one. The map is then centred on it even if the user had dragged away.
    m_position = alarmOrigin(incident).value_or(GeoPosition{});
    m_map->moveMarker(m_pin, m_position);
    m_map->moveMapCamera(m_position, m_zoom);
    m_captionText = captionFor(incident, m_position);
    showCaption();
}

QString AlarmOriginCard::captionFor(const Incident& incident, const GeoPosition& position)
{
    const QString coordinates = coordinatesText(position);
    if (incident.address.isEmpty())
        return coordinates;
    return incident.address + QStringLiteral(" · ") + coordinates;
}

void AlarmOriginCard::resizeEvent(QResizeEvent* event)
{
    Surface::resizeEvent(event);
    showCaption();
}

void AlarmOriginCard::step(double by)
{
    // Clamped because the map's zoom need not be whole: from 17.5 a step in gives 18.5, which
    // becomes 18. At 18 the next step changes nothing and returns early.
    const double next = std::clamp(m_zoom + by, kMinZoom, kMaxZoom);
    if (next == m_zoom)
        return;
    m_zoom = next;
    showZoom();
    // From the centre the map shows now, so that a place the user dragged to stays in view.
    m_map->moveMapCamera(m_map->camera().centre, m_zoom);
}

void AlarmOriginCard::showZoom()
{
    m_zoomIn->setEnabled(m_zoom < kMaxZoom);
    m_zoomOut->setEnabled(m_zoom > kMinZoom);
}

void AlarmOriginCard::showCaption()
{
    // The label's margins take room from the text: at a width of 300 the 12 on either side leave
    // 276 to break lines in.
    const QMargins margins = m_caption->contentsMargins();
    const int room = m_caption->width() - margins.left() - margins.right();
    m_caption->setText(inLines(m_captionText, m_caption->font(), room, kCaptionLines));
    // The two are equal only when the caption stands whole on one line, as a wrapped one holds a
    // line break; in the other cases the tooltip gives the full text.
    m_caption->setToolTip(m_caption->text() == m_captionText ? QString()
                                                             : plainToolTip(m_captionText));
}

} // namespace zt
