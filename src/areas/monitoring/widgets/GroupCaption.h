#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// The caption over a group of rows (the primary and the backup teams): upper case, small, grey.
class GroupCaption : public QLabel
{
public:
    explicit GroupCaption(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
