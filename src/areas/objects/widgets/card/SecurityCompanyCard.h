#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

class ApiImage;
class LinkText;
class ProviderScope;

// The security company tab of the object card: the company that services the object, with its
// logo, name, regions and address, the console and company phones, the website and mail, and
// the state of the link; or, without one, the notice that no company services the object. Its
// links open only through the URL opener, which opens web, telephone and mail addresses alone.
class SecurityCompanyCard : public QWidget
{
public:
    static constexpr int kLogoSide = 80;

    SecurityCompanyCard(ProviderScope& scope, const MonitoredObject& object,
                        QWidget* parent = nullptr);

    // Shown alone when no company services the object.
    QLabel* notServiced() const { return m_notServiced; }
    ApiImage* logo() const { return m_logo; }
    QString titleText() const;
    // The texts of the title block, the phones, the web and the state row as shown, in order.
    QStringList shownTexts() const;
    const QList<LinkText*>& links() const { return m_links; }
    // Empty when the row shows no state.
    QString stateText() const;

private:
    QWidget* buildLogo(ProviderScope& scope, const QString& url);

    QLabel* m_notServiced = nullptr;
    ApiImage* m_logo = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_state = nullptr;
    QList<QLabel*> m_texts;
    QList<LinkText*> m_links;
};

} // namespace zt
