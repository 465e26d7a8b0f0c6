/*
 * Places the form card and the brand panel in one content widget, as a row when wide and as a
 * column otherwise. The arrangement is fixed at construction; afterwards only the outer side
 * margins follow the width.
 */
#include "areas/auth/widgets/AuthLayout.h"

#include "areas/auth/widgets/AuthFormCard.h"
#include "areas/auth/widgets/BrandPanel.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

AuthLayout::AuthLayout(bool medium, bool wide, QWidget* form, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    m_margins = wide ? QMargins(80, 64, 80, 64) : QMargins(24, 24, 24, 24);
    outer->setContentsMargins(m_margins);

    auto* content = new QWidget(this);
    content->setMaximumWidth(kMaxWidth);
    m_card = new AuthFormCard(form, content);
    m_panel = new BrandPanel(medium, wide, content);
    if (wide) {
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(64);
        row->addWidget(m_panel, 1, Qt::AlignVCenter);
        row->addWidget(m_card, 0, Qt::AlignVCenter);
    } else {
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(48);
        column->addWidget(m_card, 0, Qt::AlignHCenter);
        column->addWidget(m_panel);
    }
    outer->addStretch();
    outer->addWidget(content);
    outer->addStretch();
}

void AuthLayout::resizeEvent(QResizeEvent* event)
{
    // Past the widest content the rest goes to the sides alike, so the content stays centred.
    const int spare = width() - m_margins.left() - m_margins.right() - kMaxWidth;
    // At a width of 1600 with side margins of 80, 240 pixels are spare and each side gets 120
    // more, 200 in all. Below 1360 the spare is negative and the base margins stand. Starting from
    // m_margins, not the layout's current margins, keeps repeated resizes from adding up.
    const int side = qMax(0, spare / 2);
    layout()->setContentsMargins(m_margins.left() + side, m_margins.top(), m_margins.right() + side,
                                 m_margins.bottom());
    QWidget::resizeEvent(event);
}

} // namespace zt
