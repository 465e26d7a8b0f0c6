/*
 * Draws a command tile whose size, gaps and text follow a scale factor, and which can change its
 * action and busy flag without being rebuilt. The presence of an action decides the enabled state,
 * which picks the ground, the content colour and the keyboard focus; the busy flag only swaps icon
 * and spinner. The constructor and setState() both record the enabled state first, then set the
 * ground and the action, and end in applyState().
 */
#include "areas/objects/widgets/card/CommandTileButton.h"

#include "areas/objects/ControlTabRules.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/SmallSpinner.h"
#include "kit/widgets/SvgIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

#include <cmath>

namespace zt {

namespace command_tile {

constexpr quint32 kEnabledContent = 0xFFD1DBE6;

// Rounds to the nearest whole pixel, halves away from zero: 22 at a scale of 1.25 is 27.5 and
// gives 28.
int scaled(double value, double scale)
{
    return int(std::lround(value * scale));
}

} // namespace command_tile

CommandTileButton::CommandTileButton(TimeSource& time, const QString& icon, const QString& label,
                                     std::function<void()> onTap, bool busy, double scale,
                                     const std::optional<QString>& hint, QWidget* parent)
    : Surface(parent), m_icon(new SvgIcon(icon, 28 * scale, std::nullopt, BoxFit::contain, this)),
      m_spinner(new SmallSpinner(time, command_tile::scaled(22, scale), 2, colourAt(accentColour()),
                                 this)),
      m_label(new LineClampedText(label, 2, this)), m_fill(this, kChangeMs)
{
    using command_tile::scaled;
    setObjectName(QStringLiteral("commandTileButton"));
    setFixedSize(tileSize(scale));
    setBorder(colourAt(palette::white, 0.15), 1);
    setRadius(8);
    setAccessibleName(label);
    if (hint)
        setToolTip(*hint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(scaled(6, scale), 0, scaled(6, scale), 0);
    column->setSpacing(0);
    column->addStretch(1);
    // The icon's square holds the spinner too, so that the label does not move when a command
    // starts or ends.
    auto* mark = new QGridLayout;
    mark->setContentsMargins(0, 0, 0, 0);
    mark->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    mark->addWidget(m_icon, 0, 0, Qt::AlignCenter);
    column->addLayout(mark);
    column->addSpacing(scaled(10, scale));
    QFont font = m_label->font();
    font.setPixelSize(labelPixelSize(scale));
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setLineHeight(1.2);
    m_label->setLineBreaks(LineBreaks::kept);
    // Every tile keeps room for two lines, so that the icons of a row stand level whether a
    // label takes one line or two.
    m_label->setMinimumHeight(2 * m_label->lineBox());
    column->addWidget(m_label);
    column->addStretch(1);

    // Has to come before targetFill() and applyState(), which read it, and before onTap is moved,
    // after which testing it would tell nothing reliable.
    m_enabled = bool(onTap);
    // A new tile takes its shade at once; only later changes through setState() are animated.
    m_fill.jumpTo(targetFill());
    setOnPress(std::move(onTap));
    applyState(busy);
}

// Replaces the action as a whole, so passing an empty one while changing the busy flag also
// disables the tile.
void CommandTileButton::setState(std::function<void()> onTap, bool busy)
{
    m_enabled = bool(onTap);
    m_fill.moveTo(targetFill());
    setOnPress(std::move(onTap));
    applyState(busy);
}

// Being busy does not dim the tile or take its focus. The icon is recoloured even while hidden, so
// that it has the right colour when the spinner goes.
void CommandTileButton::applyState(bool busy)
{
    m_busy = busy;
    m_spinner->setVisible(busy);
    m_icon->setVisible(!busy);
    m_icon->setColor(contentColour());
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, contentColour());
    m_label->setPalette(colours);
    // A disabled tile gets a transparent ring, which clears the one left from an earlier enabled
    // state.
    setKeyboardFocusRing(m_enabled ? colourAt(accentColour()) : QColor(Qt::transparent));
    setFocusPolicy(m_enabled ? Qt::TabFocus : Qt::NoFocus);
}

QColor CommandTileButton::targetFill() const
{
    return colourAt(palette::white, m_enabled ? 0.10 : 0.04);
}

int CommandTileButton::labelPixelSize(double scale)
{
    return controlTabTextSize(14, scale);
}

// At a scale of 1.5 the tile is 216 by 144 pixels. Each side is rounded on its own.
QSize CommandTileButton::tileSize(double scale)
{
    return {command_tile::scaled(144, scale), command_tile::scaled(96, scale)};
}

QColor CommandTileButton::contentColour() const
{
    return colourAt(m_enabled ? command_tile::kEnabledContent : palette::mutedText);
}

} // namespace zt
