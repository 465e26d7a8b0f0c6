/*
 * Draws one responder as a rounded card: a round icon, the name with optional details beside it,
 * and a status selector below. The constructor builds the child widgets once and moves the options
 * and the callback into the selector, so a picked status leaves through that callback and the card
 * keeps no copy of either. Painting covers two backgrounds, the avatar's circle and the card's own
 * surface, which Qt draws beneath the child widgets.
 */
#include "areas/monitoring/widgets/IncidentResponderCard.h"

#include "areas/monitoring/widgets/ResponderStatusSelector.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr int kAvatar = 32;

// The icon in a dark circle.
class ResponderAvatar : public QWidget
{
public:
    ResponderAvatar(const QString& icon, QWidget* parent) : QWidget(parent)
    {
        // The fixed square makes the ellipse painted in rect() a circle; an icon of 18 centred in
        // 32 leaves 7 on each side.
        setFixedSize(kAvatar, kAvatar);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(makeIcon(icon, 18, colourAt(palette::secondaryText), this), 0,
                          Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colourAt(palette::pageBackground));
        painter.drawEllipse(rect());
    }
};

QLabel* twoLineLabel(const QString& text, int pixelSize, int weight, quint32 colour,
                     QWidget* parent)
{
    QLabel* label = makeLabel({}, pixelSize, weight, colourAt(colour), parent);
    label->setWordWrap(true);
    setOutsideText(*label, text, text_room::line * 2);
    // Two lines at most: the rest is in the tooltip.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 2);
    return label;
}

} // namespace

IncidentResponderCard::IncidentResponderCard(const QString& icon, const QString& name,
                                             const QString& details, const QString& status,
                                             QList<StatusOption> options,
                                             std::function<void(const QString&)> onStatusSelected,
                                             QWidget* parent)
    : QWidget(parent), m_name(twoLineLabel(name.isEmpty() ? QStringLiteral("—") : name, 14,
                                           QFont::DemiBold, palette::white, this)),
      m_selector(new ResponderStatusSelector(status, std::move(options),
                                             std::move(onStatusSelected), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new ResponderAvatar(icon, this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_name);
    // Empty details add no label, so m_details stays null and no gap appears under the name.
    if (!details.isEmpty()) {
        m_details = twoLineLabel(details, 12, QFont::Normal, palette::secondaryText, this);
        texts->addWidget(m_details);
    }
    top->addLayout(texts, 1);
    column->addLayout(top);
    column->addWidget(m_selector);
}

void IncidentResponderCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A pen 1 wide is centred on its path, so the path moves half a pixel inwards: in a card 300
    // wide it runs from 0.5 to 299.5 and the stroke covers 0 to 300, with nothing cut off.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(path, colourAt(palette::panelSurface));
    painter.setPen(QPen(colourAt(palette::border), 1));
    painter.drawPath(path);
}

} // namespace zt
