#pragma once

#include "kit/components/OverlayDialog.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <optional>

class QLabel;
class QProgressBar;

namespace zt {

class DialogActionButton;
class FormDropdownField;
class LabeledTextField;
class ProviderScope;

// "Add device": a new device of the hub, named and of a type the service offers, in one room.
// The types are asked for once the dialog is up; until they come a thin bar stands in place of
// the list. "Add" is enabled with a name that is not blank, a type with an id and no save
// running; it posts the device through the card's action runner, which reloads the objects
// list, and answers true once the service took it. A refusal or a failure keeps the dialog, the
// name and the type, and tells "Could not add the device". While it saves, "Add" reads
// "Saving…" and neither button answers; "Cancel", Escape and a click beside it answer false (a
// dialog closed while it saves then says nothing of the outcome).
class AddDeviceDialog : public OverlayQuestion<bool>
{
public:
    static constexpr int kContentWidth = 380;

    // Shows the dialog over the context's window; without a window the answer is false.
    static QFuture<bool> ask(QWidget* context, ProviderScope& scope, const QString& hubId,
                             const QString& roomId);

    AddDeviceDialog(QWidget* host, ProviderScope& scope, QString hubId, QString roomId);

    LabeledTextField* nameField() const { return m_name; }
    // None while the types load.
    FormDropdownField* typeField() const { return m_types; }
    QProgressBar* loadingBar() const { return m_loading; }
    DialogActionButton* addButton() const { return m_add; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    bool isSaving() const { return m_saving; }
    std::optional<QString> selectedTypeId() const { return m_selectedTypeId; }
    // The labels of the type list, in the order the service sent the types.
    QStringList typeLabels() const;

    // The labels and ids of the types; a type without "description" is named by its "name".
    static QString typeLabelOf(const QJsonObject& type);
    static QString typeIdOf(const QJsonObject& type);

private:
    void loadTypes();
    void showTypes(QList<QJsonObject> types);
    void chooseType(const QString& id);
    void submit();
    void render();
    bool mayAdd() const;

    ProviderScope& m_scope;
    QString m_hubId;
    QString m_roomId;
    QList<QJsonObject> m_deviceTypes;
    std::optional<QString> m_selectedTypeId;
    bool m_loadingTypes = true;
    bool m_saving = false;
    LabeledTextField* m_name;
    QLabel* m_loadingLabel = nullptr;
    QProgressBar* m_loading = nullptr;
    FormDropdownField* m_types = nullptr;
    DialogActionButton* m_cancel;
    DialogActionButton* m_add;
};

} // namespace zt
