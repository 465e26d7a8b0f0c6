/*
 * Draws a square command tile with a label beneath and reports presses through a function given at
 * construction. The owner drives its look with setState(): the tile doesn't turn busy or lit by
 * itself, not even after a press. Clicks on the square and direct calls of press() take the same
 * path, so the busy check holds for both.
 */
#include "areas/devices/widgets/DeviceCommandButton.h"

#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

namespace zt {

// The icon and the spinner are created as children of m_square, so m_square has to be built before
// them. Members are initialised in the order of their declaration in the class, which must
// therefore keep the square first.
DeviceCommandButton::DeviceCommandButton(TimeSource& time, const QString& label,
                                         const QString& icon, const QColor& colour,
                                         std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_action(std::move(action)), m_square(new Surface(this)),
      m_icon(makeIcon(icon, 22, colour, m_square)),
      m_spinner(new SmallSpinner(time, 20, 2, colour, m_square)),
      m_label(new LineClampedText(label, 2, this))
{
    setObjectName(QStringLiteral("deviceCommandButton"));
    setFixedWidth(kLabelWidth);
    m_square->setObjectName(QStringLiteral("deviceCommandSquare"));
    m_square->setFixedSize(kSquare, kSquare);
    m_square->setRadius(12);
    m_square->setAccessibleName(label);
    // Tab reaches the square, but a mouse click doesn't give it the focus.
    m_square->setFocusPolicy(Qt::TabFocus);
    m_square->setKeyboardFocusRing(colour);
    m_square->setOnPress([this] { press(); });
    auto* mark = new QGridLayout(m_square);
    mark->setContentsMargins(0, 0, 0, 0);
    // Spinner and icon share one grid cell, and setState() shows one of them at a time, so the
    // mark stays centred when they change places.
    mark->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    mark->addWidget(m_icon, 0, 0, Qt::AlignCenter);

    QFont font = m_label->font();
    font.setPixelSize(11);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label is wider than the square, 86 against 58 pixels, which leaves (86 - 58) / 2 = 14 on
    // either side of the centred square.
    m_label->setFixedWidth(kLabelWidth);
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    m_label->setPalette(colours);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_square, 0, Qt::AlignHCenter);
    column->addWidget(m_label);
    setState(false, false);
}

// Busy and lit are independent: busy swaps the icon for the spinner and blocks presses, lit only
// recolours the square, and both may hold at once.
void DeviceCommandButton::setState(bool busy, bool lit)
{
    m_busy = busy;
    m_lit = lit;
    m_spinner->setVisible(busy);
    m_icon->setVisible(!busy);
    m_square->setPressable(!busy);
    if (lit) {
        // Works on a copy, since the border below needs m_colour at full strength.
        QColor fill = m_colour;
        fill.setAlphaF(0.18);
        m_square->setFill(fill);
        m_square->setBorder(m_colour, 1);
    } else {
        m_square->setFill(colourAt(palette::border));
        m_square->setBorder(colourAt(palette::white, 0.20), 1);
    }
}

void DeviceCommandButton::press()
{
    // Checked here as well as through setPressable(), because code can call press() directly, past
    // the square.
    if (m_busy || !m_action)
        return;
    m_action();
}

} // namespace zt
