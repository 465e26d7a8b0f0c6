#pragma once

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/validation/ReceiverIssue.h"
#include "areas/relay/widgets/editor/ReceiverEditorRequest.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QStringList>

#include <functional>
#include <optional>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace zt {

class ReceiverConnectionTab;
class ReceiverEditorFooter;
class ReceiverEditorTitleBar;
class ReceiverFrameFormatTab;
class TabStrip;

// The form in which an operator creates or changes one forwarding receiver, over the whole
// window: the tabs "Connection" and "Frame format" over one working copy of the receiver, the
// first failing check's message and the channel conflict warning in the footer, Save while no
// check fails. It stores nothing: Save answers the edited receiver, every other way out (the
// close icon, the back arrow, Escape, a click beside the card, "Delete receiver") answers
// nothing, exactly once, and the opener acts on the answer. Its opener going (the page torn
// down by a sign-out, say) takes the editor with it unanswered: nobody is left to hear.
class ReceiverEditorDialog : public OverlayDialog
{
public:
    using Done = std::function<void(std::optional<ReceiverConfig>)>;

    static constexpr int kMaxWidth = 520;
    static constexpr int kMaxHeight = 720;

    // Shows the editor over the anchor's window; done hears its answer while the anchor lives.
    // Without a window it answers nothing, after the caller's turn of the event loop.
    static ReceiverEditorDialog* open(QWidget* anchor, ReceiverEditorRequest request, Done done);

    ReceiverEditorDialog(QWidget* host, ReceiverEditorRequest request, Done done);

    // What Save would answer now.
    ReceiverConfig editedReceiver() const;
    // The first failing check of it; Save is disabled while there is one.
    std::optional<ReceiverIssue> issue() const;
    const ReceiverConfig& workingCopy() const { return m_copy; }
    const QStringList& comPorts() const { return m_ports; }

    int selectedTab() const { return m_tab; }
    void selectTab(int index);
    // Reads the COM port list again, as the refresh button does.
    void refreshPorts();
    // Answers the edited receiver while no check fails.
    void save();

    ReceiverEditorTitleBar* titleBar() const { return m_titleBar; }
    TabStrip* tabStrip() const { return m_tabStrip; }
    ReceiverConnectionTab* connectionTab() const { return m_connection; }
    ReceiverFrameFormatTab* frameFormatTab() const { return m_frameFormat; }
    ReceiverEditorFooter* footer() const { return m_footer; }
    QScrollArea* tabScrollArea(int index) const;

protected:
    void dismiss() override;

private:
    void change(const std::function<void(ReceiverConfig&)>& edit);
    void refresh();
    void showTabStrip();
    void deleteReceiver();
    void answer(std::optional<ReceiverConfig> result);
    // Goes without a word: whoever would hear the answer is gone.
    void abandon();

    ReceiverEditorRequest m_request;
    Done m_done;
    ReceiverConfig m_copy;
    QStringList m_ports;
    int m_tab = 0;
    bool m_answered = false;
    ReceiverEditorTitleBar* m_titleBar = nullptr;
    QVBoxLayout* m_tabPlace = nullptr;
    TabStrip* m_tabStrip = nullptr;
    QStackedWidget* m_pages = nullptr;
    ReceiverConnectionTab* m_connection = nullptr;
    ReceiverFrameFormatTab* m_frameFormat = nullptr;
    ReceiverEditorFooter* m_footer = nullptr;
};

} // namespace zt
