/*
 * Turns six text fields into a request that creates or updates a response team. Whether m_team
 * holds a value decides the title, the prefilled text and which call save() makes. The typed text
 * goes from the fields through form() into a JSON body and on to the team list's notifier, and the
 * returned future leads either to dismiss() or to a toast. m_saving and m_closed guard this path:
 * the first blocks a second save and any closing while a request runs, the second makes closing
 * final.
 */
#include "areas/company/widgets/teams/ResponseTeamEditorDialog.h"

#include "api/envelope/SaveErrorText.h"
#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/teams/ResponseTeamsListNotifier.h"
#include "areas/company/texts/ResponseTeamEditorTexts.h"
#include "areas/company/texts/ResponseTeamsPageTexts.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

ResponseTeamEditorDialog::ResponseTeamEditorDialog(ProviderScope& scope, QWidget* host,
                                                   std::optional<ResponseTeam> team)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kContentWidth + 48, .sideMargin = 24, .verticalMargin = 24}),
      m_scope(scope), m_team(std::move(team))
{
    setObjectName(QStringLiteral("responseTeamEditorDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    m_title = makeLabel(titleText(), 20, QFont::DemiBold, colourAt(palette::white), card);
    column->addWidget(m_title);

    auto* scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so the fields stretch with the card and no
    // horizontal scroll bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    scroll->setWidget(content);
    // The fields lie on the card's ground; setWidget() gave the content a fill of its own.
    content->setAutoFillBackground(false);
    auto* fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(10);
    // Without a team the form is default-constructed, and the fields start from its values.
    const ResponseTeamForm prefill = m_team ? ResponseTeamForm::of(*m_team) : ResponseTeamForm{};
    // The order here is a contract with form(), which reads the fields back by index 0 to 5.
    // Moving, adding or removing an entry means changing the indices there and the height computed
    // below.
    const QList<QPair<QString, QString>> shown{
        {ResponseTeamEditorTexts::callSign(), prefill.callSign},
        {ResponseTeamEditorTexts::number(), prefill.number},
        {ResponseTeamEditorTexts::phones(), prefill.phones},
        {ResponseTeamEditorTexts::baseAddress(), prefill.dislocationAddress},
        {ResponseTeamEditorTexts::vehicle(), prefill.vehicle},
        {ResponseTeamEditorTexts::plate(), prefill.vehicleRegistrationNumber}};
    for (const auto& [label, text] : shown) {
        auto* field = new LabeledTextField(label, text, content);
        // Enter reaches save() from each field, even while the buttons are disabled during a save;
        // the check at the top of save() is what stops a second request.
        QObject::connect(field->field(), &QLineEdit::returnPressed, this, [this] { save(); });
        fields->addWidget(field);
        m_fields.append(field);
    }
    // Six fields and the five gaps of 10 between them, so the gaps take 50. The numbers follow the
    // entries and the spacing set above.
    const int fieldsHeight = 6 * LabeledTextField::kHeight + 5 * 10;
    // The scroll area may shrink to 160 while the content keeps its full height, and the
    // difference is what scrolls.
    scroll->setMinimumHeight(std::min(fieldsHeight, 160));
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->setMinimumHeight(fieldsHeight);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { dismiss(); }, false, card);
    m_cancel->setFixedHeight(44);
    m_save = new DialogActionButton(
        CommonTexts::save(), [this] { save(); }, true, card);
    m_save->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    setDefaultButton(m_save);
    // The card wants room for all six fields and gives way to a short window by scrolling them.
    card->setMinimumHeight(0);
    fitToHost();
}

QString ResponseTeamEditorDialog::titleText() const
{
    return m_team ? ResponseTeamEditorTexts::editTeam() : ResponseTeamsPageTexts::addTeam();
}

void ResponseTeamEditorDialog::open()
{
    present();
    // The constructor always adds six fields, so first() is valid here and is the call sign.
    m_fields.first()->field()->setFocus(Qt::PopupFocusReason);
}

ResponseTeamForm ResponseTeamEditorDialog::form() const
{
    // Each index matches the position in the constructor's list; index 3, for example, is the base
    // address.
    return {.callSign = m_fields[0]->text(),
            .number = m_fields[1]->text(),
            .phones = m_fields[2]->text(),
            .dislocationAddress = m_fields[3]->text(),
            .vehicle = m_fields[4]->text(),
            .vehicleRegistrationNumber = m_fields[5]->text()};
}

void ResponseTeamEditorDialog::save()
{
    if (m_saving || m_closed)
        return;
    setSaving(true);
    // The body is built before the request starts. The fields stay editable during a save, and
    // what is typed then does not get into this request.
    const QJsonObject body = form().requestBody();
    ResponseTeamsListNotifier& teams = m_scope.notifier(responseTeamsListProvider);
    // An existing team is updated under its own id; a new one has no id to send, so only the body
    // goes.
    QFuture<void> saved = m_team ? teams.updateTeam(m_team->id, body) : teams.createTeam(body);
    // The toast belongs to the host and not to this dialog. The QPointer turns null if the host is
    // destroyed before the reply.
    const QPointer<QWidget> host = parentWidget();
    TimeSource* time = &m_scope.read(timeSourceProvider);
    // The continuation takes the future itself and not its result, so it also runs after a failed
    // save and can handle the error here.
    saved
        .then(guarded(this,
                      [this, host, time](QFuture<void> done) {
                          if (m_closed)
                              return;
                          try {
                              // The future is already finished, so this does not block; it
                              // rethrows the stored exception if the save failed.
                              done.waitForFinished();
                          } catch (...) {
                              // The typed team stays for another try.
                              setSaving(false);
                              showToast(host, describeSaveError(std::current_exception()), *time);
                              return;
                          }
                          // Cleared before dismiss(), which refuses to close while m_saving is
                          // true; in the other order the dialog would stay open after a successful
                          // save. The buttons are left disabled because they go with the dialog.
                          m_saving = false;
                          dismiss();
                      }))
        .onFailed([](const OwnerGone&) {});
}

void ResponseTeamEditorDialog::setSaving(bool saving)
{
    m_saving = saving;
    for (DialogActionButton* button : {m_save, m_cancel}) {
        button->setPressable(!saving);
        button->setEnabled(!saving);
    }
}

void ResponseTeamEditorDialog::dismiss()
{
    // Escape and a click beside the card do not leave a running save behind either.
    if (m_closed || m_saving)
        return;
    // Set before hide() so that anything that runs because of the hiding already finds the dialog
    // closed.
    m_closed = true;
    hide();
    deleteLater();
}

} // namespace zt
