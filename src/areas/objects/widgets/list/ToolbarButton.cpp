/*
 * Builds a toolbar button that can shrink to its icon, fade while inactive and swap the icon for a
 * spinner. The three states are kept apart: compactness in the label's visibility, activity in
 * m_active with an opacity effect, and the spinner in m_spinner.
 */
#include "areas/objects/widgets/list/ToolbarButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

namespace zt {

ToolbarButton::ToolbarButton(const QString& label, const QString& iconName,
                             std::function<void()> action, bool primary, QWidget* parent)
    : Surface(parent), m_primary(primary), m_inset(primary ? 16 : 8)
{
    const QColor accent = colourAt(accentColour());
    const QColor ink = primary ? colourAt(palette::white) : accent;
    setFixedHeight(40);
    setRadius(8);
    setFill(primary ? accent : QColor(Qt::transparent));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(m_inset, 0, m_inset, 0);
    row->setSpacing(8);
    m_icon = new AppIcon(AppIconData{iconName}, 18, ink, this);
    row->addWidget(m_icon);
    m_label = makeLabel(label, 14, QFont::Medium, ink, this);
    // A narrow toolbar may squeeze the label until the panel makes the button compact.
    m_label->setMinimumWidth(1);
    row->addWidget(m_label);
    setAccessibleName(label);
    if (action) {
        setOnPress(std::move(action));
        setHoverOverlay(colourAt(palette::white, 0.06));
        setKeyboardFocusRing(colourAt(palette::white));
    } else {
        // Disabling the widget lasts beyond setActive(), which switches only the fade and the
        // pressing.
        setEnabled(false);
        setActive(false);
    }
}

QString ToolbarButton::label() const
{
    return m_label->text();
}

void ToolbarButton::setCompact(bool compact)
{
    m_label->setVisible(!compact);
    setToolTip(compact ? m_label->text() : QString());
}

bool ToolbarButton::isCompact() const
{
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false while
    // the toolbar is not on screen.
    return m_label->isHidden();
}

void ToolbarButton::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setPressable(active);
    if (active) {
        // The widget owns its effect and deletes it here, so each fade needs a new one.
        setGraphicsEffect(nullptr);
        return;
    }
    auto* faded = new QGraphicsOpacityEffect(this);
    faded->setOpacity(0.4);
    setGraphicsEffect(faded);
}

void ToolbarButton::showSpinner(TimeSource& time)
{
    if (m_spinner)
        return;
    auto* spinner = new SmallSpinner(time, 18, 2, m_icon->resolvedColor(), this);
    // The cast holds because the constructor installed a QHBoxLayout; index 0 is the icon's place.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, spinner);
    m_icon->hide();
    m_spinner = spinner;
}

int ToolbarButton::fullWidth() const
{
    // Built from the constructor's measures, so it is the same while compact: a primary button
    // with an 80 px label gives 32 + 18 + 8 + 80 + 2 = 140.
    return 2 * m_inset + 18 + 8 + m_label->fontMetrics().horizontalAdvance(m_label->text()) + 2;
}

} // namespace zt
