/*
 * Shows one figure as a large value over a small caption, both in the same faint white. The
 * strings are kept nowhere but in the two labels.
 */
#include "areas/auth/widgets/LoginStatBadge.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {
// The row of figures is a quiet background detail.
constexpr qreal kOpacity = 0.4;
} // namespace

LoginStatBadge::LoginStatBadge(const QString& value, const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_value = makeLabel(value, 28, 700, colourAt(palette::white, kOpacity), this);
    column->addWidget(m_value);
    m_caption = makeLabel(caption, 10, 900, colourAt(palette::white, kOpacity), this, 2);
    column->addWidget(m_caption);
}

// Read back from the label, so it follows any later change of the label's text, as caption() does.
QString LoginStatBadge::value() const
{
    return m_value->text();
}

QString LoginStatBadge::caption() const
{
    return m_caption->text();
}

} // namespace zt
