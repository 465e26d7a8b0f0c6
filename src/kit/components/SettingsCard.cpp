#include "kit/components/SettingsCard.h"

#include "base/Palette.h"
#include "kit/components/SettingsDivider.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

SettingsCard::SettingsCard(QWidget* parent) : Surface(parent), m_column(new QVBoxLayout(this))
{
    setFill(colourAt(palette::pageBackground));
    setBorder(colourAt(palette::border));
    setRadius(12);
    m_column->setContentsMargins(0, 4, 0, 4);
    m_column->setSpacing(0);
}

void SettingsCard::addRow(QWidget* row)
{
    if (!m_rows.isEmpty())
        m_column->addWidget(new SettingsDivider(this));
    row->setParent(this);
    m_column->addWidget(row);
    m_rows.append(row);
}

} // namespace zt
