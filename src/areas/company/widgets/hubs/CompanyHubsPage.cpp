/*
 * Shows one page of the company's hubs from the provider's state and sends what the user does back
 * to its notifier. The constructor lays out the toolbar, the captions, an empty slot for the body
 * and the pager, then renders; start subscribes, queues a load and renders again. Search, refresh,
 * paging and the filter call the notifier, and the screen follows through render, which replaces
 * the body only when its kind or its rows differ. The captions and the rows are separate layouts
 * that line up because they share widths, stretch factors and least widths.
 */
#include "areas/company/widgets/hubs/CompanyHubsPage.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/hubs/HubsPager.h"
#include "areas/company/texts/CompanyHubsTexts.h"
#include "areas/company/widgets/hubs/MaintenanceFilterDialog.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/SearchField.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace zt {

namespace hubspage {

// These are the greatest widths of the columns, and the stretch factors used with them are a tenth
// of each: 17, 21, 31 and 32, beside 40 for the name, 141 in all. With 1410 pixels to share, the
// four just reach their limits and the name gets 400. Any more goes to the name, which has no
// limit; with less, the columns shrink in proportion until a status column meets its least width.
// A changed width needs its factor changed in both the captions and the rows.
constexpr int kIdWidth = 170;
constexpr int kNumberWidth = 210;
constexpr int kMonitoringWidth = 310;
constexpr int kMaintenanceWidth = 320;
// The name's share of a page too narrow for the widths above, beside the others' in proportion.
constexpr int kNameShare = 40;
// The width of the kit's dark scroll bar.
constexpr int kScrollBarWidth = 8;
constexpr int kRowHeight = 48;
const QString kEmpty = QStringLiteral("—");

QString shown(const QString& text)
{
    return text.isEmpty() ? kEmpty : text;
}

// A cell of one line, or of two for a caption that a narrow column breaks.
QWidget* textCell(const QString& text, int width, const QColor& colour, QWidget* parent,
                  int lines = 1)
{
    auto* cell = new LineClampedText(text, lines, parent);
    QPalette look = cell->palette();
    look.setColor(QPalette::WindowText, colour);
    cell->setPalette(look);
    // The columns keep their widths where the window has room and share a narrow one alike.
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Zero sets no limit, as for the name column and the text inside a status caption.
    if (width > 0)
        cell->setMaximumWidth(width);
    return cell;
}

constexpr int kStatusIcon = 18;
constexpr int kStatusGap = 6;

QFont statusFont(QFont font)
{
    font.setPixelSize(14);
    return font;
}

// The least width of a status column: its icon and the longest single word of its two states,
// so that a narrow page breaks the words between lines but never inside one.
int statusColumnMinimum(const QFont& font, const QStringList& states)
{
    // Measured in the 14 pixel font that statusCell gives its word; another size here would make
    // the least width wrong for the text drawn.
    const QFontMetrics metrics(statusFont(font));
    int widest = 0;
    for (const QString& state : states) {
        for (const QString& word : state.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // With a widest word of 75 pixels this gives 18 + 6 + 75 + 2 = 101.
    return kStatusIcon + kStatusGap + widest + 2;
}

int monitoringMinimum(const QFont& font)
{
    return statusColumnMinimum(font, {CompanyHubsTexts::active(), CompanyHubsTexts::notProvided()});
}

int maintenanceMinimum(const QFont& font)
{
    return statusColumnMinimum(font,
                               {CompanyHubsTexts::serviced(), CompanyHubsTexts::notProvided()});
}

// The caption of a status column, held as its cells are so that it takes their very width.
QWidget* statusCaption(const QString& text, int width, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The least width is not set here: render sets it each time it builds a body, from the font of
    // that moment.
    cell->setMaximumWidth(width);
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(textCell(text, 0, colourAt(palette::secondaryText), cell, 2), 1);
    return cell;
}

// The icon and its word, in the accent colour when the value holds, grey otherwise.
QWidget* statusCell(const QString& icon, const QString& text, bool on, int width, int minimum,
                    QWidget* parent)
{
    auto* cell = new QWidget(parent);
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cell->setMaximumWidth(width);
    // Needed because the Ignored policy lets a layout shrink the cell to nothing. An explicit
    // minimum still holds.
    cell->setMinimumWidth(minimum);
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kStatusGap);
    const QColor colour = on ? colourAt(accentColour()) : colourAt(palette::secondaryText);
    line->addWidget(makeIcon(icon, kStatusIcon, colour, cell));
    // A long state goes on in a second line rather than losing its end.
    auto* word = new LineClampedText(text, 2, cell);
    word->setFont(statusFont(word->font()));
    QPalette look = word->palette();
    look.setColor(QPalette::WindowText, colour);
    word->setPalette(look);
    word->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(word, 1);
    return cell;
}

// Gives a row the margins and gaps that captions and rows have in common. The header asks for a
// right margin of 16 + 8 = 24, as the rows lose 8 pixels to the scroll bar and keep 16 of their
// own.
QHBoxLayout* columnsOf(QWidget* row, int rightMargin = 16)
{
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, rightMargin, 0);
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
    // The search is kept in the provider's state, so a page made while one is held there shows the
    // text that goes with its list.
    m_search->field()->setText(m_scope.read(companyHubsProvider).search);
    toolbar->addWidget(m_search, 1);
    page->addLayout(toolbar);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("companyHubsHeader"));
    header->setFixedHeight(44);
    // The rows below always keep room for their scroll bar; the captions keep the same.
    QHBoxLayout* captions = columnsOf(header, 16 + kScrollBarWidth);
    const QColor grey = colourAt(palette::secondaryText);
    captions->addWidget(textCell(CompanyHubsTexts::columnId(), kIdWidth, grey, header, 2), 17);
    captions->addWidget(textCell(CompanyHubsTexts::columnName(), 0, grey, header, 2), kNameShare);
    captions->addWidget(textCell(CompanyHubsTexts::columnNumber(), kNumberWidth, grey, header, 2),
                        21);
    m_monitoringCaption =
        statusCaption(CompanyHubsTexts::columnMonitoring(), kMonitoringWidth, header);
    captions->addWidget(m_monitoringCaption, 31);
    m_maintenanceCaption =
        statusCaption(CompanyHubsTexts::columnMaintenance(), kMaintenanceWidth, header);
    captions->addWidget(m_maintenanceCaption, 32);
    page->addWidget(header);

