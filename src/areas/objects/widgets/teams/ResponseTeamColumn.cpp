/*
 * Builds one scrolling column from a snapshot of its content and connects the controls to the
 * given actions. It has no way to update itself, so new content takes a new column. A row's
 * controls act on the team the row was built with. The last drop-down only reports a pick, which
 * has to come back as content.pending in a new column before the add button works.
 */
#include "areas/objects/widgets/teams/ResponseTeamColumn.h"

#include "areas/objects/widgets/teams/AddTeamButton.h"
#include "areas/objects/widgets/teams/RemoveTeamButton.h"
#include "areas/objects/widgets/teams/ResponseTeamDropdown.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ResponseTeamColumn::ResponseTeamColumn(const QString& name, const Content& content,
                                       const Actions& actions, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(name + QStringLiteral("Column"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(this);
    page->setAutoFillBackground(false);
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(24, 32, 24, 32);
    centring->setSpacing(0);
    auto* body = new QWidget(page);
    body->setMaximumWidth(360);
    // The column takes the room up to its width; what is left splits evenly on both sides.
    centring->addStretch(1);
    // In a page 708 wide the margins leave 660: the body stops at 360 and each stretch gets 150.
    centring->addWidget(body, 1000);
    centring->addStretch(1);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_title = makeLabel(content.title, 14, QFont::Normal, colourAt(palette::secondaryText), body);
    m_title->setObjectName(name + QStringLiteral("Title"));
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    column->addSpacing(12);

    const bool enabled = !content.busy;
    for (qsizetype i = 0; i < content.assigned.size(); ++i) {
        const ResponseTeam& team = content.assigned.at(i);
        auto* line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        Row row;
        row.dropdown = new ResponseTeamDropdown(body);
        // Numbered by position, not by team: when a middle row is removed, the next team takes
        // over its name, and with it the keyboard.
        row.dropdown->setObjectName(name + QStringLiteral("Team-") + QString::number(i));
        // The row's own team goes in front of the candidates, so the list has an entry for the
        // current choice.
        row.dropdown->setTeams(team.id, QList<ResponseTeam>{team} + content.candidates,
                               std::nullopt, enabled);
        // An empty choice is ignored, as only the remove button takes a team away. The action and
        // the id are copied, because content and actions are mere references here.
        row.dropdown->setOnChanged(
            [replace = actions.replace, oldId = team.id](const std::optional<QString>& chosen) {
                if (chosen && replace)
                    replace(oldId, *chosen);
            });
        line->addWidget(row.dropdown, 1);
        std::function<void()> removeIt;
        // While busy removeIt stays empty, which makes the button inactive.
        if (enabled && actions.remove)
            removeIt = [remove = actions.remove, id = team.id] { remove(id); };
        row.remove = new RemoveTeamButton(std::move(removeIt), body);
        row.remove->setObjectName(name + QStringLiteral("Remove-") + QString::number(i));
        line->addWidget(row.remove, 0, Qt::AlignVCenter);
        column->addLayout(line);
        column->addSpacing(12);
        m_rows.append(row);
    }

    m_pick = new ResponseTeamDropdown(body);
    m_pick->setObjectName(name + QStringLiteral("Pick"));
    m_pick->setTeams(content.pending, content.candidates, std::nullopt, enabled);
    // Unlike in the rows, an empty choice is passed on too.
    m_pick->setOnChanged(actions.pick);
    column->addWidget(m_pick);
    column->addSpacing(12);

    // Without a pick there is nothing to add, so the button stays inactive even when not busy.
    m_add = new AddTeamButton(enabled && content.pending.has_value(), actions.add, body);
    m_add->setObjectName(name + QStringLiteral("Add"));
    column->addWidget(m_add);
    column->addStretch(1);
    // The scroll area takes ownership of the page, handed over once its layout is complete.
    setWidget(page);
}

} // namespace zt
