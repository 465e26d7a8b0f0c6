/*
 * Lays out a three-column row with a tab strip below, and paints a line along the bottom edge. The
 * reload button and the spinner share the right-hand cell, and showLoad swaps them; it is the one
 * method that changes the header after construction. A press on the button only runs the caller's
 * callback, so the spinner appears when the caller then reports the load through showLoad.
 */
#include "areas/relay/widgets/RelayPageHeader.h"

#include "areas/relay/texts/ForwardingPageTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr int kSpinnerSize = 16;

QWidget* cloudTab(QWidget* parent)
{
    auto* tab = new Surface(parent);
    tab->setObjectName(QStringLiteral("relayCloudTab"));
    tab->setUnderline(colourAt(accentColour()), 2);
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(4, 8, 4, 10);
    row->addWidget(makeLabel(ForwardingPageTexts::cloudTab(), 14, QFont::DemiBold,
                             colourAt(accentColour()), tab));
    return tab;
}

} // namespace

RelayPageHeader::RelayPageHeader(TimeSource& time, std::function<void()> onReload, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("relayPageHeader"));
    auto* column = new QVBoxLayout(this);
    // The bottom margin of 1 keeps the lowest pixel row free of children, which would otherwise
    // cover the line that paintEvent draws there.
    column->setContentsMargins(24, 14, 24, 1);
    column->setSpacing(8);

    // Equal side columns keep the title in the middle whatever the id's width.
    auto* row = new QGridLayout;
    row->setColumnStretch(0, 1);
    row->setColumnStretch(2, 1);
    m_workstation = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_workstation->setObjectName(QStringLiteral("relayWorkstation"));
    m_workstation->setMinimumWidth(0);
    // Ignored takes the label's text width out of the layout's reckoning, so a long id cannot
    // widen column 0 and push the title off centre.
    m_workstation->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_workstation, 0, 0, Qt::AlignVCenter);
    QLabel* title = makeLabel(ForwardingPageTexts::title(), 18, QFont::DemiBold,
                              colourAt(palette::white), this);
    row->addWidget(title, 0, 1, Qt::AlignCenter);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addStretch(1);
    m_reload =
        new TooltipIconButton({QStringLiteral("cloudUpload")},
                              ForwardingPageTexts::reloadFromServer(), std::move(onReload), this);
    m_reload->setObjectName(QStringLiteral("relayReload"));
    m_reload->setAccessibleName(ForwardingPageTexts::reloadFromServer());
    m_reload->setKeyboardFocusRing(colourAt(palette::white));
    actions->addWidget(m_reload);
    m_spinner = new SmallSpinner(time, kSpinnerSize, 2, colourAt(accentColour()), this);
    m_spinner->setToolTip(ForwardingPageTexts::reloadFromServer());
    // Hidden explicitly, so that showing the header does not show it too; the header starts in the
    // state of no load running.
    m_spinner->hide();
    actions->addWidget(m_spinner, 0, Qt::AlignVCenter);
    row->addLayout(actions, 0, 2);
    column->addLayout(row);

    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(cloudTab(this));
    tabs->addStretch(1);
    column->addLayout(tabs);
}

// Each call sets both the id and the load state, so a caller that changes only one must pass the
// other again. Without an id the label becomes empty.
void RelayPageHeader::showLoad(bool loading, const std::optional<QString>& machineId)
{
    setOutsideText(*m_workstation,
                   machineId ? ForwardingPageTexts::workstation().arg(*machineId) : QString(),
                   text_room::line);
    // A hidden widget takes no room in the row, so whichever of the two is visible stands at the
    // right edge.
    m_reload->setVisible(!loading);
    m_reload->setEnabled(!loading);
    m_reload->setPressable(!loading);
    m_spinner->setVisible(loading);
}

void RelayPageHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), colourAt(palette::border));
}

} // namespace zt
