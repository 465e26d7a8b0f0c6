/*
 * Stacks a caption over a line edit and gives out the edit's text exactly as typed, without
 * trimming.
 */
#include "areas/objects/widgets/card/EditObjectField.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

EditObjectField::EditObjectField(const QString& label, const QString& text, QWidget* parent)
    : QWidget(parent),
      m_label(makeLabel(label, 12, QFont::Medium, colourAt(palette::secondaryText), this)),
      m_field(new QLineEdit(text, this))
{
    setObjectName(QStringLiteral("editObjectField"));
    auto* column = new QVBoxLayout(this);
    // The space between fields is part of each field, so the dialog's column can keep a spacing of
    // 0. The last field's 10 and the dialog's own 10 make 20 above the buttons.
    column->setContentsMargins(0, 0, 0, kSpaceBelow);
    column->setSpacing(4);
    column->addWidget(m_label);
    m_field->setFixedHeight(40);
    // The caption is a separate widget, so a screen reader gets the field's name from here.
    m_field->setAccessibleName(label);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                          "border: 1px solid #1A2C3E; border-radius: 8px; "
                                          "padding: 0 10px; font-size: 15px; }"
                                          "QLineEdit:focus { border-color: #8E8E93; }"));
    m_label->setBuddy(m_field);
    column->addWidget(m_field);
}

QString EditObjectField::text() const
{
    return m_field->text();
}

QString EditObjectField::labelText() const
{
    return m_label->text();
}

} // namespace zt
