#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/settings/OpvRestoreState.h"
#include "areas/devices/widgets/settings/OutputDialogFrame.h"

class QLabel;

namespace zt {

class CutoffTimerCard;
class OutputCheckboxRow;
class OutputNoteText;

// The OPV output's dialog: its hold ("Clear on restore") and cutoff timer, loaded from the
// service's mirror, changed locally and written on Save with only what differs. While the
// mirror loads, or after its load failed, it shows only its title with a ring or the retry
// view. It answers true after a successful write, so that the list reloads; any other close
// answers false. Its controls stay in place while it follows the state, so a slider being
// dragged is never rebuilt under the pointer.
class OpvRestoreDialog : public OutputDialogFrame
{
public:
    OpvRestoreDialog(QWidget* host, ProviderScope& scope, QString deviceId);

    CutoffTimerCard* cutoffCard() const { return m_cutoff; }
    OutputCheckboxRow* restoreRow() const { return m_restoreRow; }
    OutputNoteText* restoreNote() const { return m_restoreNote; }
    OutputNoteText* warningNote() const { return m_warning; }
    // Empty while the mirror carries no time.
    QString footerLine() const;
    void save();

private:
    enum class Mode
    {
        none,
        loading,
        failed,
        content,
    };
    void render(const OpvRestoreState& state);
    void buildContent(const OpvRestoreState& state);

    ProviderScope& m_scope;
    QString m_deviceId;
    Mode m_mode = Mode::none;
    CutoffTimerCard* m_cutoff = nullptr;
    OutputCheckboxRow* m_restoreRow = nullptr;
    OutputNoteText* m_restoreNote = nullptr;
    OutputNoteText* m_warning = nullptr;
    QLabel* m_footer = nullptr;
    Subscription m_watch;
    Subscription m_toasts;
};

} // namespace zt
