/*
 * Builds a page as a title label of fixed height above an empty vertical layout, which derived
 * pages fill through content().
 */
#include "kit/screen/PageScaffold.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

PageScaffold::PageScaffold(const QString& title, QWidget* parent)
    : Screen(parent), m_title(new QLabel(title, this)), m_content(new QVBoxLayout)
{
    m_title->setObjectName(QStringLiteral("pageTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QFont font = m_title->font();
    font.setPixelSize(22);
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(m_title);
    // The stretch of 1 gives the content the height left over below the title.
    layout->addLayout(m_content, 1);
    layout->setAlignment(Qt::AlignTop);
}

} // namespace zt
