#pragma once

#include "areas/objects/contacts/ObjectContact.h"
#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace zt {

class ContactCard;
class ContactEditor;
class ContactListRow;
class ObjectContactsRepository;

// The contact persons of a device of the maker's own line: the list on the left, the selected
// contact on the right (its card, or its editor), "Add a contact person" under the list.
class ObjectContactsPanel : public Screen
{
public:
    struct Dialogs
    {
        std::function<QFuture<std::optional<ObjectContact>>(QWidget*, const QString&)> add;
        std::function<QFuture<bool>(QWidget*, const ObjectContact&)> confirmDelete;
    };

    ObjectContactsPanel(ObjectContactsRepository& contacts, TimeSource& time,
                        const QString& deviceId, QWidget* parent = nullptr);

    void setDeviceId(const QString& deviceId);
    void setDialogs(Dialogs dialogs);

    void load(const std::optional<QString>& select = std::nullopt);
    void addContact();
    void deleteContact(const ObjectContact& contact);

    const QList<ObjectContact>& contacts() const { return m_contacts; }
    bool isLoading() const { return m_loading; }
    std::optional<QString> error() const { return m_error; }
    std::optional<QString> selectedId() const { return m_selectedId; }
    bool isEditing() const { return m_editing; }
    QList<ContactListRow*> rows() const { return m_rows; }
    ContactCard* card() const { return m_card; }
    ContactEditor* editor() const { return m_editor; }
    // The text shown in place of a list or a selection; empty when there is none.
    QString listNotice() const { return m_listNotice; }
    QString detailsNotice() const { return m_detailsNotice; }

protected:
    void start() override;

private:
    void render();
    void renderDetails();
    void select(const QString& id);
    void setEditing(bool editing);

    ObjectContactsRepository& m_repository;
    TimeSource& m_time;
    QString m_deviceId;
    Dialogs m_dialogs;
    QList<ObjectContact> m_contacts;
    bool m_loading = true;
    std::optional<QString> m_error;
    std::optional<QString> m_selectedId;
    bool m_editing = false;
    quint64 m_loadNumber = 0;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_details = nullptr;
    QVBoxLayout* m_detailsColumn = nullptr;
    QWidget* m_detailsContent = nullptr;
    QList<ContactListRow*> m_rows;
    ContactCard* m_card = nullptr;
    ContactEditor* m_editor = nullptr;
    QString m_listNotice;
    QString m_detailsNotice;
};

} // namespace zt
