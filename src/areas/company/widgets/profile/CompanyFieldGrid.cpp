/*
 * Lays out captioned values in a grid that can change between one and two columns. The constructor
 * creates every field once and places them through fitWidth(), which later moves the same widgets
 * to other cells without making new ones.
 */
#include "areas/company/widgets/profile/CompanyFieldGrid.h"

#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace zt {

QString shownValue(const QString& value)
{
    // Only a truly empty text is replaced; one of spaces is shown as it is.
    return value.isEmpty() ? QStringLiteral("—") : value;
}

CompanyFieldGrid::CompanyFieldGrid(const QList<QPair<QString, QString>>& fields, QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("companyFieldGrid"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(kGap);
    m_grid->setVerticalSpacing(18);
    for (const auto& [label, value] : fields) {
        auto* field = new QWidget(this);
        auto* column = new QVBoxLayout(field);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        QLabel* caption =
            makeLabel(label, 13, QFont::Normal, colourAt(palette::secondaryText), field);
        caption->setWordWrap(true);
        column->addWidget(caption);
        auto* shown = new LineClampedText(shownValue(value), 1, field);
        QFont font = shown->font();
        font.setPixelSize(16);
        shown->setFont(font);
        QPalette colours = shown->palette();
        colours.setColor(QPalette::WindowText, colourAt(palette::white));
        shown->setPalette(colours);
        column->addWidget(shown);
        m_fields.append(field);
        m_values.append(shown);
    }
    // m_columns is still 0 here, so this call always places the fields.
    fitWidth(kTwoColumnWidth);
}

void CompanyFieldGrid::fitWidth(int width)
{
    const int columns = width >= kTwoColumnWidth ? 2 : 1;
    // Resizing calls this often, and the layout is touched only when the number of columns
    // changes.
    if (columns == m_columns)
        return;
    m_columns = columns;
    // removeWidget() only frees the cells; the fields stay children of the grid and are placed
    // again below.
    for (QWidget* field : m_fields)
        m_grid->removeWidget(field);
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_grid->addWidget(m_fields.at(i), int(i / columns), int(i % columns));
    // Two columns share the width equally; with one, the second must lose its stretch or it would
    // keep taking half.
    for (int column = 0; column < 2; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
}

} // namespace zt
