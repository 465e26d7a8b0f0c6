/*
 * Builds the form for a receiver's connection settings and keeps it in step with the dialog's
 * working copy. Dropdowns, switches and sliders pass a small edit to Actions::change, and the
 * result comes back through show(). Text inputs work differently: the constructor fills them once,
 * they hold what was typed and only signal textEdited, after which the owner collects them with
 * texts(). The constructor leaves dropdowns and sliders without the receiver's values and hides no
 * rows, so show() has to follow before the form is used.
 */
#include "areas/relay/widgets/editor/ReceiverConnectionTab.h"

#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/protocols/SurgardProtocol.h"
#include "areas/relay/texts/ReceiverEditorTexts.h"
#include "areas/relay/validation/ReceiverRules.h"
#include "areas/relay/widgets/TestPeriodText.h"
#include "areas/relay/widgets/editor/ComPortLine.h"
#include "areas/relay/widgets/editor/EditedReceiver.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "areas/relay/widgets/editor/FormNumberField.h"
#include "areas/relay/widgets/editor/FormSection.h"
#include "areas/relay/widgets/editor/FormSubheading.h"
#include "areas/relay/widgets/editor/FormSwitchRow.h"
#include "areas/relay/widgets/editor/FormTextField.h"
#include "areas/relay/widgets/editor/PeriodicTestNote.h"
#include "areas/relay/widgets/editor/ReceiverHintText.h"
#include "areas/relay/widgets/editor/TestIntervalChoices.h"
#include "l10n/texts/MessageTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

#include <chrono>

