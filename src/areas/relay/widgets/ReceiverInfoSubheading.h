#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// The title of a part of the receiver settings: capitals, small and grey, with more room above
// than below.
class ReceiverInfoSubheading : public QLabel
{
public:
    explicit ReceiverInfoSubheading(const QString& title, QWidget* parent = nullptr);
};

} // namespace zt
