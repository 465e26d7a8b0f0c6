#include "app/widgets/ConsoleApp.h"

#include "app/AppArea.h"
#include "app/LocaleNotifier.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

ConsoleApp::ConsoleApp(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_title(new QLabel(this)), m_sections(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x01, 0x01, 0x01));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    QFont titleFont = font();
    titleFont.setPixelSize(32);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    QFont sectionsFont = font();
    sectionsFont.setPixelSize(16);
    m_sections->setFont(sectionsFont);
    m_sections->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addWidget(m_sections);
    layout->addStretch();

    m_localeSubscription = m_scope.listen(
        localeProvider, [this](const AppLocale&, const AppLocale&) { retranslate(); });
    retranslate();
}

void ConsoleApp::retranslate()
{
    m_title->setText(ShellTexts::appTitle());
    QStringList labels;
    for (AppArea area : enumValues<AppArea>())
        labels.append(areaLabel(area));
    m_sections->setText(labels.join(QStringLiteral("  ·  ")));
}

} // namespace zt
