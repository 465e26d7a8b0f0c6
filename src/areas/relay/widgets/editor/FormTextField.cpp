/*
 * Builds a line edit with its label above it and the hint as its placeholder. The field reports
 * nothing itself: its owner connects to input() and reads the text there.
 */
#include "areas/relay/widgets/editor/FormTextField.h"

#include "areas/relay/widgets/editor/FormLook.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

FormTextField::FormTextField(const QString& label, const QString& hint, const QString& text,
                             Options options, QWidget* parent)
    : Surface(parent), m_label(form_look::fieldLabel(label, this)), m_input(new QLineEdit(this))
{
    // A grouped field lies on the card of its FormSection and would otherwise draw a second one
    // inside it.
    if (!options.inGroup)
        form_look::makeCard(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(form_look::sidePadding, 10, form_look::sidePadding, 8);
    column->setSpacing(4);
    column->addWidget(m_label);
    m_input->setPlaceholderText(hint);
    QPalette colours = m_input->palette();
    colours.setColor(QPalette::PlaceholderText, form_look::hintColour());
    m_input->setPalette(colours);
    if (options.numeric)
        m_input->setInputMethodHints(Qt::ImhPreferNumbers);
    // Set before the owner can connect to input(), so the opening text does not count as an edit.
    m_input->setText(text);
    // Pasted text starts at its beginning, not scrolled to its far end.
    m_input->setCursorPosition(0);
    m_input->setAccessibleName(label);
    m_label->setBuddy(m_input);
    column->addWidget(m_input);
}

QString FormTextField::label() const
{
    return m_label->text();
}

} // namespace zt
