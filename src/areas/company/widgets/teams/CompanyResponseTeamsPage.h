#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "areas/company/widgets/teams/ResponseTeamInvitation.h"
#include "kit/screen/Screen.h"

#include <optional>

class QLabel;
class QLineEdit;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

class ResponseTeamRow;
class ResponseTeamsPagerBar;
class SmallSpinner;
class Surface;

// The company's response teams, a page of 50 at a time: the header's "Add team" and "Invite a
// response team", the "All" and "Deactivated" tabs, the call-sign search (Enter searches), the
// five columns, and the pager. Each visit reloads the list as it was left (tab, search, page),
// while the search field starts empty. A row opens the team's details; its switch asks to
// change the team's availability.
class CompanyResponseTeamsPage : public Screen
{
public:
    CompanyResponseTeamsPage(ProviderScope& scope, ResponseTeamInvitation invitation,
                             QWidget* parent = nullptr);
    CompanyResponseTeamsPage(ProviderScope& scope, QWidget* parent = nullptr);

    Surface* addButton() const { return m_add; }
    Surface* inviteButton() const { return m_invite; }
    Surface* allTab() const { return m_allTab; }
    Surface* deactivatedTab() const { return m_deactivatedTab; }
    QLineEdit* searchField() const { return m_search; }
    const QList<ResponseTeamRow*>& rows() const { return m_rows; }
    ResponseTeamsPagerBar* pager() const { return m_pager; }
    // "No teams found" while it is shown, the spinner's absence otherwise.
    bool showsNoTeams() const;
    bool showsSpinner() const;

    // What a tap on a row, "Add team" and "Invite a response team" do.
    void openTeam(ResponseTeamRow* row);
    void openEditor(std::optional<ResponseTeam> team);
    void startInvitation();

protected:
    void start() override;

private:
    void render();
    void renderRows();
    void styleTab(Surface* tab, bool selected);

    ProviderScope& m_scope;
    ResponseTeamInvitation m_invitation;
    Surface* m_add;
    Surface* m_invite;
    Surface* m_allTab;
    Surface* m_deactivatedTab;
    QLineEdit* m_search;
    QStackedLayout* m_body;
    SmallSpinner* m_spinner;
    QLabel* m_noTeams;
    QWidget* m_list;
    QVBoxLayout* m_rowsColumn;
    QList<ResponseTeamRow*> m_rows;
    QList<ResponseTeam> m_shownItems;
    bool m_rowsBuilt = false;
    ResponseTeamsPagerBar* m_pager;
    bool m_inviting = false;
    QString m_companyId;
};

} // namespace zt
