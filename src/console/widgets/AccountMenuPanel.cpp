/*
 * Builds the account menu's rows from the session, profile, companies, zoom and banner state, and
 * builds them anew when that state changes. The listeners only schedule the work, so several
 * changes in one turn end in one rebuild. A rebuild throws away the old row container, fills a new
 * one in the order accountMenuEntries gives, sizes the panel and then tells its owner, which
 * places the menu around it. Rows act through the callbacks the owner handed in or through
 * AccountMenuActions. Once the session ends the panel stops watching and keeps the rows it has.
 */
#include "console/widgets/AccountMenuPanel.h"

#include "api/session/AuthNotifier.h"
#include "api/session/UserProfileNotifier.h"
#include "app/UiScaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/monitoring/widgets/AlarmVolumeControl.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "console/widgets/AccountMenuActions.h"
#include "console/widgets/AccountName.h"
#include "kit/AlarmAccent.h"
#include "kit/components/AccountMenuItem.h"
#include "kit/components/AppVersionLabel.h"
#include "kit/components/ArrowKeyFocus.h"
#include "kit/components/CompanyLogo.h"
#include "kit/components/LanguageMenuRow.h"
#include "kit/components/MenuToggleIndicator.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/ZoomMenuRow.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace zt {

namespace {

// What a company's row leaves its name beside the logo and the tick.
constexpr int kCompanyNameRoom = 140;

// One line of a text from the service: cut to the line's room, then to the width it has, the
// whole text in the tooltip when either cut it.
void showOnOneLine(QLabel& label, const QString& text, int width)
{
    // The first cut is made by setOutsideText, so the label's text is read back before it is
    // measured in the label's own font. The font must therefore be set before this is called.
    setOutsideText(label, text, text_room::line);
    const QString shown = label.text();
    const QString elided = label.fontMetrics().elidedText(shown, Qt::ElideRight, width);
    if (elided != shown) {
        label.setText(elided);
        // The tooltip takes the text as it came in, not the shown one, which the first cut may
        // already have shortened.
        label.setToolTip(plainToolTip(text));
    }
}

QWidget* thinRule(QWidget* parent)
{
    auto* rule = new Surface(parent);
    rule->setFill(colourAt(palette::border));
    rule->setFixedHeight(1);
    return rule;
}

} // namespace

AccountMenuPanel::AccountMenuPanel(ProviderScope& scope, Actions actions, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_actions(std::move(actions)),
      m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("accountMenuPanel"));
    setFixedWidth(kWidth);
    m_column->setContentsMargins(0, 0, 0, 8);
    m_column->setSpacing(0);
    // The parameters are generic because the providers watched with this callback hold different
    // state types; the values are ignored, as a rebuild reads the scope itself.
    const auto changed = [this](const auto&, const auto&) { scheduleRebuild(); };
    m_watches.push_back(m_scope.listen(userProfileProvider, changed));
    m_watches.push_back(m_scope.listen(myCompaniesProvider, changed));
    m_watches.push_back(
        m_scope.listen(authProvider, [this](const AuthState&, const AuthState& next) {
            // Without a session there is nothing to show, and watching the session's providers
            // on would build them again for nobody as they are reset.
            if (!next.session) {
                m_watches.clear();
                // A timer already queued by scheduleRebuild still fires, but finds the flag down
                // and does nothing, so no rebuild reads the providers after the session has ended.
                m_rebuildPending = false;
                return;
            }
            scheduleRebuild();
        }));
    // The zoom row follows the step itself, in place: only the switch's row is laid out anew.
    m_watches.push_back(m_scope.listen(
        uiScaleProvider, [this](const UiScaleState& previous, const UiScaleState& next) {
            // A zoom step from one size to the next leaves fitWindow equal on both sides and so
            // costs no rebuild.
            if (previous.fitWindow != next.fitWindow)
                scheduleRebuild();
        }));
    m_watches.push_back(m_scope.listen(bannerProvider, changed));
    // The first build runs at once, not on a timer, so the panel has its rows and size when the
    // constructor returns. The laid-out callback is not set yet, so the owner places the menu
    // itself the first time.
    rebuild();
}

