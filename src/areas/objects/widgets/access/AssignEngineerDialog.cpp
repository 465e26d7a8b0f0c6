/*
 * Asks which engineer to assign and stays open until the assignment succeeds or the user gives up.
 * The state lives in an AssignEngineerController: the dialog passes it the chosen e-mail and the
 * button presses, and each change it reports runs render(). That method compares the state with
 * what is on screen and replaces just the banner or the body that differs. start() must follow
 * construction, as it presents the dialog and then sets off loading.
 */
#include "areas/objects/widgets/access/AssignEngineerDialog.h"

#include "areas/devices/access/DeviceEngineersController.h"
#include "areas/devices/texts/DeviceAccessTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zt {

namespace assign_engineer_dialog {

// Width inside the card's side margins: 420 plus 24 on each side gives the maximum card width of
// 468.
constexpr int kContentWidth = 420;

class AssignEngineerDialog : public OverlayQuestion<std::optional<QString>>
{
public:
    AssignEngineerDialog(QWidget* host, const DeviceEngineersApi& api, const QString& deviceId,
                         TimeSource& time)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = kContentWidth + 48, .sideMargin = 16, .verticalMargin = 12},
                          std::nullopt),
          m_controller(new AssignEngineerController(api, deviceId)), m_time(time)
    {
        setObjectName(QStringLiteral("assignEngineerDialog"));
        // Makes the dialog the controller's owner, so the two are destroyed together.
        m_controller->setParent(this);
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        column->addWidget(makeLabel(DeviceAccessTexts::assignEngineer(), 17, QFont::DemiBold,
                                    colourAt(palette::white), card));
        m_bannerSlot = new QVBoxLayout;
        m_bannerSlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(m_bannerSlot);
        m_bodySlot = new QVBoxLayout;
        m_bodySlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(m_bodySlot);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        m_cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { cancel(); }, false, card);
        m_cancel->setObjectName(QStringLiteral("assignCancel"));
        m_assign = new DialogActionButton(
            DeviceAccessTexts::assign(), [this] { assign(); }, true, card);
        m_assign->setObjectName(QStringLiteral("assignConfirm"));
        buttons->addWidget(m_cancel, 1);
        buttons->addWidget(m_assign, 1);
        column->addSpacing(4);
        column->addLayout(buttons);
        setDefaultButton(m_assign);
        // render() uses the slots and both buttons, so the handler is set and the first call made
        // after they exist.
        m_controller->setOnChanged([this] { render(); });
        render();
        fitToHost();
    }

    void start()
    {
        present();
        m_controller->load();
    }

