/*
 * Lays out a titled switch with its note in a card, passing the toggle callback to the switch and
 * values from outside through showValue().
 */
#include "areas/relay/widgets/editor/FormSwitchRow.h"

#include "areas/relay/widgets/editor/FormLook.h"
#include "kit/AlarmAccent.h"
#include "kit/components/ToggleSwitch.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

FormSwitchRow::FormSwitchRow(const QString& title, const QString& note, bool on,
                             std::function<void(bool)> onToggle, QWidget* parent)
    : Surface(parent), m_title(form_look::rowTitle(title, this)),
      m_switch(new ToggleSwitch(on, colourAt(accentColour()), 0.85, this)),
      m_note(form_look::note(note, this))
{
    form_look::makeCard(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(form_look::sidePadding, 12, form_look::sidePadding, 12);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(12);
    line->addWidget(m_title, 1);
    line->addWidget(m_switch, 0, Qt::AlignVCenter);
    column->addLayout(line);
    column->addWidget(m_note);
    // The title is a separate widget, so the switch itself is given the name a screen reader
    // announces.
    m_switch->setAccessibleName(title);
    m_switch->setOnToggled(std::move(onToggle));
}

void FormSwitchRow::showValue(bool on)
{
    // Callers show a value in answer to a toggle, so this must not reach the toggle callback, or
    // the two would keep calling each other.
    m_switch->setChecked(on);
}

void FormSwitchRow::setNote(const QString& note)
{
    m_note->setText(note);
}

QString FormSwitchRow::title() const
{
    return m_title->text();
}

QString FormSwitchRow::note() const
{
    return m_note->text();
}

} // namespace zt
