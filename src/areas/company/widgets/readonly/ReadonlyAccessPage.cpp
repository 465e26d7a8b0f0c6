/*
 * Shows two panes from one state value: operators on the left, the chosen operator's objects on
 * the right. Each load copies m_state, changes the copy and hands it to setState(), which calls
 * render(); render() compares it with m_shown and rebuilds just the panes whose part differs.
 * Presses in the rebuilt widgets lead back into the loading and changing methods. Granting,
 * switching and revoking leave m_state alone and start a reload once the service has agreed.
 * Answers arrive later through futures, so each continuation starts from the state of that moment,
 * not from the one the request was sent with.
 */
#include "areas/company/widgets/readonly/ReadonlyAccessPage.h"

#include "api/envelope/JsonReaders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "areas/company/widgets/readonly/GrantObjectAccessDialog.h"
#include "areas/company/widgets/readonly/RevokeAccessQuestion.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/FocusPlace.h"
#include "kit/components/OutsideText.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/ReadonlyAccessMessage.h"
#include "kit/components/Surface.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/ElidedLabel.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace readonlypage {

const QColor kSelectedRow(0x1B, 0x26, 0x34);
// Used for the line between the panes and for the rules between objects, both times through a
// style sheet: name() gives "#1e2836", so the sheet reads "background: #1e2836;".
const QColor kDivider(0x1E, 0x28, 0x36);

