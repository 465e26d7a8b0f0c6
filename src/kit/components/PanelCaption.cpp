/*
 * Builds two kinds of wrapping grey text: a caption widget that holds its label inside margins,
 * and a free-standing paragraph label handed to the caller.
 */
#include "kit/components/PanelCaption.h"

#include "base/Palette.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

PanelCaption::PanelCaption(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panelCaption"));
    auto* column = new QVBoxLayout(this);
    // No top margin: the space above the caption is left to the layout that holds it.
    column->setContentsMargins(16, 0, 16, 8);
    m_label = makeLabel(text, 11, QFont::Medium, colourAt(palette::secondaryText), this, 1.2);
    m_label->setWordWrap(true);
    column->addWidget(m_label);
}

QLabel* hintText(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, 14, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setWordWrap(true);
    // A factor, not pixels: 1.4 times the line height.
    setLineHeight(*label, 1.4);
    return label;
}

} // namespace zt
