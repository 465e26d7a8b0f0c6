#pragma once

#include "areas/objects/contacts/ContactDraft.h"
#include "areas/objects/contacts/ObjectContact.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

#include <functional>
#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace zt {

class ContactNotifyMark;
class DialogActionButton;
class ObjectContactsRepository;
class SmallSpinner;
class Surface;

// Edits a contact in place, or a new one: both names, the notify toggle, the phones (one field
// at least, "Remove" only when there are two or more), the e-mail and "Save". A refused save
// says so in a toast and keeps what was typed.
class ContactEditor : public Screen
{
public:
    ContactEditor(ObjectContactsRepository& contacts, TimeSource& time, const QString& deviceId,
                  const std::optional<ObjectContact>& contact,
                  std::function<void(const ObjectContact&)> onSaved, std::function<void()> onCancel,
                  int padding, QWidget* parent = nullptr);

    ContactDraft draft() const;
    bool isSaving() const { return m_saving; }
    QList<QLineEdit*> phoneFields() const { return m_phones; }
    QList<QWidget*> removeButtons() const { return m_removes; }
    QLineEdit* firstNameField() const { return m_firstName; }
    QLineEdit* lastNameField() const { return m_lastName; }
    QLineEdit* emailField() const { return m_email; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    Surface* notifyToggle() const { return m_notifyToggle; }
    bool notifyMarkShownOn() const;
    void addPhoneField(const QString& text = QString());
    void save();

private:
    void removePhoneField(QLineEdit* field);
    void refresh();

    ObjectContactsRepository& m_contacts;
    TimeSource& m_time;
    QString m_deviceId;
    ObjectContact m_edited;
    bool m_isNew;
    std::function<void(const ObjectContact&)> m_onSaved;
    std::function<void()> m_onCancel;
    bool m_saving = false;
    bool m_notify = true;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_email = nullptr;
    QVBoxLayout* m_phoneRows = nullptr;
    QList<QLineEdit*> m_phones;
    QList<QWidget*> m_removes;
    QList<QWidget*> m_rows;
    Surface* m_notifyToggle = nullptr;
    ContactNotifyMark* m_notifyMark = nullptr;
    DialogActionButton* m_save = nullptr;
    SmallSpinner* m_saveSpinner = nullptr;
    DialogActionButton* m_cancel = nullptr;
};

} // namespace zt
