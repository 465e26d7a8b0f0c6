#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// One figure of the brand panel: the value large over its caption in small capitals.
class LoginStatBadge : public QWidget
{
public:
    LoginStatBadge(const QString& value, const QString& caption, QWidget* parent = nullptr);

    QString value() const;
    QString caption() const;

private:
    QLabel* m_value;
    QLabel* m_caption;
};

} // namespace zt
