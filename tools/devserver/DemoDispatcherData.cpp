/*
 * Builds the fixed teams, alarms and tasks of the two demo companies as JSON records, together
 * with the readers and distance formulas that go with them. Each list is built afresh on every
 * call from the company id alone, so no state is kept here and later changes are the caller's to
 * hold. An id other than the two known ones gets empty lists; the second company has a team and an
 * alarm but no tasks. The records differ in keys and value types, and idText, taskTeam, taskAlarm
 * and alarmPlace bring those variants back to one form.
 */
#include "devserver/DemoDispatcherData.h"

#include <QtCore/QVariant>
#include <QtCore/QtMath>

#include <cmath>

namespace zt::dev {

QString DemoTeam::userIdText() const
{
    return demo_dispatcher::idText(userId);
}

namespace demo_dispatcher {

namespace {

struct GeneratedAlarm
{
    const char* level;
    const char* message;
    const char* address;
    DemoPlace place;
};

// Squares of streets in Almaty, near the demo alarms, walked corner to corner.
QList<DemoPlace> square(double south, double west, double north, double east)
{
    // Neighbouring corners, the last and the first among them, differ in one coordinate only, so
    // each side runs along one street direction. All four parameters are doubles: swapping two
    // still compiles and moves the patrol.
    return {{south, west}, {south, east}, {north, east}, {north, west}};
}

QJsonObject alarm(const QJsonValue& id, const QString& level, const QString& message)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("level"), level},
            {QStringLiteral("message"), message}};
}

// Stores the coordinates as the JSON values they came as, so a record can carry numbers or text.
// The record is a copy, and the caller must use the returned one.
QJsonObject placed(QJsonObject record, const QJsonValue& latitude, const QJsonValue& longitude)
{
    record.insert(QStringLiteral("alarmLat"), latitude);
    record.insert(QStringLiteral("alarmLon"), longitude);
    return record;
}

