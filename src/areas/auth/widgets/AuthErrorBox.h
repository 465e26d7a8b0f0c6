#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// The error box of a public form: red text on a faint red ground with a red border, hidden
// while there is no message. The message may be the service's own words, so it is plain text
// cut to the room of a panel.
class AuthErrorBox : public Surface
{
public:
    explicit AuthErrorBox(QWidget* parent = nullptr);

    // An empty message hides the box.
    void setMessage(const QString& message);
    // Empty while the box is hidden.
    QString shownMessage() const;

private:
    QLabel* m_text;
};

} // namespace zt
