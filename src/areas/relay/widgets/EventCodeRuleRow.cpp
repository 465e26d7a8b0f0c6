/*
 * Builds one row of the code rules list and refills it each time it is given another code. The
 * constructor creates the child widgets and wires their handlers once; bind then stores the new
 * data and derives texts, colours and visibility from it. The handlers pass the stored code to the
 * actions given at construction and change no rule themselves. The suggestion line stands outside
 * the layout, so both bind and a resize place it by hand.
 */
#include "areas/relay/widgets/EventCodeRuleRow.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/translation/BuiltInCidTables.h"
#include "areas/relay/widgets/RowText.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

namespace {

// The switch and "Accept" take turns in one place, as wide as the wider of them.
constexpr int kChoiceWidth = 104;
constexpr qreal kToggleScale = 0.75;

// Sizes are in pixels, like the fixed row height the text must fit in: 68 less the margins of 6
// and 7 leaves 55 for the lines.
QFont ruleRowFont(int pixels, int weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// bind passes whether the code is forwarded, so the label and the rule key dim together.
QColor brightOrGrey(bool bright)
{
    return colourAt(bright ? palette::white : palette::mutedText);
}

} // namespace

EventCodeRuleRow::EventCodeRuleRow(EventCodeRuleRowActions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions))
{
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 4, 7);
    row->setSpacing(10);

    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    m_label = new RowText(ruleRowFont(14, QFont::Medium), brightOrGrey(true), 1, this);
    m_codeLine = new RowText(codeFont(12), colourAt(palette::secondaryText), 1, this);
    // Never added to the layout, yet its height counts there: the spacing reserved below the code
    // line is taken from it.
    m_suggestion = new RowText(ruleRowFont(12), colourAt(palette::warningAmber), 1, this);
    left->addWidget(m_label);
    left->addWidget(m_codeLine);
    // The suggestion is the third line and runs on under the rule column, which is empty while
    // a rule is only suggested: placed by hand (placeSuggestion).
    left->addSpacing(m_suggestion->height());
    left->addStretch(1);
    row->addLayout(left, 1);

    m_changed = makeLabel(EventCodeRuleTexts::changed(), 12, QFont::Medium,
                          colourAt(palette::noticeBlue), this);
    row->addWidget(m_changed, 0, Qt::AlignVCenter);

    auto* rule = new QVBoxLayout;
    rule->setSpacing(1);
    m_key = new RowText(codeFont(14, QFont::Bold), brightOrGrey(true), 1, this);
    m_key->setAlignment(Qt::AlignRight);
    m_description = new RowText(ruleRowFont(12), colourAt(palette::secondaryText), 2, this);
    m_description->setAlignment(Qt::AlignRight);
    rule->addWidget(m_key);
    rule->addWidget(m_description);
    rule->addStretch(1);
    // A fixed width keeps the rule columns of all rows in line, however long a key or description
    // is.
    m_ruleBox = new QWidget(this);
    QWidget* ruleBox = m_ruleBox;
    ruleBox->setFixedWidth(kRuleColumnWidth);
    ruleBox->setLayout(rule);
    rule->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ruleBox);

    // The fixed width and the leading stretch keep whichever of the two is visible at the right
    // edge, so the other columns do not shift when bind swaps them.
    auto* choice = new QWidget(this);
    choice->setFixedWidth(kChoiceWidth);
    auto* choiceRow = new QHBoxLayout(choice);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    m_toggle = new ToggleSwitch(false, colourAt(accentColour()), kToggleScale, choice);
    // The switch is visible whenever there is no suggestion, so it can also be pressed for a code
    // that has neither a rule nor a suggestion.
    m_toggle->setOnToggled([this](bool on) {
        // Without a rule there is nothing to switch: the switch stays off.
        if (!m_data.effectiveRule) {
            m_toggle->setChecked(false);
            return;
        }
        if (m_actions.setEnabled)
            m_actions.setEnabled(m_data.code, on);
    });
    // The code is read from m_data at the press and not captured, because the same button serves a
    // different code after each bind.
    m_accept = new RuleTextButton(
        EventCodeRuleTexts::accept(), std::nullopt,
        [this] {
            if (m_actions.accept)
                m_actions.accept(m_data.code);
        },
        choice, true);
    choiceRow->addStretch(1);
    choiceRow->addWidget(m_toggle, 0, Qt::AlignVCenter);
    choiceRow->addWidget(m_accept, 0, Qt::AlignVCenter);
    row->addWidget(choice);

    m_edit = new RuleIconButton(QStringLiteral("pen"), EventCodeRuleTexts::editCode(), [this] {
        if (m_actions.edit)
            m_actions.edit(m_data.code);
    });
    m_edit->setParent(this);
    row->addWidget(m_edit, 0, Qt::AlignVCenter);
    m_reset =
        new RuleIconButton(QStringLiteral("restart"), EventCodeRuleTexts::resetToDefault(), [this] {
            if (m_actions.reset)
                m_actions.reset(m_data.code);
        });
    m_reset->setParent(this);
    row->addWidget(m_reset, 0, Qt::AlignVCenter);

    // Brings the widgets into agreement with the empty m_data before the first real code arrives.
    bind(EventCodeRuleRowData{});
}

