/*
 * Lays out the logo field: the logo box with a round button over its corner, a menu the button
 * opens, and a note beside them. The widget keeps no logo or upload state of its own; its user
 * passes that in, and it goes on to the box and the button. Choosing the upload entry only calls
 * the pick callback, so the look changes when new state is passed in.
 */
#include "areas/company/widgets/profile/ProfileLogoPicker.h"

#include "areas/company/texts/CompanyProfileTexts.h"
#include "areas/company/widgets/profile/CompanyLogoBox.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace zt {

ProfileLogoPicker::ProfileLogoPicker(ProviderScope& scope, std::function<void()> pick,
                                     QWidget* parent)
    : QWidget(parent)
{
    using T = CompanyProfileTexts;
    setObjectName(QStringLiteral("profileLogoPicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);

    auto* corner = new QWidget(this);
    corner->setFixedSize(CompanyLogoBox::kSide, CompanyLogoBox::kSide);
    m_box = new CompanyLogoBox(scope, corner);
    constexpr int kButton = 40;
    // Box and button are siblings without a layout, so they can overlap, and the button lies on
    // top because it is created later.
    m_menuButton = new Surface(corner);
    m_menuButton->setObjectName(QStringLiteral("logoMenuButton"));
    m_menuButton->setFixedSize(kButton, kButton);
    m_menuButton->setRadius(kButton / 2.0);
    m_menuButton->setFill(colourAt(palette::buttonSurface));
    m_menuButton->setBorder(colourAt(palette::border), 1);
    m_menuButton->setToolTip(T::changeImage());
    m_menuButton->setAccessibleName(T::changeImage());
    auto* inButton = new QHBoxLayout(m_menuButton);
    inButton->setContentsMargins(0, 0, 0, 0);
    inButton->addWidget(
        makeIcon(QStringLiteral("upload"), 20, colourAt(palette::white), m_menuButton), 0,
        Qt::AlignCenter);
    m_menuButton->move(CompanyLogoBox::kSide - kButton - 8, 8);
    m_menuButton->setKeyboardFocusRing(colourAt(palette::white));
    row->addWidget(corner, 0, Qt::AlignTop);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("logoMenu"));
    m_menu->setStyleSheet(
        QStringLiteral("QMenu { background: #101319; color: white; border: 1px solid #1A2C3E; "
                       "border-radius: 8px; padding: 6px; }"
                       "QMenu::item { min-height: 32px; padding: 0 14px; font-size: 14px; }"
                       "QMenu::item:selected { background: #19242E; border-radius: 6px; }"
                       "QMenu::item:disabled { color: #8E8E93; }"));
    m_heading = m_menu->addAction(T::changeImage());
    m_heading->setEnabled(false);
    m_upload = m_menu->addAction(T::uploadPhoto());
    m_upload->setData(QStringLiteral("upload"));
    // In a faded red and disabled: there is no deleting a logo.
    auto* deleting = new QWidgetAction(m_menu);
    // The style sheet gives disabled entries one common grey, so the faded red needs a label of
    // its own inside a widget action. The action's text is set as well, because QAction::text
    // knows nothing of the label.
    QLabel* deleteLabel = makeLabel(CommonTexts::remove(), 14, QFont::Normal,
                                    withOpacity(colourAt(palette::accentRed), 0.5), m_menu);
    deleteLabel->setContentsMargins(14, 7, 14, 7);
    deleting->setDefaultWidget(deleteLabel);
    deleting->setText(CommonTexts::remove());
    deleting->setEnabled(false);
    m_menu->addAction(deleting);
    m_delete = deleting;
    // The callback is called without a test, so the constructor must be given a real one: an empty
    // std::function would throw here.
    QObject::connect(m_upload, &QAction::triggered, this, [pick = std::move(pick)] { pick(); });
    // The menu wants global coordinates, hence the mapping of the button's lower left corner.
    // popup returns at once instead of waiting for a choice.
    m_menuButton->setOnPress(
        [this] { m_menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height()))); });

    QLabel* note =
        makeLabel(T::logoNote(), 13, QFont::Normal, colourAt(palette::secondaryText), this);
    note->setWordWrap(true);
    note->setMaximumWidth(300);
    row->addWidget(note, 1, Qt::AlignTop);
}

void ProfileLogoPicker::show(const QString& logoUrl, int revision, bool uploading)
{
    m_box->setLogo(logoUrl, revision);
    m_box->setUploading(uploading);
    // Both switches follow the same flag, so the button can't open the menu while an upload runs.
    m_menuButton->setEnabled(!uploading);
    m_menuButton->setPressable(!uploading);
}

} // namespace zt
