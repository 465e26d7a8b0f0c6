/*
 * Shows one object's forwarding as a card of receiver rows and keeps that card in step with the
 * relay state and the operator's rights. After start(), both listeners lead into showLatest(),
 * which works out the rows, compares them with the last ones shown and calls rebuild() only when
 * something differs. rebuild() discards the whole card and makes a new one, whose callbacks carry
 * receiver ids into toggle() and editNumber(). Those two write to the relay controller and leave
 * the rows alone; the rows follow once the changed state comes back through the listener.
 */
#include "areas/relay/widgets/ObjectForwardingView.h"

#include "api/access/Privileges.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "areas/relay/widgets/ObjectReceiverNumberDialog.h"
#include "areas/relay/widgets/ObjectReceiverNumberRow.h"
#include "areas/relay/widgets/ReceiverRowsCard.h"
#include "areas/relay/widgets/RelayScrollArea.h"
#include "areas/relay/widgets/ServiceStatusRow.h"
#include "base/Palette.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace object_forwarding_view {

// The prefix keeps the two rows of one receiver apart when rebuild() looks a row up by name: id
// "r1" gives "status:r1" here and "number:r1" below.
QString statusRowName(const QString& receiverId)
{
    return QStringLiteral("status:") + receiverId;
}

QString numberRowName(const QString& receiverId)
{
    return QStringLiteral("number:") + receiverId;
}

} // namespace object_forwarding_view

