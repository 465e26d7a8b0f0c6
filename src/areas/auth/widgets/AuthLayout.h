#pragma once

#include <QtWidgets/QWidget>

namespace zt {

class AuthFormCard;
class BrandPanel;

// The body of the public pages: the form card and the brand panel side by side when wide,
// else the card over the panel, centred in at most kMaxWidth.
class AuthLayout : public QWidget
{
public:
    static constexpr int kMaxWidth = 1200;

    AuthLayout(bool medium, bool wide, QWidget* form, QWidget* parent = nullptr);

    AuthFormCard* formCard() const { return m_card; }
    BrandPanel* brandPanel() const { return m_panel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMargins m_margins;
    AuthFormCard* m_card;
    BrandPanel* m_panel;
};

} // namespace zt