// Empties a pane before it is built again. A render is often started by a press on a widget inside
// that very pane, so the widget is hidden at once but deleted only by the event loop, after its
// handler has returned. takeAt() hands over the layout item, which is deleted here. Only widgets
// directly in the column are handled: those inside a nested layout would stay behind, so the panes
// add nothing but widgets.
void clear(QVBoxLayout* column)
{
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// The scroll area becomes the parent of the content, which is why callers may create the content
// without one. setWidget() turns the content's background filling on, so it is turned off after
// that call and not before.
QScrollArea* scrollOver(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    useCardScrollBar(*scroll);
    leaveTabToContent(*scroll);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    return scroll;
}

// The text is cut to the room for a line before the label elides it to its width. The ignored
// horizontal size policy keeps a long name or address from widening the row: the label takes what
// the layout gives it.
ElidedLabel* oneLine(const QString& text, int pixelSize, int weight, const QColor& colour,
                     QWidget* parent)
{
    auto* label = new ElidedLabel(cutToRoom(text, text_room::line), parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    label->setColour(colour);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

QWidget* centred(QWidget* content, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->addStretch(1);
    layout->addWidget(content, 0, Qt::AlignCenter);
    layout->addStretch(1);
    return box;
}

} // namespace readonlypage

using namespace readonlypage;

// The scope is kept by reference and read again for each request, so it must outlive the page.
// With m_shown still empty, the render() at the end counts both panes as changed and gives them
// their first content; no request is sent from here.
ReadonlyAccessPage::ReadonlyAccessPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider))
{
    setObjectName(QStringLiteral("readonlyAccessPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PageTitleBar(ReadonlyAccessTexts::title(), this));
    auto* panes = new QHBoxLayout;
    panes->setSpacing(0);
    m_operatorsPane = new QWidget(this);
    m_operatorsPane->setObjectName(QStringLiteral("readonlyOperatorsPane"));
    m_operatorsPane->setFixedWidth(kOperatorsWidth);
    m_operatorsColumn = new QVBoxLayout(m_operatorsPane);
    m_operatorsColumn->setContentsMargins(0, 0, 0, 0);
    panes->addWidget(m_operatorsPane);
    auto* divider = new QFrame(this);
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(kDivider.name()));
    panes->addWidget(divider);
    m_objectsPane = new QWidget(this);
    m_objectsPane->setObjectName(QStringLiteral("readonlyObjectsPane"));
    m_objectsColumn = new QVBoxLayout(m_objectsPane);
    m_objectsColumn->setContentsMargins(0, 0, 0, 0);
    // The objects take all the width that is left: on a page 1200 wide that is 1200 - 390 - 1 =
    // 809.
    panes->addWidget(m_objectsPane, 1);
    column->addLayout(panes, 1);
    render();
}

void ReadonlyAccessPage::start()
{
    // A task of its own after the set-up, so that the first state reaches a built page.
    QTimer::singleShot(0, this, [this] {
        // The timer is dropped if the page is destroyed first; this check covers a page that still
        // exists but has been released before the timer's turn.
        if (!isReleased())
            loadReadonlyOperators();
    });
}

// The one place where m_state is replaced. An equal state is not rendered again, which spares the
// panes a rebuild but also means that a widget which has drifted from the state is not put right
// by setting the same state again.
void ReadonlyAccessPage::setState(ReadonlyAccessState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    render();
}

// The old operators stay in the state while the new ones load, and also after a failure;
// renderOperators() shows the spinner or the error in their place. The continuation takes the
// future itself rather than its value, so a failed request also reaches it and becomes the error
// text.
void ReadonlyAccessPage::loadReadonlyOperators()
{
    ReadonlyAccessState next = m_state;
    next.loading = true;
    next.error.reset();
    setState(std::move(next));
    m_scope.read(companyApiProvider)
        .fetchReadonlyOperators()
        .then(whileShown([this](QFuture<QList<QJsonObject>> done) {
            // Copied afresh, because the objects may have been loaded or another operator chosen
            // during the wait. Reusing the copy made before the request would undo that.
            ReadonlyAccessState next = m_state;
            next.loading = false;
            try {
                next.operators = done.result();
                // Checked against the new list, which has just been stored in next. If the chosen
                // operator is no longer in it, the choice and everything loaded for it go
                // together, and the right pane returns to its nothing-selected message.
                if (next.selectedOperatorId && !next.lists(*next.selectedOperatorId)) {
                    next.selectedOperatorId.reset();
                    next.objects.clear();
                    // An objects request still under way will find no matching choice and return
                    // without touching the state, so its loading mark has to be taken off here.
                    next.loadingObjects = false;
                    next.objectsError.reset();
                }
            } catch (...) {
                next.error = readOnlyOperatorErrorText(std::current_exception());
            }
            setState(std::move(next));
        }))
        .onFailed([](const OwnerGone&) {});
}

// The old objects are cleared together with the change of operator, so they never appear under the
// new one. Choosing the same operator again simply loads its objects once more.
void ReadonlyAccessPage::selectReadonlyOperator(const QString& operatorId)
{
    ReadonlyAccessState next = m_state;
    next.selectedOperatorId = operatorId;
    next.objects.clear();
    next.objectsError.reset();
    setState(std::move(next));
    loadGrantedObjects();
}

// Loads for whichever operator is chosen now, and does nothing without one. The id is copied
// because the continuation compares it with the choice at the time of the answer: if A is chosen
// and then B, A's late answer is dropped and B's loading mark stays until B's own answer.
void ReadonlyAccessPage::loadGrantedObjects()
{
    if (!m_state.selectedOperatorId)
        return;
    const QString operatorId = *m_state.selectedOperatorId;
    ReadonlyAccessState next = m_state;
    next.loadingObjects = true;
    next.objectsError.reset();
    setState(std::move(next));
    m_scope.read(companyApiProvider)
        .fetchGrantedObjects(operatorId)
        .then(whileShown([this, operatorId](QFuture<QList<GrantedObject>> done) {
            // The objects of an operator no longer chosen are not shown under another one.
            if (m_state.selectedOperatorId != operatorId)
                return;
            ReadonlyAccessState next = m_state;
            next.loadingObjects = false;
            try {
                next.objects = done.result();
            } catch (...) {
                next.objectsError = readOnlyOperatorErrorText(std::current_exception());
            }
            setState(std::move(next));
        }))
        .onFailed([](const OwnerGone&) {});
}

// The operator is fixed when the dialog opens, so the grant goes to that one even if the choice
// has changed by the time of the answer. There are two waits, one for the dialog and one for the
// service, and each has its own continuation.
void ReadonlyAccessPage::grantObjectAccess()
{
    if (!m_state.selectedOperatorId)
        return;
    const QString operatorId = *m_state.selectedOperatorId;
    auto* dialog = new GrantObjectAccessDialog(window());
    dialog->open();
    dialog->answer()
        .then(whileShown([this, operatorId](QFuture<std::optional<AccessGrant>> answered) {
            const std::optional<AccessGrant> grant = answered.result();
            // No grant means the dialog was cancelled. An empty number ends here too, without a
            // request or a toast.
            if (!grant || grant->objectNumber.isEmpty())
                return;
            const QString number = grant->objectNumber;
            m_scope.read(companyApiProvider)
                .grantReadonlyObject(operatorId, number, grant->canProcessIncidents)
                .then(whileShown([this, number](QFuture<void> done) {
                    try {
                        // The future is already finished, so this doesn't block; it is called
                        // because it throws the exception of a failed request, and there is no
                        // result to read.
                        done.waitForFinished();
                    } catch (...) {
                        toast(readOnlyOperatorErrorText(std::current_exception()));
                        return;
                    }
                    toast(ReadonlyAccessTexts::granted().arg(number));
                    // Both lists are loaded again after a grant or a revocation, whereas a flipped
                    // switch reloads the objects alone. The two loads overlap, and each changes
                    // its own fields on a fresh copy of the state, so they can finish in either
                    // order.
                    loadGrantedObjects();
                    loadReadonlyOperators();
                }))
                .onFailed([](const OwnerGone&) {});
        }))
        .onFailed([](const OwnerGone&) {});
}

// Switching is the same service call as granting, sent for a number already granted with the new
// value. The number is copied because the answer comes after the caller's object may have gone.
void ReadonlyAccessPage::toggleIncidentHandling(const GrantedObject& object, bool value)
{
    if (!m_state.selectedOperatorId)
        return;
    const QString number = object.objectNumber;
    m_scope.read(companyApiProvider)
        .grantReadonlyObject(*m_state.selectedOperatorId, number, value)
        .then(whileShown([this, number](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                toast(readOnlyOperatorErrorText(std::current_exception()));
                // The switch goes back to what the list holds.
                m_shown.reset();
                // The state hasn't changed, so setState() would return early. With m_shown
                // emptied, render() rebuilds both panes from m_state.
                render();
                return;
            }
            toast(ReadonlyAccessTexts::handlingUpdated().arg(number));
            loadGrantedObjects();
        }))
        .onFailed([](const OwnerGone&) {});
}

