/*
 * Provides the company logo box, the version line and the dismissible message card, plus the look
 * shared by floating cards. The version travels from ownAppVersion through appVersionText into a
 * label, and an unknown version ends up as an empty label. The logo leaves loading and fallback
 * display to ApiImage. The card does not remove itself: its close icon just runs the owner's
 * callback.
 */
#include "ui/shell/InfoComponents.h"

#include "l10n/AppTexts.h"
#include "l10n/texts/ShellTexts.h"
#include "ui/AlarmAccent.h"
#include "ui/Palette.h"
#include "ui/widgets/ApiImage.h"
#include "ui/widgets/AppIcon.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

#ifndef ZT_BUILD_NUMBER
// Applies when the build defines no number. A definition from the build must be a string literal,
// because QStringLiteral accepts nothing else.
#define ZT_BUILD_NUMBER ""
#endif

namespace zt {

CompanyLogo::CompanyLogo(ProviderScope& scope, const QString& address, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kSize, kSize), 4, 4);
    // The image is a child widget that paints itself, so the corners are cut with a mask, which
    // clips children as well.
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // Starts without an address so that the fit, fallback and placeholder are in place before
    // setUrl names the image to load.
    m_image = new ApiImage(scope, QString(), this);
    m_image->setFit(BoxFit::cover);
    m_image->setFallback(new AppIcon(AppIconData{QStringLiteral("buildings")}, kSize,
                                     colourAt(palette::secondaryText)));
    m_image->setPlaceholder(nullptr);
    // Trimming turns an address made only of spaces into an empty one, which counts as no logo.
    m_image->setUrl(address.trimmed());
    box->addWidget(m_image);
}

bool CompanyLogo::showsFallback() const
{
    return m_image->showing() == ApiImage::Showing::fallback;
}

std::optional<AppVersionInfo> ownAppVersion()
{
    static std::optional<AppVersionInfo> kept;
    if (kept)
        return kept;
    const QString version = QCoreApplication::applicationVersion();
    const QString build = QStringLiteral(ZT_BUILD_NUMBER);
    if (version.isEmpty() || build.isEmpty())
        return std::nullopt;
    // Only a complete answer is kept. A call made before the application has its version returns
    // nothing and the next call tries again; a version changed after this point is not picked up.
    kept = AppVersionInfo{version, build};
    return kept;
}

QString appVersionText(const std::optional<AppVersionInfo>& info, AppLocale locale)
{
    if (!info)
        return {};
    // No space is added between prefix and version, so the translated prefix has to bring its own.
    return ShellTexts::versionPrefix.in(locale) + info->version + QStringLiteral(" (") +
           info->build + QStringLiteral(")");
}

AppVersionLabel::AppVersionLabel(QWidget* parent) : AppVersionLabel(ownAppVersion(), parent) {}

AppVersionLabel::AppVersionLabel(const std::optional<AppVersionInfo>& info, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 14, 8);
    // The language is read once, here; a label that already exists keeps its text when the
    // language changes.
    m_label = makeLabel(appVersionText(info, currentTexts().locale()), 11, 400,
                        colourAt(palette::mutedText), this);
    row->addWidget(m_label);
}

QString AppVersionLabel::text() const
{
    return m_label->text();
}

void applyCardLook(Surface& card)
{
    card.setFill(colourAt(palette::cardSurface));
    card.setBorder(colourAt(palette::border), 1);
    card.setRadius(10);
    auto* shadow = new QGraphicsDropShadowEffect(&card);
    shadow->setColor(colourAt(palette::black, 0.35));
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 6);
    // The widget takes ownership of the effect and holds one at a time, so a second call replaces
    // the shadow rather than stacking another.
    card.setGraphicsEffect(shadow);
}

DismissibleInfoBanner::DismissibleInfoBanner(const QString& text, std::function<void()> onClose,
                                             QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    applyCardLook(*this);
    setFixedWidth(kWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    // The gaps differ, 12 px after the icon and 8 px before the close button, so they are added by
    // hand.
    row->setSpacing(0);
    auto* tint = new Surface(this);
    tint->setFill(withOpacity(accent, 0.18));
    tint->setRadius(8);
    auto* tintBox = new QHBoxLayout(tint);
    tintBox->setContentsMargins(8, 8, 8, 8);
    m_icon = new AppIcon(AppIconData{QStringLiteral("infoCircle")}, 18, accent, tint);
    tintBox->addWidget(m_icon);
    row->addWidget(tint, 0, Qt::AlignTop);
    row->addSpacing(12);
    m_text = makeLabel(text, 13, 400, colourAt(palette::white), this);
    // The card's width is fixed, so long text has to grow downwards: 380 less margins, icon box,
    // gaps and close icon leaves about 278 px a line.
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
    row->addSpacing(8);
    m_close = new Surface(this);
    auto* closeBox = new QHBoxLayout(m_close);
    closeBox->setContentsMargins(0, 0, 0, 0);
    auto* closeIcon = new AppIcon(AppIconData{QStringLiteral("closeCircle")}, 16,
                                  colourAt(palette::mutedText), m_close);
    closeIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    closeBox->addWidget(closeIcon);
    m_close->setOnPress(std::move(onClose));
    row->addWidget(m_close, 0, Qt::AlignTop);
}

QString DismissibleInfoBanner::text() const
{
    return m_text->text();
}

QColor DismissibleInfoBanner::iconColour() const
{
    return m_icon->resolvedColor();
}

} // namespace zt
