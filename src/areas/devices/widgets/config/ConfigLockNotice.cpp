/*
 * Lays a wrapping amber text in a rounded box tinted with the same amber, and lets the text be
 * read back from its label.
 */
#include "areas/devices/widgets/config/ConfigLockNotice.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ConfigLockNotice::ConfigLockNotice(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("configLockNotice"));
    // Takes the whole width on offer but claims no spare height from the layout around it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new Surface(this);
    box->setFill(colourAt(palette::warningAmber, 0.12));
    box->setRadius(8);
    outer->addWidget(box);
    auto* inside = new QHBoxLayout(box);
    inside->setContentsMargins(12, 10, 12, 10);
    m_text = makeLabel(text, 12, QFont::Normal, colourAt(palette::warningAmber), box);
    m_text->setWordWrap(true);
    inside->addWidget(m_text);
}

QString ConfigLockNotice::text() const
{
    // The label is the only copy of the text.
    return m_text->text();
}

} // namespace zt