// Operator and number are both copied before the question opens, so the answer applies to the
// object that was asked about, whatever the page shows by then. Only a true answer sends the
// request.
void ReadonlyAccessPage::revokeObjectAccess(const GrantedObject& object)
{
    if (!m_state.selectedOperatorId)
        return;
    const QString operatorId = *m_state.selectedOperatorId;
    const QString number = object.objectNumber;
    auto* question = new RevokeAccessQuestion(window(), number);
    question->open();
    question->answer()
        .then(whileShown([this, operatorId, number](QFuture<bool> answered) {
            if (!answered.result())
                return;
            m_scope.read(companyApiProvider)
                .revokeReadonlyObject(operatorId, number)
                .then(whileShown([this](QFuture<void> done) {
                    try {
                        done.waitForFinished();
                    } catch (...) {
                        toast(readOnlyOperatorErrorText(std::current_exception()));
                        return;
                    }
                    toast(ReadonlyAccessTexts::revoked());
                    loadGrantedObjects();
                    loadReadonlyOperators();
                }))
                .onFailed([](const OwnerGone&) {});
        }))
        .onFailed([](const OwnerGone&) {});
}

// The dialogs declare no meta-object of their own, so the type is told by the language.
template <class T> T* shownDialogOver(QWidget* host)
{
    // The dialogs are created over window(), so the search is made among its direct children. The
    // visibility check passes over a dialog that has been closed but is still a child.
    for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* found = dynamic_cast<T*>(child); found && found->isVisible())
            return found;
    }
    return nullptr;
}

GrantObjectAccessDialog* ReadonlyAccessPage::grantDialog() const
{
    return shownDialogOver<GrantObjectAccessDialog>(window());
}

