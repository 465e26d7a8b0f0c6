/*
 * Builds the whole page once in the constructor and afterwards only updates it. showState() passes
 * a RelayState on to the header, the notices and the receivers; the constructor calls it with the
 * current state, and start() subscribes it to later ones. Actions go the other way: the header and
 * the save error banner call the relay controller through the scope, while the receivers section
 * opens dialogs through the page. Results of those calls are not handled here but show up as new
 * state.
 */
#include "areas/relay/widgets/ForwardingPage.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/texts/ForwardingPageTexts.h"
#include "areas/relay/widgets/AddReceiverFlow.h"
#include "areas/relay/widgets/ForwardingIntroText.h"
#include "areas/relay/widgets/ReceiverSettingsDialog.h"
#include "areas/relay/widgets/ReceiversSection.h"
#include "areas/relay/widgets/RelayNoticeBox.h"
#include "areas/relay/widgets/RelayPageHeader.h"
#include "areas/relay/widgets/RelaySaveErrorBanner.h"
#include "areas/relay/widgets/RelayScrollArea.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

// A fixed gap that goes with the widget above it.
QWidget* gapAfter(int height, QWidget* parent)
{
    auto* gap = new QWidget(parent);
    gap->setFixedHeight(height);
    return gap;
}

// Shows the widget and the gap after it together.
void showWithGap(QWidget* widget, QWidget* gap, bool shown)
{
    widget->setVisible(shown);
    gap->setVisible(shown);
}

} // namespace

ForwardingPage::ForwardingPage(ProviderScope& scope, RelayDialogs dialogs, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("forwardingPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The header and banner callbacks capture this pointer to the scope and not the page, so the
    // scope must stay alive as long as they can be called.
    ProviderScope* in = &m_scope;
    m_header = new RelayPageHeader(
        m_scope.read(timeSourceProvider),
        [in] {
            // An OwnerGone failure is dropped on purpose: this callback has nothing of its own to
            // update.
            in->notifier(relayControllerProvider).loadServerConfig().onFailed([](const OwnerGone&) {
            });
        },
        this);
    outer->addWidget(m_header);

    auto* content = new QWidget;
    // The column outweighs the side stretches 100 to 1 until it reaches its maximum width. With
    // 1000 of width, 952 remain inside the margins: the column gets 620 and each side 166. With
    // 500, 452 remain and the column takes about 443.
    auto* centring = new QHBoxLayout(content);
    centring->setContentsMargins(24, 20, 24, 24);
    centring->addStretch(1);
    auto* column = new QWidget(content);
    column->setObjectName(QStringLiteral("forwardingColumn"));
    column->setMaximumWidth(kColumnWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centring->addWidget(column, 100);
    centring->addStretch(1);

    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(0, 0, 0, 0);
    // Spacing is 0 because the gaps are widgets of their own. A layout gives hidden widgets no
    // room, so hiding a notice with its gap leaves no hole.
    items->setSpacing(0);
    items->addWidget(new ForwardingIntroText(column));
    items->addWidget(gapAfter(20, column));
    m_managed = new RelayNoticeBox(column);
    m_managed->setObjectName(QStringLiteral("relayManagedNote"));
    m_managed->setText(ForwardingPageTexts::managedByServer());
    items->addWidget(m_managed);
    m_managedGap = gapAfter(12, column);
    items->addWidget(m_managedGap);
    m_notice = new RelayNoticeBox(column);
    m_notice->setObjectName(QStringLiteral("relayNotice"));
    items->addWidget(m_notice);
    m_noticeGap = gapAfter(12, column);
    items->addWidget(m_noticeGap);
    m_saveError = new RelaySaveErrorBanner(
        [in] {
            in->notifier(relayControllerProvider)
                .pushPendingReceivers()
                .onFailed([](const OwnerGone&) {});
        },
        column);
    items->addWidget(m_saveError);
    m_saveErrorGap = gapAfter(12, column);
    items->addWidget(m_saveErrorGap);
    m_receivers = new ReceiversSection([this](const QString& id) { openReceiver(id); },
                                       [this] { addReceiver(); }, column);
    items->addWidget(m_receivers);
    items->addWidget(gapAfter(24, column));
    m_diagnosticsSlot = new QWidget(column);
    m_diagnosticsSlot->setObjectName(QStringLiteral("relayDiagnosticsSlot"));
    auto* slotColumn = new QVBoxLayout(m_diagnosticsSlot);
    slotColumn->setContentsMargins(0, 0, 0, 0);
    // The diagnostics factory may be unset or return null; the slot then stays in place, empty.
    if (m_dialogs.diagnostics) {
        if (QWidget* panel = m_dialogs.diagnostics(m_scope, m_diagnosticsSlot))
            slotColumn->addWidget(panel);
    }
    items->addWidget(m_diagnosticsSlot);
    items->addStretch(1);

    m_body = makeRelayScrollArea(content, this);
    outer->addWidget(m_body, 1);
    // Must come after all the widgets are made, since showState() uses the header, the notices and
    // the receivers.
    showState(m_scope.read(relayControllerProvider));
}

void ForwardingPage::start()
{
    // Each change hands over the old and the new state; the page redraws from the new one alone.
    keep(m_scope.listen(relayControllerProvider,
                        [this](const RelayState&, const RelayState& next) { showState(next); }));
}

void ForwardingPage::showState(const RelayState& state)
{
    m_header->showLoad(state.serverConfigLoading, state.machineId);
    showWithGap(m_managed, m_managedGap, state.managedByServer);
    // The text is replaced only when there is a notice, as an empty optional must not be
    // dereferenced. Without one the box keeps its old text, so the hiding below is what removes it
    // from the page.
    if (state.serverConfigNotice)
        m_notice->setText(*state.serverConfigNotice);
    showWithGap(m_notice, m_noticeGap, state.serverConfigNotice.has_value());
    if (state.serverSaveNotice)
        m_saveError->setError(*state.serverSaveNotice);
    showWithGap(m_saveError, m_saveErrorGap, state.serverSaveNotice.has_value());
    m_receivers->showState(state);
}

void ForwardingPage::addReceiver()
{
    addReceiverDefaults(this, m_scope, m_dialogs);
}

void ForwardingPage::openReceiver(const QString& receiverId)
{
    ReceiverSettingsDialog::open(this, m_scope, m_dialogs, receiverId);
}

} // namespace zt
