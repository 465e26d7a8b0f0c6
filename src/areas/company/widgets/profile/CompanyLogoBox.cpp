/*
 * Stacks a logo image and an upload spinner in one framed square and shows one of them at a time.
 * The image has its own placeholder and fallback, while setUploading() switches between the two
 * layers.
 */
#include "areas/company/widgets/profile/CompanyLogoBox.h"

#include "app/time/TimeSourceProvider.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace logobox {

// Takes over the child, so the returned box is the child's parent; setUploading() relies on that.
QWidget* centred(QWidget* child, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    child->setParent(box);
    layout->addWidget(child, 0, Qt::AlignCenter);
    return box;
}

} // namespace logobox

CompanyLogoBox::CompanyLogoBox(ProviderScope& scope, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("companyLogoBox"));
    setFixedSize(kSide, kSide);
    setRadius(12);
    setBorder(colourAt(palette::border), 1);
    setFill(colourAt(palette::cardSurface));
    auto* stack = new QStackedLayout(this);
    stack->setContentsMargins(8, 8, 8, 8);
    // With StackAll the layout hides no layer by itself, so visibility is left to the hide() below
    // and to setUploading().
    stack->setStackingMode(QStackedLayout::StackAll);

    TimeSource& time = scope.read(timeSourceProvider);
    m_image = new ApiImage(scope, {}, this);
    m_image->setFit(BoxFit::contain);
    m_image->setPlaceholder(
        logobox::centred(new SmallSpinner(time, 24, 2.5, colourAt(accentColour())), nullptr));
    m_image->setFallback(logobox::centred(
        makeIcon(QStringLiteral("gallery"), 64, colourAt(palette::secondaryText), nullptr),
        nullptr));
    stack->addWidget(m_image);
    m_uploadSpinner = new SmallSpinner(time, 28, 3, colourAt(accentColour()));
    QWidget* uploading = logobox::centred(m_uploadSpinner, this);
    uploading->setObjectName(QStringLiteral("logoUploading"));
    stack->addWidget(uploading);
    uploading->hide();
}

void CompanyLogoBox::setLogo(const QString& logoUrl, int revision)
{
    // The address goes in unchanged and the revision only enters the second argument: "logo.png"
    // with revision 1 gives "logo.png#1", which differs from "logo.png#0" although the address is
    // the same.
    m_image->setUrl(logoUrl, logoUrl + u'#' + QString::number(revision));
}

void CompanyLogoBox::setUploading(bool uploading)
{
    m_uploading = uploading;
    m_image->setVisible(!uploading);
    // The parent is the centring box, the layer that was hidden at the start; showing the spinner
    // alone would leave it invisible inside a hidden box.
    m_uploadSpinner->parentWidget()->setVisible(uploading);
}

} // namespace zt
