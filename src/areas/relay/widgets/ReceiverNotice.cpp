/*
 * Builds a fixed warning card: an icon beside a column of title and text. Nothing changes after
 * construction, and the getters read the labels themselves, so no second copy of the strings is
 * kept.
 */
#include "areas/relay/widgets/ReceiverNotice.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ReceiverNotice::ReceiverNotice(const QString& title, const QString& text, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("receiverNotice"));
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    // Aligned to the top, so the icon stays beside the title when the text wraps over several
    // lines.
    row->addWidget(
        makeIcon(QStringLiteral("dangerTriangle"), 22, colourAt(palette::warningAmber), this), 0,
        Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    m_title = makeLabel(title, 14, QFont::Bold, colourAt(palette::white), this);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_text = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), this);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    // The column takes the remaining width, which is what the wrapped labels break their lines to.
    row->addLayout(column, 1);
}

QString ReceiverNotice::title() const
{
    return m_title->text();
}

QString ReceiverNotice::text() const
{
    return m_text->text();
}

} // namespace zt
