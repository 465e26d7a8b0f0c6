#pragma once

#include "areas/devices/access/ClientUser.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class LineClampedText;
class Surface;

// The client users of a device in a frame: "EMAIL", "INVITED", "ADMIN" and "ACTIONS"; a row
// holds the e-mail, the invitation time, the admin chip that toggles it and a red "Remove
// access"; neither of those two reacts on a row without an e-mail.
class ClientUsersTable : public QWidget
{
public:
    ClientUsersTable(const QList<ClientUser>& users,
                     std::function<void(const ClientUser&)> onToggleAdmin,
                     std::function<void(const ClientUser&)> onRemove, QWidget* parent = nullptr);

    qsizetype rowCount() const { return m_emails.size(); }
    LineClampedText* emailCell(qsizetype row) const { return m_emails.at(row); }
    LineClampedText* invitedCell(qsizetype row) const { return m_times.at(row); }
    Surface* adminChip(qsizetype row) const { return m_chips.at(row); }
    QLabel* adminText(qsizetype row) const { return m_chipTexts.at(row); }
    Surface* removeButton(qsizetype row) const { return m_remove.at(row); }

private:
    QList<LineClampedText*> m_emails;
    QList<LineClampedText*> m_times;
    QList<Surface*> m_chips;
    QList<QLabel*> m_chipTexts;
    QList<Surface*> m_remove;
};

} // namespace zt
