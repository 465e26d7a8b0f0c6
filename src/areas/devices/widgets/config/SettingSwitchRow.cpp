/*
 * Puts a setting's words beside a ToggleSwitch that holds the row's only copy of the value: show()
 * writes to it and value() reads from it. Clicks on the row toggle that same switch.
 */
#include "areas/devices/widgets/config/SettingSwitchRow.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SettingSwitchRow::SettingSwitchRow(const QString& title, const QString& subtitle, bool value,
                                   std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    m_title = makeLabel(title, 14, QFont::Normal, colourAt(palette::white), this);
    m_title->setWordWrap(true);
    words->addWidget(m_title);
    m_subtitle = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_subtitle->setWordWrap(true);
    words->addWidget(m_subtitle);
    row->addLayout(words, 1);
    m_switch = new ToggleSwitch(value, colourAt(accentColour()), 0.8, this);
    // The title is a separate label, so the switch needs the name itself for screen readers.
    m_switch->setAccessibleName(title);
    m_switch->setOnToggled(std::move(onChanged));
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    // Fills the subtitle made empty above, so the rule that hides an empty one stands in a single
    // place.
    show(value, subtitle);
}

// This overload hides QWidget::show(), which must be called by its qualified name on a
// SettingSwitchRow.
void SettingSwitchRow::show(bool value, const QString& subtitle)
{
    m_switch->setChecked(value);
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

bool SettingSwitchRow::value() const
{
    return m_switch->isChecked();
}

// isHidden() tells an empty subtitle from one whose window is not on screen yet; isVisible() would
// be false for both.
QString SettingSwitchRow::subtitle() const
{
    return m_subtitle->isHidden() ? QString() : m_subtitle->text();
}

// Accepting the left press makes Qt send the matching release here; other buttons pass on to the
// parent.
void SettingSwitchRow::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

// Dragging off the row before letting go cancels the click, and a disabled switch is left as it
// is.
void SettingSwitchRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_switch->isEnabled())
        m_switch->toggle();
    QWidget::mouseReleaseEvent(event);
}

} // namespace zt
