#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class Surface;

// The editor's head: the title in its centre, a back arrow at its left when there is a back
// action, a close icon at its right, and a line below.
class ReceiverEditorTitleBar : public QWidget
{
public:
    // Without onBack there is no back arrow.
    ReceiverEditorTitleBar(const QString& title, std::function<void()> onBack,
                           std::function<void()> onClose, QWidget* parent = nullptr);

    QString title() const;
    Surface* backButton() const { return m_back; }
    Surface* closeButton() const { return m_close; }

private:
    QLabel* m_title;
    Surface* m_back = nullptr;
    Surface* m_close;
};

} // namespace zt
