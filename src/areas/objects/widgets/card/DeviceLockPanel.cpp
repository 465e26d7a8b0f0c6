/*
 * Shows the lock of one device and runs the read, the question and the change behind it. What is
 * known sits in the last state read and the flags for loading, failure and a change under way; the
 * steps set these and then call rebuild(), which makes the card's contents anew from them.
 * toggle() asks and passes a "yes" to change(), which sends the request and, once it succeeds,
 * calls reload(), so the state shown comes from a read and not from what was asked for.
 */
#include "areas/objects/widgets/card/DeviceLockPanel.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceServiceLock.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/texts/DeviceLockTexts.h"
#include "areas/objects/widgets/card/DeviceLockConfirmDialog.h"
#include "areas/objects/widgets/card/LockDialogButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

#include <exception>

namespace zt {

namespace {

QString failureText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// The locked partitions come sorted; a number the service repeats is shown once.
QString partitionList(const QList<int>& numbers)
{
    QStringList texts;
    std::optional<int> last;
    for (const int number : numbers) {
        // Comparing with the previous number is enough because the list is sorted: 1, 2, 2, 5
        // gives "1, 2, 5", while an unsorted 2, 1, 2 would keep both twos.
        if (last == number)
            continue;
        last = number;
        texts.append(QString::number(number));
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

DeviceLockPanel::DeviceLockPanel(ProviderScope& scope, const MonitoredObject& object,
                                 QWidget* parent)
    : Surface(parent), m_scope(scope), m_object(object)
{
    setObjectName(QStringLiteral("deviceLockPanel"));
    setFill(colourAt(palette::cardSurface));
    setRadius(12);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(0);
    // rebuild() empties and refills this inner widget, while the panel's own layout and its
    // padding stay.
    m_content = new QWidget(this);
    outer->addWidget(m_content);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
    // Nothing is read here; the first read waits for showEvent().
    rebuild();
}

void DeviceLockPanel::setObject(const MonitoredObject& object)
{
    // This has to be compared before m_object is overwritten. With both ids unchanged the new
    // object is kept, but the card is neither read again nor redrawn.
    const bool other = object.id != m_object.id || object.techId != m_object.techId;
    m_object = object;
    if (!other)
        return;
    // Another device's lock is unknown until it is read.
    m_lockState.reset();
    // Before the first show a rebuild is enough, as showEvent() will do the reading.
    if (m_started)
        reload();
    else
        rebuild();
}

void DeviceLockPanel::showEvent(QShowEvent* event)
{
    Surface::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    reload();
}

void DeviceLockPanel::reload()
{
    const int read = ++m_read;
    // Set here as well, so that a reload() called before the first show keeps showEvent() from
    // reading a second time.
    m_started = true;
    m_loading = true;
    m_loadFailed = false;
    rebuild();
    const QString deviceId = m_object.techId;
    // A blank device id sends no request but goes down the same path as a failed read: it is
    // logged and the card offers Retry.
    QFuture<DeviceLockState> answer =
        deviceId.trimmed().isEmpty()
            ? failedFuture<DeviceLockState>(std::runtime_error("the object has no device id"))
            : fetchDeviceLockState(m_scope.read(deviceApiClientsProvider), deviceId);
    answer.then(guarded(this, [this, read, deviceId](QFuture<DeviceLockState> done) {
        // If read 2 starts while read 1 is out, answer 1 finds m_read at 2 and leaves. It must not
        // clear m_loading either, since that flag now belongs to read 2.
        if (read != m_read)
            return;
        try {
            // The lambda takes the future rather than its value, so a failure gets here too:
            // result() throws the stored exception again.
            m_lockState = done.result();
        } catch (const std::exception& error) {
            appLogger().warning(QStringLiteral("Блокировка прибора ") + deviceId +
                                QStringLiteral(" не прочитана: ") + failureText(error));
            // m_lockState keeps the last good read, so the icon, the border and the button's label
            // still follow it while the text says that reading failed.
            m_loadFailed = true;
        }
        m_loading = false;
        rebuild();
    }));
}

void DeviceLockPanel::toggle()
{
    if (m_busy || m_loading || m_loadFailed)
        return;
    // The direction is fixed before the question and carried through it, so a read that ends while
    // the dialog is open cannot turn a confirmed "Lock" into an unlock. A state not yet known
    // counts as not locked.
    const bool lock = !(m_lockState && m_lockState->locked);
    DeviceLockConfirmDialog::ask(this, lock).then(guarded(this, [this, lock](bool confirmed) {
        if (confirmed)
            change(lock);
    }));
}

void DeviceLockPanel::change(bool lock)
{
    // toggle() tested this before the dialog opened; another change may have begun by the time of
    // the answer.
    if (m_busy)
        return;
    // A virtual object stands for one partition: its lock must never fall on the whole device,
    // so one without a partition number fails like a number out of range, before sending.
    std::optional<int> group;
    // Partition 3 gives group 3 and a missing number gives 0. For other types the group stays
    // empty, which stands for the whole device.
    if (m_object.type == MonitoredObjectType::virtual_)
        group = objectPartitionNumber(m_object).value_or(0);
    m_busy = true;
    rebuild();
    // A copy, because setObject() may replace m_object before the answer comes and the log must
    // name the device the request went to.
    const QString deviceId = m_object.techId;
    postDeviceLock(m_scope.read(deviceApiClientsProvider), deviceId, group, lock)
        .then(guarded(this, [this, lock, deviceId](QFuture<void> done) {
            // Cleared first and for both outcomes, or a failed change would leave the card
            // blocked.
            m_busy = false;
            try {
                // The future is already finished, so this does not block; it is here to throw a
                // stored failure again.
                done.waitForFinished();
            } catch (const std::exception& error) {
                appLogger().warning(QStringLiteral("Блокировка прибора ") + deviceId +
                                    QStringLiteral(" не изменена: ") + failureText(error));
                tell(DeviceLockTexts::changeFailed());
                // After a failure the state last read still stands, so the card is redrawn without
                // a new read.
                rebuild();
                return;
            }
            tell(lock ? DeviceLockTexts::lockedToast() : DeviceLockTexts::unlockedToast());
            // No rebuild() is needed before this, as reload() does one at its start and another
            // when the answer is in.
            reload();
        }));
}

void DeviceLockPanel::tell(const QString& message)
{
    // An answer that comes while the card is hidden still updates it, but shows no toast.
    if (isVisible())
        showToast(this, message, m_scope.read(timeSourceProvider));
}

QStringList DeviceLockPanel::stateLines() const
{
    QStringList lines;
    for (const QLabel* label : m_stateLabels)
        lines.append(label->text());
    return lines;
}

void DeviceLockPanel::rebuild()
{
    // Asked before the old widgets go, because hiding a widget takes the focus off it.
    const bool hadFocus = m_content->isAncestorOf(focusWidget());
    // Every widget of the card, those of the header row too, belongs to m_content; the row
    // layouts go with their items.
    while (QLayoutItem* item = m_column->takeAt(0))
        delete item;
    // This can run from inside a press of a button it removes, as Retry calls reload(), so the
    // widgets are deleted later and not on the spot. Hiding them keeps them from showing over the
    // new ones until then.
    for (QWidget* child : m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    // The old widgets are about to die, so the pointers handed out by the getters and the labels
    // read by stateLines() must be dropped now.
    m_toggle = nullptr;
    m_retry = nullptr;
    m_stateLabels.clear();

    TimeSource& time = m_scope.read(timeSourceProvider);
    const bool locked = m_lockState && m_lockState->locked;
    const QColor amber = colourAt(palette::warningAmber);
    setBorder(locked ? amber : colourAt(palette::panelBorder), 1);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(makeIcon(locked ? QStringLiteral("lock") : QStringLiteral("lockUnlocked"), 20,
                               locked ? amber : colourAt(palette::secondaryText), m_content));
    QLabel* title = makeLabel(DeviceLockTexts::title(), 16, QFont::DemiBold,
                              colourAt(palette::white), m_content);
    // A narrow tab wraps the title rather than pushing the button out of the card.
    title->setWordWrap(true);
    header->addWidget(title, 1);
    // The spinner takes the button's place, so m_toggle stays null during a read.
    if (m_loading) {
        header->addWidget(new SmallSpinner(time, 18, 2, colourAt(accentColour()), m_content));
    } else {
        const bool enabled = !m_loadFailed && !m_busy;
        m_toggle = new LockDialogButton(
            time, locked ? DeviceLockTexts::unlock() : DeviceLockTexts::lock(), locked, m_busy,
            enabled ? std::function<void()>([this] { toggle(); }) : std::function<void()>(),
            m_content);
        // A busy button is not dimmed here, as it was handed m_busy itself; this leaves the case
        // of a failed read.
        if (!enabled && !m_busy) {
            // Disabled until a read succeeds: it must not look as if it would act.
            auto* dim = new QGraphicsOpacityEffect(m_toggle);
            dim->setOpacity(0.4);
            m_toggle->setGraphicsEffect(dim);
        }
        header->addWidget(m_toggle);
    }
    m_column->addLayout(header);

    QLabel* explanation = makeLabel(DeviceLockTexts::explanation(), 13, QFont::Normal,
                                    colourAt(palette::secondaryText), m_content);
    explanation->setWordWrap(true);
    setLineHeight(*explanation, 1.4);
    m_column->addWidget(explanation);

    // Each line is also noted in m_stateLabels, so the order of these calls is the order
    // stateLines() returns.
    auto addLine = [this](const QString& text, int size, int weight, const QColor& colour) {
        QLabel* line = makeLabel(text, size, weight, colour, m_content);
        line->setWordWrap(true);
        m_column->addWidget(line);
        m_stateLabels.append(line);
    };
    // Failure is tested before the state, so that an older state still held in m_lockState is not
    // listed as current.
    if (m_loadFailed) {
        addLine(DeviceLockTexts::readFailed(), 13, QFont::Normal, colourAt(palette::accentRed));
        m_retry = new DialogActionButton(
            CommonTexts::retry(), [this] { reload(); }, false, m_content);
        m_retry->setFixedHeight(36);
        m_retry->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_column->addWidget(m_retry, 0, Qt::AlignLeft);
    } else if (m_lockState) {
        if (locked) {
            addLine(DeviceLockTexts::locked(), 14, QFont::DemiBold, amber);
            // Locked with no partitions listed means the whole device; a list of 1, 1, 3 is shown
            // as "1, 3".
            addLine(m_lockState->lockedPartitions.isEmpty()
                        ? DeviceLockTexts::wholeDeviceLocked()
                        : DeviceLockTexts::lockedPartitions() +
                              partitionList(m_lockState->lockedPartitions),
                    13, QFont::Normal, colourAt(palette::secondaryText));
        } else {
            addLine(DeviceLockTexts::notLocked(), 14, QFont::DemiBold, colourAt(palette::white));
        }
        // This line can follow either state, locked or not.
        if (!m_lockState->fromDevice)
            addLine(DeviceLockTexts::notConfirmed(), 12, QFont::Normal,
                    colourAt(palette::mutedText));
    }
    if (hadFocus) {
        // The keyboard stays on the card's action when the card is rebuilt under it.
        if (m_toggle && m_toggle->isEnabled())
            m_toggle->setFocus();
        else if (m_retry)
            m_retry->setFocus();
    }
}

} // namespace zt
