/*
 * Shows the rights matrix held by its notifier and sends the user's choices back to it. The
 * constructor builds the widgets, start() subscribes, and follow() turns a state into one of three
 * views, the role list and the privilege items, which the two delegates paint. Choosing a role or
 * flipping a switch does not alter the page directly: it calls the notifier, and the result
 * returns through follow(). The ids in m_roleIds run parallel to the rows of the role list, and
 * m_shownRoleId names the role a flip applies to.
 */
#include "areas/company/widgets/rights/AccessRightsPage.h"

#include "api/session/AuthNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyRoleLabel.h"
#include "areas/company/rights/RightsMatrixNotifier.h"
#include "areas/company/rights/RolePrivilegeRights.h"
#include "areas/company/texts/RightsMatrixTexts.h"
#include "areas/company/widgets/rights/PrivilegeListModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QStringListModel>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStyledItemDelegate>

namespace zt {

namespace rightspage {

constexpr int kHeadingHeight = 40;
constexpr int kRowHeight = 52;

// Gives the place of the switch for painting and for clicks alike, so the two cannot drift apart.
// QRect::right() is the last pixel inside: a row at 0,0 of 600 by 52 has right() 599 and centre y
// 25, which puts the 44 by 24 switch at x 539, y 13.
QRect switchRect(const QRect& row)
{
    return {row.right() - 16 - 44, row.center().y() - 12, 44, 24};
}

// Headings in small grey capitals; rows on a card, the switch or a spinner at the end.
class PrivilegeDelegate : public QStyledItemDelegate
{
public:
    // Keeps references to the model and to the page's turn counter, so both must outlive the
    // painting. The counter is read afresh at each paint; raising it and repainting a row is
    // enough to move its arc.
    PrivilegeDelegate(const PrivilegeListModel& model, const int& turn, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_turn(turn)
    {
    }
    // Receives the row whose switch was clicked. While it is unset, editorEvent() leaves mouse
    // releases alone.
    std::function<void(int)> onFlip;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {option.rect.width(),
                m_model.itemAt(index.row()).heading ? kHeadingHeight : kRowHeight};
    }

