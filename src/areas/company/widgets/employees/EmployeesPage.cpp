/*
 * Shows the company's employees with role tabs, a search field and a table, and runs the flows to
 * add, edit, delete and switch access. The page keeps no list logic of its own: input goes to the
 * employees notifier, and its new state comes back through follow(), which refreshes tabs, rows
 * and the visible pane. The constructor only builds widgets; start() has to run to connect them to
 * the state and request the first load. Answers to requests pass through whileShown and end in a
 * toast, and a page that has gone by then drops them through the OwnerGone handler.
 */
#include "areas/company/widgets/employees/EmployeesPage.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/http/HttpFailure.h"
#include "app/log/AppLogger.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/widgets/employees/EmployeeColumns.h"
#include "areas/company/widgets/employees/EmployeeDeleteQuestion.h"
#include "areas/company/widgets/employees/EmployeeDialogs.h"
#include "areas/company/widgets/employees/EmployeeRowDelegate.h"
#include "areas/company/widgets/employees/EmployeesTableModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/ArrowKeyFocus.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/SearchField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace employeespage {

// The column titles over the rows, placed as the rows' cells are.
class TableHeader : public QWidget
{
public:
    explicit TableHeader(QWidget* parent) : QWidget(parent) { setFixedHeight(32); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font = painter.font();
        font.setPixelSize(13);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(colourAt(palette::secondaryText));
        // Uses the same column calculation as the row delegate, here from 0 over the header's own
        // width, so the titles line up with the cells as long as both are equally wide.
        const EmployeeColumns c = EmployeeColumns::across(0, width());
        // Leaves 8 px free before the next column: a title from 100 to 300 gets 192 px, and a
        // longer one ends in an ellipsis there.
        const auto title = [&](int from, int to, const QString& text) {
            painter.drawText(QRect(from, 0, to - from - 8, height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, to - from - 8));
        };
        title(c.employee, c.phone, EmployeesTexts::employeeColumn());
        title(c.phone, c.role, EmployeesTexts::phone());
        title(c.role, c.access, EmployeesTexts::role());
        title(c.access, c.menu, EmployeesTexts::access());
        painter.setPen(colourAt(palette::border));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }
};

// The name to address someone by; an employee without a name is known by the e-mail.
QString whoOf(const CompanyEmployee& employee)
{
    return employee.name.isEmpty() ? employee.email : employee.name;
}

// An empty optional means "leave as it is". Clearing a field is a change: stored "Ann" and
// returned "" gives an optional holding the empty string, not nullopt.
std::optional<QString> changed(const QString& returned, const QString& stored)
{
    return returned == stored ? std::nullopt : std::optional<QString>(returned);
}

// An exception_ptr can't be looked into directly, so it is thrown again and sorted by type. It
// must not be null. A failure without a response, or of another type, counts as no conflict.
bool isConflict(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return http.response() && http.response()->status == 409;
    } catch (...) {
        return false;
    }
}

} // namespace employeespage

