/*
 * Stacks the fields handed to it in one card, in the order they are added.
 */
#include "areas/relay/widgets/editor/FormSection.h"

#include "areas/relay/widgets/editor/FormLook.h"
#include "kit/components/SettingsDivider.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

FormSection::FormSection(QWidget* parent) : Surface(parent), m_column(new QVBoxLayout(this))
{
    form_look::makeCard(*this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

void FormSection::addField(QWidget* field)
{
    // A line goes before every field but the first, so three fields get two lines.
    if (m_fields++ > 0)
        m_column->addWidget(new SettingsDivider(this));
    field->setParent(this);
    m_column->addWidget(field);
}

} // namespace zt
