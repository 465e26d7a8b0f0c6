/*
 * Shows the company's response teams as a filtered, searched and paged table over the state of the
 * list notifier. Tabs, search, pager and row switches only call the notifier; each new state comes
 * back through render(), which restyles the tabs, rebuilds the rows if the teams differ and picks
 * the view. Details, editor and invitation open as dialogs over the window, so their callbacks
 * must allow for a page or a row that has gone meanwhile. The first load is asked for in start(),
 * and again when the company changes.
 */
#include "areas/company/widgets/teams/CompanyResponseTeamsPage.h"

#include "api/envelope/SaveErrorText.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/teams/ResponseTeamsListNotifier.h"
#include "areas/company/texts/ResponseTeamsPageTexts.h"
#include "areas/company/widgets/teams/ResponseTeamDetailsDialog.h"
#include "areas/company/widgets/teams/ResponseTeamEditorDialog.h"
#include "areas/company/widgets/teams/ResponseTeamInviteDialog.h"
#include "areas/company/widgets/teams/ResponseTeamRow.h"
#include "areas/company/widgets/teams/ResponseTeamsButtons.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/SearchField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

const QColor kTabGrey(0x8E, 0x8E, 0x93);

// Makes a tab as wide as its title, in the unselected look; styleTab() later restyles the label it
// finds inside. The bottom margin of 2 px matches the thickness of the underline.
Surface* filterTab(const QString& title, std::function<void()> onPress, QWidget* parent)
{
    auto* tab = new Surface(parent);
    tab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tab->setFixedHeight(36);
    auto* box = new QHBoxLayout(tab);
    box->setContentsMargins(4, 0, 4, 2);
    box->addWidget(makeLabel(title, 14, QFont::Medium, kTabGrey, tab));
    tab->setOnPress(std::move(onPress));
    tab->setKeyboardFocusRing(colourAt(palette::white));
    return tab;
}

// Ignoring the text's own width lets the five columns, all with stretch 1, come out equally wide
// whatever their titles.
QLabel* columnTitle(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, 13, QFont::DemiBold, colourAt(palette::secondaryText), parent);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

// Uses the invitation calls made for this scope; the other constructor accepts any pair of them.
CompanyResponseTeamsPage::CompanyResponseTeamsPage(ProviderScope& scope, QWidget* parent)
    : CompanyResponseTeamsPage(scope, companyResponseTeamInvitation(scope), parent)
{
}

