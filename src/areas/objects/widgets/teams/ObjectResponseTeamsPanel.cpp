/*
 * Shows the state of an ObjectTeamsController as two columns and sends the user's choices back to
 * it. When the controller reports a change, render() discards the body and builds a new one from
 * the state: a spinner, an error or the columns. The column callbacks talk only to the controller,
 * so what is on screen changes through the next render(). As a rebuild replaces the focused
 * control, its object name is carried over in m_focusName. Loading begins in start(), not in the
 * constructor.
 */
#include "areas/objects/widgets/teams/ObjectResponseTeamsPanel.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/teams/ObjectTeamsController.h"
#include "areas/objects/texts/ObjectTeamsTexts.h"
#include "areas/objects/widgets/teams/ResponseTeamColumn.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/KeyboardFocus.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectResponseTeamsPanel::ObjectResponseTeamsPanel(ProviderScope& scope,
                                                   const ObjectTeamsTarget& target, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_controller(std::make_unique<ObjectTeamsController>(scope, target))
{
    setObjectName(QStringLiteral("objectResponseTeamsPanel"));
    // Holds the keyboard while its controls are rebuilt or disabled.
    setFocusPolicy(Qt::ClickFocus);
    m_frame = new QHBoxLayout(this);
    m_frame->setContentsMargins(0, 0, 0, 0);
    m_controller->setOnChanged([this] {
        if (!isReleased())
            render();
    });
    m_controller->setShownCheck([this] { return !isReleased(); });
    // The controller goes with the panel, and what it hears after the release changes nothing.
    m_controller->setTell([this](const QString& message) {
        showToast(this, message, m_scope.read(timeSourceProvider));
    });
    render();
}

// Defined here because the header only declares ObjectTeamsController, and the unique_ptr needs
// the complete type to delete it.
ObjectResponseTeamsPanel::~ObjectResponseTeamsPanel() = default;

void ObjectResponseTeamsPanel::start()
{
    m_controller->load();
}

void ObjectResponseTeamsPanel::setTarget(const ObjectTeamsTarget& target)
{
    m_controller->setTarget(target);
}

// Null until a render() has built the columns. The pointer is good only until the next render(),
// which replaces both.
ResponseTeamColumn* ObjectResponseTeamsPanel::column(TeamColumn column) const
{
    return column == TeamColumn::primary ? m_primary : m_backup;
}

ResponseTeamColumn* ObjectResponseTeamsPanel::buildColumn(TeamColumn column, QWidget* parent)
{
    const ObjectTeamsPanelState& state = m_controller->state();
    const bool primary = column == TeamColumn::primary;
    ResponseTeamColumn::Content content{.title = primary ? ObjectTeamsTexts::primaryTitle()
                                                         : ObjectTeamsTexts::backupTitle(),
                                        .assigned = state.objectTeams.column(column),
                                        .candidates = state.candidates(column),
                                        .pending = state.pending(column),
                                        .busy = state.busy};
    ObjectTeamsController* controller = m_controller.get();
    ResponseTeamColumn::Actions actions{
        .replace =
            [controller, column](const QString& oldId, const QString& newId) {
                // The change is handed over as a function for changeTeams to run. It holds the ids
                // by value, so it does not depend on the drop-down that supplied them, which a
                // rebuild may replace.
                controller->changeTeams([controller, column, oldId, newId] {
                    return controller->replaceTeam(column, oldId, newId);
                });
            },
        .remove =
            [controller, column](const QString& teamId) {
                controller->changeTeams([controller, column, teamId] {
                    return controller->removeTeam(column, teamId);
                });
            },
        .pick = [controller, column](
                    const std::optional<QString>& teamId) { controller->pick(column, teamId); },
        .add =
            [controller, column] {
                controller->changeTeams(
                    [controller, column] { return controller->addPickedTeam(column); });
            }};
    return new ResponseTeamColumn(primary ? QStringLiteral("primary") : QStringLiteral("backup"),
                                  content, actions, parent);
}

void ObjectResponseTeamsPanel::render()
{
    // A control that held the keyboard keeps it across the rebuild; while a change runs the
    // panel holds it, and the control gets it back once the change is over. A keyboard
    // elsewhere stays there.
    QWidget* focused = keyboardFocusIn(*this);
    const bool inBody = focused && m_body && m_body->isAncestorOf(focused);
    if (inBody)
        m_focusName = focused->objectName();
    else if (focused && focused != this)
        m_focusName.clear();
    // After a press on "primaryRemove-1" that name is stored and the panel takes the keyboard. If
    // the rebuilt button is disabled, the panel keeps it; the next render() then finds focused ==
    // this with the name still stored, and tries again.
    const bool restore = !m_focusName.isEmpty() && (!focused || focused == this || inBody);
    // Must come before the old body is hidden, since Qt moves the keyboard on to another widget
    // when the focused one is hidden.
    if (restore)
        setFocus(Qt::OtherFocusReason);
    // The report that led here may come from a handler of a control in this very body, so it is
    // deleted only once the event loop runs again. Until then it is still a child of the panel,
    // hence taken out of the layout and hidden.
    if (m_body) {
        m_frame->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    // Cleared first, so that the accessors never point into the old body, whichever branch runs
    // below.
    m_primary = nullptr;
    m_backup = nullptr;
    m_error = nullptr;
    m_spinner = nullptr;
    m_body = new QWidget(this);
    m_frame->addWidget(m_body);
    const ObjectTeamsPanelState& state = m_controller->state();
    auto* row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Loading goes first, so an error still in the state does not show during a new load. Neither
    // this branch nor the error builds columns; a stored focus name then finds no control and
    // waits for a later render().
    if (state.loading) {
        m_spinner = new SmallSpinner(m_scope.read(timeSourceProvider), 28, 3,
                                     colourAt(palette::accentBlue), m_body);
        row->addWidget(m_spinner, 0, Qt::AlignCenter);
    } else if (state.error) {
        m_error = makeLabel(*state.error, 13, QFont::Normal, colourAt(palette::accentRed), m_body);
        m_error->setObjectName(QStringLiteral("teamsLoadFailed"));
        m_error->setAlignment(Qt::AlignCenter);
        m_error->setWordWrap(true);
        row->addWidget(m_error);
    } else {
        m_primary = buildColumn(TeamColumn::primary, m_body);
        row->addWidget(m_primary, 1);
        auto* divider = new Surface(m_body);
        divider->setFill(colourAt(palette::border));
        divider->setFixedWidth(1);
        row->addWidget(divider);
        m_backup = buildColumn(TeamColumn::backup, m_body);
        row->addWidget(m_backup, 1);
    }
    m_body->show();
    if (!restore)
        return;
    auto takesFocus = [](const QWidget* widget) {
        return widget && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
    };
    // Searched from the new body, not from the panel, where the old body may still hold a control
    // of the same name.
    auto* again = m_body->findChild<QWidget*>(m_focusName);
    // A row that went, or the add button once its pick was added: the column's new pick.
    if (!takesFocus(again)) {
        // If "backupTeam-2" has gone, the keyboard moves to "backupPick"; a name without the
        // "backup" prefix leads to "primaryPick".
        const QString column = m_focusName.startsWith(QStringLiteral("backup"))
                                   ? QStringLiteral("backup")
                                   : QStringLiteral("primary");
        again = m_body->findChild<QWidget*>(column + QStringLiteral("Pick"));
    }
    // When neither control can take it, the keyboard stays on the panel.
    if (takesFocus(again))
        again->setFocus(Qt::OtherFocusReason);
}

} // namespace zt
