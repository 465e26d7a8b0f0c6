#pragma once

#include "areas/objects/contacts/ObjectContact.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class DialogActionButton;
class LineClampedText;

// A contact read-only: "Edit", the name, one row per phone ("Phone", "Phone 2", …), the e-mail
// when there is one, and "Delete profile".
class ContactCard : public QWidget
{
public:
    ContactCard(const ObjectContact& contact, std::function<void()> onEdit,
                std::function<void()> onDelete, QWidget* parent = nullptr);

    // The labels and values shown, in order, as "label: value" (a value before its cut to the
    // width).
    QStringList rows() const;
    DialogActionButton* editButton() const { return m_edit; }
    DialogActionButton* deleteButton() const { return m_delete; }

private:
    QList<QPair<QLabel*, LineClampedText*>> m_rows;
    DialogActionButton* m_edit;
    DialogActionButton* m_delete;
};

} // namespace zt