RevokeAccessQuestion* ReadonlyAccessPage::revokeQuestion() const
{
    return shownDialogOver<RevokeAccessQuestion>(window());
}

void ReadonlyAccessPage::toast(const QString& text)
{
    showToast(this, text, m_time);
}

// Each pane is rebuilt only when something it shows has changed. When the operators start loading,
// for example, only the left pane is rebuilt, and the right one keeps its widgets and scroll
// position. The chosen operator counts for both panes: it marks a row on the left and decides
// whose objects stand on the right.
void ReadonlyAccessPage::render()
{
    const bool operatorsChanged = !m_shown || m_shown->operators != m_state.operators ||
                                  m_shown->loading != m_state.loading ||
                                  m_shown->error != m_state.error ||
                                  m_shown->selectedOperatorId != m_state.selectedOperatorId;
    const bool objectsChanged = !m_shown || m_shown->objects != m_state.objects ||
                                m_shown->loadingObjects != m_state.loadingObjects ||
                                m_shown->objectsError != m_state.objectsError ||
                                m_shown->selectedOperatorId != m_state.selectedOperatorId;
    m_shown = m_state;
    // Both places are read before either pane goes: a stop that goes hands the keyboard on to
    // the next one in the chain, which may lie in the other pane.
    const std::optional<FocusPlace> operatorsPlace = FocusPlace::inside(m_operatorsPane);
    std::optional<FocusPlace> objectsPlace = FocusPlace::inside(m_objectsPane);
    // While the objects load, the keyboard waits on the grant button for the row it was on.
    if (objectsPlace && m_heldObjectsPlace)
        objectsPlace = m_heldObjectsPlace;
    if (operatorsChanged) {
        renderOperators();
        if (operatorsPlace)
            operatorsPlace->restoreIn(m_operatorsPane);
    }
    if (objectsChanged) {
        renderObjects();
        if (objectsPlace)
            objectsPlace->restoreIn(m_objectsPane);
        // The place is held only while the objects load. A reload renders twice: the first time
        // the row is gone and its place is stored, the second time the stored place is restored
        // and then dropped. If the keyboard has left the pane in between, objectsPlace is empty
        // and the focus isn't pulled back.
        m_heldObjectsPlace = m_state.loadingObjects ? objectsPlace : std::optional<FocusPlace>();
    }
}

// The order of the cases matters: the state can hold old operators while it is loading or has an
// error, so the list comes last. Each case returns after filling the column with one widget.
void ReadonlyAccessPage::renderOperators()
{
    clear(m_operatorsColumn);
    QWidget* pane = m_operatorsPane;
    if (m_state.loading) {
        auto* spinner = new SmallSpinner(m_time, 28, 3, colourAt(accentColour()), pane);
        spinner->setObjectName(QStringLiteral("readonlyOperatorsSpinner"));
        m_operatorsColumn->addWidget(centred(spinner, pane));
        return;
    }
    if (m_state.error) {
        auto* retry = new TextLinkButton(
            CommonTexts::retry(), [this] { loadReadonlyOperators(); }, nullptr);
        retry->setObjectName(QStringLiteral("readonlyOperatorsRetry"));
        auto* message = new ReadonlyAccessMessage(*m_state.error, std::nullopt, retry, pane);
        message->setObjectName(QStringLiteral("readonlyOperatorsError"));
        m_operatorsColumn->addWidget(centred(message, pane));
        return;
    }
    if (m_state.operators.isEmpty()) {
        auto* message =
            new ReadonlyAccessMessage(ReadonlyAccessTexts::noOperators(),
                                      ReadonlyAccessTexts::noOperatorsHint(), nullptr, pane);
        message->setObjectName(QStringLiteral("readonlyNoOperators"));
        m_operatorsColumn->addWidget(centred(message, pane));
        return;
    }
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(4);
    for (const QJsonObject& entry : m_state.operators)
        rows->addWidget(operatorRow(entry, list));
    // The content is stretched to the height of the scroll area, so without this a few rows would
    // be spread over it instead of staying at the top.
    rows->addStretch(1);
    QScrollArea* scroll = scrollOver(list, pane);
    scroll->setObjectName(QStringLiteral("readonlyOperatorsList"));
    m_operatorsColumn->addWidget(scroll);
}

