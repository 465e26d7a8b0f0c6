#pragma once

#include "areas/relay/codelist/EventCodeRuleRowData.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class RowText;
class RuleIconButton;
class RuleTextButton;
class ToggleSwitch;

// What the rows of the code rules list do with their code; the panel calls the engine.
struct EventCodeRuleRowActions
{
    std::function<void(const QString& code)> accept;
    // Only for a code that has a rule: that rule switched on or off.
    std::function<void(const QString& code, bool enabled)> setEnabled;
    std::function<void(const QString& code)> edit;
    std::function<void(const QString& code)> reset;
};

// One line of the code rules list: the code's label, the code with how often the feed saw it
// and the suggested rule, "changed", the rule key with its description, then the switch of the
// rule (or "Accept" while a rule is suggested), "Edit code" and "Reset to default".
//
// The list keeps a few of these and shows a new code in one as it scrolls (bind), so a row
// holds no code of its own beyond what it shows.
class EventCodeRuleRow : public QWidget
{
public:
    static constexpr int kHeight = 68;
    static constexpr int kRuleColumnWidth = 190;

    // The controls the keyboard reaches, in Tab order.
    enum class Control
    {
        toggle,
        accept,
        edit,
        reset,
    };

    EventCodeRuleRow(EventCodeRuleRowActions actions, QWidget* parent = nullptr);

    void bind(const EventCodeRuleRowData& data);
    const EventCodeRuleRowData& data() const { return m_data; }
    const QString& code() const { return m_data.code; }

    // The control that is or holds the widget, if any.
    std::optional<Control> controlOf(const QWidget* widget) const;
    QWidget* control(Control which) const;
    // The controls the keyboard can reach now, in Tab order.
    QList<QWidget*> tabStops() const;

    RowText* labelText() const { return m_label; }
    RowText* codeText() const { return m_codeLine; }
    RowText* suggestionText() const { return m_suggestion; }
    QLabel* changedMark() const { return m_changed; }
    RowText* keyText() const { return m_key; }
    RowText* descriptionText() const { return m_description; }
    ToggleSwitch* toggle() const { return m_toggle; }
    RuleTextButton* acceptButton() const { return m_accept; }
    RuleIconButton* editButton() const { return m_edit; }
    RuleIconButton* resetButton() const { return m_reset; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSuggestion();

    EventCodeRuleRowActions m_actions;
    EventCodeRuleRowData m_data;
    RowText* m_label;
    RowText* m_codeLine;
    RowText* m_suggestion;
    QLabel* m_changed;
    QWidget* m_ruleBox;
    RowText* m_key;
    RowText* m_description;
    ToggleSwitch* m_toggle;
    RuleTextButton* m_accept;
    RuleIconButton* m_edit;
    RuleIconButton* m_reset;
};

} // namespace zt
