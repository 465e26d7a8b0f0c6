#pragma once

#include "areas/company/policies/EventPolicyState.h"
#include "kit/screen/Screen.h"

class QVBoxLayout;

namespace zt {

class ProviderScope;
class SettingsCard;
class SettingsNavRow;
class TextLinkButton;

// The company's incident rules on the monitoring page: a spinner while the catalogue loads,
// its failure with "Retry", the empty catalogue's note, or one row per category with how many
// of its events create incidents, each opening the category's editor. "Restore defaults"
// stands below while any rule is the company's own, and asks first.
class IncidentRulesCard : public Screen
{
public:
    enum class Showing
    {
        progress,
        error,
        empty,
        groups,
    };

    explicit IncidentRulesCard(ProviderScope& scope, QWidget* parent = nullptr);

    Showing showing() const { return m_showing; }
    const QList<SettingsNavRow*>& groupRows() const { return m_rows; }
    // None while it is not offered.
    TextLinkButton* restoreLink() const { return m_restore; }
    TextLinkButton* retryLink() const { return m_retry; }
    QString messageText() const;

    // Asks, then resets every rule; the outcome shows in a toast while the card is shown.
    void restoreDefaults();

protected:
    void start() override;

private:
    void render();

    ProviderScope& m_scope;
    QVBoxLayout* m_column;
    Showing m_showing = Showing::progress;
    QWidget* m_card = nullptr;
    QList<SettingsNavRow*> m_rows;
    TextLinkButton* m_restore = nullptr;
    TextLinkButton* m_retry = nullptr;
    QLabel* m_message = nullptr;
    bool m_asking = false;
};

} // namespace zt
