/*
 * Sets up the data behind the objects page tests: three extra accounts, a generated object list of
 * a chosen length and a fixed set of monitoring requests. pageOptions ties the first two together,
 * since its prepare step adds the accounts to the double and routes the unified list to listPage,
 * which builds its rows with listElement on demand. The rows depend on their index alone, so a
 * test can predict the object at a position. pendingRequests is not routed here; a test queues it
 * as an answer itself.
 */
#pragma once

#include "support/SignedIn.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

// The accounts and the long list the objects page tests put in the double themselves.
namespace zt::testing::objectspage {

// Tests sign in with these logins; the role behind each is set in pageOptions.
inline const QString kTestInstaller = QStringLiteral("installer.test@zorvel.test");
inline const QString kPersonal = QStringLiteral("personal.test@zorvel.test");
inline const QString kExporter = QStringLiteral("exporter.test@zorvel.test");

inline dev::DemoService::Account pageAccount(const QString& login, const QString& role)
{
    // The accounts share a company, a password and a name, so differences in what the page offers
    // come from the role.
    dev::DemoService::Account account;
    account.login = login;
    account.password = QStringLiteral("secret");
    account.firstName = QStringLiteral("Тест");
    account.lastName = QStringLiteral("Тестов");
    account.role = role;
    account.companyIds = {QStringLiteral("c-100")};
    return account;
}

inline QJsonObject listElement(int n)
{
    // The index fixes every field. For n = 2 the id is "h-0002", the number "1002", the row type
    // HUB, the name the third one, the address empty and the object connected. The blank entries
    // give the table rows with a missing name or address.
    const QString id = QStringLiteral("h-%1").arg(n, 4, 10, QLatin1Char('0'));
    static const char* const names[] = {"Аптека «Шипагер»",
                                        "Қазақ банкі, бөлімше",
                                        "Склад стройматериалов",
                                        "Мектеп-гимназия №12",
                                        "Office",
                                        ""};
    static const char* const addresses[] = {"Алматы, пр. Абая 10", "Астана, Қабанбай батыр 5", "",
                                            "Шымкент, ул. Тауке хана 14"};
    // Device rows are n = 1, 4, 7 and so on. Both number keys are filled whatever the type, so the
    // row type can change without leaving the number blank.
    return QJsonObject{{"rowType", n % 3 == 1 ? "NODA_DEVICE" : "HUB"},
                       {"object", QJsonObject{{"id", id},
                                              {"hubId", id},
                                              {"deviceId", id},
                                              {"hubNumber", QString::number(1000 + n)},
                                              {"nodaNumber", QString::number(1000 + n)},
                                              {"facilityName", QString::fromUtf8(names[n % 6])},
                                              {"title", QString::fromUtf8(names[n % 6])},
                                              {"address", QString::fromUtf8(addresses[n % 4])},
                                              {"connected", n % 5 != 0}}}};
}

// total objects as pages of the asked size, with counters of every filter and request.
inline dev::CannedReply listPage(const dev::ReceivedRequest& request, int total)
{
    const QJsonObject body = request.json().toObject();
    const int page = body.value(QStringLiteral("page")).toInt();
    // A missing size reads as 0, which would give empty pages with hasNext still true; the floor
    // of 1 prevents that.
    const int size = qMax(1, body.value(QStringLiteral("size")).toInt());
    QJsonArray items;
    // Pages count from zero. With total 80 and size 50, page 1 covers n = 50 to 79, and hasNext is
    // false because 100 is not below 80. A page past the end is empty.
    for (int n = page * size; n < qMin(total, (page + 1) * size); ++n)
        items.append(listElement(n));
    // The filter and the search in the request are not read: a filtered request gets the same rows
    // and counts. Only ALL follows total, while the other counts are fixed numbers that tests
    // compare with.
    return dev::CannedReply::envelope(QJsonObject{
        {"items", items},
        {"counts", QJsonObject{{"ALL", total},
                               {"ARMED", 41},
                               {"DISARMED", 60},
                               {"HAS_ALARM", 2},
                               {"SLEEP", 0},
                               {"OFFLINE", 24},
                               {"HAS_FAULT", 3},
                               {"NO_CONTRACT", 7}}},
        {"monitoringRequests",
         QJsonObject{
             {"fromEngineers", 4}, {"fromUsers", 23}, {"removal", 1}, {"pendingDeletion", 0}}},
        {"page", page},
        {"size", size},
        {"hasNext", (page + 1) * size < total},
        {"totalElements", total}});
}

inline SignedInOptions pageOptions(const QString& login, int total,
                                   QList<ProviderOverride> overrides = {})
{
    // The lambdas run after this function has returned, so they capture total by value.
    return SignedInOptions{
        .login = login,
        .overrides = std::move(overrides),
        .prepare = [total](ServiceDouble& service) {
            service.service().addAccount(pageAccount(kTestInstaller, "INSTALLATION_ENGINEER"));
            service.service().addAccount(pageAccount(kPersonal, "PERSONAL_USER"));
            service.service().addAccount(pageAccount(kExporter, "OWNER"));
            service.server().route(
                "POST", "/api/v1/hub/getObjects/unified",
                [total](const dev::ReceivedRequest& request) { return listPage(request, total); });
        }};
}

inline QJsonObject pendingRequests()
{
    // Both %1 places take i + 1, so the first date is "2026-12-01T10:11:00". The pattern holds for
    // single digits only. One title is empty on purpose of the data, and no person or address is
    // given, so those cells have nothing to show.
    QJsonArray rows;
    const char* const titles[] = {"Дом на Сатпаева", "", "Қойма №3", "Дача"};
    for (int i = 0; i < 4; ++i)
        rows.append(
            QJsonObject{{"id", QStringLiteral("r-%1").arg(i)},
                        {"objectTitle", QString::fromUtf8(titles[i])},
                        {"dateOfRequest", QStringLiteral("2026-12-0%1T10:1%1:00").arg(i + 1)}});
    return QJsonObject{{"data", rows}, {"page", 0}, {"hasNext", false}, {"totalPage", 1}};
}

} // namespace zt::testing::objectspage
