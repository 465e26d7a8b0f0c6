/*
 * Builds a pressable icon and label on a Surface and switches both between full and faded accent
 * ink. The constructor draws the enabled look, which matches m_active starting as true, and
 * setEnabledLook then changes ink and pressability together.
 */
#include "areas/objects/widgets/trash/TrashRefreshButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TrashRefreshButton::TrashRefreshButton(std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("trashRefresh"));
    setFixedHeight(40);
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    m_icon = makeIcon(QStringLiteral("refresh"), 18, colourAt(accentColour()), this);
    row->addWidget(m_icon);
    m_label = makeLabel(CommonTexts::refresh(), 14, QFont::Medium, colourAt(accentColour()), this);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
}

void TrashRefreshButton::setEnabledLook(bool enabled)
{
    // The first call with true therefore changes nothing, as the button is already in that state.
    if (enabled == m_active)
        return;
    m_active = enabled;
    const QColor ink = colourAt(accentColour(), enabled ? 1.0 : 0.4);
    m_icon->setColor(ink);
    // The label's palette is copied, changed in one role and set again, so its other colours stay.
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, ink);
    m_label->setPalette(colours);
    setPressable(enabled);
}

QString TrashRefreshButton::label() const
{
    return m_label->text();
}

} // namespace zt
