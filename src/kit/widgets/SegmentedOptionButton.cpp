/*
 * Draws a clickable option: a wrapped label above a marker line. Both the height asked for and the
 * painting take their text from lines(), so they agree on the line count at a given width.
 * Selection and hover only choose colours at paint time, while the accent is read again when the
 * label or selection is set. A tap runs the callback and leaves the selection as it is; the caller
 * has to set it.
 */
#include "kit/widgets/SegmentedOptionButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

namespace zt {

SegmentedOptionButton::SegmentedOptionButton(const QString& label, bool selected,
                                             std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_label(label), m_selected(selected), m_onTap(std::move(onTap))
{
    QFont f = font();
    f.setPixelSize(12);
    f.setWeight(QFont::Medium);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    readAccent();
}

// Like every accent view, it takes the accent of the moment it is (re)configured.
void SegmentedOptionButton::readAccent()
{
    m_accent = QColor::fromRgba(accentColour());
}

void SegmentedOptionButton::setLabel(const QString& label)
{
    m_label = label;
    readAccent();
    updateGeometry();
    update();
}

void SegmentedOptionButton::setSelected(bool selected)
{
    m_selected = selected;
    readAccent();
    // Selection changes colours only, so the layout need not be asked again as it is for a new
    // label.
    update();
}

void SegmentedOptionButton::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
}

QColor SegmentedOptionButton::labelColour() const
{
    if (m_selected)
        return m_accent;
    return QColor::fromRgba(m_hovered ? palette::white : palette::secondaryText);
}

QColor SegmentedOptionButton::lineColour() const
{
    return m_selected ? m_accent : QColor(Qt::transparent);
}

QStringList SegmentedOptionButton::lines(int width) const
{
    // A width of 100 leaves 84 for text; the floor of 1 keeps the line width positive when the
    // button is narrower than its insets.
    const int textWidth = std::max(1, width - 2 * kInset);
    QTextLayout layout(m_label, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList out;
    const QFontMetrics metrics(font());
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The break is decided here, so the line's start and length are read only afterwards.
        line.setLineWidth(textWidth);
        // With two lines allowed, the first wraps as usual and the second, met when one is already
        // stored, ends the loop.
        if (out.size() == kMaxLines - 1) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = m_label.mid(line.textStart()).simplified();
            // A rest that fits comes back uncut. simplified() has turned its line breaks into
            // spaces, since it is drawn as a single line.
            out.append(metrics.elidedText(rest, Qt::ElideRight, textWidth));
            break;
        }
        // The space at the wrap would push the centred text off its middle.
        out.append(m_label.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out;
}

int SegmentedOptionButton::heightForWidth(int width) const
{
    // At least one line is counted, so the height never shrinks to the insets and marker alone.
    // Two lines of 15 px give 16 + 30 + 2 = 48.
    const int count = std::max<qsizetype>(1, lines(width).size());
    return 2 * kInset + count * QFontMetrics(font()).height() + kLineHeight;
}

QSize SegmentedOptionButton::sizeHint() const
{
    // Wide enough for the whole label unwrapped; wrapping starts when a layout gives less.
    const int width = QFontMetrics(font()).horizontalAdvance(m_label) + 2 * kInset;
    return {width, heightForWidth(width)};
}

QSize SegmentedOptionButton::minimumSizeHint() const
{
    // Room for about three characters on one line; a longer label is wrapped and cut at this
    // width.
    return {2 * kInset + QFontMetrics(font()).averageCharWidth() * 3,
            2 * kInset + QFontMetrics(font()).height() + kLineHeight};
}

void SegmentedOptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(labelColour());
    const QFontMetrics metrics(font());
    const QStringList shown = lines(width());
    const int textHeight = static_cast<int>(shown.size()) * metrics.height();
    const int available = height() - 2 * kInset - kLineHeight;
    // Centres the text between the insets: at height 60, two lines of 15 px leave 42 - 30 = 12, so
    // the first starts at 8 + 6 = 14. Text too tall for the space starts at the inset and runs
    // over at the bottom only.
    int y = kInset + std::max(0, (available - textHeight) / 2);
    for (const QString& line : shown) {
        painter.drawText(QRect(kInset, y, width() - 2 * kInset, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += metrics.height();
    }
    // The marker's space is kept while it is transparent, so selecting does not shift the label.
    painter.fillRect(QRect(0, height() - kLineHeight, width(), kLineHeight), lineColour());
}

void SegmentedOptionButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void SegmentedOptionButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void SegmentedOptionButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    // The base class ignores other buttons, which lets the parent have them.
    QWidget::mousePressEvent(event);
}

void SegmentedOptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared by the release of any button, so one press can give one tap at most.
    const bool wasPressed = std::exchange(m_pressed, false);
    // The release arrives here even after the pointer has left the button, so dragging off before
    // letting go cancels the tap.
    if (event->button() == Qt::LeftButton && wasPressed &&
        rect().contains(event->position().toPoint())) {
        if (m_onTap)
            m_onTap();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace zt