QSize AccountMenuPanel::fittedSize(const QWidget& widget)
{
    // The height is asked for at the hinted width, and the larger value wins: a hint of 300 high
    // with 318 needed at that width gives 318.
    QSize size = widget.sizeHint();
    // A size hint knows nothing of a wrapped label's second line.
    if (widget.hasHeightForWidth())
        size.setHeight(std::max(size.height(), widget.heightForWidth(size.width())));
    return size;
}

QString AccountMenuPanel::headerName() const
{
    // This is the text as shown, so a long name comes back already shortened.
    return m_name ? m_name->text() : QString();
}

QString AccountMenuPanel::headerEmail() const
{
    return m_email ? m_email->text() : QString();
}

void AccountMenuPanel::scheduleRebuild()
{
    // When the profile and the companies change in the same turn, the first change raises the flag
    // and starts the timer, and the second returns here.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // Waiting a turn also keeps a row alive through its own press: the two switches change watched
    // state from their press callback, and a rebuild replaces the pressed row. With the panel as
    // context, the timer is dropped if the panel goes first.
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildPending)
            rebuild();
    });
}

void AccountMenuPanel::rebuild()
{
    // Lowered before the state is read, so a change that arrives during the rebuild schedules
    // another one.
    m_rebuildPending = false;
    // The keyboard stays on the row it was on.
    std::optional<AccountMenuEntry> focused;
    // The entry is remembered instead of the widget, since the widget is replaced below. This has
    // to come before the map is cleared.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value()->hasFocus())
            focused = it.key();
    }
    // These point into the old container, so they are emptied before it is given up. Optional
    // parts, such as the email, stay null if the new rows lack them.
    m_items.clear();
    m_companyItems.clear();
    m_name = nullptr;
    m_email = nullptr;
    m_languageRow = nullptr;
    m_zoomRow = nullptr;
    if (m_rows) {
        // Deletion waits for the event loop, so the old rows are taken out of the layout and
        // hidden now; otherwise they would count in the new size and show beside their successors.
        m_column->removeWidget(m_rows);
        m_rows->hide();
        m_rows->deleteLater();
    }
    m_rows = new QWidget(this);
    m_column->addWidget(m_rows);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    const AuthState& auth = m_scope.read(authProvider);
    const QList<CompanyOption>& companies = m_scope.read(myCompaniesProvider).options;
    // The personal space counts as an option too: with it and one company the size is 2 and the
    // companies block appears.
    m_entries = accountMenuEntries(auth, companies.size());
    AccountMenuActions* actions = &m_scope.read(accountMenuActionsProvider);
    for (AccountMenuEntry entry : m_entries) {
        switch (entry) {
        case AccountMenuEntry::header:
            addHeader();
            break;
        case AccountMenuEntry::companies:
            addCompanies();
            break;
        case AccountMenuEntry::createCompany:
            addItem(entry, new AccountMenuItem(AppIconData{QStringLiteral("buildings2")},
                                               ShellTexts::createCompany(),
                                               m_actions.openCreateCompany, {}));
            break;
        case AccountMenuEntry::company:
            addItem(entry,
                    new AccountMenuItem(AppIconData{QStringLiteral("buildings")},
                                        ShellTexts::areaCompany(), m_actions.openCompany, {}));
            break;
        case AccountMenuEntry::relay:
            addItem(entry, new AccountMenuItem(AppIconData{QStringLiteral("plugCircle")},
                                               ShellTexts::areaRelay(), m_actions.openRelay, {}));
            break;
        case AccountMenuEntry::fitWindow: {
            // The row captures the value it shows, and toggleFitWindow asks for its opposite. The
            // resulting state change rebuilds the row with the new indicator.
            const bool fitWindow = m_scope.read(uiScaleProvider).fitWindow;
            AccountMenuItem::Options options;
            options.trailing = new MenuToggleIndicator(fitWindow);
            // The menu stays open so that the user sees the switch move.
            options.closesMenuOnChoose = false;
            addItem(entry,
                    new AccountMenuItem(
                        AppIconData{QStringLiteral("maximizeSquare")},
                        ShellTexts::scaleWithWindow(),
                        [actions, fitWindow] { actions->toggleFitWindow(fitWindow); }, options));
            break;
        }
        case AccountMenuEntry::deviceNotifications: {
            const bool muted = m_scope.read(bannerProvider).quietMuted;
            AccountMenuItem::Options options;
            // The row speaks of notifications being on while the state holds muted, hence the
            // negation: muted true shows the switch off and the crossed bell.
            options.trailing = new MenuToggleIndicator(!muted);
            options.closesMenuOnChoose = false;
            addItem(entry,
                    new AccountMenuItem(
                        AppIconData{muted ? QStringLiteral("bellOff") : QStringLiteral("bell")},
                        ShellTexts::deviceNotifications(),
                        [actions] { actions->toggleDeviceNotifications(); }, options));
            break;
        }
        case AccountMenuEntry::alarmVolume: {
            // This control is no AccountMenuItem, so it goes into the layout directly and is not
            // entered in m_items.
            auto* volume = new AlarmVolumeControl(m_scope, m_rows);
            rows->addWidget(volume, 0, Qt::AlignHCenter);
            break;
        }
        case AccountMenuEntry::rule:
            addRule();
            break;
        case AccountMenuEntry::signOut: {
            AccountMenuItem::Options options;
            options.danger = true;
            addItem(entry, new AccountMenuItem(AppIconData{QStringLiteral("logout")},
                                               ShellTexts::signOut(), m_actions.signOut, options));
            break;
        }
        case AccountMenuEntry::version: {
            auto* version = new AppVersionLabel(m_rows);
            rows->addSpacing(6);
            rows->addWidget(version, 0, Qt::AlignHCenter);
            break;
        }
        case AccountMenuEntry::profileSettings:
            addItem(entry, new AccountMenuItem(AppIconData{QStringLiteral("settings")},
                                               ShellTexts::profileSettings(),
                                               m_actions.openProfileSettings, {}));
            break;
        case AccountMenuEntry::language:
            m_languageRow = new LanguageMenuRow(m_scope, m_rows);
            rows->addWidget(m_languageRow, 0, Qt::AlignHCenter);
            break;
        case AccountMenuEntry::zoom:
            m_zoomRow = new ZoomMenuRow(m_scope, m_rows);
            rows->addWidget(m_zoomRow, 0, Qt::AlignHCenter);
            break;
        }
    }
    // A child added to a panel already on screen starts hidden, and layouts leave hidden widgets
    // out of their size. Without this call, a later rebuild would measure the panel without its
    // rows.
    m_rows->show();
    // Up and Down walk the rows as Tab does, as in any menu; the volume slider keeps its own
    // arrows, as it is no row of this kind.
    QList<QWidget*> stops;
    // The search goes through nested children as well and yields them in the order they were
    // added, which is the order of the loop above.
    for (QWidget* child : m_rows->findChildren<QWidget*>()) {
        if (dynamic_cast<Surface*>(child))
            stops.append(child);
    }
    walkWithArrowKeys(stops);
    // Sized by the rows alone: adjustSize() would also bound the window by the screen under
    // it, and a menu at the right end of a wide window may lie past the screen Qt knows of.
    resize(fittedSize(*this));
    // Called after the resize, as the owner fits the menu's height and scroll bar to the new rows.
    if (m_onLaidOut)
        m_onLaidOut();
    // The row may be gone, for example when a changed role no longer opens its area; the focus is
    // then not restored.
    if (focused && m_items.contains(*focused))
        m_items.value(*focused)->setFocus(Qt::OtherFocusReason);
}

