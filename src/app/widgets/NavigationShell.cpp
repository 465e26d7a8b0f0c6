/*
 * Gives the page the whole frame: no margins, and all the stretch.
 */
#include "app/widgets/NavigationShell.h"

#include <QtWidgets/QVBoxLayout>

namespace zt {

NavigationShell::NavigationShell(QWidget* page, QWidget* parent) : Screen(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page, 1);
}

} // namespace zt
