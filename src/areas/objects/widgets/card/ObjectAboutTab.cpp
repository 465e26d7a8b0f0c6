/*
 * Lays out the about tab of an object's card and runs the actions started from it. The constructor
 * builds the info tiles and the contact persons once; the links and hub panels between them live
 * in a box of their own, which renderActions empties and fills again whenever the busy flag, the
 * read-only flag or the object changes. start() follows the first two through the providers, and
 * takeObject() brings in the third. Actions run asynchronously and may outlive the tab, so their
 * results are reported on the widget around it.
 */
#include "areas/objects/widgets/card/ObjectAboutTab.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ContactPersonRows.h"
#include "areas/objects/HubArming.h"
#include "areas/objects/HubSchedule.h"
#include "areas/objects/ObjectInfoSaves.h"
#include "areas/objects/ObjectMonitoringSwitch.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/QuickEditBody.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/texts/HubControlTexts.h"
#include "areas/objects/texts/ObjectAboutTexts.h"
#include "areas/objects/texts/ObjectCardHeaderTexts.h"
#include "areas/objects/texts/ObjectCardTabTexts.h"
#include "areas/objects/texts/ObjectInfoTexts.h"
#include "areas/objects/widgets/card/ContactPersonView.h"
#include "areas/objects/widgets/card/CopyWithToast.h"
#include "areas/objects/widgets/card/EditObjectDialog.h"
#include "areas/objects/widgets/card/HubActionResult.h"
#include "areas/objects/widgets/card/HubSchedulePanel.h"
#include "areas/objects/widgets/card/HubSecurityPanel.h"
#include "areas/objects/widgets/card/ObjectAboutRows.h"
#include "areas/objects/widgets/card/ObjectActionLink.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectInfoSection.h"
#include "areas/objects/widgets/card/ObjectInfoTile.h"
#include "areas/objects/widgets/card/SaveObjectLocation.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "areas/objects/widgets/info/ShowObjectInfoDialog.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/KeyboardFocus.h"
#include "l10n/texts/CommonTexts.h"
#include <QtCore/QJsonDocument>

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

// A column of links inside a section card.
SectionPanel* linksCard(const QList<ObjectActionLink*>& links, QWidget* parent)
{
    // The column and the links start without a parent; adding the links to the layout hands them
    // to the column, and the column goes to the SectionPanel.
    auto* column = new QWidget;
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    for (ObjectActionLink* link : links)
        box->addWidget(link);
    return new SectionPanel(column, parent);
}

} // namespace