    // The slot for the body stays empty until render puts the spinner, the empty notice or the
    // rows in it.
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
    // Comes last, because render uses the refresh button, its spinner, the pager, both captions
    // and the body's column, which have no value before this point.
    render();
}

void CompanyHubsPage::start()
{
    // The listener leaves aside the two states it is given; render reads the current one itself,
    // so it can be called from anywhere without arguments.
    keep(m_scope.listen(companyHubsProvider, [this](const CompanyHubListState&,
                                                    const CompanyHubListState&) { render(); }));
    // Every opening loads again, after the page is in place.
    QTimer::singleShot(
        0, this, whileShown([this] { m_scope.notifier(companyHubsProvider).loadCompanyHubs(); }));
    // Catches a state that changed after the constructor's render and before the subscription
    // above. When nothing changed, the body is left as it is.
    render();
}

QList<QStringList> CompanyHubsPage::rowTexts() const
{
    return m_rowTexts;
}

// Makes one row of fixed height with the cells in the captions' order. Widths and stretch factors
// repeat those of the header, and a change on one side alone would move the cells out from under
// their captions. The least widths use the page's font, as render does for the captions.
QWidget* CompanyHubsPage::makeRow(const CompanyHubRow& row, QWidget* parent) const
{
    using namespace hubspage;
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("companyHubRow"));
    line->setFixedHeight(kRowHeight);
    QHBoxLayout* cells = columnsOf(line);
    const QColor white = colourAt(palette::white);
    cells->addWidget(textCell(shown(row.hubId), kIdWidth, white, line), 17);
    cells->addWidget(textCell(shown(row.name), 0, white, line), kNameShare);
    cells->addWidget(textCell(shown(row.number), kNumberWidth, white, line), 21);
    cells->addWidget(
        statusCell(QStringLiteral("shield"),
                   row.onMonitoring ? CompanyHubsTexts::active() : CompanyHubsTexts::notProvided(),
                   row.onMonitoring, kMonitoringWidth, monitoringMinimum(font()), line),
        31);
    cells->addWidget(statusCell(QStringLiteral("user"),
                                row.underMaintenance ? CompanyHubsTexts::serviced()
                                                     : CompanyHubsTexts::notProvided(),
                                row.underMaintenance, kMaintenanceWidth, maintenanceMinimum(font()),
                                line),
                     32);
    return line;
}