// Builds the page without reading the employees' state; the panes stay empty of data until
// start().
EmployeesPage::EmployeesPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("employeesPage"));
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PageTitleBar(EmployeesTexts::title(), this));

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(24, 8, 24, 8);
    inner->setSpacing(10);
    column->addLayout(inner, 1);

    auto* tabScroll = new QScrollArea(this);
    tabScroll->setFrameShape(QFrame::NoFrame);
    tabScroll->setWidgetResizable(true);
    tabScroll->setFixedHeight(44);
    tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; "
                                            "border-bottom: 1px solid #1A2C3E; }"));
    tabScroll->horizontalScrollBar()->setStyleSheet(darkHorizontalScrollBarStyle());
    leaveTabToContent(*tabScroll);
    auto* tabStrip = new QWidget(tabScroll);
    tabStrip->setObjectName(QStringLiteral("employeesRoleTabs"));
    tabStrip->setStyleSheet(QStringLiteral("#employeesRoleTabs { background: transparent; }"));
    m_tabRow = new QHBoxLayout(tabStrip);
    m_tabRow->setContentsMargins(0, 0, 0, 0);
    m_tabRow->setSpacing(20);
    // The stretch stays last in the row and pushes the tabs to the left; rebuildTabs inserts them
    // in front of it.
    m_tabRow->addStretch(1);
    tabScroll->setWidget(tabStrip);
    inner->addWidget(tabScroll);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(12);
    // The text goes straight to the notifier, and the narrowed list returns through follow() like
    // other changes.
    auto* searchBox = new SearchField(
        EmployeesTexts::searchHint(),
        [this](const QString& text) { m_scope.notifier(employeesProvider).setEmployeeQuery(text); },
        this);
    m_search = searchBox->field();
    m_search->setObjectName(QStringLiteral("employeesSearchField"));
    toolbar->addWidget(searchBox, 1);
    m_add = new Surface(this);
    m_add->setObjectName(QStringLiteral("employeesAddButton"));
    m_add->setFill(colourAt(palette::buttonSurface));
    m_add->setRadius(8);
    m_add->setFixedHeight(40);
    m_add->setKeyboardFocusRing(colourAt(palette::white));
    auto* addRow = new QHBoxLayout(m_add);
    addRow->setContentsMargins(14, 0, 14, 0);
    addRow->setSpacing(8);
    addRow->addWidget(new SvgIcon(QStringLiteral("plus"), 16, accent, BoxFit::contain, m_add));
    addRow->addWidget(makeLabel(EmployeesTexts::addEmployee(), 14, QFont::Medium, accent, m_add));
    m_add->setOnPress([this] { addEmployee(); });
    toolbar->addWidget(m_add);
    inner->addLayout(toolbar);

    inner->addWidget(new employeespage::TableHeader(this));

    m_stack = new QStackedLayout;
    auto* progress = new QWidget(this);
    auto* progressBox = new QVBoxLayout(progress);
    m_spinner = new SmallSpinner(scope.read(timeSourceProvider), 32, 3, accent, progress);
    progressBox->addWidget(m_spinner, 0, Qt::AlignCenter);
    // Has to be the first pane added: follow() and showsProgress() know the progress pane by index
    // 0, while the other two are found by their widget.
    m_stack->addWidget(progress);
    m_nothing = makeLabel(CommonTexts::nothingFound(), 14, QFont::Normal,
                          colourAt(palette::secondaryText), this);
    m_nothing->setObjectName(QStringLiteral("employeesNothingFound"));
    m_nothing->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_nothing);
    m_model = new EmployeesTableModel(scope, this);
    m_table = new QListView(this);
    m_table->setObjectName(QStringLiteral("employeesTable"));
    m_table->setModel(m_model);
    m_delegate = new EmployeeRowDelegate(*m_model, m_table);
    m_table->setItemDelegate(m_delegate);
    // Holds because the delegate gives every row the same height; it spares the view from
    // measuring them one by one. Rows of differing height would need this turned off.
    m_table->setUniformItemSizes(true);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setMouseTracking(true);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setStyleSheet(QStringLiteral("QListView { background: transparent; outline: 0; }"));
    m_table->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    // The table would handle key presses itself, so the page watches them first; see eventFilter.
    m_table->installEventFilter(this);
    m_delegate->setOnAccess([this](int row) { switchAccess(row); });
    m_delegate->setOnMenu([this](int row, QPoint at) { openMenu(row, at); });
    m_stack->addWidget(m_table);
    inner->addLayout(m_stack, 1);
}

void EmployeesPage::start()
{
    // Subscribes first, then draws the present state by hand, so the page has content without
    // waiting for the next change.
    keep(m_scope.listen(employeesProvider, [this](const EmployeesState&,
                                                  const EmployeesState& next) { follow(next); }));
    follow(m_scope.notifier(employeesProvider).state());
    // Once, right after the set-up; later loads are the notifier's own.
    QTimer::singleShot(0, this, [this] {
        if (!isReleased())
            m_scope.notifier(employeesProvider).loadEmployees();
    });
}