ObjectAboutTab::ObjectAboutTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_object(object)
{
    setObjectName(QStringLiteral("objectAboutTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 12, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("objectAboutScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the width of the viewport, so long texts wrap rather than run off to the
    // side, where no scroll bar would reach them.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"
                                         "QScrollArea > QWidget > QWidget { background: "
                                         "transparent; }"));
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    outer->addWidget(scroll, 1);
    auto* page = new QWidget(scroll);
    auto* pageLine = new QHBoxLayout(page);
    pageLine->setContentsMargins(0, 0, 12, 12);
    auto* body = new QWidget(page);
    // The body takes all the width up to kMaxWidth; beyond that the stretch after it takes the
    // rest, which keeps the body at the left.
    body->setMaximumWidth(kMaxWidth);
    pageLine->addWidget(body, 1);
    pageLine->addStretch(0);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSectionGap);
    scroll->setWidget(page);

    ProviderScope* shared = &scope;
    QPointer<ObjectAboutTab> self(this);
    QList<QWidget*> rows;
    // Kept as a member because takeObject() compares the rows of a newer object with these.
    m_rows = objectAboutRows(m_object);
    for (const ObjectInfoItem& item : m_rows) {
        std::function<void()> copy;
        if (item.copyable) {
            // The value is captured as a copy, so the callback does not depend on the loop's item.
            // The guarded pointer to the tab makes a late call do nothing. A row that cannot be
            // copied passes an empty function to its tile.
            copy = [shared, self, value = item.value] {
                if (self)
                    copyWithToast(self, shared->read(clipboardProvider),
                                  shared->read(timeSourceProvider), value);
            };
        }
        auto* tile = new ObjectInfoTile(item, std::move(copy));
        m_tiles.append(tile);
        rows.append(tile);
    }
    column->addWidget(new ObjectInfoSection(rows, body));

    // A container of its own lets renderActions clear the links and panels without touching the
    // tiles above or the contacts below.
    m_actions = new QWidget(body);
    m_actionsBox = new QVBoxLayout(m_actions);
    m_actionsBox->setContentsMargins(0, 0, 0, 0);
    m_actionsBox->setSpacing(kSectionGap);
    column->addWidget(m_actions);

    const QList<ContactPersonRow> persons =
        contactPersonRows(m_object.raw.value(QStringLiteral("contacts")));
    // Without contact persons the whole card is left out, title included.
    if (!persons.isEmpty()) {
        auto* list = new QWidget;
        auto* listBox = new QVBoxLayout(list);
        listBox->setContentsMargins(0, 0, 0, 0);
        listBox->setSpacing(10);
        QLabel* title = makeLabel(ObjectCardTabTexts::contacts(), 15, QFont::DemiBold,
                                  colourAt(palette::white), list);
        title->setObjectName(QStringLiteral("contactPersonsTitle"));
        listBox->addWidget(title);
        for (const ContactPersonRow& person : persons) {
            auto* view = new ContactPersonView(person, list);
            listBox->addWidget(view);
            m_contacts.append(view);
        }
        auto* card = new SectionPanel(list, body);
        card->setObjectName(QStringLiteral("contactPersonsCard"));
        column->addWidget(card);
    }
    column->addStretch(1);

    // Both flags must be read before the first renderActions, which decides by them which links
    // exist and which can be pressed.
    m_busy = scope.read(objectCardProvider).actionInProgress;
    m_readonly = isReadonlyOperator(scope.read(authProvider));
    renderActions();
}

// Subscribes the tab to the card state and the signed-in user. Both listeners run the same check,
// which reads the current values again instead of using the ones passed in.
void ObjectAboutTab::start()
{
    const auto follow = [this] {
        const bool busy = m_scope.read(objectCardProvider).actionInProgress;
        const bool readonly = isReadonlyOperator(m_scope.read(authProvider));
        // The providers also report changes that do not matter here; without this check each one
        // would rebuild the links and move the focus about.
        if (busy == m_busy && readonly == m_readonly)
            return;
        m_busy = busy;
        m_readonly = readonly;
        renderActions();
    };
    keep(m_scope.listen(objectCardProvider,
                        [follow](const ObjectCardState&, const ObjectCardState&) { follow(); }));
    keep(m_scope.listen(authProvider, [follow](const AuthState&, const AuthState&) { follow(); }));
    // Catches a change that came between the constructor's reading and the subscriptions above.
    follow();
}

// Takes a newer object in place if the parts built once would look the same, and then redraws just
// the actions. On false nothing has changed in the tab, and the caller has to build a new one: a
// changed address, for example, alters a row and is refused.
bool ObjectAboutTab::takeObject(const MonitoredObject& object)
{
    const QString contacts = QStringLiteral("contacts");
    if (objectAboutRows(object) != m_rows ||
        object.raw.value(contacts) != m_object.raw.value(contacts))
        return false;
    // Stored before the redraw, since renderActions and the callbacks it creates read m_object.
    m_object = object;
    renderActions();
    return true;
}

// Follows the order of the tiles, as values() does, so entries at the same index belong together.
QStringList ObjectAboutTab::labels() const
{
    QStringList labels;
    for (const ObjectInfoTile* tile : m_tiles)
        labels.append(tile->labelText());
    return labels;
}

QStringList ObjectAboutTab::values() const
{
    QStringList values;
    for (const ObjectInfoTile* tile : m_tiles)
        values.append(tile->valueText());
    return values;
}

