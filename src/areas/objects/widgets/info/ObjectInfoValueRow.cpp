/*
 * Lays out a caption over a read-only value that is filled in once, at construction.
 */
#include "areas/objects/widgets/info/ObjectInfoValueRow.h"

#include "base/Palette.h"
#include "kit/components/OutsideText.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectInfoValueRow::ObjectInfoValueRow(const QString& label, const QString& value, QWidget* parent)
    : Surface(parent)
{
    setFill(colourAt(palette::white, 0.04));
    setRadius(8);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(makeLabel(label, 14, QFont::Normal, colourAt(palette::secondaryText), this));
    // Created empty because the text goes in through setOutsideText below.
    m_value = makeLabel(QString(), 15, QFont::Normal, colourAt(palette::white), this);
    // Trimmed before the test, so a value of blanks alone also shows the dash instead of a row
    // that looks empty.
    const QString trimmed = value.trimmed();
    setOutsideText(*m_value, trimmed.isEmpty() ? QStringLiteral("—") : trimmed, 200);
    column->addWidget(m_value);
}

QString ObjectInfoValueRow::shownValue() const
{
    return m_value->text();
}

} // namespace zt
