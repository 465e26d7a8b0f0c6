/*
 * Shows one object's settings: a device card and a section menu on the left, the chosen section's
 * panel on the right. The constructor builds the frame and then calls renderCard(), renderMenu()
 * and renderPanel(), each of which redraws its part from the members. m_current ties menu and
 * panel together; choose() changes it on a press, and renderMenu() does so when the session's
 * roles no longer offer it. The card joins the object, the live state and a record that open()
 * fetches later.
 */
#include "areas/objects/widgets/settings/ObjectSettingsDialog.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/widgets/settings/PollIntervalPanel.h"
#include "areas/devices/widgets/settings/SchedulePanel.h"
#include "areas/objects/settings/ObjectSettingsMenu.h"
#include "areas/objects/settings/SettingsDeviceCard.h"
#include "areas/objects/settings/SettingsDeviceRecord.h"
#include "areas/objects/texts/ObjectSettingsTexts.h"
#include "areas/objects/widgets/settings/DeleteObjectPanel.h"
#include "areas/objects/widgets/settings/DeviceSettingsPanel.h"
#include "areas/objects/widgets/settings/ObjectSettingsNavItem.h"
#include "areas/objects/widgets/settings/SettingsDeviceCardView.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

// Without a session the role set is empty, and the menu is then worked out for no roles at all.
RoleSet settingsSessionRoles(ProviderScope& scope)
{
    const AuthState& auth = scope.read(authProvider);
    return auth.session ? parseRoles(auth.session->roles) : RoleSet{};
}

// Looks the device up by its trimmed id. A blank id and a device without a live state both give an
// empty object, so callers need no separate case.
QJsonObject settingsLiveState(ProviderScope& scope, const QString& deviceId)
{
    if (deviceId.trimmed().isEmpty())
        return {};
    return scope.read(deviceLiveStatesProvider).deviceState.value(deviceId.trimmed());
}

// A line of the given colour between two parts of the frame.
QWidget* settingsDivider(Qt::Orientation orientation, quint32 colour, QWidget* parent)
{
    // Only the thickness is fixed, at 1; the length comes from the layout the line is put in.
    auto* line = new Surface(parent);
    line->setFill(colourAt(colour));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

} // namespace

