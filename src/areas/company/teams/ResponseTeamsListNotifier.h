#pragma once

#include "app/state/Provider.h"
#include "areas/company/teams/ResponseTeamsListState.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

namespace zt {

// The company's response teams, one page at a time. Every operation that needs the current
// company does nothing while none is loaded. Writes complete after the reload that follows
// them; a write's failure reaches the caller and skips that reload. A session provider: a
// sign-out or a company switch starts it again from its first state.
class ResponseTeamsListNotifier : public Notifier<ResponseTeamsListState>
{
public:
    // Never fails towards the caller: a failed list request keeps the teams shown.
    QFuture<void> reloadResponseTeams();
    QFuture<void> setResponseTeamsPage(int page);
    // Only keeps the text: the page reloads when the text is submitted.
    void searchResponseTeams(const QString& text);
    QFuture<void> setResponseTeamsShowAll(bool showAll);

    QFuture<void> createTeam(const QJsonObject& body);
    QFuture<void> updateTeam(const QString& teamId, const QJsonObject& body);
    QFuture<void> deleteTeam(const QString& teamId);
    // Never fails towards the caller: a refused switch is followed by no reload.
    QFuture<void> setTeamActive(const QString& teamId, bool active);

protected:
    ResponseTeamsListState build() override { return {}; }

private:
    QFuture<void> afterWrite(QFuture<void> write);
    int m_lastReload = 0;
};

extern const NotifierProvider<ResponseTeamsListNotifier> responseTeamsListProvider;

} // namespace zt
