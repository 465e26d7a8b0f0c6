/*
 * Builds a notice that registration is unavailable, with a button back to sign-in. All the work is
 * in the constructor, and nothing updates the page later, so it keeps the accent colour it was
 * built with.
 */
#include "areas/auth/widgets/RegistrationPending.h"

#include "app/router/RouterProviders.h"
#include "areas/auth/AuthRoutes.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zt {

RegistrationPending::RegistrationPending(ProviderScope& scope, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* title =
        makeLabel(AuthTexts::registrationTitle(), 34, 900, colourAt(palette::white), this, 1);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(20);
    QLabel* note = makeLabel(AuthTexts::registrationUnavailable(), 14, 400,
                             colourAt(palette::secondaryText), this);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(28);

    m_back = new QPushButton(AuthTexts::backToSignIn(), this);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setMinimumHeight(44);
    const QString accent = colourAt(accentColour()).name();
    // The hover fill needs HexArgb: plain name() leaves the alpha out and the fill would be
    // opaque. An opacity of 0.15 is about 38 of 255, hex 26, so the text starts with #26 before
    // the six colour digits.
    m_back->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; background:"
                       " transparent; color: %2; font-size: 14px; font-weight: 700;"
                       " padding: 0 20px; }"
                       " QPushButton:hover { background: %3; }"
                       " QPushButton:focus { border: 2px solid %1; }")
            .arg(accent, colourAt(palette::white).name(),
                 colourAt(accentColour(), 0.15).name(QColor::HexArgb)));
    // The scope is not kept as a member, so the lambda holds the router's address. The router has
    // to live for as long as the button can be pressed.
    Router* router = &scope.read(routerProvider);
    connect(m_back, &QPushButton::clicked, this, [router] { router->go(routes::signIn); });
    column->addWidget(m_back);
}

} // namespace zt
