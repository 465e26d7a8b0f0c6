#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class Surface;

// The frame of a settings dialog: a header with an optional action at its left, the title in
// its centre and a close button at its right; a body that scrolls once it outgrows the frame;
// and an optional primary button at the bottom. At most kMaxWidth wide and kMaxHeight high.
class SettingsPanel : public QWidget
{
public:
    static constexpr int kMaxWidth = 620;
    static constexpr int kMaxHeight = 780;

    SettingsPanel(const QString& title, std::function<void()> onClose, QWidget* parent = nullptr);

    // Where the dialog lays out its sections, top to bottom.
    QVBoxLayout* body() const { return m_body; }
    void setHeaderAction(QWidget* action);
    DialogActionButton* setPrimaryButton(const QString& label, std::function<void()> onPress);

    QString title() const;
    Surface* closeButton() const { return m_close; }
    DialogActionButton* primaryButton() const { return m_primary; }
    QScrollArea* scrollArea() const { return m_scroll; }

    // The header, the whole body and the footer, within the largest size.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

private:
    QGridLayout* m_header;
    QLabel* m_title;
    Surface* m_close;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_body;
    QVBoxLayout* m_footer;
    DialogActionButton* m_primary = nullptr;
};

} // namespace zt
