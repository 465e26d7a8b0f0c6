#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QPointer>

class QScrollArea;
class QScrollBar;

namespace zt {

class AuthLayout;
class AuthTopBar;
class UpdateBanner;

// The width classes of the public pages: medium from 640, wide from 1024, narrow below.
struct AuthWidthClass
{
    static constexpr int kMediumWidth = 640;
    static constexpr int kWideWidth = 1024;

    bool medium = false;
    bool wide = false;

    static AuthWidthClass of(int width);
    bool operator==(const AuthWidthClass&) const = default;
};

// The frame of the public pages ("/" signs in, "/register" registers an engineer) on a black
// ground: the update banner, the top bar, and under it the form card with the brand panel,
// laid out anew whenever the width class changes. The form is kept across those changes.
class AuthScreen : public Screen
{
public:
    AuthScreen(ProviderScope& scope, QWidget* form, QWidget* parent = nullptr);

    const AuthWidthClass& widthClass() const { return m_class; }
    QWidget* form() const { return m_form; }
    UpdateBanner* updateBanner() const { return m_banner; }
    AuthTopBar* topBar() const { return m_topBar; }
    AuthLayout* content() const { return m_content; }
    QScrollArea* body() const { return m_body; }
    // Over the body's right edge, shown while the body scrolls.
    QScrollBar* scrollBar() const { return m_scrollBar; }
    // The accent's faint glow over the right half, on wide windows only.
    bool showsAccentGlow() const { return m_class.wide; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange(AuthWidthClass widthClass);
    void placeChipAfterForm();
    void placeScrollBar();

    ProviderScope& m_scope;
    QPointer<QWidget> m_form;
    AuthWidthClass m_class;
    UpdateBanner* m_banner;
    QWidget* m_topBarSlot;
    AuthTopBar* m_topBar = nullptr;
    QScrollArea* m_body;
    QScrollBar* m_scrollBar;
    AuthLayout* m_content = nullptr;
};

} // namespace zt
