#pragma once

#include "app/state/ProviderScope.h"
#include "areas/relay/model/ReceiverCodeTable.h"

#include <QtWidgets/QWidget>

namespace zt {

class RowText;
class RuleIconButton;
class ToggleSwitch;

// The line of the receiver's fallback code, for events that no rule covers: its rule key or
// "not transmitted", a switch that is on while the table has a fallback (E132 when switched on,
// none when off), and "Edit code" while there is one. It says only whether a fallback exists,
// so a fallback that is saved with forwarding off still shows its key and the switch on.
class FallbackCodeRow : public QWidget
{
public:
    // The scope outlives the row.
    FallbackCodeRow(ProviderScope& scope, QString receiverId, QWidget* parent = nullptr);

    void setTable(const ReceiverCodeTable& table);

    RowText* keyText() const { return m_key; }
    ToggleSwitch* toggle() const { return m_toggle; }
    RuleIconButton* editButton() const { return m_edit; }

    // The fallback's own dialog; the answer's rule becomes the fallback.
    void editFallback();

private:
    ProviderScope& m_scope;
    QString m_receiverId;
    std::optional<CidCodeRule> m_fallback;
    RowText* m_key;
    ToggleSwitch* m_toggle;
    RuleIconButton* m_edit;
};

} // namespace zt
