#pragma once

#include "kit/screen/Screen.h"

class QLabel;
class QVBoxLayout;

namespace zt {

// The frame of a section page: its title over the page's own content.
class PageScaffold : public Screen
{
public:
    explicit PageScaffold(const QString& title, QWidget* parent = nullptr);

protected:
    QVBoxLayout* content() const { return m_content; }

private:
    QLabel* m_title;
    QVBoxLayout* m_content;
};

} // namespace zt
