/*
 * Draws a filter row whose label colour, check mark and ground all derive from m_value. A press
 * reports the flipped value and changes nothing itself; the row moves when the owner calls
 * setValue(). The label and the mark then change at once, while the ground makes a timed move.
 */
#include "areas/journal/widgets/JournalFilterSwitch.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

QColor switchFill(bool value)
{
    return colourAt(value ? palette::pageBackground : palette::switchOffSurface);
}

} // namespace

JournalFilterSwitch::JournalFilterSwitch(const QString& label, bool value,
                                         std::function<void(bool)> onChange, QWidget* parent)
    : Surface(parent), m_value(value),
      m_label(makeLabel(label, 15, 400, colourAt(palette::secondaryText), this)),
      m_check(makeIcon(QStringLiteral("checkCircle"), 18, colourAt(accentColour()), this)),
      m_transition(this, transitionMs)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setRadius(14);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 16, 18, 16);
    // A long label ("Операторлардың қолжетімділігі") takes a second line rather than
    // widening the column.
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);
    row->addWidget(m_check);
    // The row keeps its height whether the mark shows or not.
    QSizePolicy keep = m_check->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_check->setSizePolicy(keep);
    // The first ground is set directly, so that a new row does not animate into its initial state.
    m_transition.jumpTo(switchFill(value));
    showValue();
    // m_value is read at the press, so the report is the opposite of what the row shows then.
    setOnPress([this, onChange = std::move(onChange)] {
        if (onChange)
            onChange(!m_value);
    });
}

void JournalFilterSwitch::setValue(bool value)
{
    // Repeated updates with the same value end here and do not start the move again.
    if (value == m_value)
        return;
    m_value = value;
    showValue();
    m_transition.moveTo(switchFill(value));
}

void JournalFilterSwitch::showValue()
{
    QPalette ink = m_label->palette();
    ink.setColor(QPalette::WindowText, colourAt(m_value ? palette::white : palette::secondaryText));
    m_label->setPalette(ink);
    m_check->setVisible(m_value);
}

QColor JournalFilterSwitch::labelColour() const
{
    // The zt:: is needed: inside the class the member's name hides the free function.
    return zt::labelColour(m_label);
}

} // namespace zt
