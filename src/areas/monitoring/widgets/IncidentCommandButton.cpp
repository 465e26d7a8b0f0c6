/*
 * Shows one command as an icon over a label, and swaps the icon for a spinner while it is busy.
 * The busy and disabled flags are set separately, and each setter ends in refresh, which works out
 * the colours, the visible picture, the press and the focus from both flags together.
 */
#include "areas/monitoring/widgets/IncidentCommandButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr qreal kFaded = 0.45;

} // namespace

IncidentCommandButton::IncidentCommandButton(TimeSource& time, const QString& icon,
                                             const QString& label, const QColor& iconColour,
                                             std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_iconColour(iconColour)
{
    setFixedHeight(86);
    setFill(colourAt(palette::pageBackground));
    setBorder(colourAt(palette::border), 1);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addStretch(1);
    m_icon = makeIcon(icon, 24, iconColour, this);
    m_spinner = new SmallSpinner(time, 20, 2, colourAt(accentColour()), this);
    // Icon and spinner share one column, and a hidden widget takes no room in a layout, so showing
    // exactly one of them keeps a single picture over the label.
    m_spinner->hide();
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    m_label = makeLabel(label, 11, QFont::Normal, colourAt(palette::white), this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // Room for at most four wrapped lines within the fixed height of 86.
    m_label->setMaximumHeight(4 * m_label->fontMetrics().lineSpacing());
    column->addWidget(m_label);
    column->addStretch(1);
    setOnPress(std::move(onTap));
}

void IncidentCommandButton::setBusy(bool busy)
{
    m_busy = busy;
    refresh();
}

void IncidentCommandButton::setDisabled(bool disabled)
{
    m_disabled = disabled;
    refresh();
}

// Busy wins over disabled: a button with both flags stays at 1.0, so the running command stands
// out among its faded neighbours at 0.45.
qreal IncidentCommandButton::opacity() const
{
    return m_disabled && !m_busy ? kFaded : 1.0;
}

QString IncidentCommandButton::label() const
{
    return m_label->text();
}

void IncidentCommandButton::refresh()
{
    // The accent can change after the button is made, so it is read again whenever the spinner is
    // about to show.
    if (m_busy)
        m_spinner->setColour(colourAt(accentColour()));
    // The whole box fades, each of its colours by the same amount.
    const qreal shown = opacity();
    setFill(colourAt(palette::pageBackground, shown));
    setBorder(colourAt(palette::border, shown), 1);
    // Worked out from the stored full colour, not from the icon's present one, so repeated calls
    // do not fade it further.
    m_icon->setColor(withOpacity(m_iconColour, shown));
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::white, shown));
    m_label->setPalette(colours);
    m_icon->setVisible(!m_busy);
    m_spinner->setVisible(m_busy);
    // Follows the disabled flag alone: a button that is busy but not disabled still takes a press.
    setPressable(!m_disabled);
    // A faded box keeps the keyboard off it, as it takes no press.
    setFocusPolicy(m_disabled ? Qt::NoFocus : Qt::StrongFocus);
    update();
}

} // namespace zt