// The object is taken over as it is at opening, and the armed flag is worked out once from it, so
// neither follows later changes while the dialog is open. m_armed reads m_object and so must be
// declared after it.
ObjectSettingsDialog::ObjectSettingsDialog(QWidget* host, ProviderScope& scope,
                                           MonitoredObject object)
    : OverlayDialog(host, colourAt(palette::buttonSurface),
                    {.maxWidth = kMaxWidth, .sideMargin = 40, .verticalMargin = 28}),
      m_scope(scope), m_object(std::move(object)), m_armed(isObjectArmedForSettings(m_object))
{
    setObjectName(QStringLiteral("objectSettingsDialog"));
    // The cast is unchecked: it relies on OverlayDialog making its card a Surface.
    auto* frameCard = static_cast<Surface*>(card());
    frameCard->setRadius(14);
    // Clipped to its rounded corners, so that the header's black does not square them.
    auto* outer = new QHBoxLayout(frameCard);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Holds the card at its full height where the window leaves room for it.
    outer->addSpacerItem(new QSpacerItem(0, kMaxHeight, QSizePolicy::Fixed, QSizePolicy::Fixed));
    auto* frame = new QVBoxLayout;
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    outer->addLayout(frame, 1);

    auto* header = new Surface(frameCard);
    header->setFill(colourAt(palette::pageBackground));
    header->setFixedHeight(64);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 16, 0);
    m_close = new Surface(header);
    m_close->setObjectName(QStringLiteral("settingsCloseButton"));
    m_close->setRadius(8);
    const QColor accent = colourAt(accentColour());
    auto* closeRow = new QHBoxLayout(m_close);
    closeRow->setContentsMargins(10, 6, 10, 6);
    closeRow->setSpacing(6);
    closeRow->addWidget(makeIcon(QStringLiteral("closeCircle"), 20, accent, m_close));
    closeRow->addWidget(makeLabel(CommonTexts::close(), 15, QFont::Medium, accent, m_close));
    m_close->setAccessibleName(CommonTexts::close());
    m_close->setOnPress([this] { dismiss(); });
    m_close->setHoverOverlay(withOpacity(accent, 0.12));
    m_close->setKeyboardFocusRing(accent);
    // The title stays centred: a spacer as wide as the button balances it.
    auto* balance = new QWidget(header);
    balance->setFixedWidth(m_close->sizeHint().width());
    headerRow->addWidget(balance);
    QLabel* title = makeLabel(ObjectSettingsTexts::title(), 17, QFont::Medium,
                              colourAt(palette::white), header);
    title->setAlignment(Qt::AlignCenter);
    headerRow->addWidget(title, 1);
    headerRow->addWidget(m_close);
    frame->addWidget(header);
    frame->addWidget(settingsDivider(Qt::Horizontal, palette::border, frameCard));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* left = new QScrollArea(frameCard);
    left->setObjectName(QStringLiteral("settingsMenuScroll"));
    left->setFrameShape(QFrame::NoFrame);
    left->setWidgetResizable(true);
    // The menu column has a fixed width and scrolls only downwards; with the bar off, wider
    // content is cut.
    left->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    left->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    left->viewport()->setAutoFillBackground(false);
    left->setFixedWidth(kMenuWidth);
    auto* leftContent = new QWidget;
    auto* leftColumn = new QVBoxLayout(leftContent);
    leftColumn->setContentsMargins(20, 20, 20, 20);
    leftColumn->setSpacing(0);
    m_card = new SettingsDeviceCardView(scope, leftContent);
    leftColumn->addWidget(m_card);
    leftColumn->addSpacing(24);
    // A widget of its own for the menu lets renderMenu() empty its layout without touching the
    // card, and tell whether the keyboard focus is inside it.
    m_menu = new QWidget(leftContent);
    m_menuColumn = new QVBoxLayout(m_menu);
    m_menuColumn->setContentsMargins(0, 0, 0, 0);
    m_menuColumn->setSpacing(6);
    leftColumn->addWidget(m_menu);
    leftColumn->addStretch(1);
    left->setWidget(leftContent);
    // The scroll area fills what it holds; the column shows the dialog's own ground.
    leftContent->setAutoFillBackground(false);
    body->addWidget(left);
    body->addWidget(settingsDivider(Qt::Vertical, palette::pageBackground, frameCard));

    auto* right = new QWidget(frameCard);
    m_paneColumn = new QVBoxLayout(right);
    m_paneColumn->setContentsMargins(0, 0, 0, 0);
    m_paneColumn->setSpacing(0);
    m_paneTitle = makeLabel(QString(), 16, QFont::Medium, colourAt(palette::white), right);
    m_paneTitle->setObjectName(QStringLiteral("settingsPaneTitle"));
    m_paneTitle->setAlignment(Qt::AlignCenter);
    m_paneTitle->setFixedHeight(56);
    m_paneColumn->addWidget(m_paneTitle);
    m_paneColumn->addWidget(settingsDivider(Qt::Horizontal, palette::pageBackground, right));
    body->addWidget(right, 1);
    frame->addLayout(body, 1);

    // Taken before listening, so that the first live change has a value to be compared with.
    m_liveState = settingsLiveState(scope, m_object.techId);
    m_session = scope.listen(authProvider, [this](const AuthState& before, const AuthState& after) {
        // The session's roles decide which sections are offered, so only a change of session
        // redraws the menu.
        if (before.session != after.session)
            renderMenu();
    });
    m_live = scope.listen(deviceLiveStatesProvider,
                          [this](const DeviceLiveStates&, const DeviceLiveStates&) {
                              // Another device's news leaves the card as it is.
                              QJsonObject live = settingsLiveState(m_scope, m_object.techId);
                              if (live == m_liveState)
                                  return;
                              m_liveState = std::move(live);
                              renderCard();
                          });
    // The panel comes after the menu because renderMenu() may first move m_current to a section
    // that is offered. The size is fitted last, when everything is in place.
    renderCard();
    renderMenu();
    renderPanel();
    fitToHost();
}

// Shows the dialog with what is known already and gives the keyboard to the selected menu entry.
// The device record is fetched meanwhile and completes the card when it arrives.
void ObjectSettingsDialog::open()
{
    present();
    for (ObjectSettingsNavItem* item : std::as_const(m_items)) {
        if (item->entry().selected) {
            item->setFocus(Qt::PopupFocusReason);
            break;
        }
    }
    // No context object: the dialog may have gone when the answer comes, and the guard
    // says so.
    loadSettingsDeviceCard(m_scope.read(deviceApiClientsProvider), m_object)
        .then([self = QPointer<ObjectSettingsDialog>(this)](std::optional<QJsonObject> record) {
            // A missing record leaves the card as it was drawn from the object and the live state.
            if (!self || !record)
                return;
            self->m_record = std::move(record);
            self->renderCard();
        });
}

QStringList ObjectSettingsDialog::menuCaptions() const
{
    QStringList captions;
    for (const QLabel* caption : m_captions)
        captions.append(caption->text());
    return captions;
}

// Acts only on a section that is in the menu, enabled and not already shown; otherwise nothing
// changes. Choosing the current section again therefore does not rebuild its panel and lose what
// was entered there.
void ObjectSettingsDialog::choose(ObjectSettingsSection section)
{
    for (const ObjectSettingsNavItem* item : std::as_const(m_items)) {
        if (item->entry().section != section)
            continue;
        if (!item->entry().enabled || section == m_current)
            return;
        // Set before the two calls, since both read it: the menu to mark the entry, the panel to
        // build the section.
        m_current = section;
        renderMenu();
        renderPanel();
        // The loop must end here, because renderMenu() has emptied and refilled the list it runs
        // over.
        return;
    }
}

