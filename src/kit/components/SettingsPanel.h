#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class AppIcon;
class PrimaryActionButton;
class Surface;

// The frame of a settings dialog: a header with an optional leading view in its left slot, the
// title in its centre and a close button in the accent colour at its right; a body that
// scrolls once it outgrows the frame, while the header and the button stay in place; and an
// optional primary button at the bottom. At most kMaxWidth wide and kMaxHeight high.
class SettingsPanel : public QWidget
{
public:
    static constexpr int kMaxWidth = 620;
    static constexpr int kMaxHeight = 780;
    static constexpr int kLeadingSlot = 48;

    SettingsPanel(const QString& title, std::function<void()> onClose, QWidget* parent = nullptr);

    // Where the dialog lays out its sections, top to bottom.
    QVBoxLayout* body() const { return m_body; }
    void setHeaderAction(QWidget* action);
    // Without an action the button is shown disabled.
    PrimaryActionButton* setPrimaryButton(const QString& label, std::function<void()> onPress = {});

    QString title() const;
    Surface* closeButton() const { return m_close; }
    PrimaryActionButton* primaryButton() const { return m_primary; }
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
    PrimaryActionButton* m_primary = nullptr;
    AppIcon* m_closeIcon;
};

} // namespace zt
