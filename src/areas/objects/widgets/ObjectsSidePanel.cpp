/*
 * Builds a scrolling column of filters and buttons from the list state and the account, and keeps
 * it in step with the list. A listener compares each new state with the counts and the filter last
 * shown: changed counts rebuild the column, a changed filter alone only moves the mark. Presses go
 * the other way, through choose() and go(), to the list notifier and the router. The widgets are
 * replaced on every rebuild, so pointers to them must not be kept across one.
 */
#include "areas/objects/widgets/ObjectsSidePanel.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/log/AppLogger.h"
#include "app/router/RouterProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectFilters.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRoutes.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/widgets/list/ObjectFilterTab.h"
#include "areas/objects/widgets/list/SidebarActionButton.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

ObjectsSidePanel::ObjectsSidePanel(ProviderScope& scope, bool binShown, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_binShown(binShown)
{
    setObjectName(QStringLiteral("objectsSidePanel"));
    setFixedWidth(panelWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->viewport()->setAutoFillBackground(false);
    m_content = new QWidget(scroll);
    m_content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(0);
    scroll->setWidget(m_content);
    outer->addWidget(scroll);
    keep(m_scope.listen(
        objectsListProvider, [this](const ObjectsListState&, const ObjectsListState& next) {
            // The counts are compared after merging, in the form the tabs show them, so a state
            // that merges to the same numbers builds nothing. They come first because a rebuild
            // also takes over the filter, while the branch below cannot update a count.
            if (mergedFilterCounts(next.counts, next.requestCounts) != m_shownCounts) {
                rebuild();
            } else if (next.filter != m_shownFilter) {
                // The same column: the choice moves to its new filter and fades in there.
                m_shownFilter = next.filter;
                // Beside the bin no filter is marked, so even a change of filter passes an empty
                // selection to the groups.
                const std::optional<QString> selected =
                    m_binShown ? std::nullopt : std::optional<QString>(next.filter);
                for (ObjectFilterTabs* group : m_groups)
                    group->setSelected(selected);
            }
        }));
    // The first build; it also records the counts and the filter that the listener compares with.
    rebuild();
}

void ObjectsSidePanel::rebuild()
{
    const ObjectsListState& state = m_scope.read(objectsListProvider);
    const AuthState& auth = m_scope.read(authProvider);
    const ObjectsAccountKind kind = objectsAccountKind(auth);
    m_shownCounts = mergedFilterCounts(state.counts, state.requestCounts);
    m_shownFilter = state.filter;
    // The keyboard stays on the filter it chose, in the column built anew.
    std::optional<QString> focusedCode;
    // Must come before the teardown: filterTabs() reads m_groups, which is cleared below, and a
    // hidden widget loses its focus.
    for (const ObjectFilterTab* tab : filterTabs()) {
        if (tab->hasFocus())
            focusedCode = tab->code();
    }
    // Later, not now: the rebuild may run inside a press of one of these widgets.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        // takeAt() hands the item over, so it is deleted here. Gaps and the stretch are items
        // without a widget, and deleting an item does not delete the widget it held.
        if (QWidget* widget = item->widget()) {
            // Until the event loop deletes it, the old widget is still a child of m_content.
            // Hiding it takes it off the screen at once and lets groupTitles() tell it from the
            // new ones.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The old widgets are on their way out, so no pointer to them may remain. The trash tab and
    // the two buttons are not built for every account, and their accessors then return null.
    m_groups.clear();
    m_trash = nullptr;
    m_refresh = nullptr;
    m_reset = nullptr;

    const std::optional<QString> selected =
        m_binShown ? std::nullopt : std::optional<QString>(state.filter);
    // Puts the gap of 16 between groups only: three groups get two gaps and none above the first.
    bool first = true;
    for (const ObjectFilterGroup& group : objectFilterGroups(kind)) {
        if (!first)
            m_column->addSpacing(16);
        first = false;
        if (group.title) {
            QLabel* title = makeLabel((*group.title)().toUpper(), 12, QFont::Medium,
                                      colourAt(palette::secondaryText), m_content, 0.5);
            title->setObjectName(QStringLiteral("objectsFilterGroupTitle"));
            title->setContentsMargins(16, 0, 16, 8);
            m_column->addWidget(title);
        }
        auto* tabs = new ObjectFilterTabs(
            group.entries, m_shownCounts, selected,
            [this](const QString& code) { choose(code, std::nullopt); }, m_content);
        m_groups.append(tabs);
        m_column->addWidget(tabs);
    }
    if (canOpenArea(auth, AppArea::trash)) {
        m_column->addSpacing(12);
        m_trash = new ObjectFilterTab(
            ShellTexts::areaTrash(), routes::trash, false, m_binShown, std::nullopt,
            [this] { go(routes::trash); }, m_content);
        m_column->addWidget(m_trash);
    }
    if (kind != ObjectsAccountKind::installerOnly) {
        m_column->addSpacing(16);
        m_refresh = new SidebarActionButton(
            ObjectListTexts::refreshList(),
            [this] { m_scope.notifier(objectsListProvider).loadObjectsList(); },
            QStringLiteral("refresh"), true, m_content);
        m_column->addWidget(m_refresh);
        m_column->addSpacing(8);
        // Passes a search value that is present but empty, where the filter tabs pass nullopt to
        // leave the search as it is.
        m_reset = new SidebarActionButton(
            ObjectListTexts::resetFilters(), [this] { choose(QStringLiteral("ALL"), QString()); },
            QString(), false, m_content);
        m_column->addWidget(m_reset);
    }
    m_column->addStretch(1);
    // The tabs are new objects, so the focused one is found again by its code. If the account is
    // no longer offered that filter, no tab takes the focus.
    if (focusedCode) {
        for (ObjectFilterTab* tab : filterTabs()) {
            if (tab->code() == *focusedCode)
                tab->setFocus(Qt::TabFocusReason);
        }
    }
}

void ObjectsSidePanel::choose(const QString& code, const std::optional<QString>& search)
{
    // The filter is set before the move, so the objects page opens on a list that already has the
    // new choice. Away from the bin no navigation is needed.
    m_scope.notifier(objectsListProvider).setObjectsFilter(code, search);
    if (m_binShown)
        go(routes::objects);
}

void ObjectsSidePanel::go(const QString& location)
{
    // A failed navigation is logged and goes no further, so the press that caused it ends
    // normally.
    try {
        m_scope.read(routerProvider).go(location);
    } catch (const std::exception& failure) {
        // Only a console without its routes (a test of the panel alone) gets here.
        appLogger().warning(QStringLiteral("No route to ") + location + QStringLiteral(": ") +
                            QString::fromUtf8(failure.what()));
    }
}

QStringList ObjectsSidePanel::groupTitles() const
{
    QStringList titles;
    for (const QLabel* label : m_content->findChildren<QLabel*>(
             QStringLiteral("objectsFilterGroupTitle"), Qt::FindDirectChildrenOnly)) {
        // isHidden() is true only for a label hidden explicitly, as the rebuild does. isVisible()
        // would also be false while the panel itself is not shown, and the list would come back
        // empty.
        if (!label->isHidden())
            titles.append(label->text());
    }
    return titles;
}

QList<ObjectFilterTab*> ObjectsSidePanel::filterTabs() const
{
    QList<ObjectFilterTab*> tabs;
    for (const ObjectFilterTabs* group : m_groups)
        tabs += group->tabs();
    return tabs;
}

} // namespace zt
