#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class Surface;

// The last failed command's text on a red-tinted box, until the user closes it.
class CommandErrorBanner : public QWidget
{
public:
    CommandErrorBanner(const QString& message, std::function<void()> onClose,
                       QWidget* parent = nullptr);

    QString messageText() const;
    Surface* closeButton() const { return m_close; }

private:
    QLabel* m_message;
    Surface* m_close;
};

} // namespace zt
