/*
 * Stacks the header, the tab row and the chosen tab's content in one column and keeps them in step
 * with the object. Each change, be it a new object copy, a tab choice or a change of the
 * installer's access setting, ends in render(). That makes a new header each time, a new tab row
 * only when the tabs or the highlight differ, and keeps, updates or replaces the content. The
 * chosen tab is stored outside the card under the object's id. Replaced widgets are deleted later,
 * because a press inside one of them may be what started the render.
 */
#include "areas/objects/widgets/card/ObjectCardView.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"

#include "app/UiChoicesNotifier.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/objects/MonitoringLink.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectMonitoringSwitch.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/card/ObjectCardDevices.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/texts/ObjectCardHeaderTexts.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectCardTabButton.h"
#include "areas/objects/widgets/card/ObjectCardTabContent.h"
#include "areas/objects/widgets/card/TabRowWheelScroll.h"
#include "areas/objects/widgets/settings/ShowObjectSettingsDialog.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

// The row's bar is always there, 4 thick, under a 1-wide line that parts the row from the
// content.
QString tabRowStyle()
{
    // The rules are tied to the object name objectCardTabRow set in the constructor. The bar
    // height and the border are also counted in renderTabRow(), so change them together.
    return QStringLiteral(
        "QScrollArea#objectCardTabRow { background: transparent; border: none;"
        " border-bottom: 1px solid #28282E; }"
        "QScrollArea#objectCardTabRow > QWidget > QWidget { background: transparent; }"
        "QScrollBar:horizontal { height: 4px; background: transparent; margin: 0; }"
        "QScrollBar::handle:horizontal { background: #28282E; border-radius: 2px;"
        " min-width: 24px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {"
        " background: transparent; }");
}

// Whether two copies of an object show the same: a fresh copy from the list's periodic reload
// carries a new monitoring link even when nothing changed, so the links compare by what they say.
bool showsTheSame(const MonitoredObject& a, const MonitoredObject& b)
{
    // Giving the copy of a the link of b takes the links out of the comparison, so == judges the
    // remaining fields only.
    MonitoredObject sameLink = a;
    sameLink.monitoring = b.monitoring;
    if (!(sameLink == b))
        return false;
    // With a link missing on either side, the two match only if both are missing; past this point
    // both can be read.
    if (!a.monitoring || !b.monitoring)
        return !a.monitoring == !b.monitoring;
    const MonitoringLink& x = *a.monitoring;
    const MonitoringLink& y = *b.monitoring;
    if (x.state != y.state || x.company.has_value() != y.company.has_value())
        return false;
    // Both sides are known to agree on having a company, so testing one is enough.
    if (!x.company)
        return true;
    // The fields are compared one by one, so a field added to the company must be added here too,
    // or a change in it alone would not reach the tab on screen.
    const MonitoringCompany& c = *x.company;
    const MonitoringCompany& d = *y.company;
    return c.name == d.name && c.fullName == d.fullName && c.logoUrl == d.logoUrl &&
           c.serviceRegions == d.serviceRegions && c.pcnPhones == d.pcnPhones &&
           c.contactPhone == d.contactPhone && c.website == d.website && c.email == d.email &&
           c.address == d.address;
}

} // namespace

