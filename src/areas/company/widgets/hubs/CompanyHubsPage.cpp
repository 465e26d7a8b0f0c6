#include "areas/company/widgets/hubs/CompanyHubsPage.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/hubs/HubsPager.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/widgets/hubs/MaintenanceFilterDialog.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/SearchField.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace hubspage {

constexpr int kIdWidth = 170;
constexpr int kNumberWidth = 210;
constexpr int kMonitoringWidth = 310;
constexpr int kMaintenanceWidth = 320;
constexpr int kRowHeight = 48;
const QString kEmpty = QStringLiteral("—");

QString shown(const QString& text)
{
    return text.isEmpty() ? kEmpty : text;
}

QWidget* textCell(const QString& text, int width, const QColor& colour, QWidget* parent)
{
    auto* cell = new LineClampedText(text, 1, parent);
    QPalette look = cell->palette();
    look.setColor(QPalette::WindowText, colour);
    cell->setPalette(look);
    // The columns keep their widths where the window has room and share a narrow one alike.
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (width > 0)
        cell->setMaximumWidth(width);
    return cell;
}

// The icon and its word, in the accent colour when the value holds, grey otherwise.
QWidget* statusCell(const QString& icon, const QString& text, bool on, int width, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cell->setMaximumWidth(width);
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const QColor colour = on ? colourAt(accentColour()) : colourAt(palette::secondaryText);
    line->addWidget(makeIcon(icon, 18, colour, cell));
    QLabel* word = makeLabel(text, 14, QFont::Normal, colour, cell);
    word->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(word, 1);
    return cell;
}

QHBoxLayout* columnsOf(QWidget* row)
{
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 16, 0);
    line->setSpacing(12);
    return line;
}

} // namespace hubspage

CompanyHubsPage::CompanyHubsPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    using namespace hubspage;
    setObjectName(QStringLiteral("companyHubsPage"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new PageTitleBar(CompanyHubsTexts::title(), this));

    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(16, 12, 16, 12);
    toolbar->setSpacing(12);
    m_filters = new DialogActionButton(
        CompanyHubsTexts::filters(), [this] { openMaintenanceFilter(); }, false, this);
    m_filters->setObjectName(QStringLiteral("companyHubsFilters"));
    m_filters->setFixedHeight(40);
    toolbar->addWidget(m_filters);
    m_refresh = new DialogActionButton(
        CommonTexts::refresh(), [this] { m_scope.notifier(companyHubsProvider).loadCompanyHubs(); },
        false, this);
    m_refresh->setObjectName(QStringLiteral("companyHubsRefresh"));
    m_refresh->setFixedHeight(40);
    toolbar->addWidget(m_refresh);
    m_refreshSpinner =
        new SmallSpinner(m_scope.read(timeSourceProvider), 16, 2, colourAt(accentColour()), this);
    toolbar->addWidget(m_refreshSpinner);
    toolbar->addStretch(1);
    m_search = new SearchField(
        CompanyHubsTexts::searchHint(),
        [this](const QString& text) {
            m_scope.notifier(companyHubsProvider).setCompanyHubsSearch(text);
        },
        this);
    m_search->setObjectName(QStringLiteral("companyHubsSearch"));
    m_search->setMaximumWidth(kSearchWidth);
    m_search->setMinimumWidth(240);
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_search->field()->setText(m_scope.read(companyHubsProvider).search);
    toolbar->addWidget(m_search, 1);
    page->addLayout(toolbar);

    auto* header = new QWidget(this);
    header->setFixedHeight(36);
    QHBoxLayout* captions = columnsOf(header);
    const QColor grey = colourAt(palette::secondaryText);
    captions->addWidget(textCell(CompanyHubsTexts::columnId(), kIdWidth, grey, header), 17);
    captions->addWidget(textCell(CompanyHubsTexts::columnName(), 0, grey, header), 40);
    captions->addWidget(textCell(CompanyHubsTexts::columnNumber(), kNumberWidth, grey, header), 21);
    captions->addWidget(
        textCell(CompanyHubsTexts::columnMonitoring(), kMonitoringWidth, grey, header), 31);
    captions->addWidget(
        textCell(CompanyHubsTexts::columnMaintenance(), kMaintenanceWidth, grey, header), 32);
    page->addWidget(header);

    m_bodyColumn = new QVBoxLayout;
    m_bodyColumn->setContentsMargins(0, 0, 0, 0);
    page->addLayout(m_bodyColumn, 1);

    auto* pagerRow = new QHBoxLayout;
    pagerRow->setContentsMargins(16, 8, 16, 12);
    pagerRow->addStretch(1);
    m_pager = new ResponseTeamsPagerBar(
        [this](int target) { m_scope.notifier(companyHubsProvider).setCompanyHubsPage(target); },
        this);
    m_pager->setObjectName(QStringLiteral("companyHubsPager"));
    pagerRow->addWidget(m_pager);
    page->addLayout(pagerRow);
    render();
}

