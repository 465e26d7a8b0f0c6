/*
 * Builds the log tab's widgets and keeps them in step with the state held by the controller. Input
 * from the date fields, type field, pager and export menu goes to the controller, and its change
 * callback leads back to render(), which rewrites the widgets from the current state. The
 * constructor only assembles the widgets; start() connects the callback and asks for the first
 * page and the event types. The list draws its rows through a model and a delegate, so an event
 * filter stands in for the map buttons, which are not widgets of their own.
 */
#include "areas/objects/widgets/card/ObjectLogsTab.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/journal/JournalExportFormat.h"
#include "areas/journal/widgets/EventLocationDialog.h"
#include "areas/objects/card/DeviceLogRowLook.h"
#include "areas/objects/card/ObjectLogsTabController.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "areas/objects/widgets/card/DateInputField.h"
#include "areas/objects/widgets/card/DeviceLogColumns.h"
#include "areas/objects/widgets/card/DeviceLogListModel.h"
#include "areas/objects/widgets/card/DeviceLogRowDelegate.h"
#include "areas/objects/widgets/card/EventTypeFilterField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>

namespace zt {

namespace {

// The values are indexes into m_body, so they must follow the order in which the constructor adds
// the pages: progress, empty text, table.
enum BodyPage
{
    progressPage = 0,
    emptyPage = 1,
    tablePage = 2,
};

// A header cell of the table: 10 point, semi-bold, grey, letter-spaced.
QLabel* logHeaderCell(const QString& text, Qt::Alignment alignment, QWidget* parent)
{
    QLabel* cell =
        makeLabel(text, 10, QFont::DemiBold, colourAt(palette::secondaryText), parent, 0.5);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    return cell;
}

// The table's header, laid out along the rows' cells.
class LogHeader : public QWidget
{
public:
    // Width kept free at the right edge: in a header 800 pixels wide the columns are worked out
    // over 792.
    static constexpr int kBarRoom = 8;

    // The labels sit in no layout. They get their places in resizeEvent(), from the same
    // DeviceLogColumns split at every width.
    explicit LogHeader(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(32);
        m_time = logHeaderCell(ObjectLogTexts::loggedAt(), Qt::AlignLeft, this);
        m_event = logHeaderCell(ObjectLogTexts::event(), Qt::AlignLeft, this);
        m_initiator = logHeaderCell(ObjectLogTexts::initiator(), Qt::AlignLeft, this);
        m_eventTime = logHeaderCell(ObjectLogTexts::eventTime(), Qt::AlignRight, this);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The rows lie beside the list's scroll bar; the header lines up with them.
        const DeviceLogColumns cells = DeviceLogColumns::of(rect().adjusted(0, 0, -kBarRoom, 0));
        m_time->setGeometry(cells.time);
        m_event->setGeometry(cells.event);
        m_initiator->setGeometry(cells.initiator);
        m_eventTime->setGeometry(cells.eventTime);
    }

private:
    QLabel* m_time;
    QLabel* m_event;
    QLabel* m_initiator;
    QLabel* m_eventTime;
};

// The label comes back through the reference parameter because setEnabledLook() later needs it
// beside the button to change its colour.
Surface* pagerButton(const QString& text, QLabel*& label, std::function<void()> onPress,
                     QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setRadius(8);
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white, 0.6));
    button->setMinimumHeight(32);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(12, 4, 12, 4);
    label = makeLabel(text, 13, QFont::Medium, colourAt(palette::white), button);
    row->addWidget(label);
    button->setOnPress(std::move(onPress));
    return button;
}

// Switches pressing, keyboard focus and text colour together. If the focus policy stayed as it
// was, Tab would still stop at a button that cannot be pressed.
void setEnabledLook(Surface* button, QLabel* label, bool enabled)
{
    button->setPressable(enabled);
    button->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    // Works on a copy of the label's palette and replaces only WindowText, the role a QLabel draws
    // its text with, so the other colours stay as they are.
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText,
                  enabled ? colourAt(palette::white) : colourAt(palette::mutedText));
    label->setPalette(look);
}