// The devices are built from m_object and not from the parameter, which has been moved from by
// then. Members are initialised in the order of their declaration, so m_object must stay declared
// ahead of m_devices, and m_tabRow ahead of m_wheel.
ObjectCardView::ObjectCardView(ProviderScope& scope, MonitoredObject object,
                               std::function<void()> onBack, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_object(std::move(object)),
      m_onBack(std::move(onBack)), m_devices(new ObjectCardDevices(scope, m_object, this)),
      m_column(new QVBoxLayout(this)), m_tabRow(new QScrollArea(this)),
      m_wheel(new TabRowWheelScroll(m_tabRow))
{
    setObjectName(QStringLiteral("objectCardView"));
    m_column->setContentsMargins(kSideInset, 0, kSideInset, 0);
    m_column->setSpacing(0);
    m_tabRow->setObjectName(QStringLiteral("objectCardTabRow"));
    m_tabRow->setStyleSheet(tabRowStyle());
    m_tabRow->setFrameShape(QFrame::NoFrame);
    m_tabRow->setWidgetResizable(true);
    m_tabRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tabRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_column->addWidget(m_tabRow);
    render(true);
}

ObjectCardView::~ObjectCardView()
{
    // The filter goes with the row; the devices unsubscribe as they go.
    m_wheel->detach();
}

void ObjectCardView::start()
{
    // The access setting is an input of visibleTabs(), so a change in it can add or remove tabs;
    // other changes of the settings are ignored. The render after the subscription catches a
    // change made since construction.
    keep(m_scope.listen(installerSettingsProvider, [this](const InstallerSettingsState& before,
                                                          const InstallerSettingsState& after) {
        if (before.allObjectsAccess != after.allObjectsAccess)
            render(false);
    }));
    render(false);
}

// The devices are told first, and their answer whether this is another object forces new content.
// m_object must be replaced before render(), which reads it.
void ObjectCardView::setObject(const MonitoredObject& object)
{
    const bool other = m_devices->setObject(object);
    m_object = object;
    render(other);
}

int ObjectCardView::selectedTabIndex() const
{
    return objectCardTab(m_scope.notifier(uiChoicesProvider), m_object.id);
}

// The position counts the visible tabs as drawn. The object is the same, so render(false) replaces
// the content only if the position leads to another kind.
void ObjectCardView::chooseTab(int position)
{
    chooseObjectCardTab(m_scope.notifier(uiChoicesProvider), m_object.id, position);
    render(false);
}

void ObjectCardView::switchMonitoring()
{
    // The object is copied and the scope held by its own pointer, so that the busy callback works
    // without the card, which may close while the switch is still running.
    const MonitoredObject object = m_object;
    ProviderScope* scope = &m_scope;
    const auto busy = [scope](bool on) {
        scope->notifier(objectCardProvider).setActionInProgress(on);
    };
    QPointer<ObjectCardView> self(this);
    switchObjectMonitoring(m_scope.read(objectsRepositoryProvider),
                           m_scope.notifier(objectsListProvider), busy, object)
        .then([self, scope](bool taken) {
            // A card closed meanwhile says nothing.
            if (!self || self->isReleased())
                return;
            // The selection was put back from the reloaded list: the switch shows its new
            // state at once, whether or not the page hands the copy on too.
            const std::optional<MonitoredObject>& selected =
                scope->notifier(objectsListProvider).state().selected;
            // The id is checked because another object may have been selected while the switch
            // ran; its copy must not land in this card. After a failure the card keeps the object
            // it has, and only the toast tells of it.
            if (taken && selected && selected->id == self->m_object.id)
                self->setObject(*selected);
            showToast(self,
                      taken ? ObjectCardHeaderTexts::done() : ObjectCardHeaderTexts::actionFailed(),
                      scope->read(timeSourceProvider));
        });
}

void ObjectCardView::render(bool otherObject)
{
    const bool allObjectsAccess = m_scope.read(installerSettingsProvider).allObjectsAccess;
    const QList<ObjectCardTab> tabs = visibleTabs(m_object.type, allObjectsAccess);
    const int index = selectedTabIndex();
    // The stored choice may not fit the present tabs, so it is resolved twice: once to the
    // position whose content is shown, and once to the tab to highlight, which may be none.
    const int shown = shownTabPosition(index, int(tabs.size()));
    const std::optional<int> highlighted = highlightedTabPosition(index, int(tabs.size()));
    // With no tabs there is no position to read, so the control content is shown.
    const ObjectTabKind kind = tabs.isEmpty() ? ObjectTabKind::control : tabs.at(shown).kind;
    // The missing strip counts as a change, so the first render lays the row even if the tabs and
    // the highlight equal their initial empty values.
    const bool tabsChanged = tabs != m_tabs || highlighted != m_highlighted || !m_tabStrip;
    m_tabs = tabs;
    m_highlighted = highlighted;

    renderHeader();
    if (tabsChanged)
        renderTabRow(highlighted);

    // True only while the content on screen was built for this kind and this object. It is
    // measured against m_contentObject, the copy the content last took, and not against the
    // previous m_object.
    const bool sameContent = m_content && !otherObject && kind == m_shownKind &&
                             !ObjectCardDevices::isOtherObject(m_contentObject, m_object);
    // On the notes tab a copy with a new status leaves the content alone while the header still
    // changes; on the about tab the same copy goes on to takeObjectCopy().
    const bool rebuildContent =
        !sameContent || (tabFollowsObjectCopies(kind) && !showsTheSame(m_contentObject, m_object));
    m_shownKind = kind;
    if (!rebuildContent)
        return;
    if (sameContent && takeObjectCopy(m_content, m_object)) {
        // Without this the next render would compare with the older copy and hand over the same
        // change again.
        m_contentObject = m_object;
        return;
    }
    if (m_content) {
        m_column->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_contentObject = m_object;
    m_content = buildObjectCardTab(m_scope, kind, m_object, this);
    // A content that names itself, such as selectedDeviceOverview, keeps its name; only a nameless
    // one gets the general name.
    m_content->setObjectName(m_content->objectName().isEmpty() ? QStringLiteral("objectCardContent")
                                                               : m_content->objectName());
    m_column->addWidget(m_content, 1);
}

void ObjectCardView::renderHeader()
{
    // Stays -1 when the object has no control tab; openControl is then left empty and the badge
    // gets nothing to run. The captured position stays right because each render makes a new
    // header from the current m_tabs.
    int controlAt = -1;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).kind == ObjectTabKind::control)
            controlAt = i;
    }
    ObjectCardHeaderActions actions;
    // Copied, not moved: the next header needs it again.
    actions.back = m_onBack;
    if (controlAt >= 0)
        actions.openControl = [this, controlAt] { chooseTab(controlAt); };
    // Stopping monitoring silences the object's alarms, which one who may only watch must not.
    if (!isReadonlyOperator(m_scope.read(authProvider)))
        actions.switchMonitoring = [this] { switchMonitoring(); };
    // m_object is read when the button is pressed, so the dialog opens on the copy the card holds
    // at that moment.
    actions.openSettings = [this] { showObjectSettingsDialog(this, m_scope, m_object); };
    auto* header =
        new ObjectCardHeader(m_scope.read(timeSourceProvider), m_object, std::move(actions), this);
    // A press on the badge runs chooseTab(), which comes here and replaces the very header being
    // pressed, so it must live until that press returns. The first header goes in at 0 because the
    // constructor has already put the tab row in the column.
    if (m_header) {
        m_column->replaceWidget(m_header, header);
        m_header->hide();
        m_header->deleteLater();
    } else {
        m_column->insertWidget(0, header);
    }
    m_header = header;
}