QWidget* ReadonlyAccessPage::operatorRow(const QJsonObject& entry, QWidget* parent)
{
    const QString id = operatorIdOf(entry);
    auto* row = new Surface(parent);
    row->setObjectName(QStringLiteral("readonlyOperatorRow"));
    row->setProperty("operatorId", id);
    // Every render makes new rows, so the keyboard's place is tied to the operator's id and not to
    // the widget.
    setFocusKey(row, id);
    row->setRadius(8);
    // Without a chosen operator the optional is empty and equals no id, so no row is filled.
    if (m_state.selectedOperatorId == id)
        row->setFill(kSelectedRow);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(oneLine(readonlyOperatorDisplayName(entry), 15, QFont::Medium,
                             colourAt(palette::white), row));
    texts->addWidget(oneLine(json::text(entry, "email"), 13, QFont::Normal,
                             colourAt(palette::secondaryText), row));
    line->addLayout(texts, 1);
    line->addWidget(new AppIcon(AppIconData{QStringLiteral("altArrowRight")}, 18,
                                colourAt(palette::secondaryText), row));
    // The id is captured by value: entry refers into the state's list, which the next load
    // replaces.
    row->setOnPress([this, id] { selectReadonlyOperator(id); });
    row->setKeyboardFocusRing(colourAt(palette::white));
    return row;
}

