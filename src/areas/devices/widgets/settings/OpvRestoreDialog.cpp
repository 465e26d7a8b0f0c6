/*
 * Shows the OPV output's settings as a view of the provider's state, keeping no copy of the edited
 * values. Controls send each change to the notifier, the notifier's new state comes back through
 * the subscription, and render() brings the widgets in line with it. render() switches between a
 * placeholder body and the content, and builds widgets only when that mode changes. Saving also
 * goes through the notifier, and a successful result closes the dialog with true.
 */
#include "areas/devices/widgets/settings/OpvRestoreDialog.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/OpvRestoreNotifier.h"
#include "areas/devices/settings/SettingsBody.h"
#include "areas/devices/texts/OpvTexts.h"
#include "areas/devices/texts/OutputTexts.h"
#include "areas/devices/widgets/settings/CutoffTimerCard.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/OutputFormBlocks.h"
#include "areas/devices/widgets/settings/OutputsStatusViews.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace zt {

namespace opv_restore_dialog {

constexpr int kPlaceholderHeight = 220;

} // namespace opv_restore_dialog

OpvRestoreDialog::OpvRestoreDialog(QWidget* host, ProviderScope& scope, QString deviceId)
    : OutputDialogFrame(host, scope.read(timeSourceProvider), OutputTexts::opvTitle()),
      m_scope(scope), m_deviceId(std::move(deviceId))
{
    setObjectName(QStringLiteral("opvRestoreDialog"));
    const auto& provider = opvRestoreProvider(m_deviceId);
    // A dialog opened again reads the mirror afresh: edits left unsaved before are gone.
    const bool known = scope.isAlive(provider);
    m_toasts = messageToastListener(scope, provider, this);
    m_watch = scope.listen(
        provider, [this](const OpvRestoreState&, const OpvRestoreState& after) { render(after); });
    // The aliveness was read before the two subscriptions, so they cannot influence the answer. A
    // load that is already running is not started a second time.
    if (known && !scope.read(provider).loading)
        scope.notifier(provider).load();
    // The listener reports only changes, so the present state is drawn by hand. If load() has
    // already led to a render, this repeat builds nothing, because the mode is the same.
    render(scope.read(provider));
}

void OpvRestoreDialog::save()
{
    // On false nothing happens here and the dialog stays open for another try.
    m_scope.notifier(opvRestoreProvider(m_deviceId)).save().then(guarded(this, [this](bool saved) {
        if (saved)
            choose(true);
    }));
}

// Asks for the label's own hidden flag, not isVisible(), so the line is reported even before the
// dialog is on screen. The label does not exist until the first content build.
QString OpvRestoreDialog::footerLine() const
{
    return m_footer && !m_footer->isHidden() ? m_footer->text() : QString();
}

void OpvRestoreDialog::render(const OpvRestoreState& state)
{
    // A load error replaces the content only when there are no applied values. With values from an
    // earlier load, a failed reload leaves the controls in place.
    if (state.loading || (state.loadError && !state.applied)) {
        const Mode mode = state.loading ? Mode::loading : Mode::failed;
        if (mode != m_mode) {
            m_mode = mode;
            // cutoffCard() thus returns null while a placeholder is shown. The other row pointers
            // stay valid, since setBody() hides the list without deleting it.
            m_cutoff = nullptr;
            QWidget* box = nullptr;
            if (state.loading) {
                box = new QWidget;
                auto* centre = new QVBoxLayout(box);
                centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 36, 3,
                                                   colourAt(accentColour()), box),
                                  0, Qt::AlignCenter);
            } else {
                box = new OutputsLoadErrorView(*state.loadError, [this] {
                    m_scope.notifier(opvRestoreProvider(m_deviceId)).load();
                });
            }
            // Both placeholders get the same height, so the body does not jump when loading turns
            // into failure.
            box->setFixedHeight(opv_restore_dialog::kPlaceholderHeight);
            setBody(box);
        }
        setLocked(false);
        return;
    }
    // Built once on entering this mode; later states only update the existing widgets below.
    if (m_mode != Mode::content) {
        m_mode = Mode::content;
        buildContent(state);
    }
    if (m_restoreRow->box()->isChecked() != state.restore) {
        // Without the blocker, setChecked would emit toggled and the row would send the state's
        // own value back to the notifier as if the user had changed it.
        const QSignalBlocker quiet(m_restoreRow->box());
        m_restoreRow->box()->setChecked(state.restore);
    }
    m_restoreNote->setNote(state.restore ? OpvTexts::clearsOnRestore() : OpvTexts::heldPerGost(),
                           state.restore);
    m_cutoff->setMinutes(state.cutoffMinutes);
    m_warning->setVisible(state.cutoffMinutes > 0);
    const std::optional<QString> footer =
        state.applied ? settingsFooterLine(OpvTexts::appliedLabel(), state.applied->updatedAt,
                                           state.applied->updatedBy)
                      : std::nullopt;
    m_footer->setText(footer.value_or(QString()));
    m_footer->setVisible(footer.has_value());
    setLocked(state.saving);
    // An empty function withdraws Save, so it is offered only with unsaved changes and no write
    // running.
    setOnSave(state.isDirty() && !state.saving ? std::function<void()>([this] { save(); })
                                               : std::function<void()>());
}

// Creates the rows and stores the pointers that render() updates straight afterwards, so the texts
// given here for the hold note and footer are only starting values. The widgets have no parent
// until setChildren() puts them into the list's layout. Each handler looks the notifier up when it
// is called and does not hold a reference to it.
void OpvRestoreDialog::buildContent(const OpvRestoreState& state)
{
    const auto notifier = [this]() -> OpvRestoreNotifier& {
        return m_scope.notifier(opvRestoreProvider(m_deviceId));
    };
    QList<QWidget*> children;
    children.append(new OutputNoteText(OpvTexts::noTactic(), false));
    children.append(new OutputNoteText(OpvTexts::mirrorNote(), false));
    m_restoreRow = new OutputCheckboxRow(OutputTexts::clearOnRestore(), state.restore,
                                         [notifier](bool on) { notifier().setRestore(on); });
    children.append(m_restoreRow);
    m_restoreNote = new OutputNoteText(OpvTexts::heldPerGost(), false);
    children.append(m_restoreNote);
    children.append(makeOutputDivider());
    m_cutoff = new CutoffTimerCard(
        state.cutoffMinutes, [notifier](int minutes) { notifier().setCutoffMinutes(minutes); });
    children.append(m_cutoff);
    m_warning = new OutputNoteText(OpvTexts::nonZeroWarning(), true);
    children.append(m_warning);
    m_footer = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::secondaryText));
    m_footer->setObjectName(QStringLiteral("opvFooter"));
    children.append(m_footer);
    setChildren(children);
}

} // namespace zt
