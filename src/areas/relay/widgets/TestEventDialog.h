#pragma once

#include "areas/relay/model/TestEventRequest.h"
#include "kit/components/OverlayDialog.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace zt {

class DialogActionButton;
class SegmentedChoiceRow;
struct ReceiverConfig;

// Composes one Contact ID event by hand for one receiver: the object number at the receiver,
// the Contact ID code, the partition, the zone, and whether it is an event (E) or a restore (R).
// Every opening starts from 1234, 132, 1, 5 and E. "Send", and Enter while it can be pressed,
// answer the request; "Send" can be pressed only while the trimmed code is a whole number from
// 0 to 999 and the trimmed object number is not empty. "Cancel", Escape and a click beside the
// card answer nothing. The dialog sends nothing itself: the opener hands the request to
// RelayController::sendTestEvent. Its body scrolls when the window is too low for it.
class TestEventDialog : public OverlayDialog
{
public:
    // The width of the fields' column.
    static constexpr int kContentWidth = 360;

    // Shows the dialog over the anchor's window and calls done once with its answer, after the
    // dialog has closed; without a window it answers nothing at once. A dialog that goes with its
    // window unanswered calls nothing.
    static TestEventDialog* open(QWidget* anchor, const ReceiverConfig& receiver,
                                 std::function<void(std::optional<TestEventRequest>)> done);

    TestEventDialog(QWidget* host, const ReceiverConfig& receiver,
                    std::function<void(std::optional<TestEventRequest>)> done);

    // What "Send" would answer now.
    std::optional<TestEventRequest> request() const;

    QLineEdit* objectNumberField() const { return m_objectNumber; }
    QLineEdit* codeField() const { return m_code; }
    QLineEdit* partitionField() const { return m_partition; }
    QLineEdit* zoneField() const { return m_zone; }
    SegmentedChoiceRow* qualifierChoice() const { return m_qualifier; }
    DialogActionButton* sendButton() const { return m_send; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    QScrollArea* body() const { return m_body; }

protected:
    void dismiss() override;

private:
    void refresh();
    void send();
    void answer(std::optional<TestEventRequest> request);

    std::function<void(std::optional<TestEventRequest>)> m_done;
    QLineEdit* m_objectNumber;
    QLineEdit* m_code;
    QLineEdit* m_partition;
    QLineEdit* m_zone;
    SegmentedChoiceRow* m_qualifier;
    DialogActionButton* m_cancel;
    DialogActionButton* m_send;
    QScrollArea* m_body;
    bool m_answered = false;
};

} // namespace zt