// Without a chosen operator there is only a message and no grant button. Otherwise the header
// comes first and stays above the spinner, the error, the empty message or the list, so granting
// is possible in all of them and the keyboard has a stop while the rows are away.
void ReadonlyAccessPage::renderObjects()
{
    clear(m_objectsColumn);
    QWidget* pane = m_objectsPane;
    if (!m_state.selectedOperatorId) {
        auto* message =
            new ReadonlyAccessMessage(ReadonlyAccessTexts::nothingSelected(),
                                      ReadonlyAccessTexts::nothingSelectedHint(), nullptr, pane);
        message->setObjectName(QStringLiteral("readonlyNothingSelected"));
        m_objectsColumn->addWidget(centred(message, pane));
        return;
    }
    auto* header = new QWidget(pane);
    auto* headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(20, 16, 20, 8);
    headerLine->addWidget(makeLabel(ReadonlyAccessTexts::objectsHeader(), 17, QFont::DemiBold,
                                    colourAt(palette::white), header),
                          1);
    auto* grant = new Surface(header);
    grant->setObjectName(QStringLiteral("readonlyGrantButton"));
    auto* grantLine = new QHBoxLayout(grant);
    grantLine->setContentsMargins(8, 6, 8, 6);
    grantLine->setSpacing(6);
    const QColor accent = colourAt(accentColour());
    grantLine->addWidget(new AppIcon(AppIconData{QStringLiteral("addCircle")}, 18, accent, grant));
    grantLine->addWidget(
        makeLabel(ReadonlyAccessTexts::grantObject(), 14, QFont::Medium, accent, grant));
    grant->setOnPress([this] { grantObjectAccess(); });
    grant->setKeyboardFocusRing(colourAt(palette::white));
    headerLine->addWidget(grant);
    m_objectsColumn->addWidget(header);

    // Comes before the error and the list, because a reload after a change keeps the old objects
    // in the state.
    if (m_state.loadingObjects) {
        auto* spinner = new SmallSpinner(m_time, 28, 3, accent, pane);
        spinner->setObjectName(QStringLiteral("readonlyObjectsSpinner"));
        m_objectsColumn->addWidget(centred(spinner, pane), 1);
        return;
    }
    if (m_state.objectsError) {
        auto* retry = new TextLinkButton(
            CommonTexts::retry(), [this] { loadGrantedObjects(); }, nullptr);
        retry->setObjectName(QStringLiteral("readonlyObjectsRetry"));
        auto* message = new ReadonlyAccessMessage(*m_state.objectsError, std::nullopt, retry, pane);
        message->setObjectName(QStringLiteral("readonlyObjectsError"));
        m_objectsColumn->addWidget(centred(message, pane), 1);
        return;
    }
    if (m_state.objects.isEmpty()) {
        auto* message = new ReadonlyAccessMessage(
            ReadonlyAccessTexts::noObjects(), ReadonlyAccessTexts::noObjectsHint(), nullptr, pane);
        message->setObjectName(QStringLiteral("readonlyNoObjects"));
        m_objectsColumn->addWidget(centred(message, pane), 1);
        return;
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(12);
    auto* box = new Surface(content);
    box->setFill(colourAt(palette::panelSurface));
    box->setBorder(colourAt(palette::panelBorder));
    box->setRadius(10);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    bool first = true;
    for (const GrantedObject& object : m_state.objects) {
        // A rule goes before each object but the first, so three objects get two rules and none
        // lies on the edge of the box.
        if (!first) {
            auto* rule = new QFrame(box);
            rule->setFixedHeight(1);
            rule->setStyleSheet(QStringLiteral("background: %1;").arg(kDivider.name()));
            lines->addWidget(rule);
        }
        first = false;
        lines->addWidget(objectLine(object, box));
    }
    column->addWidget(box);
    QLabel* note = makeLabel(ReadonlyAccessTexts::objectsNote(), 13, QFont::Normal,
                             colourAt(palette::secondaryText), content);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch(1);
    QScrollArea* scroll = scrollOver(content, pane);
    scroll->setObjectName(QStringLiteral("readonlyObjectsList"));
    m_objectsColumn->addWidget(scroll, 1);
}

// Builds one object's line from the service's last answer. The handlers keep their own copy of the
// object, since the reference points into a list that the next reload replaces.
QWidget* ReadonlyAccessPage::objectLine(const GrantedObject& object, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("readonlyObjectLine"));
    line->setProperty("objectNumber", object.objectNumber);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(oneLine(ReadonlyAccessTexts::objectLine().arg(object.objectNumber), 15,
                             QFont::Medium, colourAt(palette::white), line));
    texts->addWidget(oneLine(object.canProcessIncidents ? ReadonlyAccessTexts::handles()
                                                        : ReadonlyAccessTexts::viewOnly(),
                             13, QFont::Normal,
                             object.canProcessIncidents ? colourAt(accentColour())
                                                        : colourAt(palette::secondaryText),
                             line));
    row->addLayout(texts, 1);
    auto* toggle =
        new ToggleSwitch(object.canProcessIncidents, colourAt(accentColour()), 1.0, line);
    toggle->setObjectName(QStringLiteral("readonlyHandlingSwitch"));
    setFocusKey(toggle, object.objectNumber);
    // The switch shows the service's value: a flip is only a request until the reload.
    toggle->setOnToggled([this, object, toggle](bool value) {
        // For an object with handling off, a flip arrives as true: the switch is set back to
        // false, true is sent, and the switch turns on only when the reloaded object says so.
        toggle->setChecked(object.canProcessIncidents);
        toggleIncidentHandling(object, value);
    });
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    auto* trash = new Surface(line);
    trash->setObjectName(QStringLiteral("readonlyRevokeButton"));
    setFocusKey(trash, object.objectNumber);
    trash->setToolTip(plainToolTip(ReadonlyAccessTexts::revokeAccess()));
    trash->setFixedSize(36, 36);
    // Half of the 36 side, which makes the button round.
    trash->setRadius(18);
    auto* trashBox = new QHBoxLayout(trash);
    trashBox->setContentsMargins(0, 0, 0, 0);
    trashBox->addWidget(new AppIcon(AppIconData{QStringLiteral("trashBinMinimalistic")}, 20,
                                    colourAt(palette::accentRed), trash),
                        0, Qt::AlignCenter);
    trash->setOnPress([this, object] { revokeObjectAccess(object); });
    trash->setKeyboardFocusRing(colourAt(palette::white));
    row->addWidget(trash, 0, Qt::AlignVCenter);
    return line;
}

} // namespace zt
