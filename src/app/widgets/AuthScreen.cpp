/*
 * Centres the title and the form vertically: the two equal stretches share the spare height above
 * and below them.
 */
#include "app/widgets/AuthScreen.h"

#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

AuthScreen::AuthScreen(QWidget* form, QWidget* parent) : Screen(parent)
{
    auto* title = new QLabel(ShellTexts::appTitle(), this);
    title->setObjectName(QStringLiteral("authTitle"));
    QFont font = title->font();
    font.setPixelSize(32);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    // The layout makes the form a child of this screen, which then deletes it; without one the
    // title stands alone.
    if (form)
        layout->addWidget(form, 0, Qt::AlignHCenter);
    layout->addStretch();
}

} // namespace zt