// Builds the page, subscribes to the list and renders once at the end, when the widgets render()
// touches exist.
CompanyResponseTeamsPage::CompanyResponseTeamsPage(ProviderScope& scope,
                                                   ResponseTeamInvitation invitation,
                                                   QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_invitation(std::move(invitation))
{
    setObjectName(QStringLiteral("companyResponseTeamsPage"));
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    QLabel* title = makeLabel(ResponseTeamsPageTexts::title(), 22, QFont::DemiBold,
                              colourAt(palette::white), this);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(title, 1);
    // Passing no team opens the editor without one; the details dialog leads to the same editor
    // with the tapped team.
    m_add = makeResponseTeamsIconButton(
        ResponseTeamsPageTexts::addTeam(),
        new SvgIcon(QStringLiteral("plus"), 16, accent, BoxFit::contain, nullptr),
        [this] { openEditor(std::nullopt); }, this);
    m_add->setObjectName(QStringLiteral("responseTeamsAddButton"));
    m_invite = makeResponseTeamsIconButton(
        ResponseTeamsPageTexts::invite(),
        new SvgIcon(QStringLiteral("plus"), 16, accent, BoxFit::contain, nullptr),
        [this] { startInvitation(); }, this);
    m_invite->setObjectName(QStringLiteral("responseTeamsInviteButton"));
    header->addWidget(m_add);
    header->addWidget(m_invite);
    column->addLayout(header);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(16);
    // A tap on the tab already chosen reloads it as well.
    m_allTab = filterTab(
        CommonTexts::all(),
        [this] { m_scope.notifier(responseTeamsListProvider).setResponseTeamsShowAll(true); },
        this);
    m_deactivatedTab = filterTab(
        ResponseTeamsPageTexts::deactivated(),
        [this] { m_scope.notifier(responseTeamsListProvider).setResponseTeamsShowAll(false); },
        this);
    tabs->addWidget(m_allTab);
    tabs->addWidget(m_deactivatedTab);
    tabs->addStretch(1);
    column->addLayout(tabs);

    // Typing only keeps the text; Enter searches with it.
    auto* searchBox = new SearchField(
        ResponseTeamsPageTexts::searchHint(),
        [this](const QString& text) {
            m_scope.notifier(responseTeamsListProvider).searchResponseTeams(text);
        },
        this);
    searchBox->setMaximumWidth(420);
    m_search = searchBox->field();
    m_search->setObjectName(QStringLiteral("responseTeamsSearchField"));
    QObject::connect(m_search, &QLineEdit::returnPressed, this,
                     [this] { m_scope.notifier(responseTeamsListProvider).reloadResponseTeams(); });
    column->addWidget(searchBox);

    auto* tableHeader = new QHBoxLayout;
    tableHeader->setContentsMargins(12, 4, 12, 4);
    tableHeader->setSpacing(12);
    for (const QString& text :
         {ResponseTeamsPageTexts::employee(), ResponseTeamsPageTexts::callSign(),
          ResponseTeamsPageTexts::phone(), ResponseTeamsPageTexts::vehicle(),
          ResponseTeamsPageTexts::availability()})
        tableHeader->addWidget(columnTitle(text, this), 1);
    column->addLayout(tableHeader);

    auto* body = new QWidget(this);
    // The order of adding is a contract: 0 is the spinner, 1 the "no teams" label, 2 the list.
    // render(), showsNoTeams() and showsSpinner() use these numbers.
    m_body = new QStackedLayout(body);
    auto* spinnerBox = new QWidget(body);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    m_spinner = new SmallSpinner(m_scope.read(timeSourceProvider), 28, 3, accent, spinnerBox);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_body->addWidget(spinnerBox);
    m_noTeams = makeLabel(ResponseTeamsPageTexts::noTeams(), 14, QFont::DemiBold,
                          colourAt(palette::secondaryText), body);
    m_noTeams->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_noTeams);
    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    // Rows take the width of the page, so the horizontal bar is not needed and is switched off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent, since setWidget() below takes ownership.
    m_list = new QWidget;
    m_rowsColumn = new QVBoxLayout(m_list);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    // This stretch stays the last item and pushes the rows to the top; renderRows() inserts in
    // front of it.
    m_rowsColumn->addStretch(1);
    scroll->setWidget(m_list);
    // The list shows the page's own ground; setWidget() gave it a fill of its own.
    m_list->setAutoFillBackground(false);
    m_body->addWidget(scroll);
    column->addWidget(body, 1);

    m_pager = new ResponseTeamsPagerBar(
        [this](int page) {
            m_scope.notifier(responseTeamsListProvider).setResponseTeamsPage(page);
        },
        this);
    column->addWidget(m_pager, 0, Qt::AlignRight);

    keep(m_scope.listen(
        responseTeamsListProvider,
        [this](const ResponseTeamsListState&, const ResponseTeamsListState&) { render(); }));
    render();
}

void CompanyResponseTeamsPage::start()
{
    // After the build, so that the reload's first state reaches a built page.
    QTimer::singleShot(0, this, [this] {
        // The page may be released between the posting of this call and its run. If it is
        // destroyed, the timer drops the call, as the page is its context object.
        if (!isReleased())
            m_scope.notifier(responseTeamsListProvider).reloadResponseTeams();
    });
    // The first visit usually comes before the company has loaded, when a reload sends
    // nothing: the list is asked for again once the company is known.
    m_companyId = m_scope.notifier(companyProvider).currentCompanyId();
    // Fires on any change of the company state, so the id is compared first and other changes do
    // not reload the list.
    keep(m_scope.listen(companyProvider, [this](const CompanyState&, const CompanyState&) {
        const QString id = m_scope.notifier(companyProvider).currentCompanyId();
        if (id == m_companyId)
            return;
        // An empty id is stored too. If the company goes away and the same one returns, the id
        // differs from the stored empty one and the list is loaded again.
        m_companyId = id;
        if (!id.isEmpty())
            m_scope.notifier(responseTeamsListProvider).reloadResponseTeams();
    }));
}

// Sets both looks in full, so one call selects a tab and another takes the selection back.
void CompanyResponseTeamsPage::styleTab(Surface* tab, bool selected)
{
    const QColor accent = colourAt(accentColour());
    tab->setUnderline(selected ? accent : QColor(Qt::transparent), selected ? 2 : 0);
    // The first label found is the title, as filterTab() puts just one in; the result is used
    // without a null check.
    auto* label = tab->findChild<QLabel*>();
    QFont font = label->font();
    font.setWeight(selected ? QFont::Bold : QFont::Medium);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, selected ? accent : kTabGrey);
    label->setPalette(colours);
}

