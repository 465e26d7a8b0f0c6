/*
 * Lays out the sleep tab as a list, an object panel and a details panel, all fed from one provider
 * state. Each change of that state goes through rebuild, which picks the list's message or rows
 * and passes the selected object to both panels. Selecting a row, retrying and waking an object go
 * to the notifier, and the result comes back as new state. Only the running wake-up is kept here,
 * in m_waking. The constructor shows the current state once; start adds the subscriptions.
 */
#include "areas/monitoring/widgets/SleepModeTabPage.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/SleepingObjectsNotifier.h"
#include "areas/monitoring/texts/SleepModeTexts.h"
#include "areas/monitoring/widgets/SleepDetailsPanel.h"
#include "areas/monitoring/widgets/SleepObjectPanel.h"
#include "areas/monitoring/widgets/SleepObjectRow.h"
#include "areas/objects/ObjectNotesApi.h"
#include "areas/objects/texts/ObjectSleepTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

constexpr quint32 kListFill = 0x0AFFFFFF; // white at 4 %

Surface* roundedBox(quint32 fill, QWidget* parent)
{
    auto* box = new Surface(parent);
    box->setFill(QColor::fromRgba(fill));
    box->setRadius(12);
    return box;
}

QLabel* columnCaption(const QString& text, QWidget* parent)
{
    return makeLabel(text, 13, QFont::Medium, colourAt(palette::secondaryText), parent);
}

} // namespace

SleepModeTabPage::SleepModeTabPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider))
{
    setObjectName(QStringLiteral("sleepModeTabPage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 12);
    row->setSpacing(8);

    Surface* list = roundedBox(kListFill, this);
    list->setObjectName(QStringLiteral("sleepList"));
    m_list = list;
    // It gives way down to what its columns need at their narrowest, so that the three panels
    // fit the smallest window.
    list->setMinimumWidth(SleepObjectRow::narrowestListWidth());
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto* header = new QWidget(list);
    auto* headerRow = new QHBoxLayout(header);
    // The header uses the inset and column widths of SleepObjectRow, so that the captions stand
    // over the cells of the rows; a change there carries over to both.
    headerRow->setContentsMargins(SleepObjectRow::kInset, 12, SleepObjectRow::kInset, 12);
    headerRow->setSpacing(0);
    QLabel* status = columnCaption(SleepModeTexts::columnStatus(), header);
    status->setFixedWidth(SleepObjectRow::kStatusWidth);
    QLabel* remaining = columnCaption(SleepModeTexts::columnRemaining(), header);
    remaining->setFixedWidth(SleepObjectRow::kRemainingWidth);
    m_reasonCaption = columnCaption(SleepModeTexts::columnReason(), header);
    m_reasonCaption->setFixedWidth(SleepObjectRow::kReasonWidth);
    m_reasonCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerRow->addWidget(status);
    headerRow->addWidget(remaining);
    // The name's column gives way in a narrow window, and its caption with it.
    auto* name = new LineClampedText(SleepModeTexts::columnObjectName(), 2, header);
    // The clamped text is not made by columnCaption, so it borrows the font and palette of a
    // neighbouring caption to look the same.
    name->setFont(status->font());
    name->setPalette(status->palette());
    headerRow->addWidget(name, 1);
    headerRow->addWidget(m_reasonCaption);
    // The reason column depends on the list's own width, which changes with the layout, so the
    // page watches the list's resize events.
    list->installEventFilter(this);
    listColumn->addWidget(header);

    auto* body = new QWidget(list);
    m_body = new QStackedLayout(body);
    m_messagePage = new QWidget(body);
    auto* messageColumn = new QVBoxLayout(m_messagePage);
    messageColumn->addStretch(1);
    m_message =
        makeLabel(QString(), 15, QFont::Normal, colourAt(palette::secondaryText), m_messagePage);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    messageColumn->addWidget(m_message);
    // The lambda captures the scope's address and not the page, so the scope must outlive the
    // button.
    ProviderScope* scopeOf = &m_scope;
    m_retry = new DialogActionButton(
        CommonTexts::retry(),
        [scopeOf] { scopeOf->notifier(sleepingObjectsProvider).loadSleepingObjects(); }, true,
        m_messagePage);
    m_retry->setFixedWidth(160);
    messageColumn->addWidget(m_retry, 0, Qt::AlignHCenter);
    messageColumn->addStretch(1);
    // The order of the pages matters: the message is index 0 and the scroll area index 1, which
    // rebuild selects by number.
    m_body->addWidget(m_messagePage);

    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    // The holder follows the viewport's width, so rows shrink with the list; with the horizontal
    // bar off, nothing wider could be scrolled to.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    m_rowsHolder = new QWidget(scroll);
    m_rowsColumn = new QVBoxLayout(m_rowsHolder);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    // This stretch stays the last item and pushes the rows to the top; rebuildRows inserts in
    // front of it.
    m_rowsColumn->addStretch(1);
    scroll->setWidget(m_rowsHolder);
    m_body->addWidget(scroll);
    listColumn->addWidget(body, 1);
    // List and middle share what the fixed right panel leaves. On a page 1300 wide, 24 go to
    // margins, 16 to gaps and 360 to the details, and the remaining 900 split 400 to 500 if the
    // list's minimum width allows it.
    row->addWidget(list, 4);

    Surface* middle = roundedBox(palette::pageBackground, this);
    auto* middleColumn = new QVBoxLayout(middle);
    middleColumn->setContentsMargins(0, 0, 0, 0);
    m_objectPanel = new SleepObjectPanel(scope.read(objectNotesApiProvider), m_time, middle);
    middleColumn->addWidget(m_objectPanel);
    row->addWidget(middle, 5);

    Surface* right = roundedBox(palette::cardSurface, this);
    right->setFixedWidth(SleepDetailsPanel::kWidth);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_details = new SleepDetailsPanel(
        m_time, [this](const MonitoredObject& object) { onWakeUpObject(object); }, right);
    rightColumn->addWidget(m_details);
    row->addWidget(right);

    // Has to come last, since rebuild uses the stacked pages, the rows' column and both panels.
    rebuild(m_scope.read(sleepingObjectsProvider));
}

void SleepModeTabPage::start()
{
    keep(m_scope.listen(
        sleepingObjectsProvider,
        [this](const SleepingObjectsState&, const SleepingObjectsState& next) { rebuild(next); }));
    // On the next turn, as the tab bar does: the accent also changes while the shell is taken
    // down, when no widget may be made.
    const int accentListener = AlarmAccent::subscribe([this](bool) {
        // The page is the timer's context, so a pending call is dropped if the page is destroyed
        // first. The state is read when the timer fires, not when the accent changed. Rows with
        // the same object and selection stay; the details panel compares the accent itself and is
        // rebuilt.
        QTimer::singleShot(0, this, [this] { rebuild(m_scope.read(sleepingObjectsProvider)); });
    });
    // The subscription's callback captures the page, so it must not outlast it.
    onRelease([accentListener] { AlarmAccent::unsubscribe(accentListener); });
    // Picks up whatever changed between the constructor's rebuild and the subscription above.
    rebuild(m_scope.read(sleepingObjectsProvider));
}

bool SleepModeTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::Resize)
        fitReasonColumn();
    // The event is only observed; passing it on lets the list handle its resize as usual.
    return Screen::eventFilter(watched, event);
}

