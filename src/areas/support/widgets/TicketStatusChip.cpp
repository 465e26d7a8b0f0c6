/*
 * Draws a filter chip whose look is a blend driven by m_share, from 0 for plain to 1 for selected.
 * setSelected() changes the checked state at once and lets m_fade carry m_share to its new end,
 * repainting at each step. A click alone leaves the selection as it was; the owner has to call
 * setSelected() when the filter changes.
 */
#include "areas/support/widgets/TicketStatusChip.h"

#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace zt {

namespace ticketchip {

constexpr quint32 kPlainFill = 0xFF0F1B2A;
constexpr quint32 kPlainBorder = 0xFF1A2C3E;
constexpr quint32 kPlainInk = 0xFF8E8E93;
constexpr int kHeight = 28;
constexpr int kPadding = 14;
constexpr int kTextPx = 13;

QFont chipFont(QFont font)
{
    font.setPixelSize(kTextPx);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace ticketchip

// m_share starts at its final value, so a new chip shows its look without a fade. A checkable
// button flips itself before it emits clicked, and the last connection flips it back.
TicketStatusChip::TicketStatusChip(const QString& label, bool selected, QWidget* parent)
    : QPushButton(label, parent), m_fade(new QVariantAnimation(this)), m_share(selected ? 1 : 0)
{
    setObjectName(QStringLiteral("ticketStatusChip"));
    setCheckable(true);
    setChecked(selected);
    setCursor(Qt::PointingHandCursor);
    setFont(ticketchip::chipFont(font()));
    m_fade->setDuration(kFadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_share = value.toReal();
        update();
    });
    // A press only reports the tap: the selection follows the filter the screen shows.
    connect(this, &QPushButton::clicked, this, [this] { setChecked(!isChecked()); });
}

void TicketStatusChip::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    m_fade->stop();
    // Starting from the current share avoids a jump when a fade is reversed midway: a chip
    // deselected at 0.4 goes from 0.4 to 0.
    m_fade->setStartValue(m_share);
    // The ends are written as 1.0 and 0.0 because QVariantAnimation interpolates between values of
    // one type, and the start is a qreal.
    m_fade->setEndValue(selected ? 1.0 : 0.0);
    m_fade->start();
}

QColor TicketStatusChip::fill() const
{
    return blendColours(colourAt(ticketchip::kPlainFill), colourAt(accentColour()), m_share);
}

QColor TicketStatusChip::ink() const
{
    return blendColours(colourAt(ticketchip::kPlainInk), colourAt(0xFF000000), m_share);
}

QSize TicketStatusChip::sizeHint() const
{
    const int label = fontMetrics().horizontalAdvance(text());
    return {label + 2 * ticketchip::kPadding, ticketchip::kHeight};
}

void TicketStatusChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel border inside the widget; at height 28 the box is
    // 27 high and the radius 13.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2;
    painter.setPen(QPen(withOpacity(colourAt(ticketchip::kPlainBorder), 1 - m_share), 1));
    painter.setBrush(fill());
    painter.drawRoundedRect(box, radius, radius);
    if (hasFocus()) {
        painter.setPen(QPen(colourAt(0xFFFFFFFF), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    painter.setPen(ink());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace zt