void CompanyHubsPage::render()
{
    using namespace hubspage;
    const CompanyHubListState& state = m_scope.read(companyHubsProvider);
    // The button is off while a load runs, so it cannot start a second one. The spinner beside it
    // is the only sign of a reload when rows are already shown.
    m_refresh->setEnabled(!state.loading);
    m_refreshSpinner->setVisible(state.loading);
    m_pager->setItems(hubsPager(state.page, state.totalPages));
    // With one page or none there is nothing to turn to, so the bar is hidden.
    m_pager->setVisible(state.totalPages > 1);

    // Rows win over loading: with items present the kind is "rows" even during a reload. Without
    // items it is "progress" while loading and "empty" once loading has ended, whatever the reason
    // for having none.
    const QString kind = state.items.isEmpty() ? (state.loading ? QStringLiteral("progress")
                                                                : QStringLiteral("empty"))
                                               : QStringLiteral("rows");
    // Leaves the body alone when it would come out the same, which also keeps the scroll position.
    // When a refresh starts over 50 shown rows, loading changes but the items do not, so just the
    // button, the spinner and the pager are updated. Changed rows get a new scroll area, which
    // starts at the top.
    if (m_body && kind == m_bodyKind &&
        (kind != QLatin1String("rows") || m_shownRows == state.items))
        return;
    if (m_body) {
        // Hidden at once so that the column gives its room to the new body, as the old one lives
        // on until the event loop deletes it.
        m_body->hide();
        m_body->deleteLater();
    }
    m_bodyKind = kind;
    // Kept for the comparison above at the next render.
    m_shownRows = state.items;
    // The captions take the least widths the rows are built with now, in the font of now.
    m_monitoringCaption->setMinimumWidth(monitoringMinimum(font()));
    m_maintenanceCaption->setMinimumWidth(maintenanceMinimum(font()));
    // Cleared for each kind of body, so rowTexts is empty whenever no rows are shown.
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
        useCardScrollBar(*scroll);
        // Always there, so that the rows stand under the captions with few rows or many.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* list = new QWidget(scroll);
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const CompanyHubRow& row : state.items) {
            rows->addWidget(makeRow(row, list));
            // Written beside makeRow from the same values and in the same column order. A column
            // changed there has to be changed here too.
            m_rowTexts.append(
                {shown(row.hubId), shown(row.name), shown(row.number),
                 row.onMonitoring ? CompanyHubsTexts::active() : CompanyHubsTexts::notProvided(),
                 row.underMaintenance ? CompanyHubsTexts::serviced()
                                      : CompanyHubsTexts::notProvided()});
        }
        // Takes the height left over, so that a few rows stand together at the top instead of
        // being spread out.
        rows->addStretch(1);
        // setWidget switches the widget's own background filling on, so it can be switched off
        // only after this call.
        scroll->setWidget(list);
        // The page's ground shows through the rows.
        list->setAutoFillBackground(false);
        m_body = scroll;
    }
    m_bodyColumn->addWidget(m_body, 1);
}

void CompanyHubsPage::openMaintenanceFilter()
{
    // One dialog at a time: further calls do nothing until the answer has cleared the flag.
    if (m_filtering)
        return;
    m_filtering = true;
    auto* dialog = new MaintenanceFilterDialog(window());
    dialog->open();
    dialog->answer().then(whileShown([this](std::optional<bool> answer) {
        m_filtering = false;
        // The answer is passed on as it came: no value stands for all hubs, true for the serviced
        // ones and false for those without maintenance.
        m_scope.notifier(companyHubsProvider).setCompanyHubsMaintenanceFilter(answer);
    }));
}

} // namespace zt