// Rebuilds the action area in four steps whose order matters: note where the keyboard is, remove
// the old widgets, build the new ones, put the keyboard back. Noting comes first because hiding a
// focused widget takes its focus away.
void ObjectAboutTab::renderActions()
{
    // The keyboard stays on the link it was on when the links are laid anew.
    const QList<ObjectActionLink*> before{m_edit, m_location, m_monitoring, m_maintenance};
    // An index into before, -1 when no link has the focus. It is used again on the list after, so
    // both lists must name the links in the same order.
    qsizetype focused = -1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before.at(i) && before.at(i)->hasFocus())
            focused = i;
    }
    // So does it on a control of the hub's panels, found again by its name; one disabled while
    // the card is busy is looked for again when the tab is next laid.
    // Only while the keyboard is still in the tab: one that went elsewhere stays there.
    QWidget* keyboard = keyboardFocusIn(*this);
    // Focus on the tab itself counts as still inside, because that is where it is parked below
    // while the remembered control is disabled.
    if (keyboard != this && !(keyboard && isAncestorOf(keyboard)))
        m_panelFocus.clear();
    // The prefix matches the object names set in the hub panels, such as hubScheduleSwitch or
    // hubTimezoneBox. Renaming a control there without the prefix would lose its focus on each
    // rebuild.
    for (QWidget* control : m_actions->findChildren<QWidget*>()) {
        if (control->hasFocus() && control->objectName().startsWith(QLatin1String("hub")))
            m_panelFocus = control->objectName();
    }
    QLayoutItem* old = nullptr;
    // takeAt hands over the layout item, which is deleted here; the widget it held is not deleted
    // with it and is dealt with separately.
    while ((old = m_actionsBox->takeAt(0)) != nullptr) {
        if (QWidget* widget = old->widget()) {
            // A link may be the one whose press runs this.
            widget->hide();
            // Deletion waits for the event loop, so a press handler can finish on its own link.
            // Until then the old widget remains a child of m_actions, which is why it is hidden
            // first.
            widget->deleteLater();
        }
        delete old;
    }
    // Cleared before building, because some branches below create nothing: a read-only operator
    // gets no edit link, and an object that is not a hub gets no panels. The old pointers would
    // otherwise dangle.
    m_edit = m_location = m_monitoring = m_maintenance = nullptr;
    m_security = nullptr;
    m_schedule = nullptr;

    const QColor accent = colourAt(accentColour());
    const QColor red = colourAt(palette::accentRed);
    // While a card action runs no link starts another.
    const auto action = [this](void (ObjectAboutTab::*run)()) -> std::function<void()> {
        // An empty function leaves the link without an action, and the focus code at the end then
        // finds it inactive.
        if (m_busy)
            return {};
        return [this, run] { (this->*run)(); };
    };
    if (!m_readonly) {
        m_edit = new ObjectActionLink(CommonTexts::edit(), accent,
                                      action(&ObjectAboutTab::saveQuickEdit));
        m_edit->setObjectName(QStringLiteral("objectAboutEdit"));
        std::function<void()> locate;
        if (!m_busy) {
            // Written out because this is a free function and not a method that action() could
            // bind. It reads m_object at the press, so it uses the object taken last.
            locate = [this] { saveObjectLocation(this, m_scope, m_object); };
        }
        m_location = new ObjectActionLink(ObjectAboutTexts::changeLocation(), accent, locate);
        m_location->setObjectName(QStringLiteral("objectAboutLocation"));
        m_actionsBox->addWidget(linksCard({m_edit, m_location}, m_actions));
    }
    QList<ObjectActionLink*> monitoring;
    // Stopping monitoring silences the object's alarms, which one who may only watch must not;
    // and only a hub with a device id has a monitoring to switch.
    if (!m_readonly && ObjectCardHeader::showsMonitoringSwitch(m_object)) {
        // Wording, colour and effect follow the same flag: a monitored object gets a red stop
        // link, any other an accent coloured resume link.
        m_monitoring = new ObjectActionLink(
            m_object.onMonitoring ? ObjectAboutTexts::stopMonitoring()
                                  : ObjectAboutTexts::resumeMonitoring(),
            m_object.onMonitoring ? red : accent, action(&ObjectAboutTab::toggleMonitoring));
        m_monitoring->setObjectName(QStringLiteral("objectAboutMonitoring"));
        monitoring.append(m_monitoring);
    }
    m_maintenance = new ObjectActionLink(ObjectAboutTexts::stopMaintenance(), red, {});
    m_maintenance->setObjectName(QStringLiteral("objectAboutMaintenance"));
    monitoring.append(m_maintenance);
    m_actionsBox->addWidget(linksCard(monitoring, m_actions));

    // Arming and schedule apply to hubs; for other types both panel pointers stay null, which the
    // focus search below allows for.
    if (m_object.type == MonitoredObjectType::hub) {
        auto* panels = new QWidget(m_actions);
        auto* panelsBox = new QVBoxLayout(panels);
        panelsBox->setContentsMargins(0, 0, 0, 0);
        panelsBox->setSpacing(16);
        // The panels get the busy flag as a fixed value, so they rely on this rebuild to be
        // enabled again after an action.
        m_security = new HubSecurityPanel(
            m_object, m_busy, [this] { toggleArming(); }, [this] { toggleStayHome(); }, panels);
        m_schedule = new HubSchedulePanel(
            m_scope.read(dateTimePickersProvider), m_object, m_busy,
            [this](const HubScheduleChange& change) { saveSchedule(change); }, panels);
        panelsBox->addWidget(m_security);
        panelsBox->addWidget(m_schedule);
        m_actionsBox->addWidget(panels);
    }

    // A link that had the focus goes first; the remembered panel control is tried when no link had
    // it.
    if (!m_panelFocus.isEmpty() && focused < 0) {
        // In the panels just laid: the old ones wait for their deletion.
        QWidget* control = nullptr;
        for (QWidget* panel :
             {static_cast<QWidget*>(m_security), static_cast<QWidget*>(m_schedule)}) {
            if (panel && !control)
                control = panel->findChild<QWidget*>(m_panelFocus);
        }
        // A disabled widget cannot take the focus, so the tab holds it and the name is kept. For
        // example, a press on the schedule switch sets busy: the new switch is disabled and the
        // tab gets the focus. When busy ends, the next rebuild finds the switch enabled, gives it
        // the focus and forgets the name.
        if (control && control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            m_panelFocus.clear();
        } else {
            setFocus(Qt::OtherFocusReason);
        }
    }
    const QList<ObjectActionLink*> after{m_edit, m_location, m_monitoring, m_maintenance};
    if (focused >= 0) {
        ObjectActionLink* link = after.at(focused);
        // The link may be gone, as after a change to read-only, or inactive while busy. The tab
        // then takes the focus, so the keyboard does not leave it.
        if (link && link->isActive())
            link->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }
}

