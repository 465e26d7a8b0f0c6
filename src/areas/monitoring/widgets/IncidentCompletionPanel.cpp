/*
 * Lets the operator pick a cause from a drop-down and press a button that hands the cause's id to
 * a callback. The state is the picked id, the list of causes and a submitting flag; each change to
 * them ends in refresh(), which derives the look of the drop-down, the button and the spinner from
 * that state. The button and outside callers both start the work through submit(). The flag is set
 * before the callback runs and cleared when its future ends, in success or failure.
 */
#include "areas/monitoring/widgets/IncidentCompletionPanel.h"

#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zt {

namespace {

const QString kCauseListStyle = QStringLiteral(
    "QComboBox { background: #19242E; border: none; border-radius: 10px; padding: 8px 14px;"
    " color: white; font-size: 14px; }"
    "QComboBox:focus { border: 1px solid rgba(255, 255, 255, 150); }"
    "QComboBox::drop-down { border: none; }"
    "QComboBox QAbstractItemView { background: #19242E; color: white; border-radius: 10px;"
    " selection-background-color: #1A2C3E; }");

const QString kFinishStyle = QStringLiteral(
    "QPushButton { background: #DC2222; color: white; border: none; border-radius: 10px;"
    " padding: 16px 0; font-size: 15px; font-weight: 600; }"
    "QPushButton:focus { border: 1px solid white; }"
    "QPushButton:disabled { background: rgba(220, 34, 34, 89); color: rgba(255, 255, 255, 179); }");

} // namespace

QString IncidentCompletionPanel::causeLabel(const IncidentCause& cause)
{
    return cause.description.isEmpty() ? cause.name : cause.description;
}

// The spinner is a child of the button, so m_finish must stay declared before m_spinner: members
// are initialised in the order of their declaration.
IncidentCompletionPanel::IncidentCompletionPanel(TimeSource& time, QString incidentId,
                                                 const QList<IncidentCause>& causes,
                                                 Submit onSubmit, QWidget* parent)
    : QWidget(parent), m_incidentId(std::move(incidentId)), m_onSubmit(std::move(onSubmit)),
      m_causes(new QComboBox(this)), m_finish(new QPushButton(this)),
      m_spinner(new SmallSpinner(time, 18, 2, colourAt(palette::white), m_finish))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(makeLabel(IncidentPanelTexts::incidentCause(), 13, QFont::Normal,
                                colourAt(palette::secondaryText), this));
    column->addSpacing(10);
    m_causes->setStyleSheet(kCauseListStyle);
    m_causes->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(m_causes);
    column->addSpacing(12);
    m_finish->setStyleSheet(kFinishStyle);
    m_finish->setFocusPolicy(Qt::StrongFocus);
    m_finish->setAutoDefault(true);
    column->addWidget(m_finish);
    // The layout inside the button centres the spinner where the text otherwise stands; refresh()
    // empties the text while the spinner shows.
    auto* spinnerPlace = new QHBoxLayout(m_finish);
    spinnerPlace->addWidget(m_spinner, 0, Qt::AlignCenter);

    // QComboBox emits activated for a choice by the user, not for an index set from code, so
    // refresh() can move the index without coming back here.
    QObject::connect(m_causes, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            m_selectedCauseId = m_causes->itemData(index).toString();
        refresh();
    });
    QObject::connect(m_finish, &QPushButton::clicked, this, [this] { submit(); });
    setCauses(causes);
}

void IncidentCompletionPanel::setCauses(const QList<IncidentCause>& causes)
{
    m_causeList = causes;
    const QSignalBlocker quiet(m_causes);
    m_causes->clear();
    for (const IncidentCause& cause : causes)
        m_causes->addItem(causeLabel(cause), cause.id);
    // The pick is kept by id, not by position: if "b" moves from index 1 to index 0, it stays
    // picked and refresh() finds its new index. If its id is gone, the pick is dropped and the
    // button is disabled again.
    const bool listed = m_selectedCauseId && m_causes->findData(*m_selectedCauseId) >= 0;
    if (!listed)
        m_selectedCauseId.reset();
    refresh();
}

void IncidentCompletionPanel::selectCause(const QString& causeId)
{
    // An id that is not listed changes nothing, nor does a pick made while a submission runs.
    const int index = m_causes->findData(causeId);
    if (index < 0 || m_submitting)
        return;
    m_selectedCauseId = causeId;
    refresh();
}

void IncidentCompletionPanel::submit()
{
    if (!m_selectedCauseId || m_submitting || !m_onSubmit)
        return;
    // Set before the callback is called, so that a second press meets the guard above, and so that
    // a future which has already ended can clear the flag afterwards.
    m_submitting = true;
    refresh();
    // The panel may be destroyed before the completion ends, so the continuation holds a QPointer,
    // which turns null with the panel, and not a bare this.
    QPointer<IncidentCompletionPanel> alive(this);
    m_onSubmit(*m_selectedCauseId).then([alive](QFuture<bool> done) {
        if (alive) {
            alive->m_submitting = false;
            alive->refresh();
        }
        // A failure goes on to whoever waits for the completion, after the mark is cleared.
        done.waitForFinished();
    });
}

void IncidentCompletionPanel::refresh()
{
    const QSignalBlocker quiet(m_causes);
    // The hint shows while nothing is picked.
    m_causes->setPlaceholderText(m_causeList.isEmpty() ? IncidentPanelTexts::causesLoading()
                                                       : IncidentPanelTexts::causeHint());
    // An index of -1 means that nothing is chosen, which is what makes the combo box show its
    // placeholder.
    m_causes->setCurrentIndex(m_selectedCauseId ? m_causes->findData(*m_selectedCauseId) : -1);
    m_causes->setEnabled(!m_submitting);
    m_finish->setEnabled(m_selectedCauseId && !m_submitting);
    m_finish->setText(m_submitting ? QString() : IncidentPanelTexts::finishProcessing());
    m_spinner->setVisible(m_submitting);
}

} // namespace zt
