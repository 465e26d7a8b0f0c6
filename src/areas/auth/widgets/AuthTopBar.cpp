/*
 * Lays out the logo, an optional tagline and the language picker in one row. The medium flag is
 * read only here, so crossing that width takes a new bar; AuthScreen compares tagline() with null
 * to tell which kind it has.
 */
#include "areas/auth/widgets/AuthTopBar.h"

#include "areas/auth/widgets/AuthFixedTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LanguagePickerChip.h"
#include "kit/components/Surface.h"
#include "kit/widgets/ElidedLabel.h"
#include "kit/widgets/LogoImage.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

AuthTopBar::AuthTopBar(ProviderScope& scope, bool medium, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 14, 24, 14);
    row->setSpacing(16);
    auto* logo = new LogoImage(kLogoHeight, colourAt(accentColour()), this);
    logo->setObjectName(QStringLiteral("authLogo"));
    row->addWidget(logo, 0, Qt::AlignVCenter);
    if (medium) {
        m_tagline = new ElidedLabel(authfixed::tagline(), this);
        QFont font = m_tagline->font();
        font.setPixelSize(11);
        font.setWeight(QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        m_tagline->setFont(font);
        m_tagline->setColour(colourAt(palette::secondaryText));
        m_tagline->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // With the width ignored, a long tagline doesn't raise the width the bar asks for; the
        // stretch of 1 gives it whatever lies between logo and picker.
        m_tagline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(m_tagline, 1, Qt::AlignVCenter);
    } else {
        // Without a tagline, m_tagline stays null and this stretch keeps the picker at the far
        // end.
        row->addStretch(1);
    }
    m_chip = new LanguagePickerChip(scope, this);
    m_chip->setKeyboardFocusRing(colourAt(accentColour()));
    row->addWidget(m_chip, 0, Qt::AlignVCenter);
}

} // namespace zt
