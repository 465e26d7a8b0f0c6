/*
 * Provides the eye button for a password field and the font and style for its line edit. Neither
 * part changes the edit's echo mode, so the code that uses them has to switch it and call
 * showClear() to match.
 */
#include "areas/auth/widgets/PasswordToggle.h"

#include "areas/auth/widgets/AuthTextField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/AuthTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

namespace zt {

PasswordToggle::PasswordToggle(QWidget* parent) : Surface(parent)
{
    setRadius(6);
    setHoverOverlay(colourAt(palette::white, 0.08));
    setFixedSize(32, 32);
    auto* row = new QHBoxLayout(this);
    // Margins of 7 on both sides leave 32 - 14 = 18 pixels, exactly the icon's size.
    row->setContentsMargins(7, 7, 7, 7);
    m_icon = makeIcon(QStringLiteral("eye"), 18, colourAt(palette::secondaryText), this);
    row->addWidget(m_icon);
    setKeyboardFocusRing(colourAt(accentColour()));
    showClear(false);
}

// The argument tells whether the password is readable now; the tooltip names what a click would do
// next, hence hidePassword() for true.
void PasswordToggle::showClear(bool clear)
{
    m_icon->setIcon(AppIconData{clear ? QStringLiteral("eyeClosed") : QStringLiteral("eye")});
    setToolTip(clear ? AuthTexts::hidePassword() : AuthTexts::showPassword());
}

QString PasswordToggle::iconName() const
{
    return m_icon->icon() ? m_icon->icon()->name : QString();
}

void givePasswordLook(QLineEdit& edit)
{
    edit.setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                             Qt::ImhNoPredictiveText);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(15);
    edit.setFont(mono);
    edit.setStyleSheet(bareLineEditStyle() +
                       QStringLiteral(" QLineEdit { lineedit-password-character: 8226;"
                                      " lineedit-password-mask-delay: 0; }"));
}

} // namespace zt
