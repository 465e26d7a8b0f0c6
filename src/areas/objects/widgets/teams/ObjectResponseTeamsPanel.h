#pragma once

#include "areas/objects/teams/ObjectResponseTeams.h"
#include "kit/screen/Screen.h"

#include <memory>

class QHBoxLayout;
class QLabel;

namespace zt {

class ObjectTeamsController;
class ProviderScope;
class ResponseTeamColumn;

// The "Response team" tab of a device of the maker's line or a virtual object: the primary
// teams on the left and the backup teams on the right, each replaced, removed or added to at
// once and the whole tab loaded again after every change. A spinner while it loads; the load's
// failure in place of the columns.
class ObjectResponseTeamsPanel : public Screen
{
public:
    ObjectResponseTeamsPanel(ProviderScope& scope, const ObjectTeamsTarget& target,
                             QWidget* parent = nullptr);
    ~ObjectResponseTeamsPanel() override;

    void setTarget(const ObjectTeamsTarget& target);

    ObjectTeamsController& controller() const { return *m_controller; }
    // None while loading or failed.
    ResponseTeamColumn* column(TeamColumn column) const;
    // The load's failure; none otherwise.
    QLabel* errorLabel() const { return m_error; }
    bool showsSpinner() const { return m_spinner != nullptr; }

protected:
    void start() override;

private:
    void render();
    ResponseTeamColumn* buildColumn(TeamColumn column, QWidget* parent);

    ProviderScope& m_scope;
    std::unique_ptr<ObjectTeamsController> m_controller;
    QHBoxLayout* m_frame = nullptr;
    QWidget* m_body = nullptr;
    ResponseTeamColumn* m_primary = nullptr;
    ResponseTeamColumn* m_backup = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_spinner = nullptr;
    // The control that held the keyboard, found again by its name after each rebuild.
    QString m_focusName;
};

} // namespace zt
