#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The users list of a device that has none: a centred grey "No users found".
class NoUsersView : public QWidget
{
public:
    explicit NoUsersView(QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_text;
};

} // namespace zt