private:
    // Ignored while a save is running, so that the dialog can't answer "none" for an assignment
    // that may still go through.
    void cancel()
    {
        if (!m_controller->state().saving)
            choose(std::nullopt);
    }

    // The reply can arrive after the dialog was destroyed, hence the QPointer instead of a plain
    // this. A reply without an e-mail keeps the dialog open for another try.
    void assign()
    {
        QPointer<AssignEngineerDialog> self(this);
        m_controller->assign().then([self](const std::optional<QString>& email) {
            if (self && email)
                self->choose(email);
        });
    }

    // Brings the widgets in line with the controller's state and can be called any number of
    // times. The card is fitted again at the end, since a new banner or body changes its height.
    void render()
    {
        const AssignEngineerState& state = m_controller->state();
        // The banner is rebuilt when the error differs from the one shown; other changes, such as
        // saving starting, leave it in place.
        if (state.error != m_shownError) {
            m_shownError = state.error;
            if (m_banner) {
                // Hidden at once so that it takes no room when the card is fitted below. Deletion
                // waits for the event loop because this may run from within the banner's own
                // callback, through clearError().
                m_banner->hide();
                m_banner->deleteLater();
                m_banner = nullptr;
            }
            if (state.error) {
                m_banner = new CommandErrorBanner(
                    *state.error, [this] { m_controller->clearError(); }, card());
                m_bannerSlot->addWidget(m_banner);
                m_banner->show();
            }
        }
        // The body follows the loading flag alone. Rebuilding it on each change would throw away
        // the drop-down together with the user's choice, for instance when saving starts.
        if (!m_bodyBuilt || m_bodyLoading != state.loading)
            buildBody(state);
        m_assign->setText(state.saving ? DeviceAccessTexts::saving() : DeviceAccessTexts::assign());
        // Depends on the two flags and not on a choice, so a press with no engineer selected
        // reaches the controller too.
        m_assign->setEnabled(!state.loading && !state.saving);
        m_cancel->setEnabled(!state.saving);
        fitToHost();
    }

    // Replaces the body with one of three: a spinner while loading, a note when the company has no
    // engineers, or the drop-down. Both flags are recorded first, so the next render() with the
    // same loading value leaves the body alone.
    void buildBody(const AssignEngineerState& state)
    {
        m_bodyBuilt = true;
        m_bodyLoading = state.loading;
        if (m_body) {
            m_body->hide();
            m_body->deleteLater();
        }
        // The old field was the body now due for deletion; without this reset the focus call at
        // the end could still reach it.
        m_field = nullptr;
        if (state.loading) {
            auto* holder = new QWidget(card());
            auto* line = new QHBoxLayout(holder);
            line->addStretch(1);
            line->addWidget(new SmallSpinner(m_time, 28, 3, colourAt(palette::accentBlue), holder));
            line->addStretch(1);
            m_body = holder;
        } else if (state.engineers.isEmpty()) {
            QLabel* none = makeLabel(DeviceAccessTexts::noCompanyEngineers(), 14, QFont::Normal,
                                     colourAt(palette::secondaryText), card());
            none->setObjectName(QStringLiteral("noCompanyEngineers"));
            none->setWordWrap(true);
            m_body = none;
        } else {
            QList<FormDropdownField::Choice> choices;
            // The tidied text is for display, while the untouched e-mail is the value handed to
            // the controller.
            for (const CompanyEngineer& engineer : state.engineers)
                choices.append({roomText(engineer.choiceText(), text_room::line), engineer.email});
            m_field = new FormDropdownField(
                DeviceAccessTexts::engineerField(), choices,
                [this](const QVariant& value) { m_controller->choose(value.toString()); }, card());
            m_field->setObjectName(QStringLiteral("engineerField"));
            // Together with the next line this sizes the box for about ten characters rather than
            // its longest entry, so a long name and e-mail can't stretch the card.
            m_field->box()->setMinimumContentsLength(10);
            m_field->box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            m_field->showValue(QVariant(), QString());
            m_body = m_field;
        }
        m_bodySlot->addWidget(m_body);
        // Shown now rather than by the layout later, so that the card is fitted to it.
        m_body->show();
        if (m_field)
            m_field->box()->setFocus(Qt::PopupFocusReason);
    }

    AssignEngineerController* m_controller;
    // Held by reference for the spinner, so it must outlive the dialog.
    TimeSource& m_time;
    QVBoxLayout* m_bannerSlot = nullptr;
    QVBoxLayout* m_bodySlot = nullptr;
    CommandErrorBanner* m_banner = nullptr;
    // The error the current banner was built for, none while there is no banner.
    std::optional<QString> m_shownError;
    QWidget* m_body = nullptr;
    FormDropdownField* m_field = nullptr;
    // Forces the first build: m_bodyLoading starts as true, so a first state that is loading would
    // otherwise look as if it were already shown.
    bool m_bodyBuilt = false;
    bool m_bodyLoading = true;
    DialogActionButton* m_cancel = nullptr;
    DialogActionButton* m_assign = nullptr;
};

} // namespace assign_engineer_dialog

// Without a context the future is ready at once with no e-mail, just as after "Cancel". Otherwise
// the future is taken before the dialog starts.
QFuture<std::optional<QString>> showAssignEngineerDialog(QWidget* context,
                                                         const DeviceEngineersApi& api,
                                                         const QString& deviceId, TimeSource& time)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    auto* dialog = new assign_engineer_dialog::AssignEngineerDialog(host, api, deviceId, time);
    QFuture<std::optional<QString>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
