/*
 * Puts a small caption over a frameless line edit and makes the whole ground act as the field.
 * Focus given to this widget by code goes on through the proxy, while a press on the ground
 * focuses the line edit directly.
 */
#include "kit/components/LabeledTextField.h"

#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

LabeledTextField::LabeledTextField(const QString& label, const QString& text, QWidget* parent)
    : Surface(parent)
{
    setFill(QColor(0x0B, 0x0E, 0x13));
    setRadius(8);
    // Margins take 14 of the 56 and the spacing 2, which leaves 40 for the caption and the field.
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 7, 12, 7);
    column->setSpacing(2);
    m_label = makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), this);
    column->addWidget(m_label);
    m_field = new QLineEdit(this);
    m_field->setText(text);
    m_field->setFrame(false);
    m_field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; color: white; border: none; padding: 0; "
        "font-size: 15px; }"));
    column->addWidget(m_field);
    setFocusProxy(m_field);
    setOnPress([this] { m_field->setFocus(Qt::MouseFocusReason); });
}

QString LabeledTextField::text() const
{
    return m_field->text();
}

} // namespace zt