// Gives the caption and the rows one width computed from the list, so they stay aligned. It runs
// when the list is resized and after new rows are made.
void SleepModeTabPage::fitReasonColumn()
{
    const int width = SleepObjectRow::reasonWidthIn(m_list->width());
    m_reasonCaption->setFixedWidth(width);
    for (SleepObjectRow* row : std::as_const(m_rows))
        row->setReasonWidth(width);
}

void SleepModeTabPage::onWakeUpObject(const MonitoredObject& object)
{
    // One wake-up runs at a time, whichever object is selected meanwhile.
    if (m_waking)
        return;
    // Set before the rebuild, so that the details panel already shows the button as busy while the
    // request runs.
    m_waking = true;
    rebuild(m_scope.read(sleepingObjectsProvider));
    m_scope.notifier(sleepingObjectsProvider)
        .wakeUpObject(object)
        .then(whileShown([this](bool woken) {
            // Cleared before the rebuild, or the details panel would keep its button disabled. The
            // toast follows for success and failure alike.
            m_waking = false;
            rebuild(m_scope.read(sleepingObjectsProvider));
            showToast(this,
                      woken ? ObjectSleepTexts::sleepDisabled() : SleepModeTexts::wakeFailed(),
                      m_time);
        }))
        .onFailed([] {});
}

QString SleepModeTabPage::bodyMessage() const
{
    return m_body->currentWidget() == m_messagePage ? m_message->text() : QString();
}

void SleepModeTabPage::rebuild(const SleepingObjectsState& state)
{
    if (state.items.isEmpty()) {
        // Loading takes precedence over an error: during a retry the loading text replaces the old
        // error and the retry button goes away. The error is dereferenced only when failed is
        // true, which requires it to be set. With items in the list, neither loading nor an error
        // is shown here.
        const bool failed = state.error && !state.loading;
        m_message->setText(state.loading ? SleepModeTexts::loading()
                           : failed      ? *state.error
                                         : SleepModeTexts::empty());
        m_retry->setVisible(failed);
        m_body->setCurrentWidget(m_messagePage);
    } else {
        m_retry->hide();
        m_body->setCurrentIndex(1);
    }
    // Also runs for an empty list, where it removes the rows left from before.
    rebuildRows(state);
    const std::optional<MonitoredObject> selected = state.selected();
    m_objectPanel->showObject(selected);
    m_details->showObject(selected, m_waking);
}

void SleepModeTabPage::rebuildRows(const SleepingObjectsState& state)
{
    // The rows are made anew only when what they show changes: a quiet reload that brings the
    // same objects leaves them, and the keyboard, where they are.
    bool same = m_rows.size() == state.items.size();
    // Equal sizes are checked first, which makes both lookups valid. Objects are compared position
    // by position, so a new order or a moved selection also rebuilds the rows.
    for (qsizetype i = 0; same && i < m_rows.size(); ++i) {
        same = showsTheSame(m_rows.at(i)->object(), state.items.at(i)) &&
               m_rows.at(i)->isSelected() == (state.items.at(i).id == state.selectedId);
    }
    if (same)
        return;
    // Emptying m_rows first keeps it free of rows on their way out. Their deletion is deferred
    // because a row's own selection can lead back here; hiding them keeps old and new rows from
    // showing together.
    for (SleepObjectRow* row : std::exchange(m_rows, {})) {
        row->hide();
        row->deleteLater();
    }
    ProviderScope* scope = &m_scope;
    for (const MonitoredObject& object : state.items) {
        auto* row = new SleepObjectRow(
            object, object.id == state.selectedId, m_time,
            [scope, object] { scope->notifier(sleepingObjectsProvider).select(object); },
            m_rowsHolder);
        // The stretch sits at count() - 1. With nothing but the stretch the first row goes in at 0
        // and the next at 1, so the order of the items is kept.
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
        m_rows.append(row);
    }
    // New rows do not resize the list, so no event would give them the current reason width.
    fitReasonColumn();
}

} // namespace zt
