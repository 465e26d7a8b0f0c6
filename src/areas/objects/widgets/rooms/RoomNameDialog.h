#pragma once

#include "kit/components/OverlayDialog.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <optional>

class QLabel;

namespace zt {

class DialogActionButton;
class LabeledTextField;

// The name of a new or renamed room: one field under the title, prefilled, and a red line under
// it. "Save" answers the trimmed name, unless it is empty or another room (by id) already has
// it in any letter case: then the line says why and the dialog stays. "Cancel", Escape and a
// click beside the card answer nothing. The keyboard starts in the field.
class RoomNameDialog : public OverlayQuestion<std::optional<QString>>
{
public:
    static constexpr int kContentWidth = 380;

    // Shows the dialog over the context's window; without a window the answer is nothing.
    static QFuture<std::optional<QString>> ask(QWidget* context, const QString& title,
                                               const QString& initial,
                                               const QList<QJsonObject>& rooms,
                                               const std::optional<QString>& editedRoomId);

    RoomNameDialog(QWidget* host, const QString& title, const QString& initial,
                   QList<QJsonObject> rooms, std::optional<QString> editedRoomId);

    LabeledTextField* nameField() const { return m_field; }
    QString errorText() const;
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    void save();

    QList<QJsonObject> m_rooms;
    std::optional<QString> m_editedRoomId;
    LabeledTextField* m_field;
    QLabel* m_error;
    DialogActionButton* m_cancel;
    DialogActionButton* m_save;
};

} // namespace zt