std::optional<double> coordinate(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    // Trimming lets a padded text such as " 76.9288 " of alarm a-102 read as 76.9288.
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

QList<DemoTeam> teams(const QString& companyId)
{
    if (companyId == secondCompanyId)
        return {{QStringLiteral("u-4001"), QStringLiteral("Steppe crew"),
                 QStringLiteral("Steppe-1"), QStringLiteral("UAZ Patriot"),
                 QStringLiteral("404 KST 10"), square(43.2210, 76.8512, 43.2300, 76.8700)}};
    // The parameter hides the constant of the same name, hence the qualified one; without it the
    // id would be compared with itself and every company would get these teams.
    if (companyId != demo_dispatcher::companyId)
        return {};
    DemoTeam silent{QStringLiteral("u-3004"),     QStringLiteral("Экипаж «Барс»"),
                    QStringLiteral("Барс-4"),     QStringLiteral("Kia Sportage"),
                    QStringLiteral("321 DEF 02"), {{43.2300, 76.9000}}};
    silent.silent = true;
    // This id is a JSON number, unlike the texts of the other crews, so compare it through
    // userIdText, which gives "3099".
    DemoTeam unlisted{3099,
                      QStringLiteral("Патрульный экипаж 9"),
                      QStringLiteral("П-9"),
                      QStringLiteral("Lada Vesta"),
                      QStringLiteral("909 PAT 02"),
                      square(43.2600, 76.9100, 43.2700, 76.9300)};
    unlisted.listed = false;
    return {{QStringLiteral("u-3001"), QStringLiteral("Экипаж «Беркут»"),
             QStringLiteral("Беркут-1"), QStringLiteral("Toyota Land Cruiser"),
             QStringLiteral("123 ABC 02"), square(43.2405, 76.9080, 43.2520, 76.9350)},
            {QStringLiteral("u-3002"), QStringLiteral("«Сұңқар» жедел тобы"),
             QStringLiteral("Сұңқар-2"), QStringLiteral("Lada Niva"), QStringLiteral("456 BCD 02"),
             square(43.2360, 76.9450, 43.2580, 76.9560)},
            {QStringLiteral("u-3003"), QStringLiteral("Alpha rapid response crew"),
             QStringLiteral("Alpha-3"), QStringLiteral("Hyundai Tucson"),
             QStringLiteral("789 CDE 02"), square(43.2220, 76.8510, 43.2360, 76.8800)},
            silent,
            {QStringLiteral("u-3005"), QStringLiteral("Экипаж «Тұлпар»"),
             QStringLiteral("Тұлпар-5"), QStringLiteral("Chevrolet Niva"),
             QStringLiteral("654 EFG 02"), square(43.2050, 76.9000, 43.2220, 76.9300)},
            unlisted};
}

QJsonArray teamRecords(const QString& companyId)
{
    QJsonArray records;
    int listed = 0;
    for (const DemoTeam& team : teams(companyId)) {
        // Skipped before the counter moves, so a crew without a record does not shift the
        // alternation of keys.
        if (!team.listed)
            continue;
        // Every other team under the keys of the service's older team records.
        const bool older = listed++ % 2 == 1;
        // In the demo company u-3001, u-3003 and u-3005 get "userId" and its companions, u-3002
        // and u-3004 get "id" and the older keys. The five keys switch together, so a record never
        // mixes the two sets.
        records.append(QJsonObject{
            {older ? QStringLiteral("id") : QStringLiteral("userId"), team.userId},
            {older ? QStringLiteral("userName") : QStringLiteral("fullName"), team.name},
            {older ? QStringLiteral("gbrGroupCallSign") : QStringLiteral("callSign"),
             team.callSign},
            {older ? QStringLiteral("gbrVehicle") : QStringLiteral("vehicle"), team.vehicle},
            {older ? QStringLiteral("gbrVehicleNumber") : QStringLiteral("vehicleNumber"),
             team.vehicleNumber},
            {QStringLiteral("active"), true}});
    }
    if (companyId == demo_dispatcher::companyId)
        records.append(QJsonObject{{QStringLiteral("fullName"), QStringLiteral("Резервный экипаж")},
                                   {QStringLiteral("callSign"), QStringLiteral("Резерв")},
                                   {QStringLiteral("active"), true}});
    return records;
}

QJsonObject locationItem(const DemoTeam& team, const DemoPlace& place)
{
    // The crew without a record sends its place as text, as its older tracker does.
    const bool asText = !team.listed;
    // As text, 43.26 becomes "43.260000", which keeps steps of about 0.11 m northwards; the
    // default format of QString::number has six significant digits, about 11 m here.
    return {
        {QStringLiteral("userId"), team.userId},
        {QStringLiteral("userName"), team.name},
        {QStringLiteral("callSign"), team.callSign},
        {QStringLiteral("vehicle"), team.vehicle},
        {QStringLiteral("vehicleNumber"), team.vehicleNumber},
        {QStringLiteral("latitude"),
         asText ? QJsonValue(QString::number(place.latitude, 'f', 6)) : QJsonValue(place.latitude)},
        {QStringLiteral("longitude"), asText ? QJsonValue(QString::number(place.longitude, 'f', 6))
                                             : QJsonValue(place.longitude)}};
}

QList<QJsonObject> queue(const QString& companyId)
{
    if (companyId == secondCompanyId) {
        QJsonObject warehouse = placed(alarm(QStringLiteral("s-201"), QStringLiteral("HIGH"),
                                             QStringLiteral("Intrusion in the warehouse")),
                                       43.2240, 76.8600);
        warehouse.insert(QStringLiteral("address"), QStringLiteral("Almaty, Rayimbek Ave 210"));
        return {warehouse};
    }
    if (companyId != demo_dispatcher::companyId)
        return {};
    QJsonObject bank = placed(alarm(QStringLiteral("a-101"), QStringLiteral("HIGH"),
                                    QStringLiteral("Проникновение: датчик движения, зал")),
                              43.2389, 76.8897);
    bank.insert(QStringLiteral("address"), QStringLiteral("Алматы, пр. Абая 10"));
    QJsonObject fire = placed(alarm(QStringLiteral("a-102"), QStringLiteral("MEDIUM"),
                                    QStringLiteral("Пожарная тревога")),
                              QStringLiteral("43.2512"), QStringLiteral(" 76.9288 "));
    fire.insert(QStringLiteral("hubAddress"), QStringLiteral("Алматы, ул. Толе би 59"));
    // No position: listed, but with no marker on the map.
    QJsonObject panic = alarm(QStringLiteral("a-103"), QStringLiteral("HIGH"),
                              QStringLiteral("Panic button pressed"));
    panic.insert(QStringLiteral("address"), QStringLiteral("Almaty, Dostyk Ave 132"));
    // The longitude key is missing altogether; alarmPlace returns nothing for a null and for a
    // missing coordinate alike.
    panic.insert(QStringLiteral("alarmLat"), QJsonValue::Null);
    // No address at all.
    const QJsonObject link = placed(alarm(QStringLiteral("a-104"), QStringLiteral("LOW"),
                                          QStringLiteral("Потеря связи с объектом")),
                                    43.2225, 76.8512);
    QJsonObject button = placed(
        alarm(105, QStringLiteral("high"), QStringLiteral("Дабыл батырмасы")), 43.2330, 76.9530);
    button.insert(QStringLiteral("address"), QStringLiteral("Алматы, Самал-2 ш/а, 58"));
    return {bank, fire, panic, link, button};
}

QList<QJsonObject> tasks(const QString& companyId)
{
    if (companyId != demo_dispatcher::companyId)
        return {};
    // Teams u-3002, u-3003 and u-3005 are busy here, so of the listed teams only u-3001 and the
    // silent u-3004 start without an active task.
    return {
        QJsonObject{{"gbrUserId", "u-3005"},
                    {"alarmId", "a-090"},
                    {"status", "IN_PROGRESS"},
                    {"etaSeconds", 240},
                    {"hubAddress", "Алматы, ул. Сатпаева 30"},
                    {"address", "Сатпаева 30, офис 4"},
                    {"alarmLat", 43.2360},
                    {"alarmLon", 76.9150}},
        QJsonObject{{"assignedGbrUserId", "u-3003"},
                    {"id", "a-091"},
                    {"status", "ARRIVED"},
                    {"etaSeconds", 0},
                    {"address", "Алматы, ул. Жандосова 55"},
                    {"alarmLat", "43.2220"},
                    {"alarmLon", "76.8650"}},
        QJsonObject{{"gbrUserId", "u-3002"},
                    {"alarmId", "a-092"},
                    {"status", "RECOMMENDED"},
                    {"etaSeconds", 90.9},
                    {"hubAddress", "Алматы, пр. Достык 91"},
                    {"alarmLat", 43.2450},
                    {"alarmLon", 76.9570}},
        // A task the service has not given a team yet: the console drops it.
        QJsonObject{
            {"alarmId", "a-093"}, {"status", "ASSIGNED"}, {"address", "Алматы, ул. Гоголя 1"}},
    };
}

QList<QJsonObject> finishedTasks(const QString& companyId)
{
    if (companyId != demo_dispatcher::companyId)
        return {};
    return {QJsonObject{{"gbrUserId", "u-3001"},
                        {"alarmId", "a-080"},
                        {"status", "COMPLETED"},
                        {"hubAddress", "Алматы, ул. Фурманова 100"}},
            QJsonObject{{"gbrUserId", "u-3004"}, {"alarmId", "a-081"}, {"status", "CANCELLED"}},
            // Not one of the four active codes as the console compares them.
            QJsonObject{{"gbrUserId", "u-3001"}, {"alarmId", "a-082"}, {"status", "assigned"}}};
}

// Only a null or missing "gbrUserId" falls back to the second key; an empty text there is kept as
// the answer. Task a-091 has just the second key and gives "u-3003"; a-093 has neither and gives
// an empty text.
QString taskTeam(const QJsonObject& task)
{
    const QJsonValue team = task.value(QStringLiteral("gbrUserId"));
    return idText(team.isNull() || team.isUndefined()
                      ? task.value(QStringLiteral("assignedGbrUserId"))
                      : team);
}

// Falls back as taskTeam does: a-090 is read from "alarmId", a-091 from "id". A record with both
// keys goes by its "alarmId".
QString taskAlarm(const QJsonObject& task)
{
    const QJsonValue alarm = task.value(QStringLiteral("alarmId"));
    return idText(alarm.isNull() || alarm.isUndefined() ? task.value(QStringLiteral("id")) : alarm);
}

QJsonObject generatedAlarm(int n)
{
    static const GeneratedAlarm table[] = {
        {"HIGH", "Тревога: разбито стекло", "Алматы, ул. Байзакова 280", {43.2440, 76.9100}},
        {"MEDIUM", "Датчик дыма, 2 этаж", "Алматы, ул. Кабанбай батыра 120", {43.2470, 76.9400}},
        {"HIGH", "Шабуыл: дабыл батырмасы", "Алматы, Сейфуллин даңғылы 500", {43.2500, 76.9340}},
        {"LOW", "Низкий заряд батареи", "Алматы, ул. Жарокова 35", {43.2290, 76.9020}},
        {"MEDIUM", "Door open after hours", "Almaty, Al-Farabi Ave 77", {43.2080, 76.9250}},
        {"HIGH", "Проникновение: склад", "Алматы, ул. Розыбакиева 247", {43.2270, 76.8720}},
    };
    // n = 1 takes the first of the six rows and n = 7 takes it again. The id is built from n
    // itself, "a-301" and then "a-307", so a repeated row still makes a distinct alarm.
    const GeneratedAlarm& row = table[(n - 1) % std::size(table)];
    QJsonObject record = placed(alarm(QStringLiteral("a-%1").arg(300 + n),
                                      QString::fromUtf8(row.level), QString::fromUtf8(row.message)),
                                row.place.latitude, row.place.longitude);
    record.insert(QStringLiteral("address"), QString::fromUtf8(row.address));
    return record;
}

std::optional<DemoPlace> alarmPlace(const QJsonObject& alarm)
{
    const auto latitude = coordinate(alarm.value(QStringLiteral("alarmLat")));
    const auto longitude = coordinate(alarm.value(QStringLiteral("alarmLon")));
    if (!latitude || !longitude)
        return std::nullopt;
    return DemoPlace{*latitude, *longitude};
}

QString idText(const QJsonValue& value)
{
    // The shortest text that reads back as the same number: 17 for 17, 90.9 for 90.9.
    if (value.isDouble())
        return value.toVariant().toString();
    // Null, a missing key or another type gives an empty text, so an empty result means there is
    // no usable id.
    return value.toString();
}

double metresBetween(const DemoPlace& from, const DemoPlace& to)
{
    const double north = (to.latitude - from.latitude) * metresPerDegreeNorth;
    // The east scale is taken at the middle latitude, so the distance is the same in both
    // directions.
    const double east =
        (to.longitude - from.longitude) * metresPerDegreeEast((from.latitude + to.latitude) / 2);
    return std::hypot(north, east);
}

double streetMetres(const DemoPlace& from, const DemoPlace& to)
{
    // The east-west stretch is scaled at the starting latitude because it is driven first. From
    // latitude 60, 0.01 degree east and 0.01 degree north give about 556.6 + 1113.2 = 1669.8
    // metres. Swapping the ends can change the sum slightly.
    return std::abs(to.longitude - from.longitude) * metresPerDegreeEast(from.latitude) +
           std::abs(to.latitude - from.latitude) * metresPerDegreeNorth;
}

double metresPerDegreeEast(double latitude)
{
    // Meridians draw together towards the poles, so a degree eastwards shrinks with the cosine:
    // 111,320 metres at the equator, 55,660 at latitude 60 and about 81,100 at 43.24, among the
    // demo places. std::cos wants radians, hence the conversion.
    return metresPerDegreeNorth * std::cos(qDegreesToRadians(latitude));
}

} // namespace demo_dispatcher

} // namespace zt::dev
