/*
 * Finds the application's version and build number and shows them as one small line. The default
 * constructor passes the process's own version to the other one, which words it once in the
 * language current at that moment, so a label already built keeps its wording when the language
 * changes.
 */
#include "kit/components/AppVersionLabel.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#ifndef ZT_BUILD_NUMBER
#define ZT_BUILD_NUMBER ""
#endif

namespace zt {

std::optional<AppVersionInfo> ownAppVersion()
{
    static std::optional<AppVersionInfo> kept;
    if (kept)
        return kept;
    const QString version = QCoreApplication::applicationVersion();
    const QString build = QStringLiteral(ZT_BUILD_NUMBER);
    // An incomplete answer is returned but not kept, so a later call asks again once the version
    // has been set.
    if (version.isEmpty() || build.isEmpty())
        return std::nullopt;
    kept = AppVersionInfo{version, build};
    return kept;
}

QString appVersionText(const std::optional<AppVersionInfo>& info, AppLocale locale)
{
    if (!info)
        return {};
    return ShellTexts::versionPrefix.in(locale) + info->version + QStringLiteral(" (") +
           info->build + QStringLiteral(")");
}

AppVersionLabel::AppVersionLabel(QWidget* parent) : AppVersionLabel(ownAppVersion(), parent) {}

AppVersionLabel::AppVersionLabel(const std::optional<AppVersionInfo>& info, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 14, 8);
    m_label = makeLabel(appVersionText(info, currentTexts().locale()), 11, 400,
                        colourAt(palette::mutedText), this);
    row->addWidget(m_label);
}

QString AppVersionLabel::text() const
{
    return m_label->text();
}

} // namespace zt
