/*
 * Shows the form for adding or editing a device user and keeps it open until a save succeeds or
 * the user cancels. An empty user record means adding. save() checks the number, locks the form,
 * sends the body through the device card notifier and waits: success shows a toast and answers
 * true, failure unlocks the form and shows the error above the fields. m_saving links these steps
 * and blocks both a second save and a dismissal. Whatever changes the height of the body ends in
 * relayout().
 */
#include "areas/devices/widgets/config/DeviceUserDialog.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/config/DeviceUserForm.h"
#include "areas/devices/texts/DeviceUserTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/DeviceUserGroupSelector.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/WholeBodyScroll.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace device_user_dialog {

// The width of the fields. The card adds its side margins of 24 + 24 = 48, which makes it at most
// 508 wide.
constexpr int kContentWidth = 460;

// The dialog behind showDeviceUserDialog. It answers true only after a successful save, so the
// caller can take true as a sign that the user was stored.
class DeviceUserDialog : public OverlayQuestion<bool>
{
public:
    // The prefill is read from m_user, not from the parameter, which has been moved from by then.
    // This depends on m_user being declared before m_prefill, because members are initialised in
    // the order of declaration.
    DeviceUserDialog(QWidget* host, ProviderScope& scope, QString deviceId, QJsonObject user,
                     QMap<int, QString> groupNames)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = kContentWidth + 48, .sideMargin = 16, .verticalMargin = 12},
                          false),
          m_scope(scope), m_deviceId(std::move(deviceId)), m_user(std::move(user)),
          m_names(std::move(groupNames)), m_prefill(deviceUserFields(m_user))
    {
        setObjectName(QStringLiteral("deviceUserDialog"));
        const bool adding = m_user.isEmpty();
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        QLabel* title =
            makeLabel(adding ? DeviceUserTexts::addTitle() : DeviceUserTexts::editTitle(), 17,
                      QFont::DemiBold, colourAt(palette::white), card);
        title->setObjectName(QStringLiteral("deviceUserTitle"));
        column->addWidget(title);

        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("deviceUserBody"));
        auto* content = new QVBoxLayout(body);
        content->setContentsMargins(0, 0, 4, 0);
        content->setSpacing(12);
        // An empty slot at the top of the scrolled body, which showError() fills and clears.
        m_errorPlace = new QVBoxLayout;
        m_errorPlace->setContentsMargins(0, 0, 0, 0);
        content->addLayout(m_errorPlace);
        // Only a new user gets a number field. When editing, m_number stays null and save() uses
        // the number from the record.
        if (adding) {
            m_number = new DialogTextField(DeviceUserTexts::numberField(), m_prefill.number,
                                           {.keyboard = Qt::ImhDigitsOnly}, body);
            m_number->setObjectName(QStringLiteral("deviceUserNumber"));
            content->addWidget(m_number);
        }
        m_name = new DialogTextField(DeviceUserTexts::nameField(), m_prefill.name, {}, body);
        m_name->setObjectName(QStringLiteral("deviceUserName"));
        content->addWidget(m_name);
        m_tmCard = new DialogTextField(DeviceUserTexts::tmCardField(), m_prefill.tmCard,
                                       {.masked = true}, body);
        m_tmCard->setObjectName(QStringLiteral("deviceUserTmCard"));
        content->addWidget(m_tmCard);
        m_groups = new DeviceUserGroupSelector(m_names, m_prefill.groups, body);
        // The selector changes height by itself, and the card would keep its old size without this
        // call.
        m_groups->setOnResize([this] { relayout(); });
        content->addWidget(m_groups);
        m_enabled = new QCheckBox(DeviceUserTexts::enabled(), body);
        m_enabled->setObjectName(QStringLiteral("deviceUserEnabled"));
        m_enabled->setStyleSheet(QStringLiteral("QCheckBox { color: white; font-size: 14px; }"));
        m_enabled->setChecked(m_prefill.enabled);
        content->addWidget(m_enabled);
        m_body = body;
        m_scroll = new WholeBodyScroll(body, card);
        column->addWidget(m_scroll, 1);

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        m_cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(false); }, false, card);
        m_cancel->setObjectName(QStringLiteral("deviceUserCancel"));
        m_save = new DialogActionButton(
            CommonTexts::save(), [this] { save(); }, true, card);
        m_save->setObjectName(QStringLiteral("deviceUserSave"));
        buttons->addWidget(m_cancel, 1);
        buttons->addWidget(m_save, 1);
        column->addSpacing(4);
        column->addLayout(buttons);
        // Enter in a field saves; the field's ground would take the key otherwise.
        for (DialogTextField* field : {m_number, m_name, m_tmCard}) {
            // m_number is null when editing.
            if (field)
                QObject::connect(field->field(), &QLineEdit::returnPressed, this,
                                 [this] { save(); });
        }
        setDefaultButton(m_save);
        fitToHost();
    }

    void start()
    {
        // Focus is set after the dialog is presented, so that it ends up in the first field: the
        // number when adding, the name when editing.
        present();
        (m_number ? m_number : m_name)->field()->setFocus(Qt::PopupFocusReason);
    }