void AccountMenuPanel::addHeader()
{
    auto* header = new QWidget(m_rows);
    header->setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(16, 14, 16, 12);
    column->setSpacing(4);
    column->addWidget(makeLabel(ShellTexts::accountHeading(), 10, 600,
                                colourAt(palette::secondaryText), header, 1.2));
    const std::optional<UserProfile>& profile = m_scope.read(userProfileProvider);
    // The 32 is the header's left and right margins of 16 each; a change to those margins must be
    // made here too.
    const int room = kWidth - 32;
    m_name = makeLabel(QString(), 14, 600, colourAt(palette::white), header);
    m_name->setObjectName(QStringLiteral("accountName"));
    showOnOneLine(*m_name, accountFullName(profile), room);
    column->addWidget(m_name);
    const QString email = profile ? profile->email.trimmed() : QString();
    // An address of blanks alone counts as none after trimming: no label is made and headerEmail
    // returns an empty string.
    if (!email.isEmpty()) {
        m_email = makeLabel(QString(), 12, 400, colourAt(palette::secondaryText), header);
        m_email->setObjectName(QStringLiteral("accountEmail"));
        showOnOneLine(*m_email, email, room);
        column->addWidget(m_email);
    }
    m_rows->layout()->addWidget(header);
    addRule();
}