    // Paints a heading or a privilege row straight from the model's item, not through data(). The
    // painter is shared with the other rows, so both ways out must restore what was saved,
    // including the early return for a heading.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const PrivilegeListModel::Item& item = m_model.itemAt(index.row());
        const QRect box = option.rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QFont font = painter->font();
        if (item.heading) {
            font.setPixelSize(12);
            font.setWeight(QFont::DemiBold);
            painter->setFont(font);
            painter->setPen(colourAt(palette::secondaryText));
            // The 8 px taken off the width are the insets of 4 px on each side, so the elided text
            // fits the box it is drawn in.
            painter->drawText(box.adjusted(4, 12, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(item.label.toUpper(),
                                                                Qt::ElideRight, box.width() - 8));
            painter->restore();
            return;
        }
        painter->fillRect(box, colourAt(palette::settingsCard));
        // Painted over the card's fill, which marks the row the keyboard is on: the one Space or
        // Enter would flip.
        if (option.state & QStyle::State_HasFocus)
            painter->fillRect(box, colourAt(palette::listItemSurface));
        // The dividing line is left out under the last row of a group, where the card ends.
        if (!item.last) {
            painter->setPen(colourAt(palette::border));
            painter->drawLine(box.left() + 16, box.bottom(), box.right() - 16, box.bottom());
        }
        font.setPixelSize(15);
        painter->setFont(font);
        painter->setPen(colourAt(palette::white));
        const QRect sw = switchRect(box);
        // The title starts 16 px in and ends 12 px before the switch. In a row 600 wide the switch
        // starts at 539, so the text is 539 - 28 = 511 wide and runs from 16 to 527.
        const QRect text(box.left() + 16, box.top(), sw.left() - box.left() - 28, box.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(privilegeDisplayTitle(item.privilege),
                                                            Qt::ElideRight, text.width()));
        if (item.busy) {
            const QRect spin(sw.center().x() - 9, sw.center().y() - 9, 18, 18);
            painter->setPen(QPen(colourAt(accentColour()), 2.5, Qt::SolidLine, Qt::RoundCap));
            // drawArc() counts in sixteenths of a degree, anticlockwise when positive. Each turn
            // moves the start 30 degrees clockwise, so the three-quarter arc is back where it
            // began after 12 turns.
            painter->drawArc(spin, -m_turn * 16 * 30, 270 * 16);
        } else {
            const bool on = item.privilege.enabled;
            QColor track = on ? colourAt(accentColour()) : colourAt(palette::switchOffSurface);
            // A switch that may not be used is dimmed but still shows whether the privilege is on.
            if (!item.editable)
                track.setAlphaF(0.4);
            painter->setPen(Qt::NoPen);
            painter->setBrush(track);
            painter->drawRoundedRect(sw, 12, 12);
            painter->setBrush(item.editable ? QColor(Qt::white) : QColor(200, 200, 200));
            const int knob = 18;
            // Leaves 3 px between knob and track on either side; the + 1 makes up for right()
            // being the last pixel inside. With a switch from 539 to 582 the knob starts at 542
            // when off and at 562 when on.
            const int x = on ? sw.right() - 3 - knob + 1 : sw.left() + 3;
            painter->drawEllipse(QRect(x, sw.top() + 3, knob, knob));
        }
        painter->restore();
    }

protected:
    // The view passes the row's mouse events here. A release on or near the switch is handed to
    // onFlip and taken as handled; others are left to the view. Headings are not sorted out here,
    // nor rows that are busy or locked: flip() turns those away.
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (event->type() != QEvent::MouseButtonRelease || !onFlip)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The target is larger than the switch, 56 by 44 px instead of 44 by 24, and still lies
        // inside a row 52 px high.
        if (!switchRect(option.rect).adjusted(-6, -10, 6, 10).contains(mouse->position().toPoint()))
            return false;
        onFlip(index.row());
        return true;
    }

private:
    const PrivilegeListModel& m_model;
    const int& m_turn;
};

// A role's label with the arrow at the end; the shown role is highlighted.
class RoleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 52};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QRect box = option.rect;
        painter->save();
        // Follows the list's selection, which follow() moves to the shown role by setting the
        // current index.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(box, colourAt(palette::listItemSurface));
        painter->setPen(colourAt(palette::border));
        painter->drawLine(box.left() + 16, box.bottom(), box.right(), box.bottom());
        QFont font = painter->font();
        font.setPixelSize(15);
        painter->setFont(font);
        painter->setPen(colourAt(palette::white));
        // Keeps the label clear of the arrow: in a list 390 wide the text ends at x 345 and the
        // arrow starts at 357.
        const QRect text = box.adjusted(16, 0, -44, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight,
                                                            text.width()));
        SvgSquare arrow;
        arrow.set(QStringLiteral("chevron-right"), 16, colourAt(palette::secondaryText),
                  BoxFit::contain);
        arrow.paint(*painter, QRectF(box.right() - 32, box.center().y() - 8, 16, 16),
                    painter->device()->devicePixelRatioF());
        painter->restore();
    }
};

// Sets up what both lists share: no frame, a transparent ground and scrolling by pixels, so that
// the tall rows do not jump by a whole row.
QListView* plainList(QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; outline: 0; }"));
    list->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    return list;
}

} // namespace rightspage

