#pragma once

#include "app/state/ProviderScope.h"
#include "areas/company/teams/ResponseTeam.h"
#include "areas/company/teams/ResponseTeamRequest.h"
#include "kit/components/OverlayDialog.h"

#include <optional>

class QLabel;

namespace zt {

class DialogActionButton;
class LabeledTextField;

// Adds a team (no team given) or edits one: six fields in the service's order, prefilled from
// the team in edit mode, none of them required. "Save" sends them through the team list, which
// reloads; "Cancel" and "Save" are disabled while it runs. A finished save closes the dialog; a
// failed one keeps it open with what was typed, enables the buttons again and says why in a
// toast. "Cancel", Escape and a click beside the card close it, except while a save runs.
class ResponseTeamEditorDialog : public OverlayDialog
{
public:
    static constexpr int kContentWidth = 460;

    ResponseTeamEditorDialog(ProviderScope& scope, QWidget* host, std::optional<ResponseTeam> team);

    // Brings it up with the keyboard in the call sign.
    void open();

    bool isEditing() const { return m_team.has_value(); }
    bool isSaving() const { return m_saving; }
    bool isClosed() const { return m_closed; }
    QString titleText() const;
    // In the order they are shown: call sign, number, phones, base address, vehicle, plate.
    const QList<LabeledTextField*>& fields() const { return m_fields; }
    ResponseTeamForm form() const;
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }

    void save();

protected:
    void dismiss() override;

private:
    void setSaving(bool saving);

    ProviderScope& m_scope;
    std::optional<ResponseTeam> m_team;
    QList<LabeledTextField*> m_fields;
    QLabel* m_title;
    DialogActionButton* m_save;
    DialogActionButton* m_cancel;
    bool m_saving = false;
    bool m_closed = false;
};

} // namespace zt