void AccountMenuPanel::addCompanies()
{
    // The cast holds because rebuild gives the container a QVBoxLayout before it adds any row;
    // addRule relies on the same.
    auto* layout = static_cast<QVBoxLayout*>(m_rows->layout());
    auto* heading = makeLabel(ShellTexts::myCompanies(), 10, 600, colourAt(palette::secondaryText),
                              m_rows, 1.2);
    heading->setContentsMargins(16, 10, 16, 4);
    layout->addWidget(heading);
    for (const CompanyOption& option : m_scope.read(myCompaniesProvider).options) {
        AccountMenuItem::Options options;
        if (!option.personal)
            options.companyLogo = new CompanyLogo(m_scope, option.companyLogoUrl.value_or(""));
        if (option.current)
            options.trailing =
                makeIcon(QStringLiteral("checkCircle"), 16, colourAt(accentColour()), nullptr);
        // Left empty for the current company. For the others the option is copied into the
        // callback, because the list belongs to the notifier and may be replaced before the press.
        std::function<void()> onPress;
        // The current company is where the user is already: the row only closes the menu.
        if (!option.current)
            onPress = [switchTo = m_actions.switchToCompany, option] { switchTo(option); };
        auto* item = new AccountMenuItem(
            AppIconData{option.personal ? QStringLiteral("home") : QStringLiteral("buildings")},
            QString(), onPress, options, m_rows);
        // The item is made without text so that its label exists to be measured: a name 180 pixels
        // wide is elided to 140 and shown whole in the tooltip.
        showOnOneLine(*item->label(), option.companyName.trimmed(), kCompanyNameRoom);
        item->setKeyboardFocusRing(colourAt(accentColour()));
        layout->addWidget(item, 0, Qt::AlignHCenter);
        // Company rows have a list of their own because they all belong to one entry, while
        // m_items holds a single row for each entry.
        m_companyItems.append(item);
    }
    addRule();
}

void AccountMenuPanel::addRule()
{
    auto* layout = static_cast<QVBoxLayout*>(m_rows->layout());
    // With no spacing in the layout itself, a rule takes 4 + 1 + 4 = 9 pixels of height.
    layout->addSpacing(4);
    layout->addWidget(thinRule(m_rows));
    layout->addSpacing(4);
}

AccountMenuItem* AccountMenuPanel::addItem(AccountMenuEntry entry, AccountMenuItem* item)
{
    // The rows arrive without a parent; the container takes them over here, so they are deleted
    // with it at the next rebuild.
    item->setParent(m_rows);
    item->setKeyboardFocusRing(colourAt(accentColour()));
    m_rows->layout()->addWidget(item);
    // The alignment is set separately because the plain QLayout interface adds a widget without
    // one.
    m_rows->layout()->setAlignment(item, Qt::AlignHCenter);
    m_items.insert(entry, item);
    return item;
}

} // namespace zt
