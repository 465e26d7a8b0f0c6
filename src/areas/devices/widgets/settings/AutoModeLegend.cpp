/*
 * Builds a fixed legend in its constructor: a title, then a line for each entry of a local table,
 * made of a coloured dot and a wrapping text. It keeps no state of its own, so whoever owns it
 * decides when it is visible.
 */
#include "areas/devices/widgets/settings/AutoModeLegend.h"

#include "areas/devices/texts/BacklightTexts.h"
#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

AutoModeLegend::AutoModeLegend(QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("autoModeLegend"));
    setFill(colourAt(palette::cardSurface));
    setBorder(colourAt(palette::border));
    setRadius(12);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addWidget(makeLabel(BacklightTexts::legendTitle(), 14, QFont::DemiBold,
                                colourAt(palette::white), this));
    // The first two rows share one dot colour, so only their texts tell them apart. Another
    // meaning needs just another entry here.
    const struct
    {
        quint32 dot;
        QString text;
    } rows[] = {{0xFF00C853, BacklightTexts::legendDisarmed()},
                {0xFF00C853, BacklightTexts::legendArmed()},
                {0xFFFF6A00, BacklightTexts::legendFault()},
                {0xFFFF1744, BacklightTexts::legendAlarm()}};
    for (const auto& row : rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        auto* dot = new Surface(this);
        dot->setFixedSize(12, 12);
        // Half of the 12 px side, which turns the square into a round dot.
        dot->setRadius(6);
        dot->setFill(colourAt(row.dot));
        line->addWidget(dot, 0, Qt::AlignTop | Qt::AlignHCenter);
        QLabel* text =
            makeLabel(row.text, 13, QFont::Normal, colourAt(palette::secondaryText), this);
        text->setWordWrap(true);
        line->addWidget(text, 1);
        // The line is made without a parent; addLayout hands it to the column.
        column->addLayout(line);
    }
}

} // namespace zt