void ObjectCardView::renderTabRow(std::optional<int> highlighted)
{
    // Read before the strip is taken out, since the scroll position belongs to the old strip, and
    // put back once the new one is in.
    const int offset = m_tabRow->horizontalScrollBar()->value();
    // A tab chosen from the keyboard keeps the focus on its place in the new row.
    int focused = -1;
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        if (m_tabButtons.at(i)->hasFocus())
            focused = i;
    }
    if (m_tabStrip) {
        // A tab button may be the one whose tap is running this.
        QWidget* old = m_tabRow->takeWidget();
        // takeWidget() has handed the strip over, so deleting it falls to this code. Left in
        // place, it would be deleted at once by setWidget() below, in the middle of a button's own
        // press.
        old->hide();
        old->deleteLater();
    }
    // These buttons go with the old strip; the pointers must not outlive it.
    m_tabButtons.clear();
    m_tabStrip = new QWidget;
    m_tabStrip->setObjectName(QStringLiteral("objectCardTabStrip"));
    auto* row = new QHBoxLayout(m_tabStrip);
    row->setContentsMargins(4, 0, 4, 6);
    row->setSpacing(0);
    for (int i = 0; i < m_tabs.size(); ++i) {
        // An empty highlight equals no position, so then no tab is drawn as chosen.
        auto* button = new ObjectCardTabButton(
            m_tabs.at(i).label, highlighted == i, [this, i] { chooseTab(i); }, m_tabStrip);
        row->addWidget(button);
        m_tabButtons.append(button);
    }
    row->addStretch(1);
    m_tabRow->setWidget(m_tabStrip);
    // The height leaves room for the bar and the 1 px border below the strip: with a bar of 4, a
    // strip of 50 gives 55.
    m_tabRow->setFixedHeight(m_tabStrip->sizeHint().height() + kTabBarThickness + 1);
    m_tabRow->horizontalScrollBar()->setValue(offset);
    // The new row may be shorter: if the focus was on position 5 and four tabs remain, it is not
    // set again.
    if (focused >= 0 && focused < m_tabButtons.size())
        m_tabButtons.at(focused)->setFocus(Qt::TabFocusReason);
}

} // namespace zt