// Reads the state afresh instead of taking it as an argument, so the constructor and the listener
// can call it alike. The spinner needs an empty list: teams already held stay on screen during a
// reload.
void CompanyResponseTeamsPage::render()
{
    const ResponseTeamsListState& state = m_scope.read(responseTeamsListProvider);
    styleTab(m_allTab, state.showAll);
    styleTab(m_deactivatedTab, !state.showAll);
    renderRows();
    if (state.items.isEmpty())
        m_body->setCurrentIndex(state.loading ? 0 : 1);
    else
        m_body->setCurrentIndex(2);
    m_pager->setPages(state.page, state.totalPages);
}

// Replaces all rows when the teams differ in any way, order included, and otherwise leaves them
// untouched.
void CompanyResponseTeamsPage::renderRows()
{
    const QList<ResponseTeam>& items = m_scope.read(responseTeamsListProvider).items;
    // The same teams keep their rows, so that a reload that changes nothing leaves the
    // keyboard and an open team where they were.
    if (m_rowsBuilt && items == m_shownItems)
        return;
    m_rowsBuilt = true;
    m_shownItems = items;
    // A row can be the source of the change that brought us here, as its switch calls the
    // notifier, so it is deleted later and not under its own callback. It stays a child of the
    // list until then, hence the hide().
    for (ResponseTeamRow* row : std::as_const(m_rows)) {
        m_rowsColumn->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    for (const ResponseTeam& team : items) {
        // The callback keeps its own copy of the id, since the list it came from is replaced with
        // later states.
        const QString id = team.id;
        auto* row = new ResponseTeamRow(
            team, nullptr,
            [this, id](bool active) {
                m_scope.notifier(responseTeamsListProvider).setTeamActive(id, active);
            },
            m_list);
        row->setOnPress([this, row] { openTeam(row); });
        // The last item is the stretch: with nothing else count() is 1 and the row goes in at 0,
        // the next one at 1, which keeps the order of the teams.
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
        m_rows.append(row);
    }
}

bool CompanyResponseTeamsPage::showsNoTeams() const
{
    return m_body->currentIndex() == 1;
}

bool CompanyResponseTeamsPage::showsSpinner() const
{
    return m_body->currentIndex() == 0;
}

// Shows the details of a row's team and ties the dialog's two actions back to the page. The team
// is copied and both page and row are held by guarded pointers, because a reload may replace the
// row while the dialog is open.
void CompanyResponseTeamsPage::openTeam(ResponseTeamRow* row)
{
    const ResponseTeam team = row->team();
    const QPointer<ResponseTeamRow> tapped = row;
    // The details lie over the window and may outlast the page.
    const QPointer<CompanyResponseTeamsPage> self = this;
    auto* details = new ResponseTeamDetailsDialog(
        window(), team,
        [self, tapped] {
            if (!self)
                return;
            // After the details have gone from the screen, and only for a team still listed.
            QTimer::singleShot(0, self, [self, tapped] {
                // A replaced row lives on until its deferred deletion, so a non-null pointer is
                // not enough: it must also still be among m_rows. The editor then gets the team
                // the row holds now, not the copy taken at the tap.
                if (self && !self->isReleased() && tapped && self->m_rows.contains(tapped.data()))
                    self->openEditor(tapped->team());
            });
        },
        [self, id = team.id] {
            // Deleting goes by id, so unlike editing it still works after the row has been
            // rebuilt.
            if (self && !self->isReleased())
                self->m_scope.notifier(responseTeamsListProvider).deleteTeam(id);
        });
    details->open();
}

// Without a value the editor opens with no team to start from. Its host is the window, so it
// covers more than this page.
void CompanyResponseTeamsPage::openEditor(std::optional<ResponseTeam> team)
{
    auto* editor = new ResponseTeamEditorDialog(m_scope, window(), std::move(team));
    editor->open();
}

// Fetches the role id first and opens the dialog once it is there. Presses made while the fetch
// runs are ignored, and so is the button if the invitation has no loadRoleId call.
void CompanyResponseTeamsPage::startInvitation()
{
    if (m_inviting || !m_invitation.loadRoleId)
        return;
    m_inviting = true;
    TimeSource* time = &m_scope.read(timeSourceProvider);
    // The continuation takes the future instead of its value, so that it runs for a failed load as
    // well; result() then throws the failure again inside the try.
    m_invitation.loadRoleId()
        .then(whileShown([this, time](QFuture<QString> loaded) {
            // Cleared before the outcome is looked at, so the button works again after a failure
            // as after a success.
            m_inviting = false;
            QString roleId;
            try {
                roleId = loaded.result();
            } catch (...) {
                // No roles, no dialog: an invitation could not go out in any role.
                showToast(this, describeSaveError(std::current_exception()), *time);
                return;
            }
            auto* dialog =
                new ResponseTeamInviteDialog(window(), roleId, m_invitation.invite, *time);
            dialog->open();
        }))
        .onFailed([](const OwnerGone&) {});
}

} // namespace zt