// Builds the three views once and leaves them empty of data; start() fills them. A stacked layout
// shows the first widget it is given, so the progress view stands until follow() chooses.
AccessRightsPage::AccessRightsPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("accessRightsPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PageTitleBar(RightsMatrixTexts::title(), this));
    m_stack = new QStackedLayout;
    column->addLayout(m_stack, 1);

    m_progress = new QWidget(this);
    auto* progressBox = new QVBoxLayout(m_progress);
    progressBox->addWidget(new SmallSpinner(scope.read(timeSourceProvider), 32, 3,
                                            colourAt(accentColour()), m_progress),
                           0, Qt::AlignCenter);
    m_stack->addWidget(m_progress);

    m_messageView = new QWidget(this);
    auto* messageBox = new QVBoxLayout(m_messageView);
    messageBox->addStretch(1);
    m_message = makeLabel({}, 15, QFont::Normal, colourAt(palette::secondaryText), m_messageView);
    m_message->setObjectName(QStringLiteral("rightsMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    messageBox->addWidget(m_message);
    // Belongs to the message view but is shown just for a failure; follow() sets its visibility,
    // and showing() reads it back.
    m_retry = new DialogActionButton(
        CommonTexts::retry(), [this] { m_scope.notifier(rightsMatrixProvider).loadCompanyRoles(); },
        true, m_messageView);
    m_retry->setFixedWidth(200);
    messageBox->addWidget(m_retry, 0, Qt::AlignCenter);
    messageBox->addStretch(1);
    m_stack->addWidget(m_messageView);

    m_body = new QWidget(this);
    auto* row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_roles = rightspage::plainList(m_body);
    m_roles->setObjectName(QStringLiteral("rightsRoleList"));
    m_roles->setFixedWidth(kRoleListWidth);
    m_roleModel = new QStringListModel(this);
    m_roles->setModel(m_roleModel);
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted along with the list.
    m_roles->setItemDelegate(new rightspage::RoleDelegate(m_roles));
    m_roles->setSelectionMode(QAbstractItemView::SingleSelection);
    // Must come after setModel(), which gives the view a new selection model; a connection made to
    // an earlier one would not hear of changes.
    QObject::connect(
        m_roles->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) {
            // The last test breaks a loop: follow() stores the shown id before it moves the
            // current row, so its own move does not call selectRole() again. The other two keep an
            // index without a matching id from being looked up.
            if (current.isValid() && current.row() < m_roleIds.size() &&
                m_roleIds.at(current.row()) != m_shownRoleId)
                m_scope.notifier(rightsMatrixProvider).selectRole(m_roleIds.at(current.row()));
        });
    row->addWidget(m_roles);
    auto* rule = new QWidget(m_body);
    rule->setFixedWidth(1);
    rule->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    row->addWidget(rule);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(24, 12, 24, 12);
    right->setSpacing(8);
    m_roleTitle = makeLabel({}, 18, QFont::DemiBold, colourAt(palette::white), m_body);
    // A role's name is data, so markup in it is shown as typed instead of being rendered.
    m_roleTitle->setTextFormat(Qt::PlainText);
    // Ignoring the width the text asks for keeps a long role name from widening the page.
    m_roleTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right->addWidget(m_roleTitle);
    m_roleStack = new QStackedLayout;
    m_noPrivileges = makeLabel(RightsMatrixTexts::noPrivileges(), 15, QFont::Normal,
                               colourAt(palette::secondaryText), m_body);
    m_noPrivileges->setAlignment(Qt::AlignCenter);
    m_roleStack->addWidget(m_noPrivileges);
    m_privileges = rightspage::plainList(m_body);
    m_privileges->setObjectName(QStringLiteral("rightsPrivilegeList"));
    m_privilegeModel = new PrivilegeListModel(this);
    m_privileges->setModel(m_privilegeModel);
    // The delegate gets the counter by reference, not its present value, so that the timer in
    // start() can turn the arcs.
    auto* delegate =
        new rightspage::PrivilegeDelegate(*m_privilegeModel, m_spinnerTurn, m_privileges);
    delegate->onFlip = [this](int row) { flip(row); };
    m_privileges->setItemDelegate(delegate);
    // Lets eventFilter() see the keys before the list handles them itself.
    m_privileges->installEventFilter(this);
    m_roleStack->addWidget(m_privileges);
    right->addLayout(m_roleStack, 1);
    row->addLayout(right, 1);
    m_stack->addWidget(m_body);
}

// Subscribes to the matrix and to the signed-in user, starts the spinner's timer and then fills
// the page from the state already held, without waiting for a change.
void AccessRightsPage::start()
{
    keep(m_scope.listen(
        rightsMatrixProvider,
        [this](const RightsMatrixState&, const RightsMatrixState& next) { follow(next); }));
    // The signed-in roles decide which switches may be used, so a change of session runs follow()
    // again on the same matrix state.
    keep(m_scope.listen(authProvider, [this](const AuthState&, const AuthState&) {
        follow(m_scope.notifier(rightsMatrixProvider).state());
    }));
    // Only the rows in flight are painted again as their spinners turn.
    startTimer(80, true, [this] {
        // Raised whether or not a row is busy; the delegate reads it when it next paints.
        ++m_spinnerTurn;
        for (int row = 0; row < m_privilegeModel->rowCount(); ++row) {
            if (m_privilegeModel->itemAt(row).busy)
                m_privileges->update(m_privilegeModel->index(row));
        }
    });
    follow(m_scope.notifier(rightsMatrixProvider).state());
}

// Brings the page in line with a state and may be run again with the same one: labels, current row
// and items are touched just where they differ. The order matters, since moving the current row
// calls back into the page, which by then needs the new ids and the new shown id.
void AccessRightsPage::follow(const RightsMatrixState& state)
{
    // The roles are tested before the loading flag and the error, so a reload or a failure with
    // roles already held leaves the lists on screen. It also keeps an empty state from reaching
    // shownRole() below.
    if (state.roles.isEmpty()) {
        if (state.isLoading) {
            m_stack->setCurrentWidget(m_progress);
        } else {
            // Without an error the load simply brought no roles, and then "Retry" is hidden as
            // well.
            m_message->setText(state.error ? *state.error : RightsMatrixTexts::noRoles());
            m_retry->setVisible(state.error.has_value());
            m_stack->setCurrentWidget(m_messageView);
        }
        return;
    }
    m_stack->setCurrentWidget(m_body);
    QStringList labels;
    // Refilled on every pass, even when the labels stay the same, since roles with equal labels
    // can still have other ids.
    m_roleIds.clear();
    for (const CompanyRole& role : state.roles) {
        labels.append(roleDisplayName(role));
        m_roleIds.append(role.id);
    }
    // Setting the strings resets the model, which costs the list its current row, so it is done
    // just for changed labels.
    if (labels != m_roleModel->stringList())
        m_roleModel->setStringList(labels);
    // The result is used without a null check: shownRole() has to give a role whenever the state
    // holds at least one.
    const CompanyRole* shown = shownRole(state);
    m_shownRoleId = shown->id;
    const int shownRow = int(m_roleIds.indexOf(shown->id));
    // After a reset the current row is -1, so this also restores the highlight when the shown role
    // itself has not changed.
    if (m_roles->currentIndex().row() != shownRow)
        m_roles->setCurrentIndex(m_roleModel->index(shownRow));
    m_roleTitle->setText(roleDisplayName(*shown));
    const RoleSet signedIn = sessionRoles(m_scope.read(authProvider));
    const CompanyRole role = *shown;
    // privilegeItems() asks the predicate while it builds the items and does not keep it, so
    // capturing the locals by reference is enough.
    m_privilegeModel->setItems(privilegeItems(role, state.updatingPrivileges,
                                              [&role, &signedIn](const CompanyPrivilege& p) {
                                                  return canEditRolePrivileges(role, p, signedIn);
                                              }));
    // No rows means not even a heading, so the role has no privilege groups. The casts give both
    // branches one pointer type.
    m_roleStack->setCurrentWidget(m_privilegeModel->rowCount() == 0
                                      ? static_cast<QWidget*>(m_noPrivileges)
                                      : static_cast<QWidget*>(m_privileges));
}

// Asks the notifier to store the opposite of what the row shows. The switch is not changed here;
// the new value and the busy mark arrive with the next states through follow(). Just a refusal is
// handled on the spot, with a toast.
void AccessRightsPage::flip(int row)
{
    // Any row may be passed in: with no current row the keyboard path gives -1, which ends here.
    if (row < 0 || row >= m_privilegeModel->rowCount())
        return;
    // A copy stays whole even if a new state makes follow() replace the model's items.
    const PrivilegeListModel::Item item = m_privilegeModel->itemAt(row);
    // The busy test keeps a second change from being sent for a privilege while its first is still
    // in flight.
    if (item.heading || item.busy || !item.editable)
        return;
    TimeSource* time = &m_scope.read(timeSourceProvider);
    m_scope.notifier(rightsMatrixProvider)
        .togglePrivilege(!item.privilege.enabled, item.privilege.id, m_shownRoleId)
        .then(whileShown([this, time](bool stored) {
            if (!stored)
                showToast(this, RightsMatrixTexts::changeFailed(), *time);
        }))
        .onFailed([](const OwnerGone&) {});
}

// Gives the privilege list its keyboard use: Space, Return and Enter flip the current row.
// Returning true keeps the key from the list's own handling; other events go on to the base.
bool AccessRightsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_privileges && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) {
            flip(m_privileges->currentIndex().row());
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

QString AccessRightsPage::roleTitle() const
{
    return m_roleTitle->text();
}

// Reads the answer from the widgets rather than from the state, so it tells what the page really
// shows.
QString AccessRightsPage::showing() const
{
    QWidget* current = m_stack->currentWidget();
    if (current == m_progress)
        return QStringLiteral("progress");
    if (current == m_body)
        return QStringLiteral("roles");
    // Error and empty share one view and differ by the button. isHidden() reads the button's own
    // flag, whereas isVisible() would also be false while a parent is not shown.
    return !m_retry->isHidden() ? QStringLiteral("error") : QStringLiteral("empty");
}

// The label keeps its last text when another view takes over, so read this together with
// showing().
QString AccessRightsPage::message() const
{
    return m_message->text();
}

// Looks at the inner stack alone. That stack starts on the "no privileges" label, so this is true
// before the first role is followed, and it keeps its last value while the body is hidden.
bool AccessRightsPage::showsNoPrivileges() const
{
    return m_roleStack->currentWidget() == m_noPrivileges;
}

} // namespace zt