protected:
    // A save under way is waited for: its answer decides whether the dialog closes.
    void dismiss() override
    {
        if (!m_saving)
            OverlayQuestion::dismiss();
    }

private:
    void save()
    {
        // Enter in a field calls save() directly, so the disabled button alone would not stop a
        // second request.
        if (m_saving)
            return;
        const QString typed = m_number ? m_number->text() : m_prefill.number;
        // A number that cannot be read ends the attempt here: nothing is sent and the form stays
        // editable.
        const std::optional<int> number = deviceUserNumber(typed);
        if (!number) {
            showError(DeviceUserTexts::numberRequired());
            return;
        }
        const DeviceUserFields fields{.number = typed,
                                      .name = m_name->text(),
                                      .tmCard = m_tmCard->text(),
                                      .groups = m_groups->chosen(),
                                      .enabled = m_enabled->isChecked()};
        // Locked before the request goes out, so that neither Enter nor Escape can get in between.
        setSaving(true);
        // Clears the error of an earlier attempt, so that it does not stand there while the new
        // one runs.
        showError(std::nullopt);
        // The toast belongs on the window, since the dialog is closing when it appears. The
        // QPointer in the continuation covers a window destroyed while the save was running.
        QWidget* host = parentWidget();
        // The original record goes in along with the edited fields and the group names. Passing
        // this as the context of then() ties the continuation to the dialog: it does not run once
        // the dialog is gone, so the captured pointer is not used after that.
        m_scope.notifier(deviceCardProvider)
            .saveUser(m_scope.read(deviceApiClientsProvider), m_deviceId, *number,
                      deviceUserBody(m_user, fields, m_names))
            .then(this, [this, host = QPointer<QWidget>(host)](bool saved) {
                if (saved) {
                    if (host)
                        showToast(host, DeviceUserTexts::saved(), m_scope.read(timeSourceProvider));
                    // Unlocked before the answer is given, because dismiss() does nothing while
                    // m_saving is set.
                    setSaving(false);
                    choose(true);
                    return;
                }
                setSaving(false);
                // Prefers the message the notifier's state holds and falls back to the general
                // text. The dialog stays open with everything typed, ready for another try.
                showError(m_scope.read(deviceCardProvider)
                              .message.value_or(DeviceUserTexts::saveFailed()));
            });
    }

    // Sets the flag, both buttons and the save label together, so call this instead of changing
    // m_saving alone.
    void setSaving(bool saving)
    {
        m_saving = saving;
        m_save->setEnabled(!saving);
        m_cancel->setEnabled(!saving);
        m_save->setText(saving ? DeviceUserTexts::saving() : CommonTexts::save());
    }

    // Replaces the error box, or only removes it when given nullopt, so there is at most one at a
    // time.
    void showError(const std::optional<QString>& error)
    {
        if (m_banner) {
            m_banner->hide();
            // Deleted later, not at once, because this may be running inside the banner's own
            // close callback. Hiding it first takes it out of the layout straight away.
            m_banner->deleteLater();
            m_banner = nullptr;
        }
        if (error) {
            m_banner = new CommandErrorBanner(*error, [this] { showError(std::nullopt); });
            m_banner->setObjectName(QStringLiteral("deviceUserError"));
            m_errorPlace->addWidget(m_banner);
            // A hidden widget takes no room in a layout, so the banner has to be shown before
            // relayout() measures the body.
            m_banner->show();
        }
        relayout();
    }

    // The card follows its body at once when the menu or the error box comes or goes.
    void relayout()
    {
        // Works from the inside out: the body is measured first, then the scroll area, then the
        // card, and fitToHost() comes last. In another order an outer layout would use an old
        // size.
        m_body->layout()->invalidate();
        m_body->layout()->activate();
        // The card's layout keeps the area's last size hint until told.
        m_scroll->updateGeometry();
        card()->layout()->invalidate();
        fitToHost();
    }

    // Held by reference, so the scope must outlive the dialog; the continuation in save() still
    // reads from it.
    ProviderScope& m_scope;
    QString m_deviceId;
    // The record as it was passed in, empty when adding. Edits stay in the fields and are not
    // written back here.
    QJsonObject m_user;
    QMap<int, QString> m_names;
    DeviceUserFields m_prefill;
    QWidget* m_body;
    WholeBodyScroll* m_scroll;
    QVBoxLayout* m_errorPlace;
    CommandErrorBanner* m_banner = nullptr;
    DialogTextField* m_number = nullptr;
    DialogTextField* m_name;
    DialogTextField* m_tmCard;
    DeviceUserGroupSelector* m_groups;
    QCheckBox* m_enabled;
    DialogActionButton* m_cancel;
    DialogActionButton* m_save;
    bool m_saving = false;
};

} // namespace device_user_dialog

QFuture<bool> showDeviceUserDialog(QWidget* context, ProviderScope& scope, const QString& deviceId,
                                   const QJsonObject& user, const QMap<int, QString>& groupNames)
{
    // As in the deletion question, a null context gives false at once, which the caller cannot
    // tell from a cancel.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog =
        new device_user_dialog::DeviceUserDialog(host, scope, deviceId, user, groupNames);
    QFuture<bool> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
