/*
 * Builds the widgets for a device's polling settings: an on/off row, an interval slider, a card
 * with what the device has applied, and a save bar. None of them saves anything itself: values
 * come in through the constructors, and user actions go out through the std::function given to
 * each. The interval editor and the save bar can be updated in place by their own show, which
 * their constructors also call, so first and later looks share one path. The status card has no
 * such method and reflects the config it was built from. The slider counts whole steps, which
 * poll_pieces converts to and from seconds.
 */
#include "areas/devices/widgets/settings/PollPieces.h"

#include "areas/devices/settings/PollIntervalState.h"
#include "areas/devices/settings/SettingsBody.h"
#include "areas/devices/texts/PollTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <cmath>

namespace zt {

namespace poll_pieces {

constexpr int kStep = 5;
// (600 - 15) / 5 = 117 divides exactly, so the last step lands on the longest interval itself.
// With a step size that does not divide the range, the truncation would leave that end out of the
// slider's reach.
constexpr int kSteps = int((kLongestPollSeconds - kShortestPollSeconds) / kStep);

// Goes to the nearest step, not down: 62 s gives 47 / 5 = 9.4 and step 9, 63 s gives 9.6 and step
// 10. Seconds outside the range are held to its ends first, so 5 s gives step 0 and 700 s gives
// step 117, and the result fits the slider.
int stepOf(qint64 seconds)
{
    const qint64 held = qBound(kShortestPollSeconds, seconds, kLongestPollSeconds);
    return int(std::lround(double(held - kShortestPollSeconds) / kStep));
}

// Undoes stepOf only for seconds that lie on a step: step 9 gives 15 + 45 = 60, so 62 s comes back
// as 60. The step is not checked here; the callers pass slider positions, which QSlider keeps
// within its range.
qint64 secondsOf(int step)
{
    return kShortestPollSeconds + qint64(step) * kStep;
}

} // namespace poll_pieces

QString pollSecondsText(qint64 seconds)
{
    return PollTexts::seconds().arg(seconds);
}

PollSwitchRow::PollSwitchRow(const QString& label, bool value, std::function<void(bool)> onChanged,
                             QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    m_label = makeLabel(label, 15, QFont::Medium,
                        onChanged ? QColor(Qt::white) : colourAt(palette::mutedText), this);
    row->addWidget(m_label, 1);
    m_switch = new ToggleSwitch(value, colourAt(accentColour()), 1.0, this);
    m_switch->setObjectName(QStringLiteral("pollEnabledSwitch"));
    // Asked before the std::move below, because a moved-from std::function no longer tells
    // reliably whether it held an action. The switch then carries the answer for isEditable.
    m_switch->setEnabled(bool(onChanged));
    if (onChanged)
        m_switch->setOnToggled(std::move(onChanged));
    row->addWidget(m_switch);
}

bool PollSwitchRow::isEditable() const
{
    return m_switch->isEnabled();
}

QColor PollSwitchRow::labelColour() const
{
    return zt::labelColour(m_label);
}

PollIntervalEditor::PollIntervalEditor(qint64 seconds, bool enabled,
                                       std::function<void(qint64)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    m_title = makeLabel(PollTexts::pollingInterval(), 15, QFont::Medium, Qt::white, this);
    top->addWidget(m_title, 1);
    m_value = makeLabel(pollSecondsText(seconds), 15, QFont::DemiBold, accent, this);
    top->addWidget(m_value);
    column->addLayout(top);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("pollIntervalSlider"));
    m_slider->setRange(0, poll_pieces::kSteps);
    m_slider->setSingleStep(1);
    // Page Up and Page Down move 12 steps of 5 s, a whole minute at a time.
    m_slider->setPageStep(12);
    // The connection owns the callback; no member keeps it. QSlider emits this only when the
    // position really changes. The label is set before the tooltip, which copies its text. With 62
    // s shown at step 9, one step to the right gives step 10 and 65 s, so a move always ends on a
    // multiple of the step.
    QObject::connect(m_slider, &QSlider::valueChanged, this,
                     [this, onChanged = std::move(onChanged)](int step) {
                         m_value->setText(pollSecondsText(poll_pieces::secondsOf(step)));
                         m_slider->setToolTip(m_value->text());
                         if (onChanged)
                             onChanged(poll_pieces::secondsOf(step));
                     });
    column->addWidget(m_slider);
    // Has to follow the creation of both labels and the slider, since it writes to all three. The
    // handler is already connected, but show blocks it, so building the editor reports no change.
    show(seconds, enabled);
    auto* ends = new QHBoxLayout;
    const QColor grey = colourAt(palette::secondaryText);
    ends->addWidget(
        makeLabel(pollSecondsText(kShortestPollSeconds), 12, QFont::Normal, grey, this));
    ends->addStretch(1);
    ends->addWidget(makeLabel(pollSecondsText(kLongestPollSeconds), 12, QFont::Normal, grey, this));
    column->addLayout(ends);
}