// Runs for the first state and for each change after it. Rows win over the loading flag: a reload
// with 5 employees shown keeps them on screen, and the spinner appears just when there is nothing
// to show and a load is running. An empty list with no load gives the "nothing found" pane,
// whether a filter or an empty company caused it.
void EmployeesPage::follow(const EmployeesState& state)
{
    rebuildTabs(state);
    const QList<CompanyEmployee> shown = visibleEmployees(state);
    m_model->setEmployees(shown, state.photoRevision);
    if (!shown.isEmpty())
        m_stack->setCurrentWidget(m_table);
    else if (state.loading)
        m_stack->setCurrentIndex(0);
    else
        m_stack->setCurrentWidget(m_nothing);
}

// Called on each state change, so it does as little as it can: nothing if roles and filter are the
// same, new colours if the filter alone moved, and new widgets if the list of roles changed.
// Keeping the widgets in the second case also keeps the keyboard focus on them.
void EmployeesPage::rebuildTabs(const EmployeesState& state)
{
    if (state.roleOptions == m_tabEntries && state.roleFilter == m_tabFilter)
        return;
    const bool entriesChanged = state.roleOptions != m_tabEntries;
    m_tabEntries = state.roleOptions;
    m_tabFilter = state.roleFilter;
    if (entriesChanged) {
        // Deleting a widget takes it out of its layout as well, which leaves just the stretch; the
        // new tabs can then be inserted from index 0 up.
        for (Surface* tab : m_tabs)
            delete tab;
        m_tabs.clear();
        for (qsizetype i = 0; i < m_tabEntries.size(); ++i) {
            const QString entry = m_tabEntries.at(i);
            auto* tab = new Surface(m_tabRow->parentWidget());
            tab->setObjectName(QStringLiteral("employeesRoleTab"));
            tab->setFixedHeight(40);
            auto* box = new QHBoxLayout(tab);
            box->setContentsMargins(2, 0, 2, 4);
            // The entry for all roles is an internal value and gets a translated caption, while
            // the press below still hands the entry itself to the notifier. Role names are shown
            // as plain text, so markup in them has no effect.
            QLabel* label = makeLabel(entry == allRolesFilter() ? CommonTexts::all() : entry, 14,
                                      QFont::Medium, colourAt(palette::secondaryText), tab);
            label->setTextFormat(Qt::PlainText);
            box->addWidget(label);
            tab->setKeyboardFocusRing(colourAt(palette::white));
            tab->setOnPress([this, entry] {
                m_scope.notifier(employeesProvider).setEmployeeRoleFilter(entry);
            });
            m_tabRow->insertWidget(int(i), tab);
            m_tabs.append(tab);
        }
        // Left and Right walk the tabs as in any tab row.
        walkWithArrowKeys(QList<QWidget*>(m_tabs.cbegin(), m_tabs.cend()), Qt::Horizontal);
    }
    // If the filter is not among the entries this is -1, which matches no tab, and none is
    // highlighted.
    const int chosen = highlightedTab();
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const bool on = i == chosen;
        const QColor colour = on ? colourAt(accentColour()) : colourAt(palette::secondaryText);
        m_tabs.at(i)->setUnderline(on ? colour : QColor(Qt::transparent), on ? 2 : 0);
        if (auto* label = m_tabs.at(i)->findChild<QLabel*>())
            label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    }
}

int EmployeesPage::highlightedTab() const
{
    return int(m_tabEntries.indexOf(m_tabFilter));
}

bool EmployeesPage::showsProgress() const
{
    return m_stack->currentIndex() == 0;
}

bool EmployeesPage::showsNothingFound() const
{
    return m_stack->currentWidget() == m_nothing;
}

// Looks in the rows shown now, after search and role filter, not in all employees. Someone whom
// the filter hides after an edit therefore counts as not listed. The model isn't touched once the
// page is released.
bool EmployeesPage::stillListed(const QString& employeeId) const
{
    if (isReleased())
        return false;
    const QList<CompanyEmployee>& shown = m_model->employees();
    return std::any_of(shown.cbegin(), shown.cend(),
                       [&employeeId](const CompanyEmployee& e) { return e.id == employeeId; });
}

void EmployeesPage::toast(const QString& message)
{
    showToast(this, message, m_scope.read(timeSourceProvider));
}