// Opens a row's place from the list: a click on its map button, or Enter on the row.
class MapOpener : public QObject
{
public:
    // The list is the parent and so deletes this object; nobody else needs to hold the pointer.
    // The open callback's result becomes the filter's result: true swallows the event, false
    // leaves it to the list.
    MapOpener(QListView* list, DeviceLogRowDelegate* delegate, std::function<bool(int)> open)
        : QObject(list), m_list(list), m_delegate(delegate), m_open(std::move(open))
    {
        // Both objects are watched because an item view receives mouse events on its viewport but
        // key presses on the view itself.
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The mouse position is in viewport coordinates, the same ones indexAt() and
            // visualRect() work in, so no mapping is needed before the comparison.
            const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
            // indexAt() gives an invalid index below the last row, which is ruled out before the
            // button's rectangle is asked for. A release elsewhere in the row falls through and
            // the list handles it as usual.
            if (index.isValid() && m_delegate->mapButtonRect(index.row(), m_list->visualRect(index))
                                       .contains(mouse->position().toPoint()))
                return m_open(index.row());
        }
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Key_Return is the main key and Key_Enter the one on the number pad. Without a
            // current row there is nothing to open, and the key goes on to the list.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentIndex().isValid())
                return m_open(m_list->currentIndex().row());
        }
        return false;
    }

private:
    QListView* m_list;
    DeviceLogRowDelegate* m_delegate;
    std::function<bool(int)> m_open;
};

} // namespace