void CompanyHubsPage::start()
{
    keep(m_scope.listen(companyHubsProvider, [this](const CompanyHubListState&,
                                                    const CompanyHubListState&) { render(); }));
    // Every opening loads again, after the page is in place.
    QTimer::singleShot(
        0, this, whileShown([this] { m_scope.notifier(companyHubsProvider).loadCompanyHubs(); }));
    render();
}

QList<QStringList> CompanyHubsPage::rowTexts() const
{
    return m_rowTexts;
}

QWidget* CompanyHubsPage::makeRow(const CompanyHubRow& row, QWidget* parent) const
{
    using namespace hubspage;
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("companyHubRow"));
    line->setFixedHeight(kRowHeight);
    QHBoxLayout* cells = columnsOf(line);
    const QColor white = colourAt(palette::white);
    cells->addWidget(textCell(shown(row.hubId), kIdWidth, white, line), 17);
    cells->addWidget(textCell(shown(row.name), 0, white, line), 40);
    cells->addWidget(textCell(shown(row.number), kNumberWidth, white, line), 21);
    cells->addWidget(
        statusCell(QStringLiteral("shield"),
                   row.onMonitoring ? CompanyHubsTexts::active() : CompanyHubsTexts::notProvided(),
                   row.onMonitoring, kMonitoringWidth, line));
    cells->addWidget(statusCell(QStringLiteral("user"),
                                row.underMaintenance ? CompanyHubsTexts::serviced()
                                                     : CompanyHubsTexts::notProvided(),
                                row.underMaintenance, kMaintenanceWidth, line),
                     32);
    return line;
}

void CompanyHubsPage::render()
{
    using namespace hubspage;
    const CompanyHubListState& state = m_scope.read(companyHubsProvider);
    m_refresh->setEnabled(!state.loading);
    m_refreshSpinner->setVisible(state.loading);
    m_pager->setItems(hubsPager(state.page, state.totalPages));
    m_pager->setVisible(state.totalPages > 1);

    const QString kind = state.items.isEmpty() ? (state.loading ? QStringLiteral("progress")
                                                                : QStringLiteral("empty"))
                                               : QStringLiteral("rows");
    if (m_body && kind == m_bodyKind &&
        (kind != QLatin1String("rows") || m_shownRows == state.items))
        return;
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_bodyKind = kind;
    m_shownRows = state.items;
    m_rowTexts.clear();
    if (kind == QLatin1String("progress")) {
        m_body = new QWidget(this);
        auto* centre = new QVBoxLayout(m_body);
        centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 32, 3,
                                           colourAt(accentColour()), m_body),
                          0, Qt::AlignCenter);
    } else if (kind == QLatin1String("empty")) {
        QLabel* none = makeLabel(CompanyHubsTexts::noHubs(), 16, QFont::Normal,
                                 colourAt(palette::secondaryText), this);
        none->setAlignment(Qt::AlignCenter);
        m_body = none;
    } else {
        auto* scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* list = new QWidget(scroll);
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const CompanyHubRow& row : state.items) {
            rows->addWidget(makeRow(row, list));
            m_rowTexts.append(
                {shown(row.hubId), shown(row.name), shown(row.number),
                 row.onMonitoring ? CompanyHubsTexts::active() : CompanyHubsTexts::notProvided(),
                 row.underMaintenance ? CompanyHubsTexts::serviced()
                                      : CompanyHubsTexts::notProvided()});
        }
        rows->addStretch(1);
        scroll->setWidget(list);
        m_body = scroll;
    }
    m_bodyColumn->addWidget(m_body, 1);
}

void CompanyHubsPage::openMaintenanceFilter()
{
    if (m_filtering)
        return;
    m_filtering = true;
    auto* dialog = new MaintenanceFilterDialog(window());
    dialog->open();
    dialog->answer().then(whileShown([this](std::optional<bool> answer) {
        m_filtering = false;
        m_scope.notifier(companyHubsProvider).setCompanyHubsMaintenanceFilter(answer);
    }));
}

} // namespace zt