// Vanishes at once but is destroyed only from the event loop, as the call can come from a press on
// the dialog's own close button.
void ObjectSettingsDialog::dismiss()
{
    hide();
    deleteLater();
}

void ObjectSettingsDialog::renderCard()
{
    m_card->showCard(settingsDeviceCard(m_object, m_record, m_liveState));
}

// Builds the menu anew from the object's type, the session's roles, the current section and the
// armed flag. It runs at construction, after each choice and when the session changes.
void ObjectSettingsDialog::renderMenu()
{
    const QList<ObjectSettingsSection> shown =
        shownSettingsSections(m_object.type, settingsSessionRoles(m_scope));
    // A section that is no longer offered gives way to the first one.
    if (!shown.contains(m_current)) {
        // The panel is replaced too, as the one on screen belongs to the section that was
        // withdrawn.
        m_current = ObjectSettingsSection::signal;
        renderPanel();
    }
    // Asked before the old entries are hidden, which would move the focus away. With no focus
    // widget the answer is false, and the keyboard is left where it is.
    const bool hadFocus = m_menu->isAncestorOf(focusWidget());
    // An entry may be handling the very press that led here through choose(), so it is hidden now
    // and deleted later.
    for (ObjectSettingsNavItem* item : std::as_const(m_items)) {
        item->hide();
        item->deleteLater();
    }
    for (QLabel* caption : std::as_const(m_captions)) {
        caption->hide();
        caption->deleteLater();
    }
    m_items.clear();
    m_captions.clear();
    // Deleting a layout item does not delete its widget; those were dealt with above. The loop
    // also removes the spacers, which would otherwise pile up with each redraw.
    while (QLayoutItem* item = m_menuColumn->takeAt(0))
        delete item;

    // Starts empty, so the first entry always brings a caption, with no gap above it. Entries of
    // one group must follow each other: a group that came back after another would get a second
    // caption.
    std::optional<ObjectSettingsGroup> group;
    for (const ObjectSettingsEntry& entry : settingsMenuEntries(shown, m_current, m_armed)) {
        const ObjectSettingsGroup of = settingsSectionGroup(entry.section);
        if (of != group) {
            // The layout adds its own spacing of 6, so the spacer is 20 - 6 = 14 between groups
            // and, under a caption, 8 - 6 = 2.
            if (group)
                m_menuColumn->addSpacing(20 - m_menuColumn->spacing());
            QLabel* caption = makeLabel(settingsGroupCaption(of), 12, QFont::Medium,
                                        colourAt(palette::mutedText), m_menu, 0.6);
            m_menuColumn->addWidget(caption);
            m_menuColumn->addSpacing(8 - m_menuColumn->spacing());
            m_captions.append(caption);
            group = of;
        }
        // The press needs its own copy, as the entry lives only as long as this loop.
        const ObjectSettingsSection section = entry.section;
        auto* item = new ObjectSettingsNavItem(
            entry, [this, section] { choose(section); }, m_menu);
        m_menuColumn->addWidget(item);
        m_items.append(item);
        if (hadFocus && entry.selected)
            item->setFocus(Qt::OtherFocusReason);
    }
}

// Replaces the right-hand panel with a new one for m_current. Nothing is carried over, so input
// that the old panel had not saved is gone.
void ObjectSettingsDialog::renderPanel()
{
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_paneTitle->setText(settingsSectionLabel(m_current));
    // The title and the panels share this parent, whose column holds the title, the divider and
    // then the panel.
    QWidget* pane = m_paneTitle->parentWidget();
    if (m_current == ObjectSettingsSection::deleteObject) {
        auto* section = new DeleteObjectPanel(m_scope, m_object.techId, m_object.name,
                                              m_object.number, m_armed, pane);
        m_panel = section;
        m_paneColumn->addWidget(m_panel, 1);
        // Started once it is in the layout; starting is what leads the panel to load the bin.
        section->ensureStarted();
    } else if (m_current == ObjectSettingsSection::schedule) {
        m_panel = new SchedulePanel(m_scope, m_object.techId, m_armed, pane);
        m_paneColumn->addWidget(m_panel, 1);
    } else if (m_current == ObjectSettingsSection::pollInterval) {
        m_panel = new PollIntervalPanel(m_scope, m_object.techId, pane);
        m_paneColumn->addWidget(m_panel, 1);
    } else {
        // The remaining sections get the plain panel, with just the arguments deviceSettingsArgs()
        // picks for them.
        m_panel = new DeviceSettingsPanel(
            m_current, deviceSettingsArgs(m_current, m_object.techId, m_object.name, m_armed),
            pane);
        m_paneColumn->addWidget(m_panel, 1);
    }
    // A child added to a parent that is already visible stays hidden until shown, as happens with
    // each panel after the first.
    m_panel->show();
}

} // namespace zt