QWidget* ObjectAboutTab::shownContext()
{
    // The widget that toasts are shown on. The parent is preferred since it outlasts a rebuilt
    // tab; a tab without a parent uses itself.
    return parentWidget() ? parentWidget() : this;
}

// Edits the object through one of two dialogs, chosen by its type, and reports the outcome through
// the shared done callback. The callbacks capture the scope, a guarded pointer and a copy of the
// object instead of this, because the tab may be deleted before they run.
void ObjectAboutTab::saveQuickEdit()
{
    ProviderScope* scope = &m_scope;
    // The tab is laid anew when the saved object comes back; the card around it stays.
    QPointer<QWidget> shown(shownContext());
    const MonitoredObject object = m_object;
    // Has three outcomes: a success toast, a failure toast with the given text, or silence when
    // the failure text is empty. It does nothing once the widget to show it on is gone.
    const auto done = [scope, shown](bool saved, const QString& failure) {
        if (!shown)
            return;
        if (saved)
            showToast(shown, ObjectInfoTexts::updated(), scope->read(timeSourceProvider));
        else if (!failure.isEmpty())
            showToast(shown, failure, scope->read(timeSourceProvider));
    };
    if (object.type == MonitoredObjectType::noda) {
        // The form says itself when its save fails, and stays open.
        showObjectInfoDialog(this, m_scope, object).then([done](bool saved) {
            // With an empty text, a dialog closed without saving shows no toast.
            done(saved, QString());
        });
        return;
    }
    EditObjectDialog::ask(this, quickEditFieldsOf(object))
        .then([scope, object, done](std::optional<QuickEditFields> fields) {
            // No fields means the dialog was left without a result, so nothing is sent.
            if (!fields)
                return;
            const auto busy = [scope](bool on) {
                // Setting the flag reaches the listeners from start(), which redraw the links
                // without actions until the save clears it.
                scope->notifier(objectCardProvider).setActionInProgress(on);
            };
            // The copy taken at the press supplies both the device id and the base of the body,
            // even if the tab has taken a newer object while the dialog was open.
            saveHubObjectInfo(
                scope->read(objectsRepositoryProvider), scope->notifier(objectsListProvider), busy,
                object.techId,
                QJsonDocument(quickEditBody(object, *fields)).toJson(QJsonDocument::Compact))
                .then([done](bool saved) { done(saved, ObjectAboutTexts::updateFailed()); });
        });
}