// Taking arguments under this name hides QWidget::show() for calls on this type; plain showing
// goes through setVisible or a QWidget pointer. The colours are read on each call, so a changed
// accent arrives with the next one.
void PollIntervalEditor::show(qint64 seconds, bool enabled)
{
    const QColor dim = colourAt(palette::mutedText);
    const QColor accent = colourAt(accentColour());
    {
        // Without the blocker setValue would run the valueChanged handler, which would report the
        // value as if the user had moved the slider. It ends with this block, so later moves are
        // reported again.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(poll_pieces::stepOf(seconds));
    }
    m_slider->setEnabled(enabled);
    // The label takes the seconds as given, not those of the slider: 62 s reads as 62 while
    // sliderSeconds() answers 60, and 700 s reads as 700 with the slider at its 600 s end.
    m_value->setText(pollSecondsText(seconds));
    m_slider->setToolTip(m_value->text());
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, enabled ? QColor(Qt::white) : dim);
    m_title->setPalette(title);
    QPalette value = m_value->palette();
    value.setColor(QPalette::WindowText, enabled ? accent : dim);
    m_value->setPalette(value);
    // Set again on each call because the sheet carries the colour; arg fills both %1 marks with
    // the same name. The handle is as high as the 4 px groove plus 7 px above and below, 18 px, so
    // with that width and a radius of 9 it is a circle.
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #1A2C3E;"
                       " border-radius: 2px; }"
                       " QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       " QSlider::handle:horizontal { background: %1; width: 18px;"
                       " margin: -7px 0; border-radius: 9px; }")
            .arg((enabled ? accent : dim).name()));
}

QString PollIntervalEditor::valueText() const
{
    return m_value->text();
}

qint64 PollIntervalEditor::sliderSeconds() const
{
    return poll_pieces::secondsOf(m_slider->value());
}