// Gives the keyboard the same two actions as the mouse. Returning true keeps the key from the
// table; without a current row, and for other keys, the event goes on as usual.
bool EmployeesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = m_table->currentIndex();
        if (current.isValid()) {
            if (key->key() == Qt::Key_Space) {
                switchAccess(current.row());
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                key->key() == Qt::Key_Menu) {
                // visualRect is in viewport coordinates, like the rectangle the delegate gets on a
                // click, so the menu opens at the same spot either way.
                const QRect row = m_table->visualRect(current);
                openMenu(current.row(), EmployeeRowDelegate::menuRect(row).bottomLeft());
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

void EmployeesPage::switchAccess(int row)
{
    // A copy, because the request can change the state, and follow() then replaces the model's
    // list.
    const CompanyEmployee employee = m_model->employeeAt(row);
    // The wanted value is the opposite of what the row shows. It is captured for the toast as
    // well, so the message tells what was asked for even if the row has changed by the time the
    // answer arrives.
    const bool on = !employee.hasAccess;
    m_scope.notifier(employeesProvider)
        .setEmployeeAccess(employee.id, on)
        .then(whileShown([this, on](bool done) {
            if (!done)
                toast(EmployeesTexts::accessChangeFailed());
            else
                toast(on ? EmployeesTexts::accessEnabled() : EmployeesTexts::accessDisabled());
        }))
        .onFailed([](const OwnerGone&) {});
}

// Both ways in, click and key, end here. The former menu is deleted first, so there is at most
// one; it isn't deleted on closing but stays until the next opening or the end of the page.
void EmployeesPage::openMenu(int row, QPoint at)
{
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("employeeRowMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: #14202E; color: white; "
                                         "border: 1px solid #1A2C3E; padding: 4px; }"
                                         "QMenu::item { padding: 8px 24px; }"
                                         "QMenu::item:selected { background: #1E2836; }"));
    // The menu remembers the employee's id, not the row, since the list can change while it is
    // open. If someone is inserted above row 3, rowOf finds the same employee at row 4; if the
    // employee has left the list it gives -1 and the chosen entry does nothing.
    const QString id = m_model->employeeAt(row).id;
    const auto rowOf = [this, id] {
        const QList<CompanyEmployee>& shown = m_model->employees();
        for (int i = 0; i < shown.size(); ++i) {
            if (shown.at(i).id == id)
                return i;
        }
        return -1;
    };
    const auto entry = [this, rowOf](const QString& text, const QString& value,
                                     void (EmployeesPage::*flow)(int)) {
        QAction* action = m_menu->addAction(text);
        // A fixed key for the entry that doesn't depend on the language of its text.
        action->setData(value);
        QObject::connect(action, &QAction::triggered, this, [this, rowOf, flow] {
            const int current = rowOf();
            if (current >= 0)
                (this->*flow)(current);
        });
    };
    entry(EmployeesTexts::card(), QStringLiteral("details"), &EmployeesPage::openCard);
    entry(CommonTexts::edit(), QStringLiteral("edit"), &EmployeesPage::editEmployee);
    entry(CommonTexts::remove(), QStringLiteral("delete"), &EmployeesPage::deleteEmployee);
    m_menu->popup(m_table->viewport()->mapToGlobal(at));
}

void EmployeesPage::openCard(int row)
{
    auto* card = new EmployeeCardDialog(window(), m_model->employeeAt(row));
    card->open();
}

// Employee and roles are copied when the dialog opens. The comparison on saving uses this copy, so
// a change that reaches the list meanwhile doesn't alter which fields count as edited. With a new
// phone and the same e-mail, the phone is sent and the e-mail goes as nullopt.
void EmployeesPage::editEmployee(int row)
{
    const CompanyEmployee employee = m_model->employeeAt(row);
    const QList<CompanyRole> roles = m_scope.notifier(employeesProvider).state().roles;
    auto* dialog = new EditEmployeeDialog(
        m_scope, window(), employee, roles,
        [this, self = QPointer<EmployeesPage>(this), employee](const EmployeeEditResult& result) {
            // The dialog is given the window, not the page, so this callback may come after the
            // page has gone. The QPointer has to be tested first: calling isReleased on a
            // destroyed page would already be an error.
            if (!self || isReleased())
                return;
            using employeespage::changed;
            // Only what differs from the employee as it was shown goes out; the roles always.
            m_scope.notifier(employeesProvider)
                .updateEmployee(employee.id, changed(result.phone, employee.phone),
                                changed(result.email, employee.email),
                                changed(result.firstName, employee.firstName),
                                changed(result.lastName, employee.lastName), result.roleIds)
                .then(whileShown([this, id = employee.id](QFuture<void> done) {
                    try {
                        // The continuation takes the future itself, so it runs after a failure
                        // too. The future is finished by now: this call doesn't block, it throws
                        // the stored exception, if there is one, into the catch below.
                        done.waitForFinished();
                    } catch (...) {
                        const std::exception_ptr failure = std::current_exception();
                        appLogger().warning(QStringLiteral("✗ The employee %1 was not saved: %2")
                                                .arg(id, errorTextForm(failure)));
                        // The log entry is written in any case, but the toast is left out if the
                        // employee is no longer shown. A 409 answer has its own text; other
                        // failures are described from the exception, with the general text passed
                        // along.
                        if (stillListed(id))
                            toast(
                                employeespage::isConflict(failure)
                                    ? EmployeesTexts::saveConflict()
                                    : describeRequestError(failure, EmployeesTexts::saveFailed()));
                        return;
                    }
                    if (stillListed(id))
                        toast(EmployeesTexts::profileSaved());
                }))
                .onFailed([](const OwnerGone&) {});
        });
    dialog->open();
}

// Two steps in a row, the question and then the request, each with its own whileShown and
// OwnerGone handler, because the page can go away during either. The id is copied into both, as
// the row number may be out of date by the time the user answers.
void EmployeesPage::deleteEmployee(int row)
{
    const CompanyEmployee employee = m_model->employeeAt(row);
    auto* question = new EmployeeDeleteQuestion(window(), employeespage::whoOf(employee));
    // The continuation is attached before the question opens, so it is in place when the answer
    // comes.
    question->answer()
        .then(whileShown([this, id = employee.id](bool yes) {
            if (!yes)
                return;
            m_scope.notifier(employeesProvider)
                .deleteEmployee(id)
                .then(whileShown([this, id](QFuture<void> done) {
                    try {
                        done.waitForFinished();
                    } catch (...) {
                        // Told, not swallowed: the row stays, and the user knows why.
                        const std::exception_ptr failure = std::current_exception();
                        appLogger().warning(QStringLiteral("✗ The employee %1 was not deleted: %2")
                                                .arg(id, errorTextForm(failure)));
                        // No stillListed test here, unlike after an edit: a failed deletion is
                        // reported even if the filter hides the row by now. Success has no toast.
                        toast(describeRequestError(failure, EmployeesTexts::deleteFailed()));
                    }
                }))
                .onFailed([](const OwnerGone&) {});
        }))
        .onFailed([](const OwnerGone&) {});
    question->open();
}

// Sends the e-mail and the chosen role ids from the dialog. The roles offered are those in the
// state at opening; if they haven't been loaded yet, the dialog gets the list as it stands.
void EmployeesPage::addEmployee()
{
    const QList<CompanyRole> roles = m_scope.notifier(employeesProvider).state().roles;
    auto* dialog = new AddEmployeeDialog(
        window(), roles,
        [this, self = QPointer<EmployeesPage>(this)](const EmployeeInvite& invite) {
            // The same guard as in editEmployee: first whether the page exists, then whether it is
            // still in use.
            if (!self || isReleased())
                return;
            m_scope.notifier(employeesProvider)
                .inviteExistingEmployee(invite.email, invite.roleIds)
                .then(whileShown([this](QFuture<void> done) {
                    try {
                        // Throws if the request failed, so the success toast after it is skipped.
                        done.waitForFinished();
                        toast(EmployeesTexts::employeeAdded());
                    } catch (...) {
                        appLogger().warning(QStringLiteral("✗ The employee was not added: ") +
                                            errorTextForm(std::current_exception()));
                        // The user gets one fixed text whatever the cause; the details go to the
                        // log alone.
                        toast(EmployeesTexts::addFailed());
                    }
                }))
                .onFailed([](const OwnerGone&) {});
        });
    dialog->open();
}

} // namespace zt
