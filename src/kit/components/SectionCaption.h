#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// The caption over a section of a settings panel ("DANGER ZONE"): the text in capitals, grey,
// small and semi-bold with a little spacing between the letters.
class SectionCaption : public QLabel
{
public:
    static constexpr int kPixelSize = 12;
    static constexpr qreal kLetterSpacing = 0.5;

    explicit SectionCaption(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
