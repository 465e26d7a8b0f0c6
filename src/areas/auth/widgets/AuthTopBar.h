#pragma once

#include "app/state/ProviderScope.h"

#include <QtWidgets/QWidget>

namespace zt {

class ElidedLabel;
class LanguagePickerChip;

// The bar over the public pages: the logo in the accent at the left; at the right the
// tagline (from medium width up) and the language picker.
class AuthTopBar : public QWidget
{
public:
    static constexpr int kLogoHeight = 36;

    AuthTopBar(ProviderScope& scope, bool medium, QWidget* parent = nullptr);

    // Null below medium width.
    ElidedLabel* tagline() const { return m_tagline; }
    LanguagePickerChip* languageChip() const { return m_chip; }

private:
    ElidedLabel* m_tagline = nullptr;
    LanguagePickerChip* m_chip;
};

} // namespace zt