PollStatusCard::PollStatusCard(const PollConfig& config, std::function<void()> onRefresh,
                               QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("pollStatusCard"));
    setFill(colourAt(palette::cardSurface));
    setBorder(colourAt(palette::border));
    setRadius(12);
    const QColor grey = colourAt(palette::secondaryText);
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(makeLabel(PollTexts::appliedOnDevice(), 15, QFont::DemiBold, Qt::white, this),
                    1);
    m_refresh = new Surface(this);
    m_refresh->setObjectName(QStringLiteral("pollRefresh"));
    m_refresh->setRadius(8);
    m_refresh->setHoverOverlay(withOpacity(Qt::white, 0.06));
    m_refresh->setKeyboardFocusRing(accent);
    m_refresh->setOnPress(std::move(onRefresh));
    auto* refreshRow = new QHBoxLayout(m_refresh);
    refreshRow->setContentsMargins(8, 4, 8, 4);
    refreshRow->setSpacing(6);
    refreshRow->addWidget(makeIcon(QStringLiteral("refresh"), 18, accent, m_refresh));
    refreshRow->addWidget(
        makeLabel(CommonTexts::refresh(), 13, QFont::DemiBold, accent, m_refresh));
    head->addWidget(m_refresh);
    column->addLayout(head);
    // Captures the constructor's locals by reference, so it must not outlive this constructor. The
    // order of its calls is the order of the rows on the card and in rowTexts, and the value label
    // it returns lets the state row be kept for stateColour.
    const auto addRow = [&](const QString& label, const QString& value, const QColor& colour) {
        auto* row = new QHBoxLayout;
        QLabel* name = makeLabel(label, 13, QFont::Normal, grey, this);
        QLabel* shown = makeLabel(value, 13, QFont::DemiBold, colour, this);
        row->addWidget(name, 1);
        row->addWidget(shown);
        column->addLayout(row);
        m_rows.append(std::pair<QLabel*, QLabel*>(name, shown));
        return shown;
    };
    addRow(PollTexts::requested(), pollSecondsText(config.intervalSeconds), Qt::white);
    if (config.appliedIntervalSeconds)
        addRow(PollTexts::applied(), pollSecondsText(*config.appliedIntervalSeconds), Qt::white);
    else
        addRow(PollTexts::applied(), PollTexts::notConfirmed(), grey);
    // The default for an apply state that none of the branches below names: it reads as not
    // confirmed, in grey.
    QString state = PollTexts::notConfirmed();
    QColor stateColour = grey;
    if (config.applyState == PollApplyState::applied) {
        state = PollTexts::applied();
        stateColour = colourAt(palette::accentBlue);
    } else if (config.applyState == PollApplyState::failed) {
        state = PollTexts::rejected();
        stateColour = colourAt(palette::accentRed);
    } else if (config.applyState == PollApplyState::pending) {
        state = PollTexts::applying();
        stateColour = colourAt(palette::warningAmber);
    }
    m_state = addRow(PollTexts::state(), state, stateColour);
    m_state->setWordWrap(true);
    // The only optional row: the card has three rows without a last response and four with one.
    if (config.lastPollAt)
        addRow(PollTexts::lastResponse(), formatShortDateTime(*config.lastPollAt), grey);
    // A missing applied interval does not count as a difference, and testing for it first guards
    // the dereference. Requested 60 with applied 30 shows the note whatever the apply state;
    // requested 60 with nothing applied shows it only while pending.
    const bool differs =
        config.appliedIntervalSeconds && *config.appliedIntervalSeconds != config.intervalSeconds;
    if (config.applyState == PollApplyState::pending || differs) {
        m_note = makeLabel(PollTexts::previousPeriod(), 12, QFont::Normal, grey, this);
        m_note->setWordWrap(true);
        column->addWidget(m_note);
    }
}

QStringList PollStatusCard::rowTexts() const
{
    QStringList texts;
    for (const auto& [label, value] : m_rows)
        texts.append(label->text() + QStringLiteral(": ") + value->text());
    return texts;
}

QColor PollStatusCard::stateColour() const
{
    return labelColour(m_state);
}

PollSaveBar::PollSaveBar(TimeSource& time, bool busy, bool enabled, std::function<void()> onSave,
                         QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 0);
    m_button = new DialogActionButton(CommonTexts::save(), std::move(onSave), true, this);
    m_button->setObjectName(QStringLiteral("pollSave"));
    row->addWidget(m_button, 1);
    m_spinner = new SmallSpinner(time, 20, 2, Qt::white, this);
    row->addWidget(m_spinner);
    // Comes last because it needs both the button and the spinner.
    show(busy, enabled);
}

// The fill follows enabled alone: while busy with enabled true the button takes no press yet keeps
// the full accent, so a running save does not look like a refused one.
void PollSaveBar::show(bool busy, bool enabled)
{
    m_button->setText(busy ? QString() : CommonTexts::save());
    m_button->setEnabled(enabled && !busy);
    const QColor accent = colourAt(accentColour());
    m_button->setFill(enabled ? accent : withOpacity(accent, 0.4));
    m_spinner->setVisible(busy);
}

} // namespace zt
