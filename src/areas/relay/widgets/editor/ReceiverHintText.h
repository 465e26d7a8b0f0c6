#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// A small grey explanatory note of the receiver editor.
class ReceiverHintText : public QLabel
{
public:
    explicit ReceiverHintText(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