// The row may have shown any other code before, so whatever one code hides or recolours has to be
// set again for the next. A suggestion that no longer applies keeps its old text but is hidden.
void EventCodeRuleRow::bind(const EventCodeRuleRowData& data)
{
    m_data = data;
    const bool forwarded = data.isForwarded();
    m_label->setText(data.label);
    m_label->setColour(brightOrGrey(forwarded));
    // arg applies to the feed text alone, not to the joined string, so a percent sign in the code
    // itself is left as it is. With a count of 0 the code stands alone.
    m_codeLine->setText(data.seenCount > 0
                            ? data.code + QStringLiteral("   ") +
                                  EventCodeRuleTexts::seenInFeed().arg(data.seenCount)
                            : data.code);
    m_suggestion->setVisible(data.suggestion.has_value());
    // Both values go into one arg call: with two chained calls, a place marker inside the first
    // value would be filled by the second.
    if (data.suggestion)
        m_suggestion->setText(EventCodeRuleTexts::suggested().arg(data.suggestion->rule.key(),
                                                                  data.suggestion->reason));
    m_changed->setVisible(data.changed);

    if (data.effectiveRule) {
        const CidCodeRule& rule = *data.effectiveRule;
        m_key->setText(rule.key());
        // The lookup needs the restore flag as well as the code. A rule that is not found still
        // shows its key, with an amber notice where the description would be.
        const bool known = isKnownCid(rule.code, rule.restore);
        m_description->setText(known ? cidDescriptionFor(rule.code, rule.restore)
                                     : EventCodeRuleTexts::notInReceiverCatalogue());
        m_description->setColour(colourAt(known ? palette::secondaryText : palette::warningAmber));
        m_description->setVisible(true);
    } else {
        m_key->setText(QStringLiteral("—"));
        m_description->setVisible(false);
    }
    m_key->setColour(brightOrGrey(forwarded));

    // This may run before the layout has caught up with the changes above. That does no harm: the
    // "changed" mark only takes width from the stretching left column, while the label's left edge
    // and the rule box's right edge stay put.
    placeSuggestion();
    // The suggestion alone decides between the two, so exactly one of the switch and "Accept" is
    // shown.
    m_toggle->setVisible(!data.suggestion);
    m_toggle->setChecked(forwarded);
    m_accept->setVisible(data.suggestion.has_value());
    m_reset->setActive(data.changed);
}

// A child inside a control counts as that control. Hidden controls are matched too, and null
// matches none.
std::optional<EventCodeRuleRow::Control> EventCodeRuleRow::controlOf(const QWidget* widget) const
{
    for (const Control which : {Control::toggle, Control::accept, Control::edit, Control::reset}) {
        const QWidget* candidate = control(which);
        if (widget == candidate || (widget && candidate->isAncestorOf(widget)))
            return which;
    }
    return std::nullopt;
}

QWidget* EventCodeRuleRow::control(Control which) const
{
    switch (which) {
    case Control::toggle:
        return m_toggle;
    case Control::accept:
        return m_accept;
    case Control::edit:
        return m_edit;
    case Control::reset:
        return m_reset;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return m_edit;
}

QList<QWidget*> EventCodeRuleRow::tabStops() const
{
    QList<QWidget*> stops;
    for (QWidget* candidate : {static_cast<QWidget*>(m_toggle), static_cast<QWidget*>(m_accept),
                               static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_reset)}) {
        // isVisibleTo leaves the row's own visibility out of the question, so the answer also
        // holds while the row or its window is hidden; isVisible would then leave the list empty.
        if (candidate->isVisibleTo(this) && candidate->isEnabled())
            stops.append(candidate);
    }
    return stops;
}

// Qt lets the layout handle a resize before this handler runs, so the geometries read here are
// already the new ones.
void EventCodeRuleRow::resizeEvent(QResizeEvent*)
{
    placeSuggestion();
}

// QRect::bottom() is the last pixel inside the rectangle, so + 2 leaves one pixel free: a code
// line at y 25 with height 15 ends at 39, and the suggestion starts at 41. The width is held at 0
// or more for the time before the layout has placed anything.
void EventCodeRuleRow::placeSuggestion()
{
    const int left = m_label->geometry().left();
    const int top = m_codeLine->geometry().bottom() + 2;
    const int right = m_ruleBox->geometry().right();
    m_suggestion->setGeometry(left, top, std::max(0, right - left), m_suggestion->height());
}

void EventCodeRuleRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The thin divider under each row.
    painter.fillRect(QRect(0, height() - 1, width(), 1), colourAt(palette::border));
}

} // namespace zt
