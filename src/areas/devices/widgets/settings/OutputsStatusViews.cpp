/*
 * Shows an icon and a message in place of an outputs list that has no entries, the two held at
 * mid-height by equal stretches above and below.
 */
#include "areas/devices/widgets/settings/OutputsStatusViews.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

OutputsEmptyView::OutputsEmptyView(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("outputsEmptyView"));
    const QColor grey = colourAt(palette::secondaryText);
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(makeIcon(QStringLiteral("plugCircle"), 48, grey, this), 0, Qt::AlignHCenter);
    m_text = makeLabel(text, 15, QFont::Normal, grey, this);
    // The label spans the whole column, unlike the icon, which the layout centres, so it has to
    // centre its own wrapped lines.
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    column->addStretch(1);
}

QString OutputsEmptyView::text() const
{
    return m_text->text();
}

} // namespace zt
