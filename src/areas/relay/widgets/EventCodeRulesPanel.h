#pragma once

#include "app/state/ProviderScope.h"
#include "areas/relay/codelist/CidCodeEditInput.h"
#include "areas/relay/codelist/CodeLabels.h"
#include "areas/relay/codelist/CodeListTab.h"
#include "areas/relay/codelist/CodeSearchIndex.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QStackedLayout;

namespace zt {

class CidCodeEditDialog;
class CodeCategoryTabs;
class EventCodeRuleList;
class EventCodeRulesDialog;
class FallbackCodeRow;
class RuleIconButton;
class RuleTextButton;
class RulelessCodesBanner;
class SmallSpinner;
struct RelayState;

// Which Contact ID code each event code goes out as for one receiver, and the place to change
// it: a search over codes and labels (any case, Cyrillic too), "Custom code", the refresh of
// the code catalogue, the banner that offers the suggested rules of codes without one, the
// device / category / all tabs, the fallback for codes no rule covers, and the list of codes.
//
// It follows the engine's state as it changes and keeps no copy of its rules; every change goes
// through the engine, which has it in its state at once. The search and the tab last while the
// panel is shown and start empty on the device tab.
class EventCodeRulesPanel : public QWidget
{
public:
    // What the panel asks of the dialog it fills, title bar aside.
    static constexpr int kPreferredHeight = 700;

    // The rules dialog of the receiver over the anchor's window: "Event code rules · " and the
    // receiver's name, a close button, and the panel. It closes itself once the receiver is no
    // longer in the engine's list. Null without a window or for a receiver the engine does not
    // have.
    static EventCodeRulesDialog* open(QWidget* anchor, ProviderScope& scope,
                                      const QString& receiverId);

    // The scope outlives the panel.
    EventCodeRulesPanel(ProviderScope& scope, QString receiverId, QWidget* parent = nullptr);

    const QString& receiverId() const { return m_receiverId; }
    CodeListTab tab() const { return m_tab; }
    void setTab(CodeListTab tab);
    const QString& searchText() const { return m_search; }

    QLineEdit* searchField() const { return m_searchField; }
    RuleTextButton* customCodeButton() const { return m_customCode; }
    RuleIconButton* refreshButton() const { return m_refresh; }
    SmallSpinner* refreshSpinner() const { return m_spinner; }
    RulelessCodesBanner* banner() const { return m_banner; }
    CodeCategoryTabs* tabs() const { return m_tabs; }
    QLabel* note() const { return m_note; }
    FallbackCodeRow* fallbackRow() const { return m_fallback; }
    EventCodeRuleList* list() const { return m_list; }

    // The dialog of one code's rule; its answer is stored for this receiver under the answer's
    // event code.
    CidCodeEditDialog* openCodeRuleDialog(const std::optional<QString>& eventKey,
                                          const std::optional<CidCodeRule>& initialRule,
                                          bool eventCodeFieldShown);
    // Fetches the catalogue anew; says so in a toast when that fails.
    void refreshCatalogue();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

private:
    void stateChanged(const RelayState& before, const RelayState& after);
    // The known codes, their labels and the banner's count, from the state; whether the codes
    // to list or their labels changed.
    bool reindex(const RelayState& state, bool catalogueChanged);
    void refilter(bool keepPosition);
    void showState(const RelayState& state);

    ProviderScope& m_scope;
    QString m_receiverId;
    QString m_search;
    CodeListTab m_tab = CodeListTab::device;
    QStringList m_known;
    CodeLabels m_labels;
    CodeSearchIndex m_index;
    Subscription m_watch;

    QLineEdit* m_searchField;
    RuleTextButton* m_customCode;
    QStackedLayout* m_refreshSlot;
    RuleIconButton* m_refresh;
    SmallSpinner* m_spinner;
    RulelessCodesBanner* m_banner;
    CodeCategoryTabs* m_tabs;
    QLabel* m_note;
    FallbackCodeRow* m_fallback;
    EventCodeRuleList* m_list;
};

} // namespace zt
