#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// A caption above a value of the object card: grey, 12 pt.
class InfoCaption : public QLabel
{
public:
    explicit InfoCaption(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
