#pragma once

#include "areas/objects/MonitoredObject.h"
#include "devserver/DemoService.h"
#include "l10n/AppTexts.h"
#include "support/SignedIn.h"

#include <QtWidgets/QWidget>

namespace zt::testing {

// A demo owner signed in without the second factor, in English, with a window the size of the
// smallest screen to put dialogs over.
struct SettingsSession
{
    SignedIn session;
    QWidget window;

    explicit SettingsSession(const QString& role = QStringLiteral("OWNER"))
        : session(SignedInOptions{.login = QStringLiteral("settings-") + role.toLower() +
                                           QStringLiteral("@zorvel.test"),
                                  .prepare = [role](ServiceDouble& service) {
                                      auto account = *service.service().account(kOwner);
                                      account.login = QStringLiteral("settings-") + role.toLower() +
                                                      QStringLiteral("@zorvel.test");
                                      account.userId = QStringLiteral("u-1194");
                                      account.role = role;
                                      account.secondFactorCode.clear();
                                      service.service().addAccount(account);
                                  }})
    {
        setCurrentTexts(AppTextsEn);
        window.resize(1366, 768);
        window.show();
    }
    ~SettingsSession() { setCurrentTexts(AppTextsRu); }
};

// The widget of that class over the window, which the dialogs of the console declare no meta
// object of their own for, so that findChild cannot tell them apart; the newest one.
template <class T> T* shownOver(QWidget& window)
{
    T* found = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->isHidden())
            found = typed;
    }
    return found;
}

// The pharmacy's device object of the demo list, as the card hands it over.
inline MonitoredObject settingsPharmacy(const QString& status = QStringLiteral("DISARMED"))
{
    MonitoredObject object;
    object.id = QStringLiteral("n-20");
    object.type = MonitoredObjectType::noda;
    object.techId = QStringLiteral("n-20");
    object.number = QStringLiteral("2002");
    object.name = QStringLiteral("Pharmacy");
    object.statusName = status;
    object.raw = QJsonObject{{QStringLiteral("status"), status}};
    return object;
}

} // namespace zt::testing
