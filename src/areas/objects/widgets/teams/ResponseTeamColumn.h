#pragma once

#include "areas/company/teams/ResponseTeam.h"

#include <QtCore/QList>
#include <QtWidgets/QScrollArea>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class AddTeamButton;
class RemoveTeamButton;
class ResponseTeamDropdown;

// One column of the object's response teams, scrolling on its own: the title, a row per
// assigned team (its drop-down, which replaces it, and the remove button), the drop-down of a
// new pick and the add button under it; centred, at most 360 wide. Every control is disabled
// while busy.
class ResponseTeamColumn : public QScrollArea
{
public:
    struct Content
    {
        QString title;
        QList<ResponseTeam> assigned;
        QList<ResponseTeam> candidates;
        std::optional<QString> pending;
        bool busy = false;
    };
    struct Actions
    {
        std::function<void(const QString& oldId, const QString& newId)> replace;
        std::function<void(const QString& teamId)> remove;
        std::function<void(const std::optional<QString>& teamId)> pick;
        std::function<void()> add;
    };
    struct Row
    {
        ResponseTeamDropdown* dropdown = nullptr;
        RemoveTeamButton* remove = nullptr;
    };

    // The name prefixes the controls' object names ("<name>Team-<n>", "<name>Remove-<n>",
    // "<name>Pick", "<name>Add"), so that the focus finds its control again after a rebuild.
    ResponseTeamColumn(const QString& name, const Content& content, const Actions& actions,
                       QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    const QList<Row>& rows() const { return m_rows; }
    ResponseTeamDropdown* pickDropdown() const { return m_pick; }
    AddTeamButton* addButton() const { return m_add; }

private:
    QLabel* m_title = nullptr;
    QList<Row> m_rows;
    ResponseTeamDropdown* m_pick = nullptr;
    AddTeamButton* m_add = nullptr;
};

} // namespace zt
