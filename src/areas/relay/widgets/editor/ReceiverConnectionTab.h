#pragma once

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/widgets/editor/ReceiverFormTexts.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QLineEdit;

namespace zt {

class ComPortLine;
class FormDropdownField;
class FormNumberField;
class FormSwitchRow;
class FormTextField;

// The editor's "Connection" tab: the name, protocol and transport, the address of the chosen
// transport, the numbers that go into every frame, the acknowledgement, the keepalive and the
// periodic test. It holds the twelve text fields; the controls other than texts report each
// change to the dialog, which keeps the working copy and shows it back through show().
class ReceiverConnectionTab : public QWidget
{
public:
    struct Actions
    {
        // Changes the working copy.
        std::function<void(const std::function<void(ReceiverConfig&)>&)> change;
        // Any text of the twelve was edited.
        std::function<void()> textEdited;
        // Read the COM port list again.
        std::function<void()> refreshPorts;
    };

    ReceiverConnectionTab(const ReceiverConfig& workingCopy, Actions actions,
                          QWidget* parent = nullptr);

    ReceiverFormTexts texts() const;
    // Shows the working copy's choices and which rows they call for; the test's note says what
    // the edited receiver would send.
    void show(const ReceiverConfig& workingCopy, const ReceiverConfig& edited);
    void setPorts(const QStringList& ports);

    FormTextField* nameField() const { return m_name; }
    FormTextField* hostField() const { return m_host; }
    FormTextField* portField() const { return m_port; }
    FormTextField* backupHostField() const { return m_backupHost; }
    FormTextField* backupPortField() const { return m_backupPort; }
    ComPortLine* comPortLine() const { return m_comPort; }
    FormTextField* baudRateField() const { return m_baudRate; }
    FormTextField* receiverNumberField() const { return m_receiverNumber; }
    FormTextField* lineNumberField() const { return m_lineNumber; }
    FormTextField* keepaliveBytesField() const { return m_keepaliveBytes; }
    FormTextField* testObjectNumberField() const { return m_testObjectNumber; }
    FormTextField* testCodeField() const { return m_testCode; }
    FormDropdownField* protocolField() const { return m_protocol; }
    FormDropdownField* transportField() const { return m_transport; }
    FormDropdownField* objectNumberLengthField() const { return m_objectNumberLength; }
    FormDropdownField* testIntervalField() const { return m_testInterval; }
    FormSwitchRow* waitForAckRow() const { return m_waitForAck; }
    FormNumberField* ackTimeoutField() const { return m_ackTimeout; }
    FormSwitchRow* keepaliveRow() const { return m_keepalive; }
    FormNumberField* keepaliveIntervalField() const { return m_keepaliveInterval; }
    FormSwitchRow* testRow() const { return m_test; }
    QWidget* tcpRows() const { return m_tcpRows; }
    QWidget* comRows() const { return m_comRows; }
    QWidget* testFields() const { return m_testFields; }

private:
    FormTextField* watched(FormTextField* field);

    Actions m_actions;
    FormTextField* m_name;
    FormDropdownField* m_protocol;
    FormDropdownField* m_transport;
    QWidget* m_tcpRows;
    FormTextField* m_host;
    FormTextField* m_port;
    FormTextField* m_backupHost;
    FormTextField* m_backupPort;
    QWidget* m_comRows;
    ComPortLine* m_comPort;
    FormTextField* m_baudRate;
    FormTextField* m_receiverNumber;
    FormTextField* m_lineNumber;
    FormDropdownField* m_objectNumberLength;
    FormSwitchRow* m_waitForAck;
    FormNumberField* m_ackTimeout;
    FormSwitchRow* m_keepalive;
    FormNumberField* m_keepaliveInterval;
    FormTextField* m_keepaliveBytes;
    FormSwitchRow* m_test;
    FormDropdownField* m_testInterval;
    QWidget* m_testFields;
    FormTextField* m_testObjectNumber;
    FormTextField* m_testCode;
};

} // namespace zt
