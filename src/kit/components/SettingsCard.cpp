/*
 * Collects rows in a column with dividers between them and clips the whole to the card's rounded
 * shape.
 */
#include "kit/components/SettingsCard.h"

#include "base/Palette.h"
#include "kit/components/SettingsDivider.h"
#include "kit/widgets/RoundedMask.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

SettingsCard::SettingsCard(QWidget* parent) : Surface(parent), m_column(new QVBoxLayout(this))
{
    setFill(colourAt(palette::settingsCard));
    setRadius(8);
    m_column->setContentsMargins(0, 4, 0, 4);
    m_column->setSpacing(0);
}

void SettingsCard::resizeEvent(QResizeEvent* event)
{
    // The mask depends on the size, so it is made anew at each resize.
    Surface::resizeEvent(event);
    // The rows' own hover and press grounds stay inside the rounded corners.
    maskToRoundedRect(*this, radius());
}

void SettingsCard::addRow(QWidget* row)
{
    // Tested before the row is appended, so three rows get two dividers; rows() lists the rows
    // without the dividers.
    if (!m_rows.isEmpty())
        m_column->addWidget(new SettingsDivider(this));
    row->setParent(this);
    m_column->addWidget(row);
    m_rows.append(row);
}

} // namespace zt