namespace zt {

namespace {
namespace connection_tab {

using std::chrono::duration_cast;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr int kMinAckSeconds = 1;
constexpr int kMaxAckSeconds = 60;

// The cast drops the part below a second: 1500 ms gives 1.
int wholeSeconds(ReceiverConfig::Duration duration)
{
    return int(duration_cast<seconds>(duration).count());
}

// Rounds towards zero like wholeSeconds(): 90 seconds give 1 minute.
int wholeMinutes(ReceiverConfig::Duration duration)
{
    return int(duration_cast<minutes>(duration).count());
}

// The label is what the list shows and the id is what the handler writes into the working copy;
// the order is that of the registry.
QList<FormDropdownField::Choice> protocolChoices()
{
    QList<FormDropdownField::Choice> choices;
    for (const ForwardingProtocol* protocol : registeredProtocols())
        choices.append({protocol->label(), protocol->id()});
    return choices;
}

// The enum index is the choice's value and the dropdown's handler casts it back to
// RelayTransportKind, so both must use the same numbering.
QList<FormDropdownField::Choice> transportChoices()
{
    return {{transportLabel(RelayTransportKind::tcp).value_or(QString()),
             enumIndex(RelayTransportKind::tcp)},
            {MessageTexts::comPortTransport(), enumIndex(RelayTransportKind::serial)}};
}

QList<FormDropdownField::Choice> lengthChoices()
{
    QList<FormDropdownField::Choice> choices;
    for (const int length : offeredObjectNumberLengths())
        choices.append({QString::number(length), length});
    return choices;
}

QList<FormDropdownField::Choice> intervalChoices()
{
    QList<FormDropdownField::Choice> choices;
    for (const int minutes : offeredTestIntervals())
        choices.append({formatTestPeriod(minutes), minutes});
    return choices;
}

// A section of two text fields.
FormSection* pair(FormTextField* first, FormTextField* second, QWidget* parent)
{
    // The fields may arrive with another parent; addField() moves them into the section, so hiding
    // the section hides both.
    auto* section = new FormSection(parent);
    section->addField(first);
    section->addField(second);
    return section;
}

// A column without margins whose rows are shown and hidden together. The constructor casts its
// layout to QVBoxLayout, so the layout type here must stay.
QWidget* rowGroup(QWidget* parent)
{
    auto* group = new QWidget(parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return group;
}

} // namespace connection_tab
} // namespace

ReceiverConnectionTab::ReceiverConnectionTab(const ReceiverConfig& copy, Actions actions,
                                             QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions))
{
    using namespace connection_tab;
    using T = ReceiverEditorTexts;
    // The texts are taken from the copy just once. Since show() does not write them back, a
    // refresh on each keystroke leaves the cursor and half-typed text alone.
    const ReceiverFormTexts texts = ReceiverFormTexts::of(copy);
    // The handlers below hold their own copies of this function, so they need no access to the
    // tab.
    const auto change = m_actions.change;
    const FormTextField::Options bare{.inGroup = true};
    const FormTextField::Options bareNumber{.inGroup = true, .numeric = true};

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(10);

    m_name = watched(new FormTextField(T::name(), T::nameHint(), texts.name, {}, this));
    column->addWidget(m_name);
    m_protocol = new FormDropdownField(
        T::protocol(), protocolChoices(),
        [change](const QVariant& id) {
            change([&](ReceiverConfig& r) { r.protocolId = id.toString(); });
        },
        this);
    column->addWidget(m_protocol);
    m_transport = new FormDropdownField(
        T::connectionType(), transportChoices(),
        [change](const QVariant& kind) {
            change([&](ReceiverConfig& r) { r.transport = RelayTransportKind(kind.toInt()); });
        },
        this);
    column->addWidget(m_transport);

    // Both address groups are built whatever the transport is, and show() picks one. Switching to
    // the COM port and back thus keeps a typed host.
    m_tcpRows = rowGroup(this);
    auto* tcp = static_cast<QVBoxLayout*>(m_tcpRows->layout());
    tcp->addWidget(new FormSubheading(T::primaryAddress(), m_tcpRows));
    m_host = watched(new FormTextField(T::address(), T::addressHint(), texts.host, bare, this));
    m_port = watched(new FormTextField(T::port(), T::portHint(), texts.port, bareNumber, this));
    tcp->addWidget(pair(m_host, m_port, m_tcpRows));
    tcp->addWidget(new FormSubheading(T::backupAddress(), m_tcpRows));
    m_backupHost =
        watched(new FormTextField(T::address(), T::optional(), texts.backupHost, bare, this));
    m_backupPort =
        watched(new FormTextField(T::port(), T::optional(), texts.backupPort, bareNumber, this));
    tcp->addWidget(pair(m_backupHost, m_backupPort, m_tcpRows));
    tcp->addWidget(new ReceiverHintText(T::backupNote(), m_tcpRows));
    column->addWidget(m_tcpRows);

    m_comRows = rowGroup(this);
    auto* com = static_cast<QVBoxLayout*>(m_comRows->layout());
    com->addWidget(new FormSubheading(MessageTexts::comPortTransport(), m_comRows));
    auto* comSection = new FormSection(m_comRows);
    // ComPortLine is not a FormTextField, so watched() cannot take it and its signal is connected
    // by hand.
    m_comPort = new ComPortLine(texts.comPort, m_actions.refreshPorts, comSection);
    QObject::connect(m_comPort->input(), &QLineEdit::textChanged, this,
                     [this] { m_actions.textEdited(); });
    comSection->addField(m_comPort);
    // The 9600 is a placeholder, like the sample numbers in the fields below: an input left empty
    // yields an empty text, not the sample.
    m_baudRate = watched(
        new FormTextField(T::baudRate(), QStringLiteral("9600"), texts.baudRate, bareNumber, this));
    comSection->addField(m_baudRate);
    com->addWidget(comSection);
    column->addWidget(m_comRows);

    column->addWidget(new FormSubheading(T::protocol(), this));
    m_receiverNumber = watched(new FormTextField(T::receiverNumber(), QStringLiteral("00"),
                                                 texts.receiverNumber, bare, this));
    m_lineNumber = watched(
        new FormTextField(T::lineNumber(), QStringLiteral("0"), texts.lineNumber, bare, this));
    column->addWidget(pair(m_receiverNumber, m_lineNumber, this));
    m_objectNumberLength = new FormDropdownField(
        T::objectNumberLength(), lengthChoices(),
        [change](const QVariant& length) {
            change([&](ReceiverConfig& r) { r.objectNumberLength = length.toInt(); });
        },
        this);
    column->addWidget(m_objectNumberLength);

    column->addWidget(new FormSubheading(T::acknowledgementsAndLink(), this));
    m_waitForAck = new FormSwitchRow(
        T::waitForAck(), T::waitForAckNote(), copy.waitForAck,
        [change](bool on) { change([&](ReceiverConfig& r) { r.waitForAck = on; }); }, this);
    column->addWidget(m_waitForAck);
    // A stored timeout outside 1 to 60 stays in the working copy until the slider moves: 90
    // seconds read as 90 with the slider at 60.
    m_ackTimeout = new FormNumberField(
        T::ackTimeout(), T::secondsUnit(), {kMinAckSeconds, kMaxAckSeconds},
        T::ackTimeoutDescription(),
        [change](int value) { change([&](ReceiverConfig& r) { r.ackTimeout = seconds(value); }); },
        this);
    column->addWidget(m_ackTimeout);
    m_keepalive = new FormSwitchRow(
        T::keepalive(), T::keepaliveNote(), copy.keepaliveEnabled,
        [change](bool on) { change([&](ReceiverConfig& r) { r.keepaliveEnabled = on; }); }, this);
    column->addWidget(m_keepalive);
    // The empty description leaves out the note under the slider.
    m_keepaliveInterval = new FormNumberField(
        T::keepaliveInterval(), T::secondsUnit(), {minKeepaliveSeconds, maxKeepaliveSeconds}, {},
        [change](int value) {
            change([&](ReceiverConfig& r) { r.keepaliveInterval = seconds(value); });
        },
        this);
    column->addWidget(m_keepaliveInterval);
    m_keepaliveBytes = watched(new FormTextField(T::keepaliveBytes(), QStringLiteral("0614"),
                                                 texts.keepaliveHex, {}, this));
    column->addWidget(m_keepaliveBytes);
    // The note starts from the working copy; show() replaces it with one for the receiver as
    // typed.
    m_test = new FormSwitchRow(
        T::periodicTest(), periodicTestNote(copy), copy.testEnabled,
        [change](bool on) { change([&](ReceiverConfig& r) { r.testEnabled = on; }); }, this);
    column->addWidget(m_test);
    m_testInterval = new FormDropdownField(
        T::testInterval(), intervalChoices(),
        [change](const QVariant& interval) {
            change([&](ReceiverConfig& r) { r.testInterval = minutes(interval.toInt()); });
        },
        this);
    column->addWidget(m_testInterval);
    m_testObjectNumber = watched(new FormTextField(T::testObjectNumber(), QStringLiteral("000"),
                                                   texts.testObjectNumber, bare, this));
    m_testCode = watched(
        new FormTextField(T::testCode(), QStringLiteral("602"), texts.testCode, bareNumber, this));
    // One section, so that show() hides the object number and the code with a single call.
    m_testFields = pair(m_testObjectNumber, m_testCode, this);
    column->addWidget(m_testFields);
    // Takes up the spare height of a tall page, which would otherwise spread the fields apart.
    column->addStretch(1);
}

// Returns the field it was given, so a field can be created and connected in one expression. The
// signal used also fires for text set by code, unlike QLineEdit::textEdited.
FormTextField* ReceiverConnectionTab::watched(FormTextField* field)
{
    QObject::connect(field->input(), &QLineEdit::textChanged, this,
                     [this] { m_actions.textEdited(); });
    return field;
}

// Collects the inputs as they stand, untrimmed and unchecked, including those in hidden rows;
// judging them is left to the caller.
ReceiverFormTexts ReceiverConnectionTab::texts() const
{
    ReceiverFormTexts texts;
    texts.name = m_name->input()->text();
    texts.host = m_host->input()->text();
    texts.port = m_port->input()->text();
    texts.backupHost = m_backupHost->input()->text();
    texts.backupPort = m_backupPort->input()->text();
    texts.comPort = m_comPort->input()->text();
    texts.baudRate = m_baudRate->input()->text();
    texts.receiverNumber = m_receiverNumber->input()->text();
    texts.lineNumber = m_lineNumber->input()->text();
    texts.keepaliveHex = m_keepaliveBytes->input()->text();
    texts.testObjectNumber = m_testObjectNumber->input()->text();
    texts.testCode = m_testCode->input()->text();
    return texts;
}

// Runs after every edit, so it only sets values and visibility and creates nothing. The two
// receivers differ in the texts: edited includes what is typed now, while typing does not change
// copy.
void ReceiverConnectionTab::show(const ReceiverConfig& copy, const ReceiverConfig& edited)
{
    using namespace connection_tab;
    m_protocol->showValue(copy.protocolId, protocolLabelFor(copy.protocolId));
    m_transport->showValue(enumIndex(copy.transport), QString());
    // Exactly one address group is visible: a transport other than tcp shows the COM port rows.
    const bool tcp = copy.transport == RelayTransportKind::tcp;
    m_tcpRows->setVisible(tcp);
    m_comRows->setVisible(!tcp);
    m_objectNumberLength->showValue(copy.objectNumberLength,
                                    QString::number(copy.objectNumberLength));
    m_waitForAck->showValue(copy.waitForAck);
    m_ackTimeout->setVisible(copy.waitForAck);
    m_ackTimeout->showValue(wholeSeconds(copy.ackTimeout));
    m_keepalive->showValue(copy.keepaliveEnabled);
    m_keepaliveInterval->setVisible(copy.keepaliveEnabled);
    m_keepaliveInterval->showValue(wholeSeconds(copy.keepaliveInterval));
    // The bytes are offered only with the keepalive on and the Sur-Gard protocol chosen; otherwise
    // whatever was typed stays in the hidden input.
    m_keepaliveBytes->setVisible(copy.keepaliveEnabled &&
                                 copy.protocolId == SurgardProtocol::instance().id());
    m_test->showValue(copy.testEnabled);
    // The event code in the note is a typed text, so the note needs the merged receiver.
    m_test->setNote(periodicTestNote(edited));
    m_testInterval->setVisible(copy.testEnabled);
    // Whole minutes are the unit of intervalChoices(), and the label comes from the same function
    // as the labels there.
    const int interval = wholeMinutes(copy.testInterval);
    m_testInterval->showValue(interval, formatTestPeriod(interval));
    m_testFields->setVisible(copy.testEnabled);
}

void ReceiverConnectionTab::setPorts(const QStringList& ports)
{
    m_comPort->setPorts(ports);
}

} // namespace zt
