/*
 * Asks for a room name and hands it back through a future. ask() builds the dialog, presents it
 * and puts the keyboard in the field. Both the "Save" button and Enter lead to save(), which
 * either writes a refusal into the red line and leaves the dialog open, or answers with the name.
 * Nothing is sent from here: storing the name is up to the caller.
 */
#include "areas/objects/widgets/rooms/RoomNameDialog.h"

#include "areas/objects/rooms/RoomsPanelState.h"
#include "areas/objects/texts/RoomsTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

// An empty optional means no name was given, either because the user cancelled or because there
// was no window to show the dialog in.
QFuture<std::optional<QString>> RoomNameDialog::ask(QWidget* context, const QString& title,
                                                    const QString& initial,
                                                    const QList<QJsonObject>& rooms,
                                                    const std::optional<QString>& editedRoomId)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    auto* dialog = new RoomNameDialog(host, title, initial, rooms, editedRoomId);
    QFuture<std::optional<QString>> answer = dialog->answer();
    dialog->present();
    dialog->m_field->field()->setFocus(Qt::PopupFocusReason);
    return answer;
}

// The rooms are held by value, so names are checked against the list as it was when the dialog
// opened. The nullopt passed to the base is the answer for closing without a choice.
RoomNameDialog::RoomNameDialog(QWidget* host, const QString& title, const QString& initial,
                               QList<QJsonObject> rooms, std::optional<QString> editedRoomId)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kContentWidth + 48, .sideMargin = 16, .verticalMargin = 12},
                      std::nullopt),
      m_rooms(std::move(rooms)), m_editedRoomId(std::move(editedRoomId))
{
    setObjectName(QStringLiteral("roomNameDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(0);
    QLabel* heading = makeLabel(title, 18, QFont::DemiBold, colourAt(palette::white), card);
    heading->setWordWrap(true);
    column->addWidget(heading);
    column->addSpacing(16);
    m_field = new LabeledTextField(RoomsTexts::roomName(), initial, card);
    m_field->setObjectName(QStringLiteral("roomNameField"));
    column->addWidget(m_field);
    column->addSpacing(6);
    m_error = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), card);
    m_error->setObjectName(QStringLiteral("roomNameError"));
    m_error->setWordWrap(true);
    // Keeps room for one line while there is no error, so the buttons do not jump when a short
    // message appears.
    m_error->setMinimumHeight(16);
    column->addWidget(m_error);
    column->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
    m_cancel->setObjectName(QStringLiteral("roomNameCancel"));
    m_save = new DialogActionButton(
        CommonTexts::save(), [this] { save(); }, true, card);
    m_save->setObjectName(QStringLiteral("roomNameSave"));
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_save, 1);
    column->addLayout(buttons);
    // Enter in the field saves, as the keyboard is already there.
    QObject::connect(m_field->field(), &QLineEdit::returnPressed, this, [this] { save(); });
    setDefaultButton(m_save);
    fitToHost();
}

QString RoomNameDialog::errorText() const
{
    return m_error->text();
}

void RoomNameDialog::save()
{
    // Trimmed before the check, so the name tested is exactly the one answered: "  Hall " is
    // compared and returned as "Hall".
    const QString name = m_field->text().trimmed();
    // The edited room's id goes along so that its own present name does not count as taken.
    if (const std::optional<RoomNameRefusal> refusal =
            roomNameRefusal(m_rooms, name, m_editedRoomId)) {
        // Every refusal other than empty reads as "taken", so a new kind of refusal needs its own
        // text here.
        m_error->setText(*refusal == RoomNameRefusal::empty ? RoomsTexts::nameEmpty()
                                                            : RoomsTexts::nameTaken());
        return;
    }
    choose(name);
}

} // namespace zt
