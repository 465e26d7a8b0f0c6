/*
 * A button made of a Surface with an icon, a spinner and a label in one row, whose whole look and
 * behaviour go through setState. The constructor builds the children and then calls it for the
 * idle, enabled state; later the owner calls it as syncing starts and ends.
 */
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RefreshFromDeviceButton::RefreshFromDeviceButton(const QString& label,
                                                 std::function<void()> onPress, TimeSource& time,
                                                 QWidget* parent)
    : Surface(parent), m_action(std::move(onPress))
{
    setObjectName(QStringLiteral("refreshFromDeviceButton"));
    setRadius(8);
    setAccessibleName(label);
    const QColor accent = colourAt(accentColour());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 12, 6);
    row->setSpacing(8);
    m_icon = makeIcon(QStringLiteral("refresh"), 24, accent, this);
    m_spinner = new SmallSpinner(time, 20, 2, accent, this);
    // The 20 px ring gets the 24 px box of the icon it replaces, so the label does not shift when
    // the two swap.
    m_spinner->setFixedSize(24, 24);
    m_spinner->hide();
    m_label = makeLabel(label, 15, QFont::Medium, accent, this);
    row->addWidget(m_icon);
    row->addWidget(m_spinner);
    row->addWidget(m_label);
    setHoverOverlay(withOpacity(accent, 0.12));
    setKeyboardFocusRing(accent);
    setState(false, true);
}

// The flags are independent: syncing swaps icon and ring, while enabled alone decides the colour,
// the press and the focus. A caller that wants no press during a sync passes enabled as false.
void RefreshFromDeviceButton::setState(bool syncing, bool enabled)
{
    m_syncing = syncing;
    m_enabled = enabled;
    m_icon->setVisible(!syncing);
    m_spinner->setVisible(syncing);
    const QColor colour = enabled ? colourAt(accentColour()) : colourAt(palette::secondaryText);
    m_icon->setColor(colour);
    QPalette look = m_label->palette();
    look.setColor(QPalette::WindowText, colour);
    m_label->setPalette(look);
    // m_action stays in the member and only a copy is handed over, so enabling again can restore
    // the press after an empty function has replaced it.
    setOnPress(enabled ? m_action : std::function<void()>());
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

QString RefreshFromDeviceButton::text() const
{
    return m_label->text();
}

} // namespace zt
