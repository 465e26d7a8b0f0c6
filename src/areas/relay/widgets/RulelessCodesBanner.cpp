/*
 * Shows a count of codes in a sentence beside an icon, with one filled button that runs the
 * caller's callback. setCount is the only way the sentence changes, and the constructor calls it
 * with 0 so that the label is never blank. The amber ground and border are painted by the widget
 * itself, under its children.
 */
#include "areas/relay/widgets/RulelessCodesBanner.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RulelessCodesBanner::RulelessCodesBanner(std::function<void()> onAcceptAll, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rulelessCodesBanner"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(10);
    row->addWidget(makeIcon(QStringLiteral("magicWand"), 20, colourAt(palette::warningAmber), this),
                   0, Qt::AlignVCenter);
    m_text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), this);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
    m_acceptAll = new RuleTextButton(EventCodeRuleTexts::acceptAll(), std::nullopt,
                                     std::move(onAcceptAll), this, true);
    row->addWidget(m_acceptAll, 0, Qt::AlignVCenter);
    setCount(0);
}

// A count of 0 changes only the text; it does not hide the banner.
void RulelessCodesBanner::setCount(int count)
{
    m_count = count;
    m_text->setText(EventCodeRuleTexts::withoutRule().arg(count));
}

QString RulelessCodesBanner::text() const
{
    return m_text->text();
}

void RulelessCodesBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colourAt(palette::warningAmber, 0.45));
    painter.setBrush(colourAt(palette::warningAmber, 0.12));
    // The one-pixel pen straddles its path, so half a pixel of inset keeps the border whole and
    // crisp: at a width of 100 the path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

} // namespace zt