void ObjectAboutTab::toggleMonitoring()
{
    // The address of the scope is taken so that the callback below need not capture the tab.
    ProviderScope* scope = &m_scope;
    QPointer<QWidget> shown(shownContext());
    const auto busy = [scope](bool on) {
        scope->notifier(objectCardProvider).setActionInProgress(on);
    };
    // Gets the object as it is now, with its current monitoring flag, along with the same kind of
    // busy callback as the quick edit uses.
    switchObjectMonitoring(m_scope.read(objectsRepositoryProvider),
                           m_scope.notifier(objectsListProvider), busy, m_object)
        .then([scope, shown](bool taken) {
            if (!shown)
                return;
            showToast(shown,
                      taken ? ObjectCardHeaderTexts::done() : ObjectCardHeaderTexts::actionFailed(),
                      scope->read(timeSourceProvider));
        });
}

void ObjectAboutTab::toggleArming()
{
    // The texts of the moment of the press, and the card around the tab, which stays while
    // the tab is laid anew with the reloaded hub.
    const QString success = HubControlTexts::armingUpdated();
    const QString failure = HubControlTexts::armingFailed();
    // The notifier's call is started here with the id and status of the row on show; its result
    // goes to showHubActionResult together with both texts.
    showHubActionResult(
        shownContext(), m_scope,
        m_scope.notifier(objectCardProvider).toggleArming(m_object.techId, m_object.statusName),
        success, failure);
}

// Works like toggleArming, but passes on whether partial arming is on now, as a flag, in place of
// the status name.
void ObjectAboutTab::toggleStayHome()
{
    const QString success = HubControlTexts::stayHomeUpdated();
    const QString failure = HubControlTexts::stayHomeFailed();
    showHubActionResult(shownContext(), m_scope,
                        m_scope.notifier(objectCardProvider)
                            .toggleStayHome(m_object.techId, isHubStayHome(m_object.statusName)),
                        success, failure);
}

// The panel hands over one changed field, while the notifier is given a whole schedule, so the
// rest is filled in from the current object. Switching the schedule off, for example, sends
// enabled as false with the stored times and offset. Reading the times back from the panel would
// send the shortened form it shows.
void ObjectAboutTab::saveSchedule(const HubScheduleChange& change)
{
    const QString success = HubControlTexts::scheduleUpdated();
    const QString failure = HubControlTexts::scheduleFailed();
    // What the change leaves alone goes back as the row has it, the times uncut.
    const HubSchedule schedule = changedHubSchedule(hubScheduleOf(m_object), change);
    showHubActionResult(
        shownContext(), m_scope,
        m_scope.notifier(objectCardProvider).updateHubSchedule(m_object.techId, schedule), success,
        failure);
}

} // namespace zt
