/*
 * Builds the export part of the filter panel and keeps it in step with two providers, the journal
 * filter and the privileges. A change in either runs render(), which rewrites the period and
 * decides whether the button may open its menu. Choosing a format there goes through
 * runJournalExport() to m_save, which by default is the notifier's export, and the resulting
 * future is handed to tellJournalExport() to report the outcome. The spinner follows the state's
 * exporting flag, not that future.
 */
#include "areas/journal/widgets/JournalExportBlock.h"
#include "areas/journal/widgets/JournalExportRun.h"

#include "api/access/Privileges.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalPanelTexts.h"
#include "base/Enumeration.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace zt {

namespace {

const QString kNoValue = QStringLiteral("—");

QString orDash(const QString& value)
{
    return value.isEmpty() ? kNoValue : value;
}

} // namespace

JournalExportBlock::JournalExportBlock(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("journalExportBlock"));
    m_save = [this](JournalExportFormat format) {
        return m_scope.notifier(journalFilterProvider).saveJournalExport(format);
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(6);

    QLabel* hint = makeLabel(JournalPanelTexts::exportHint(), 11, QFont::Normal,
                             colourAt(palette::secondaryText), this);
    hint->setWordWrap(true);
    column->addWidget(hint);

    m_period = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::white), this);
    m_period->setObjectName(QStringLiteral("journalExportPeriod"));
    m_period->setTextFormat(Qt::RichText);
    m_period->setWordWrap(true);
    column->addWidget(m_period);
    column->addSpacing(6);

    const QColor accent = colourAt(accentColour());
    m_button = new Surface(this);
    m_button->setObjectName(QStringLiteral("journalExportButton"));
    m_button->setFixedHeight(40);
    m_button->setRadius(20);
    m_button->setBorder(withOpacity(accent, 0.5));
    m_button->setHoverOverlay(colourAt(palette::white, 0.06));
    m_button->setKeyboardFocusRing(colourAt(palette::white));
    m_button->setAccessibleName(JournalPanelTexts::exportLogRecords());
    auto* row = new QHBoxLayout(m_button);
    row->setContentsMargins(16, 0, 14, 0);
    row->setSpacing(8);
    m_download = makeIcon(QStringLiteral("download"), 16, accent, m_button);
    row->addWidget(m_download);
    m_spinner = new SmallSpinner(scope.read(timeSourceProvider), 16, 2, accent, m_button);
    // A press that lands on the spinner goes through to the button beneath it.
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_spinner);
    QLabel* label =
        makeLabel(JournalPanelTexts::exportLogRecords(), 12, QFont::Medium, accent, m_button);
    // Lets the layout squeeze the text in a narrow panel instead of the label's own width holding
    // the button wide.
    label->setMinimumWidth(1);
    row->addWidget(label, 1);
    row->addWidget(makeIcon(QStringLiteral("altArrowDown"), 18, accent, m_button));
    m_button->setOnPress([this] { openMenu(); });
    column->addWidget(m_button);

    // The first render comes by hand, as the listeners below are there for later changes.
    render();
    keep(m_scope.listen(journalFilterProvider,
                        [this](const JournalState&, const JournalState&) { render(); }));
    keep(m_scope.listen(privilegesProvider,
                        [this](const PrivilegesState&, const PrivilegesState&) { render(); }));
}

// The end date comes from the notifier while the other three parts come straight from the state.
// With both dates empty and the times 00:00 and 23:59 the result is "— 00:00 — — 23:59"; times get
// no dash of their own.
QString JournalExportBlock::periodText() const
{
    const JournalState& state = m_scope.read(journalFilterProvider);
    const QString end = m_scope.notifier(journalFilterProvider).journalFilterEndDate();
    return orDash(state.fromDate) + u' ' + state.fromTime + QStringLiteral(" — ") + orDash(end) +
           u' ' + state.toTime;
}

bool JournalExportBlock::showsSpinner() const
{
    // Asks whether the spinner was hidden explicitly, so the answer holds even while the block
    // itself is not on screen.
    return !m_spinner->isHidden();
}

void JournalExportBlock::render()
{
    const JournalState& state = m_scope.read(journalFilterProvider);
    const bool allowed =
        hasPrivilege(m_scope.read(privilegesProvider), AppPrivilege::exportJournal);
    // The label is rich text, so both parts are escaped before they enter the markup. Passing them
    // in one arg() call also keeps a "%2" inside the first from being taken for a placeholder.
    m_period->setText(
        QStringLiteral("<span style=\"color:#8E8E93\">%1</span>%2")
            .arg(JournalPanelTexts::exportPeriod().toHtmlEscaped(), periodText().toHtmlEscaped()));
    // While an allowed account's export runs this is false, yet the tooltip below still names the
    // format choice, because it depends on the privilege alone.
    m_enabled = allowed && !state.exporting;
    // Kept enabled as a widget so that its tooltip shows; it only refuses to open.
    m_button->setPressable(m_enabled);
    m_button->setToolTip(allowed ? JournalPanelTexts::exportFormat()
                                 : privilegeDeniedText(AppPrivilege::exportJournal));
    m_download->setVisible(!state.exporting);
    m_spinner->setVisible(state.exporting);
}

void JournalExportBlock::openMenu()
{
    // Checked here too, since openMenu() is public and can be called without a press on the
    // button.
    if (!m_enabled)
        return;
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("journalExportMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: #14202E; color: white; "
                                         "font-size: 13px; }"
                                         " QMenu::item { min-height: 48px; padding: 0 16px; }"
                                         " QMenu::item:selected { background: #1A2C3E; }"));
    for (const JournalExportFormat format : enumValues<JournalExportFormat>()) {
        QAction* action = m_menu->addAction(journalExportLabel(format));
        connect(action, &QAction::triggered, this, [this, format] { runJournalExport(format); });
    }
    // The signal comes from the menu while it is still closing, and the chosen action may yet have
    // to fire, so deletion waits for the event loop. m_menu is cleared at once so that menu()
    // reports null and the next opening does not delete the same menu again.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        QMenu* closing = m_menu;
        m_menu = nullptr;
        closing->deleteLater();
    });
    // popup() returns at once, so the choice arrives through the connections above. The menu's
    // corner is placed at the button's lower left.
    m_menu->popup(m_button->mapToGlobal(QPoint(0, m_button->height())));
}

void JournalExportBlock::runJournalExport(JournalExportFormat format)
{
    if (!m_save)
        return;
    // Told as the menu's own handler tells it, so both follow one rule.
    tellJournalExport(m_scope, m_save(format), this);
}

} // namespace zt
