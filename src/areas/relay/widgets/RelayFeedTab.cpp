/*
 * Builds its widgets once in the constructor; after that showFeed changes only their texts,
 * visibility and rows. The rows pass from showFeed into the model, which the list view and its
 * delegate share. The filter button holds no state: it runs the caller's callback, and nothing on
 * the tab changes until showFeed is called with the new values.
 */
#include "areas/relay/widgets/RelayFeedTab.h"

#include "areas/relay/texts/RelayDiagnosticsTexts.h"
#include "areas/relay/widgets/DiagnosticsListLook.h"
#include "areas/relay/widgets/PanelTextButton.h"
#include "areas/relay/widgets/RelayFeedModel.h"
#include "areas/relay/widgets/RelayFeedRowDelegate.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QStackedLayout>

namespace zt {

// The filter texts, the button, the empty label and the stack get their values in the body, so
// showFeed can run only as its last step.
RelayFeedTab::RelayFeedTab(std::function<void()> onToggleShowAll, QWidget* parent)
    : QWidget(parent), m_filterLine(new QWidget(this)), m_model(new RelayFeedModel(this)),
      m_list(new QListView(this))
{
    setObjectName(QStringLiteral("relayFeedTab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* filter = new QHBoxLayout(m_filterLine);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->setSpacing(8);
    m_filterText =
        makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), m_filterLine);
    m_filterText->setObjectName(QStringLiteral("relayFeedHidden"));
    m_filterText->setWordWrap(true);
    filter->addWidget(m_filterText, 1);
    m_filterButton = new PanelTextButton(QString(), std::move(onToggleShowAll), m_filterLine);
    m_filterButton->setObjectName(QStringLiteral("relayFeedShowAll"));
    filter->addWidget(m_filterButton, 0, Qt::AlignVCenter);
    column->addWidget(m_filterLine);

    m_list->setObjectName(QStringLiteral("relayFeedList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new RelayFeedRowDelegate(*m_model, m_list));
    applyDiagnosticsListLook(*m_list);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);

    m_empty = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    m_empty->setObjectName(QStringLiteral("relayFeedEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);

    auto* body = new QWidget(this);
    m_stack = new QStackedLayout(body);
    // The order of these two sets the indices that showFeed and showsList rely on: 0 is the empty
    // text, 1 the list.
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    column->addWidget(body, 1);

    showFeed({}, 0, false);
}

void RelayFeedTab::showFeed(const QList<RelayFeedEntry>& visible, int hiddenCount, bool showAll)
{
    // With a count of 0 the line disappears and keeps its old texts unseen; they are set anew
    // before it shows again.
    m_filterLine->setVisible(hiddenCount > 0);
    if (hiddenCount > 0) {
        m_filterText->setText(showAll ? RelayDiagnosticsTexts::showingAllEvents().arg(hiddenCount)
                                      : RelayDiagnosticsTexts::eventsHidden().arg(hiddenCount));
        m_filterButton->setLabel(showAll ? RelayDiagnosticsTexts::onlyFromTable()
                                         : RelayDiagnosticsTexts::showAll());
    }
    m_model->setItems(visible);
    // Set only when it will be seen: no visible events with 3 hidden gives noTableEventsYet, with
    // 0 hidden noEventsYet.
    if (visible.isEmpty())
        m_empty->setText(hiddenCount > 0 ? RelayDiagnosticsTexts::noTableEventsYet()
                                         : RelayDiagnosticsTexts::noEventsYet());
    m_stack->setCurrentIndex(visible.isEmpty() ? 0 : 1);
}

bool RelayFeedTab::showsList() const
{
    return m_stack->currentIndex() == 1;
}

} // namespace zt
