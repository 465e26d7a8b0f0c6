#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The full-width amber box that says why the device's configuration cannot be changed now.
class ConfigLockNotice : public QWidget
{
public:
    explicit ConfigLockNotice(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_text;
};

} // namespace zt
