/*
 * Shows a dialog with an incident's address, its device status and a row of command buttons, and
 * runs one command at a time. A press goes to run, which records the command's key, hands the key
 * to the caller's callback and frees the buttons when the returned future ends. The recorded key
 * is the only state: showRunning derives every button's look from it. Running a command does not
 * close the dialog.
 */
#include "areas/monitoring/widgets/IncidentCommandsPanel.h"

#include "areas/monitoring/IncidentDeviceCommands.h"
#include "areas/monitoring/texts/IncidentHeaderTexts.h"
#include "areas/monitoring/widgets/IncidentCommandButton.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/SecurityStatusTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// The card may be 460 + 2 × 24 = 508 wide, which leaves 460 for the content between the insets.
constexpr int kContentWidth = 460;
constexpr int kCardInset = 24;

} // namespace

// Without a context there is no window to lie over, so the caller gets a finished future holding
// false and no dialog is made.
QFuture<bool> IncidentCommandsPanel::open(QWidget* context, TimeSource& time,
                                          const Incident& incident, OnCommand onCommand)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* panel = new IncidentCommandsPanel(host, time, incident, std::move(onCommand));
    // Taken before the panel is presented, so nothing here touches the panel once it is on screen.
    QFuture<bool> closed = panel->answer();
    panel->present();
    return closed;
}

IncidentCommandsPanel::IncidentCommandsPanel(QWidget* host, TimeSource& time,
                                             const Incident& incident, OnCommand onCommand)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = kContentWidth + 2 * kCardInset,
                       .sideMargin = 24,
                       .verticalMargin = std::nullopt},
                      false),
      m_onCommand(std::move(onCommand))
{
    setObjectName(QStringLiteral("incidentCommandsPanel"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kCardInset, kCardInset, kCardInset, kCardInset);
    column->setSpacing(0);

    column->addWidget(makeLabel(IncidentHeaderTexts::control(), 18, QFont::Medium,
                                colourAt(palette::white), card));
    column->addSpacing(20);
    column->addWidget(makeIcon(QStringLiteral("buildings2"), 58, colourAt(accentColour()), card), 0,
                      Qt::AlignHCenter);
    column->addSpacing(12);
    auto* address = makeLabel(QString(), 16, QFont::Bold, colourAt(palette::white), card);
    address->setObjectName(QStringLiteral("commandsAddress"));
    address->setAlignment(Qt::AlignCenter);
    address->setWordWrap(true);
    // An incident without an address is named by its object instead.
    setOutsideText(*address, incident.address.isEmpty() ? incident.objectName : incident.address,
                   text_room::line);
    column->addWidget(address);
    column->addSpacing(6);
    const QString status = incidentDeviceStatus(incident);
    auto* statusLabel =
        makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText), card);
    statusLabel->setObjectName(QStringLiteral("commandsStatus"));
    statusLabel->setAlignment(Qt::AlignCenter);
    setOutsideText(*statusLabel, status.isEmpty() ? SecurityStatusTexts::unknown() : status,
                   text_room::line);
    column->addWidget(statusLabel);
    column->addSpacing(18);
    column->addWidget(makeLabel(IncidentHeaderTexts::deviceCommands(), 10, QFont::DemiBold,
                                colourAt(palette::mutedText), card, 1.2));
    column->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    // The buttons are appended in the order of the command list, and showRunning pairs the two by
    // index, so neither order may change alone. Each callback keeps its own copy of the key.
    for (const IncidentDeviceCommand& command : incidentDeviceCommands()) {
        auto* button = new IncidentCommandButton(
            time, command.icon, (*command.label)(), colourAt(command.iconColour),
            [this, key = command.key] { run(key); }, card);
        m_buttons.append(button);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    column->addSpacing(24);
    // Closing answers false, the same value open gives when it has no window.
    m_close = new DialogActionButton(
        IncidentHeaderTexts::close(), [this] { choose(false); }, false, card);
    column->addWidget(m_close);
    setDefaultButton(m_close);

    fitToHost();
}

void IncidentCommandsPanel::run(const QString& key)
{
    // A press during a running command is dropped, not queued.
    if (m_running)
        return;
    // Set before the callback is called: if the future it returns is already finished, then() runs
    // the continuation at once, and the reset there has to come after this line.
    m_running = key;
    showRunning();
    // The dialog may be closed before the command ends; then only the command goes on.
    QPointer<IncidentCommandsPanel> self(this);
    // Because the continuation takes the future itself, it also runs when the command ended with
    // an exception, and the buttons are freed then too.
    m_onCommand(key).then([self](QFuture<void>) {
        if (!self)
            return;
        self->m_running.reset();
        self->showRunning();
    });
}

// Marks the running command busy and disables the whole row; with no command running, all buttons
// are enabled again. With the second of three running, the second is busy and disabled, so it
// turns its spinner at full strength, while the first and third are only disabled and fade to
// 0.45.
void IncidentCommandsPanel::showRunning()
{
    const QList<IncidentDeviceCommand>& commands = incidentDeviceCommands();
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        // An empty m_running equals no key, so after the reset no button is busy.
        m_buttons[i]->setBusy(m_running == commands[i].key);
        m_buttons[i]->setDisabled(m_running.has_value());
    }
    // The keyboard stays in the dialog when the button that had it is disabled.
    if (m_running && dynamic_cast<IncidentCommandButton*>(window()->focusWidget()))
        m_close->setFocus(Qt::OtherFocusReason);
}

// Finds the label by the object name the constructor gave it, so the two strings have to stay the
// same; otherwise the result is empty. statusText works the same way.
QString IncidentCommandsPanel::addressText() const
{
    auto* label = card()->findChild<QLabel*>(QStringLiteral("commandsAddress"));
    return label ? label->text() : QString();
}

QString IncidentCommandsPanel::statusText() const
{
    auto* label = card()->findChild<QLabel*>(QStringLiteral("commandsStatus"));
    return label ? label->text() : QString();
}

} // namespace zt