// Loads nothing itself. The lambdas given to the child widgets reach m_controller through this at
// the moment they run, so the controller has to stay in place as long as the widgets can call
// back.
ObjectLogsTab::ObjectLogsTab(ProviderScope& scope, MonitoredObject object, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("objectLogsTab"));
    m_controller = std::make_unique<ObjectLogsTabController>(
        scope, std::move(object), [this](const QString& message) {
            showToast(this, message, m_scope.read(timeSourceProvider));
        });
    // Lets the controller ask whether the tab is on screen at that moment: it answers false once
    // the screen is released, and also while the tab is hidden.
    m_controller->setShownCheck([this] { return !isReleased() && isVisible(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(12);
    column->addWidget(buildFilterBar());

    // The three pages are added in the order of BodyPage; a page inserted between them would shift
    // the indexes render() uses.
    m_body = new QStackedWidget(this);
    auto* progress = new QWidget(m_body);
    auto* progressRow = new QVBoxLayout(progress);
    progressRow->addWidget(
        new SmallSpinner(scope.read(timeSourceProvider), 32, 3, colourAt(accentColour()), progress),
        0, Qt::AlignCenter);
    m_body->addWidget(progress);
    QLabel* empty = makeLabel(ObjectLogTexts::noLogs(), 13, QFont::Normal,
                              colourAt(palette::secondaryText), m_body);
    empty->setObjectName(QStringLiteral("deviceLogEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    m_body->addWidget(empty);

    auto* table = new QWidget(m_body);
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(4);
    tableColumn->addWidget(new LogHeader(table));
    m_list = new QListView(table);
    m_list->setObjectName(QStringLiteral("deviceLogList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With uniform sizes the list would measure one row and use its size for all of them; this way
    // each row may have its own height.
    m_list->setUniformItemSizes(false);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; "
                                         "outline: none; }") +
                          darkScrollBarStyle());
    m_list->viewport()->setAutoFillBackground(false);
    // setModel() and setItemDelegate() take no ownership, so both objects are given the list as
    // parent. The model is made first because the delegate's constructor is handed a reference to
    // it.
    m_model = new DeviceLogListModel(m_list);
    m_delegate = new DeviceLogRowDelegate(*m_model, m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // Hands on the result of showOnMap(), so a click or Enter on a row without a place is not
    // swallowed.
    new MapOpener(m_list, m_delegate, [this](int line) { return showOnMap(line); });
    tableColumn->addWidget(m_list, 1);
    m_body->addWidget(table);
    column->addWidget(m_body, 1);
    column->addWidget(buildPager());
}

// Defined here, where ObjectLogsTabController is a complete type; the header only declares it, and
// the unique_ptr could not delete it from there.
ObjectLogsTab::~ObjectLogsTab() = default;

// The fields only report choices to the controller, passing the optional on as it is, empty or
// not. What they display is set again by render() from the state.
QWidget* ObjectLogsTab::buildFilterBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_from = new DateInputField(
        m_scope, ObjectLogTexts::from(),
        [this](std::optional<QDate> day) { m_controller->setStartDate(day); }, bar);
    m_from->setObjectName(QStringLiteral("deviceLogFrom"));
    m_to = new DateInputField(
        m_scope, ObjectLogTexts::to(),
        [this](std::optional<QDate> day) { m_controller->setEndDate(day); }, bar);
    m_to->setObjectName(QStringLiteral("deviceLogTo"));
    m_type = new EventTypeFilterField(
        [this](std::optional<QString> id) { m_controller->setTypeId(std::move(id)); }, bar);
    row->addWidget(m_from, 0, Qt::AlignBottom);
    row->addWidget(m_to, 0, Qt::AlignBottom);
    row->addWidget(m_type, 0, Qt::AlignBottom);
    // The stretch takes the spare width, which keeps the three fields at the left and the export
    // button at the right.
    row->addStretch(1);

    m_export = new Surface(bar);
    m_export->setObjectName(QStringLiteral("deviceLogExport"));
    m_export->setFixedHeight(38);
    m_export->setRadius(8);
    m_export->setFill(colourAt(palette::buttonSurface));
    m_export->setBorder(colourAt(palette::border), 1);
    m_export->setHoverOverlay(colourAt(palette::white, 0.06));
    m_export->setKeyboardFocusRing(colourAt(palette::white, 0.6));
    m_export->setToolTip(ObjectLogTexts::exportFormat());
    m_export->setAccessibleName(ObjectLogTexts::exportFormat());
    auto* exportRow = new QHBoxLayout(m_export);
    exportRow->setContentsMargins(12, 0, 10, 0);
    exportRow->setSpacing(6);
    const QColor accent = colourAt(accentColour());
    m_exportIcon = makeIcon(QStringLiteral("download"), 18, accent, m_export);
    exportRow->addWidget(m_exportIcon);
    // Shares its place in the row with the download icon: render() shows one of the two, depending
    // on whether an export is running.
    m_exportSpinner = new SmallSpinner(m_scope.read(timeSourceProvider), 16, 2, accent, m_export);
    m_exportSpinner->hide();
    exportRow->addWidget(m_exportSpinner);
    m_exportLabel = makeLabel(ObjectLogTexts::exportButton(), 13, QFont::Medium,
                              colourAt(palette::white), m_export);
    exportRow->addWidget(m_exportLabel);
    exportRow->addWidget(
        makeIcon(QStringLiteral("altArrowDown"), 16, colourAt(palette::secondaryText), m_export));
    m_export->setOnPress([this] { openExportMenu(); });
    row->addWidget(m_export, 0, Qt::AlignBottom);
    return bar;
}

// The page text has the only stretch, so it fills the room between the two buttons. It starts
// empty and gets its words from render().
QWidget* ObjectLogsTab::buildPager()
{
    m_pager = new QWidget(this);
    m_pager->setObjectName(QStringLiteral("deviceLogPager"));
    m_pager->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget by its object name, so the top border is not drawn on the
    // buttons and labels inside it. Renaming the object would lose the line.
    m_pager->setStyleSheet(QStringLiteral("#deviceLogPager { border-top: 1px solid #1A2C3E; }"));
    auto* row = new QHBoxLayout(m_pager);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(12);
    m_back = pagerButton(
        ObjectLogTexts::back(), m_backLabel, [this] { m_controller->previousPage(); }, m_pager);
    m_back->setObjectName(QStringLiteral("deviceLogBack"));
    m_next = pagerButton(
        ObjectLogTexts::next(), m_nextLabel, [this] { m_controller->nextPage(); }, m_pager);
    m_next->setObjectName(QStringLiteral("deviceLogNext"));
    m_page = makeLabel(QString(), 11, QFont::Normal, colourAt(palette::secondaryText), m_pager);
    m_page->setAlignment(Qt::AlignCenter);
    row->addWidget(m_back);
    row->addWidget(m_page, 1);
    row->addWidget(m_next);
    return m_pager;
}

// The change callback is set before anything is loaded, so that changes made by the two load calls
// reach render(). The render in between shows the state as it stands before loading begins.
void ObjectLogsTab::start()
{
    m_controller->setOnChanged([this] { render(); });
    // Both arguments are ignored because render() reads the live states afresh from the scope.
    keep(m_scope.listen(deviceLiveStatesProvider,
                        [this](const DeviceLiveStates&, const DeviceLiveStates&) {
                            // Live events count only on the first page of all types.
                            if (deviceLogShowsLive(m_controller->state()))
                                render();
                        }));
    render();
    m_controller->loadDeviceLogPage();
    m_controller->loadDeviceLogEventTypes();
}

// Renders directly as well, so the display does not depend on the controller calling its change
// callback for the new object.
void ObjectLogsTab::setObject(MonitoredObject object)
{
    m_controller->setObject(std::move(object));
    render();
}

const DeviceLogView& ObjectLogsTab::shownView() const
{
    return m_model->view();
}

// Rewrites every changing part from the controller's state and keeps nothing of its own between
// calls, so it may be called at any time and repeatedly.
void ObjectLogsTab::render()
{
    const ObjectLogsTabState& state = m_controller->state();
    m_from->setDate(state.startDate);
    m_to->setDate(state.endDate);
    m_type->setTypes(state.types, state.typeId);
    m_export->setPressable(!state.exporting);
    m_exportIcon->setVisible(!state.exporting);
    m_exportSpinner->setVisible(state.exporting);
    m_exportLabel->setText(state.exporting ? ObjectLogTexts::exporting()
                                           : ObjectLogTexts::exportButton());

    const AppLocale locale = currentTexts().locale();
    // The model must receive the new view before its rows are counted below; otherwise the page
    // would be chosen by the previous content.
    m_model->setView(deviceLogView(m_controller->object(), state,
                                   m_scope.read(deviceLiveStatesProvider).deviceEvents, locale));
    const bool rows = !m_model->view().rows.isEmpty();
    // Loading wins over rows: while a page is on its way the progress shows even if the model
    // still has lines, and the pager is hidden with it.
    m_body->setCurrentIndex(state.loading ? progressPage : rows ? tablePage : emptyPage);
    m_pager->setVisible(!state.loading && rows);
    // Pages count from 0: on page 0 "back" is grey and cannot be pressed, on page 1 it leads to
    // page 0.
    setEnabledLook(m_back, m_backLabel, state.page != 0);
    // The service's own word on whether more follows, whatever the page count says.
    setEnabledLook(m_next, m_nextLabel, state.result.hasNext);
    m_page->setText(deviceLogPageText(state.page, state.result.totalPage, locale));
}

QString ObjectLogsTab::exportText() const
{
    return m_exportLabel->text();
}

// Shows the formats below the button and returns without waiting for a choice; the choice arrives
// later through the action's signal.
void ObjectLogsTab::openExportMenu()
{
    // The method is public, so it checks for a running export itself and does not rely on the
    // button being unpressable.
    if (m_controller->state().exporting)
        return;
    // A menu that has closed may still be waiting for its deferred deletion. Deleting it here
    // leaves one menu at most, and the QPointer makes this harmless when there is none.
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("deviceLogExportMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: #14202E; color: white; "
                                         "font-size: 13px; }"
                                         " QMenu::item { min-height: 40px; padding: 0 16px; }"
                                         " QMenu::item:selected { background: #1A2C3E; }"));
    for (const JournalExportFormat format : enumValues<JournalExportFormat>()) {
        QAction* action = m_menu->addAction(journalExportLabel(format));
        connect(action, &QAction::triggered, this,
                [this, format] { m_controller->exportDeviceLog(format); });
    }
    QMenu* menu = m_menu;
    // The menu hides before the chosen action fires, so it must outlive aboutToHide; deleteLater()
    // waits for the event loop. m_menu turns null by itself once the menu is deleted.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // The point is the button's lower left corner: with its height of 38 the menu opens at (0, 38)
    // in the button's own coordinates, mapped to the screen.
    menu->popup(m_export->mapToGlobal(QPoint(0, m_export->height())));
}

QMenu* ObjectLogsTab::exportMenu() const
{
    return m_menu;
}

QString ObjectLogsTab::pageText() const
{
    return m_page->text();
}

bool ObjectLogsTab::showsProgress() const
{
    return m_body->currentIndex() == progressPage;
}

bool ObjectLogsTab::showsEmpty() const
{
    return m_body->currentIndex() == emptyPage;
}

// Asks isHidden(), not isVisible(): it reflects what render() set on the pager, even when the tab
// itself is not on screen.
bool ObjectLogsTab::showsPager() const
{
    return !m_pager->isHidden();
}

bool ObjectLogsTab::showOnMap(int line)
{
    // The model gives null for a line without a row, and such a line ends here with false.
    const QJsonObject* row = m_model->rowAt(line);
    if (!row)
        return false;
    const std::optional<GeoPosition> point = deviceLogRowPoint(*row);
    if (!point)
        return false;
    // A missing or non-text address becomes an empty string, and blanks at the ends are cut: "
    // Main St 5 " is passed on as "Main St 5".
    showEventLocationDialog(this, m_scope, *point, deviceLogEventText(*row),
                            row->value(QStringLiteral("address")).toString().trimmed());
    return true;
}

} // namespace zt