ObjectForwardingView::ObjectForwardingView(ProviderScope& scope, ForwardedObject object,
                                           QWidget* parent)
    : Screen(parent), m_scope(scope), m_object(std::move(object))
{
    setObjectName(QStringLiteral("objectForwardingView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* centred = new QHBoxLayout(content);
    centred->setContentsMargins(20, 24, 20, 24);
    auto* column = new QWidget(content);
    column->setMaximumWidth(kMaxWidth);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_noReceivers = makeLabel(ObjectForwardingTexts::noReceiversStart() +
                                  ObjectForwardingTexts::noReceiversEnd(),
                              13, QFont::Normal, colourAt(palette::secondaryText), column);
    m_noReceivers->setObjectName(QStringLiteral("objectForwardingNoReceivers"));
    m_noReceivers->setWordWrap(true);
    m_noReceivers->setContentsMargins(0, 12, 0, 0);
    m_column->addWidget(m_noReceivers);
    // Must stay last in the column: rebuild() inserts the card at index 0, and the stretch takes
    // the spare height so that the rows stay at the top.
    m_column->addStretch(1);
    centred->addWidget(column, 1);
    m_body = makeRelayScrollArea(content, this);
    outer->addWidget(m_body, 1);
    showLatest();
}

void ObjectForwardingView::start()
{
    // Both listeners ignore the states handed to them and read the two providers again, because
    // the rows and their actions depend on both together.
    keep(m_scope.listen(relayControllerProvider,
                        [this](const RelayState&, const RelayState&) { showLatest(); }));
    keep(m_scope.listen(privilegesProvider,
                        [this](const PrivilegesState&, const PrivilegesState&) { showLatest(); }));
}

// The engine publishes many times a second (the exchange log); the rows change far less.
void ObjectForwardingView::showLatest()
{
    QList<ObjectAtReceiver> rows =
        ObjectAtReceiver::listFor(m_scope.read(relayControllerProvider), m_object);
    const bool readOnly = m_scope.read(privilegesProvider).readonlyOperator;
    // m_built lets the first call through. With no receivers and an operator who may write, the
    // fresh values would equal the initial empty list and false, and rebuild() would not run.
    if (m_built && rows == m_shown && readOnly == m_readOnly)
        return;
    // Stored before rebuild(), which takes its input from these members.
    m_shown = std::move(rows);
    m_readOnly = readOnly;
    m_built = true;
    rebuild();
}

void ObjectForwardingView::rebuild()
{
    namespace names = object_forwarding_view;
    // The row that had the keyboard gets it back in the new card.
    QString focused;
    // Remembered by object name, since the focused row itself goes away with the old card. Focus
    // elsewhere in the window leaves the name empty, and the new card then does not take it.
    if (QWidget* now = QApplication::focusWidget(); m_card && now && m_card->isAncestorOf(now))
        focused = now->objectName();
    if (m_card) {
        // Hidden at once because deleteLater() waits for the event loop. The delay also means that
        // a rebuild set off from a row's own press does not destroy that row while its handler is
        // running.
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    m_noReceivers->setVisible(m_shown.isEmpty());
    if (m_shown.isEmpty())
        return;

    // Registration works through the object's keys, so an object without any shows its status rows
    // without a tap. Editing the number depends on the operator's rights alone.
    const bool canToggle = !m_readOnly && !m_object.keys().isEmpty();
    QList<QWidget*> rows;
    for (const ObjectAtReceiver& at : m_shown) {
        std::function<void()> onToggle;
        // The id is copied into the callback: the loop's reference would dangle once m_shown is
        // replaced by the next update.
        if (canToggle)
            onToggle = [this, id = at.receiverId] { toggle(id); };
        auto* status =
            new ServiceStatusRow(ObjectForwardingTexts::monitoringVia().arg(at.receiverName),
                                 at.registered, std::move(onToggle));
        status->setObjectName(names::statusRowName(at.receiverId));
        rows.append(status);
        // A receiver that does not get the object has no number row. Two receivers with one
        // registered thus make three rows.
        if (!at.registered)
            continue;
        std::function<void()> onEdit;
        if (!m_readOnly)
            onEdit = [this, id = at.receiverId] { editNumber(id); };
        auto* number = new ObjectReceiverNumberRow(
            ObjectForwardingTexts::numberAt().arg(at.receiverName), at.numberAtReceiver,
            m_object.ownNumber(), std::move(onEdit));
        number->setObjectName(names::numberRowName(at.receiverId));
        rows.append(number);
    }
    // The label's parent is the column widget made in the constructor, so the card is created
    // directly in the widget whose layout receives it.
    m_card = new ReceiverRowsCard(rows, m_noReceivers->parentWidget());
    m_column->insertWidget(0, m_card);
    if (!focused.isEmpty()) {
        // Finds nothing when the row is gone, such as the number row of a receiver that was just
        // switched off; the focus is then not restored.
        if (auto* again = m_card->findChild<QWidget*>(focused, Qt::FindDirectChildrenOnly))
            again->setFocus(Qt::OtherFocusReason);
    }
}

void ObjectForwardingView::toggle(const QString& receiverId)
{
    // The present registration is read from the controller and not from the drawn row, so the tap
    // inverts what holds now. One matching key is enough to count as registered.
    RelayController& relay = m_scope.notifier(relayControllerProvider);
    const bool registered =
        relay.state().registeredObjectsFor(receiverId).containsAnyKey(m_object.keys());
    relay.setObjectRegistered(m_object.registration(), receiverId, !registered);
}

void ObjectForwardingView::editNumber(const QString& receiverId)
{
    RelayController& relay = m_scope.notifier(relayControllerProvider);
    const RelayState& state = relay.state();
    const std::optional<ReceiverConfig> receiver = state.receiverById(receiverId);
    // The receiver may have been removed since the row was drawn; no dialog opens then.
    if (!receiver)
        return;
    const QStringList keys = m_object.mappingKeys();
    const std::optional<int> partition = m_object.partition;
    // The dialog sits on the window, not on this view, so the view can be destroyed before the
    // answer comes. The guarded pointer is null in that case, where a captured this would dangle.
    QPointer<ObjectForwardingView> self(this);
    ObjectReceiverNumberDialog::open(
        this, receiver->displayName(), state.objectNumberAt(receiverId, keys, partition),
        m_object.ownNumber(), [self, keys, partition, receiverId](std::optional<QString> number) {
            // No value means cancelled and changes nothing. An empty string is a real answer and
            // is passed on.
            if (!self || !number)
                return;
            self->m_scope.notifier(relayControllerProvider)
                .setObjectNumberAtReceiver(keys, *number, partition, receiverId);
        });
}

} // namespace zt
