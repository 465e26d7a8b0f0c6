/*
 * Shows an incident's history in a card over the host window, fetching it once when the dialog is
 * built. The body has four parts, for loading, failure, an empty history and the timeline, and
 * showAnswer() makes one of them visible and refits the card. The dialog starts in the loading
 * state, and the answer of the request moves it to one of the other three. Closing hides the
 * dialog at once and deletes it later, and the destructor clears the flag that guards the
 * request's callback.
 */
#include "areas/monitoring/widgets/IncidentHistoryDialog.h"

#include "app/async/Futures.h"
#include "app/state/Provider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentsApi.h"
#include "areas/monitoring/texts/IncidentHistoryTexts.h"
#include "areas/monitoring/widgets/IncidentHistoryTimeline.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// What the header and its divider leave of the card's height for the body.
constexpr int kHeaderRoom = 60;

QLabel* bodyText(const QString& text, quint32 colour, QWidget* parent)
{
    QLabel* label = makeLabel(text, 12, QFont::Normal, colourAt(colour), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setContentsMargins(24, 24, 24, 24);
    return label;
}

} // namespace

// Gives null when there is no context to take a window from, so callers must check the result. The
// dialog deletes itself after closeDialog(), so a pointer kept by the caller does not stay valid
// beyond that.
IncidentHistoryDialog* IncidentHistoryDialog::open(QWidget* context, ProviderScope& scope,
                                                   const QString& incidentId)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new IncidentHistoryDialog(host, scope.read(incidentsApiProvider),
                                             scope.read(timeSourceProvider), incidentId);
    dialog->present();
    return dialog;
}

IncidentHistoryDialog::IncidentHistoryDialog(QWidget* host, IncidentsApi& api, TimeSource& time,
                                             const QString& incidentId)
    : OverlayDialog(host, colourAt(palette::buttonSurface),
                    {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}),
      m_incidentId(incidentId)
{
    setObjectName(QStringLiteral("incidentHistoryDialog"));
    // The static cast is unchecked: it holds only as long as the base dialog makes its card a
    // Surface.
    auto* card = static_cast<Surface*>(this->card());
    card->setBorder(colourAt(palette::border));
    card->setMaximumHeight(kMaxHeight);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 16, 12, 8);
    header->addWidget(makeLabel(IncidentHistoryTexts::title(), 15, QFont::DemiBold,
                                colourAt(palette::white), card),
                      1);
    m_close = new Surface(card);
    m_close->setObjectName(QStringLiteral("incidentHistoryClose"));
    m_close->setRadius(8);
    m_close->setHoverOverlay(colourAt(palette::white, 0.06));
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    auto* closeRow = new QHBoxLayout(m_close);
    closeRow->setContentsMargins(8, 4, 8, 4);
    closeRow->setSpacing(6);
    closeRow->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 18, colourAt(palette::secondaryText), m_close));
    closeRow->addWidget(makeLabel(CommonTexts::close(), 13, QFont::Normal,
                                  colourAt(palette::secondaryText), m_close));
    m_close->setOnPress([this] { closeDialog(); });
    header->addWidget(m_close);
    column->addLayout(header);

    auto* divider = new QFrame(card);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    column->addWidget(divider);

    // One part of the body shows at a time; the others are hidden, so the card is as tall as
    // the part it shows.
    m_loadingPage = new QWidget(card);
    auto* loading = new QVBoxLayout(m_loadingPage);
    loading->setContentsMargins(32, 32, 32, 32);
    m_spinner = new SmallSpinner(time, 20, 2, colourAt(accentColour()), m_loadingPage);
    m_spinner->setFixedSize(20, 20);
    loading->addWidget(m_spinner, 0, Qt::AlignCenter);
    column->addWidget(m_loadingPage);
    m_failedText = bodyText(IncidentHistoryTexts::loadFailed(), palette::accentRed, card);
    column->addWidget(m_failedText);
    m_emptyText = bodyText(IncidentHistoryTexts::noRecords(), palette::secondaryText, card);
    column->addWidget(m_emptyText);
    // The timeline is told the most it may take, the card's limit less the 60 kept for the header
    // and divider, so a long history does not push the card past kMaxHeight.
    m_timeline = new IncidentHistoryTimeline(kMaxHeight - kHeaderRoom, card);
    column->addWidget(m_timeline);
    setDefaultButton(m_close);
    // The loading state is set before the request starts, so that an answer, however early, is
    // what stays on show.
    showAnswer(IncidentHistoryShown::loading);

    // The callback uses this, but the request can outlast the dialog. It is therefore wrapped with
    // m_alive, the flag that the destructor sets to false.
    api.fetchIncidentHistory(incidentId)
        .then(guardedBy(m_alive,
                        [this](QFuture<QList<IncidentHistoryEntry>> answered) {
                            try {
                                // result() throws again whatever exception the request ended with,
                                // so a failure of the fetch lands in the catch below.
                                m_entries = answered.result();
                            } catch (...) {
                                // The request log has the reason; the operator is told
                                // the history is missing.
                                showAnswer(IncidentHistoryShown::failed);
                                // Leaving here keeps the failure on show; going on would treat the
                                // unfilled list as an empty history.
                                return;
                            }
                            // The timeline is filled before it is shown, because showAnswer()
                            // refits the card and should measure it with its entries in place.
                            m_timeline->setEntries(m_entries);
                            showAnswer(m_entries.isEmpty() ? IncidentHistoryShown::empty
                                                           : IncidentHistoryShown::entries);
                        }))
        .onFailed([] {});
}

IncidentHistoryDialog::~IncidentHistoryDialog()
{
    *m_alive = false;
}

// Gives the text that stands in for the history, after a failure or for an empty one. While
// loading, or with entries on show, it is an empty string.
QString IncidentHistoryDialog::message() const
{
    switch (m_shown) {
    case IncidentHistoryShown::failed:
        return m_failedText->text();
    case IncidentHistoryShown::empty:
        return m_emptyText->text();
    case IncidentHistoryShown::loading:
    case IncidentHistoryShown::entries:
        break;
    }
    return {};
}

// This runs from the close button's own press handler, and that button is a child of the dialog.
// Deleting the dialog directly would destroy the button in the middle of its call, so deletion
// waits for the event loop, and hide() takes the dialog off the screen at once.
void IncidentHistoryDialog::closeDialog()
{
    hide();
    deleteLater();
}

void IncidentHistoryDialog::showAnswer(IncidentHistoryShown shown)
{
    m_shown = shown;
    m_loadingPage->setVisible(shown == IncidentHistoryShown::loading);
    m_failedText->setVisible(shown == IncidentHistoryShown::failed);
    m_emptyText->setVisible(shown == IncidentHistoryShown::empty);
    m_timeline->setVisible(shown == IncidentHistoryShown::entries);
    // Refitting comes last, because the height the card needs depends on which part has just been
    // made visible.
    fitToHost();
}

} // namespace zt
