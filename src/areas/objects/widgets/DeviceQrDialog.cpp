#include "areas/objects/widgets/DeviceQrDialog.h"

#include "areas/objects/texts/ObjectListTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zt {

DeviceQrDialog::DeviceQrDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("deviceQrDialog"));
    setWindowTitle(ObjectListTexts::qrDialogTitle());
    setModal(true);
    setMinimumWidth(420);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colourAt(palette::dialogSurface));
    colours.setColor(QPalette::WindowText, colourAt(palette::white));
    setPalette(colours);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    QLabel* heading = makeLabel(ObjectListTexts::qrDialogTitle(), 18, QFont::DemiBold,
                                colourAt(palette::white), this);
    heading->setObjectName(QStringLiteral("deviceQrTitle"));
    heading->setWordWrap(true);
    column->addWidget(heading);
    m_close = new QPushButton(CommonTexts::close(), this);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(m_close, 0, Qt::AlignRight);
}

QString DeviceQrDialog::title() const
{
    return windowTitle();
}

} // namespace zt
