/*
 * Builds the generated rows of the demo's objects list from each row's index, so ids and device
 * ids can be computed without making the list. generatedRows asks kindAt what a row is and hands
 * the index to hubRow, deviceRow or partitionRow. These draw names, addresses, states and contract
 * facts from small tables by remainders of the index, ask DemoHubEquipment for a hub's equipment,
 * and return the JSON element with its filter codes. Changing a table's size, a divisor or the
 * order of kBlock therefore shifts values across the whole list.
 */
#include "devserver/DemoObjectsCatalog.h"

#include "devserver/DemoHubEquipment.h"
#include "devserver/DemoInstallerSettings.h"

#include <QtCore/QJsonArray>

#include <array>

namespace zt::dev {

namespace catalog {

// Added to the index, this gives a row its number and the tail of its id: index 5 is "n-4005".
// Starting at 4000 keeps clear of the hand-written demo rows, whose ids end in 10 to 30.
constexpr int kFirstNumber = 4000;
// The kinds of one block of sixteen rows, so that every page holds all three: eight hubs, five
// devices and three partitions, each partition right after the device it belongs to.
constexpr std::array<char, 16> kBlock = {'h', 'n', 'h', 'v', 'h', 'n', 'h', 'h',
                                         'n', 'v', 'h', 'n', 'h', 'h', 'n', 'v'};
// Must point at an 'h' of kBlock, because liveHubDeviceId() makes the id the way hubRow does. The
// index must also be online in onlineAt, as DemoObjects starts with its live hub online.
constexpr int kLiveHubIndex = 0;
// Has to be a device row, since requestedDeviceId() uses the devices' own id scheme; the assertion
// below stops a reordered kBlock from breaking that.
constexpr int kRequestedDeviceIndex = 1;
static_assert(kBlock[kRequestedDeviceIndex] == 'n');

// Sixteen kinds of premises and seventeen names: their pairs are unique for 272 rows.
const std::array<const char*, 16> kPremises = {
    "Магазин",  "Аптека",    "Дүкен",      "Қойма",       "Кафе",     "Офис",
    "Мектеп",   "Балабақша", "Автосервис", "Склад",       "Ресторан", "Банк",
    "Дәріхана", "Шеберхана", "Клиника",    "Жиһаз салоны"};
// Seventeen shares no factor with sixteen, which is what makes the pairs last 16 * 17 rows; with
// eighteen names they would repeat after 144. nameOf and addFacility have these sizes written in,
// so they change together.
const std::array<const char*, 17> kBrands = {
    "«Әсем»",   "«Ғалым»",  "«Қазына»",  "«ТАҢ»",    "«Өрлеу»",  "«Ұлан»",
    "«Үміт»",   "«ГАУҺАР»", "«Іргетас»", "«Береке»", "«Достық»", "«Север»",
    "«Мереке»", "«Жұлдыз»", "«Сәуле»",   "«Радуга»", "«Нұр»"};

// One city in two spellings: inAddress carries the "г." or "қ." mark for the address line, while
// name and region fill separate fields of the information form.
struct City
{
    const char* inAddress;
    const char* name;
    const char* region;
};

const std::array<City, 12> kCities = {{
    {"г. Алматы", "Алматы", "Алматы"},
    {"г. Астана", "Астана", "Астана"},
    {"Шымкент қ.", "Шымкент", "Шымкент"},
    {"Қарағанды қ.", "Қарағанды", "Қарағанды облысы"},
    {"Өскемен қ.", "Өскемен", "Шығыс Қазақстан облысы"},
    {"Түркістан қ.", "Түркістан", "Түркістан облысы"},
    {"г. Павлодар", "Павлодар", "Павлодарская область"},
    {"Ақтөбе қ.", "Ақтөбе", "Ақтөбе облысы"},
    {"Семей қ.", "Семей", "Абай облысы"},
    {"г. Костанай", "Костанай", "Костанайская область"},
    {"Атырау қ.", "Атырау", "Атырау облысы"},
    {"Тараз қ.", "Тараз", "Жамбыл облысы"},
}};

const std::array<const char*, 12> kStreets = {
    "ул. Абая",       "Қабанбай батыр даңғылы", "ул. Толе би",       "Тәуке хан даңғылы",
    "Сәтпаев көшесі", "ул. Жандосова",          "Құрманғазы көшесі", "пр. Республики",
    "Үшқоңыр көшесі", "ул. Гагарина",           "Әл-Фараби даңғылы", "Ғабит Мүсірепов көшесі"};

const std::array<const char*, 3> kSchedules = {"Пн–Пт 09:00–18:00", "Күн сайын 08:00–22:00",
                                               "Круглосуточно"};

// The tables hold UTF-8 bytes with Cyrillic and Kazakh letters, which a QLatin1String would read
// one byte per character and garble.
QString catalogText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Repeats kBlock endlessly, so row 19 has the kind of row 3, a partition. The index must not be
// negative: -1 would turn into a huge position and at() would throw.
char kindAt(int index)
{
    return kBlock.at(std::size_t(index % int(kBlock.size())));
}

// Eight hex digits that look like a device's serial and never repeat within the list.
QString serialOf(int index, quint32 salt)
{
    // The multiplication wraps at 32 bits, and an odd factor maps different inputs to different
    // results, as does the XOR with a fixed salt. So no two indexes share a serial under the same
    // salt; index 0 with salt 0 gives "9E3779B1".
    const quint32 value = (quint32(index) + 1u) * 2654435761u ^ salt;
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString idAt(int index)
{
    const char kind = kindAt(index);
    const QString prefix = kind == 'h'   ? QStringLiteral("h-")
                           : kind == 'n' ? QStringLiteral("n-")
                                         : QStringLiteral("v-");
    return prefix + QString::number(kFirstNumber + index);
}

// The prefix and a salt other than the hubs' keep a device's id apart from any hub's serial.
// Partitions call this with their device's index to point at it.
QString deviceIdOf(int index)
{
    return QStringLiteral("ND") + serialOf(index, 0x5A5Au);
}

QString nameOf(int index)
{
    QString name = catalogText(kPremises.at(std::size_t(index % 16))) + u' ' +
                   catalogText(kBrands.at(std::size_t(index % 17)));
    // From row 272 on the pairs start over, so a running number keeps the titles unique: row 272
    // has the words of row 0 followed by "№2".
    if (index >= 16 * 17)
        name += QStringLiteral(" №") + QString::number(index / (16 * 17) + 1);
    return name;
}

// Three neighbouring rows share a city, and the twelve cities come round every 36 rows. The
// address and the form's city and region all come through here, so they agree.
const City& cityOf(int index)
{
    return kCities.at(std::size_t((index / 3) % int(kCities.size())));
}

QString addressOf(int index)
{
    // A step of five visits all twelve streets before repeating, as 5 and 12 share no factor;
    // house numbers stay within 1 to 120. Row 1 becomes "г. Алматы, ул. Жандосова, 8".
    return catalogText(cityOf(index).inAddress) + QStringLiteral(", ") +
           catalogText(kStreets.at(std::size_t((index * 5) % int(kStreets.size())))) +
           QStringLiteral(", ") + QString::number(1 + (index * 7) % 120);
}

bool onlineAt(int index)
{
    return index % 10 != 7;
}

bool armedAt(int index)
{
    return index % 3 != 1;
}

QJsonObject demoCompany()
{
    return {{"name", "Zorvel Security"},
            {"fullName", catalogText("ТОО «Zorvel Security»")},
            {"logoUrl", DemoInstallerSettings::logoAddress()},
            {"serviceRegions", QJsonArray{catalogText("Алматы"), catalogText("Алматы облысы")}},
            {"pcnPhones", QJsonArray{"+7 727 300 10 10", "+7 701 300 10 10"}},
            {"contactPhone", "+7 727 300 10 00"},
            {"website", "https://zorvel.test"},
            {"email", "pcn@zorvel.test"},
            {"address", catalogText("г. Алматы, ул. Абая, 10")}};
}

// Most objects are monitored by the demo company; a few wait for its approval or for their
// removal, and a few have no link at all.
QJsonValue monitoringOf(int index)
{
    // Undefined stands for no link, and the callers test for it to leave the "monitoring" key out.
    // Row 13, a hub, is the first such row.
    if (index % 20 == 13)
        return QJsonValue::Undefined;
    // The first matching remainder wins, so the order of the tests decides overlaps: row 177 fits
    // both 17 of 20 and 3 of 29 and gets "PENDING_APPROVAL".
    QString state = QStringLiteral("ACTIVE");
    if (index % 20 == 17)
        state = QStringLiteral("PENDING_APPROVAL");
    else if (index % 29 == 3)
        state = QStringLiteral("PENDING_REMOVAL");
    else if (index % 31 == 7)
        state = QStringLiteral("PENDING_DELETION");
    // A link the service keeps without a state: the card shows no company for it.
    else if (index % 37 == 5)
        state = QStringLiteral("NONE");
    return QJsonObject{{"state", state}, {"company", demoCompany()}};
}

void addStatus(QJsonObject& object, bool online, bool armed)
{
    // Being offline hides the arming: row 17 counts as armed in armedAt but reads "OFFLINE".
    // filtersOf makes the same choice, so the status shown and the filter agree.
    const char* status = !online ? "OFFLINE" : armed ? "ARMED" : "DISARMED";
    const char* russian = !online ? "Не в сети" : armed ? "Под охраной" : "Снят с охраны";
    object.insert("status", QLatin1String(status));
    object.insert("statusName", QLatin1String(status));
    object.insert("statusNameRus", catalogText(russian));
}

// The contract and the facts of the information form, on hubs and devices.
void addFacility(QJsonObject& object, int index, bool withContract)
{
    if (withContract) {
        object.insert("contractNumber", QStringLiteral("Д-%1/%2")
                                            .arg(2020 + index % 6)
                                            .arg(index + 1, 4, 10, QLatin1Char('0')));
        // The day stops at 28, so it exists in every month. Row 30 is signed on 2020-07-03 and, by
        // the next line, valid until 2028-12-31; signing years end at 2025 and validity begins at
        // 2026, so the order holds.
        object.insert("contractSignDate", QStringLiteral("%1-%2-%3")
                                              .arg(2020 + index % 6)
                                              .arg(1 + index % 12, 2, 10, QLatin1Char('0'))
                                              .arg(1 + index % 28, 2, 10, QLatin1Char('0')));
        object.insert("contractValidUntil", QStringLiteral("%1-12-31").arg(2026 + index % 4));
        object.insert("contractCounterparty",
                      catalogText("ТОО ") + catalogText(kBrands.at(std::size_t(index % 17))));
    } else {
        object.insert("contractNumber", "");
    }
    object.insert("workSchedule", catalogText(kSchedules.at(std::size_t(index % 3))));
    // The offsets of 100 and 10 keep the groups at three, two and two digits without padding.
    object.insert("phoneNumbers", QJsonArray{QStringLiteral("+7 701 %1 %2 %3")
                                                 .arg(100 + index % 900)
                                                 .arg(10 + index % 90)
                                                 .arg(10 + (index * 3) % 90)});
    object.insert("email", QStringLiteral("object%1@client.test").arg(kFirstNumber + index));
    object.insert("country", catalogText("Казахстан"));
    object.insert("region", catalogText(cityOf(index).region));
    object.insert("city", catalogText(cityOf(index).name));
    // Stays at five digits up to index 3846, where it reaches 99998.
    object.insert("postalCode", QStringLiteral("%1").arg(50000 + index * 13));
    // Thousandths, divided once, so that the JSON shows them as written.
    object.insert("latitude", (43200 + (index % 50) * 2) / 1000.0);
    object.insert("longitude", (76850 + (index % 40) * 3) / 1000.0);
}

// The first code is the state, exactly one per row; the others are added on top. withContract must
// be the value given to addFacility, or "NO_CONTRACT" would contradict the row's contract fields.
QStringList filtersOf(int index, bool online, bool armed, bool withContract)
{
    QStringList filters{!online ? QStringLiteral("OFFLINE")
                        : armed ? QStringLiteral("ARMED")
                                : QStringLiteral("DISARMED")};
    // An offline row never gets an alarm: row 5 has one, while row 97 matches the remainder but is
    // offline. A fault has no such condition.
    if (online && index % 23 == 5)
        filters.append(QStringLiteral("HAS_ALARM"));
    if (index % 19 == 11)
        filters.append(QStringLiteral("HAS_FAULT"));
    if (!withContract)
        filters.append(QStringLiteral("NO_CONTRACT"));
    return filters;
}

DemoObjectRow hubRow(int index)
{
    const bool online = onlineAt(index);
    const bool armed = armedAt(index);
    const bool withContract = index % 12 != 9;
    // Asked for once and used twice: "onMonitoring" says whether a link exists at all, so it is
    // true for a pending link and even for state "NONE", as on row 42.
    const QJsonValue monitoring = monitoringOf(index);
    // A few hubs are listed before their device is registered: no device id to switch.
    QJsonObject object{{"id", idAt(index)},
                       {"hubId", index % 41 == 19 ? QString() : serialOf(index, 0)},
                       {"hubNumber", QString::number(kFirstNumber + index)},
                       {"facilityName", nameOf(index)},
                       {"address", addressOf(index)},
                       {"connected", online},
                       {"onMonitoring", !monitoring.isUndefined()}};
    addStatus(object, online, armed);
    addFacility(object, index, withContract);
    if (!monitoring.isUndefined())
        object.insert("monitoring", monitoring);
    object.insert("devices", DemoHubEquipment::devices(index));
    object.insert("rooms", DemoHubEquipment::rooms(index));
    object.insert("groups", DemoHubEquipment::groups(index));
    if (const QJsonValue space = DemoHubEquipment::space(index); !space.isUndefined())
        object.insert("space", space);
    return {QJsonObject{{"rowType", "HUB"}, {"object", object}},
            filtersOf(index, online, armed, withContract)};
}

DemoObjectRow deviceRow(int index)
{
    const bool online = onlineAt(index);
    const bool armed = armedAt(index);
    const bool withContract = index % 12 != 9;
    QJsonObject object{{"id", idAt(index)},
                       {"deviceId", deviceIdOf(index)},
                       {"nodaNumber", QString::number(kFirstNumber + index)},
                       {"title", nameOf(index)},
                       {"address", addressOf(index)},
                       {"online", online}};
    addStatus(object, online, armed);
    addFacility(object, index, withContract);
    // The element takes a copy of the object as it stands here, so the status and facility fields
    // have to be added before this line.
    QJsonObject element{{"rowType", "NODA_DEVICE"}, {"object", object}};
    // The devices carry their link beside the object, where the service puts it for them.
    const QJsonValue monitoring = monitoringOf(index);
    if (!monitoring.isUndefined())
        element.insert("monitoring", monitoring);
    return {element, filtersOf(index, online, armed, withContract)};
}

DemoObjectRow partitionRow(int index)
{
    // Walks back to the nearest device, passing over hubs: row 3 skips hub 2 and lands on device
    // 1. The index must have a device before it, which holds for each 'v' of kBlock.
    int device = index - 1;
    while (kindAt(device) != 'n')
        --device;
    // Connection and address come from the device, while arming, title and monitoring are the
    // partition's own. Row 99 sits on offline device 97, so it is not enabled and is filtered as
    // "OFFLINE", yet its "partitionState" stays "ARMED".
    const bool online = onlineAt(device);
    const bool armed = armedAt(index);
    // The number changes by block, 1, 2, 3 and round again: row 3 is "4001-1" and row 19 is
    // "4017-2". Partitions of one block share it but belong to different devices, so object
    // numbers do not clash.
    const int partition = 1 + (index / int(kBlock.size())) % 3;
    QJsonObject object{
        {"id", idAt(index)},
        {"nodaDeviceId", deviceIdOf(device)},
        {"objectNumber", QStringLiteral("%1-%2").arg(kFirstNumber + device).arg(partition)},
        {"title", nameOf(index)},
        {"address", addressOf(device)},
        {"partitionNum", partition},
        {"enabled", online},
        {"partitionState", armed ? "ARMED" : "DISARMED"}};
    const QJsonValue monitoring = monitoringOf(index);
    if (!monitoring.isUndefined())
        object.insert("monitoring", monitoring);
    QStringList filters{!online ? QStringLiteral("OFFLINE")
                        : armed ? QStringLiteral("ARMED")
                                : QStringLiteral("DISARMED")};
    if (online && index % 23 == 5)
        filters.append(QStringLiteral("HAS_ALARM"));
    return {QJsonObject{{"rowType", "VIRTUAL_OBJECT"}, {"object", object}}, filters};
}

// Rows are appended in index order, so a row's place in the list equals its index; the ids
// computed elsewhere from an index rely on that. A count of zero gives an empty list.
QList<DemoObjectRow> generatedRows(int count)
{
    QList<DemoObjectRow> rows;
    rows.reserve(count);
    for (int index = 0; index < count; ++index) {
        switch (catalog::kindAt(index)) {
        case 'h':
            rows.append(catalog::hubRow(index));
            break;
        case 'n':
            rows.append(catalog::deviceRow(index));
            break;
        default:
            rows.append(catalog::partitionRow(index));
            break;
        }
    }
    return rows;
}

} // namespace catalog

QList<DemoObjectRow> DemoObjectsCatalog::rows(int count)
{
    // Every double of a test process starts with the demo's rows, and making them is most of a
    // double's start: they depend on their position alone, so the demo's own count is made once
    // and shared (each holder detaches on its first change).
    if (count == defaultCount) {
        static const QList<DemoObjectRow> demo = catalog::generatedRows(defaultCount);
        return demo;
    }
    return catalog::generatedRows(count);
}

QStringList DemoObjectsCatalog::sleepingObjectIds()
{
    QStringList ids;
    // Four hubs and a partition: h-4020, h-4045, h-4077, h-4130 and v-4201. The ids are computed,
    // not looked up, so all five are listed only when the list has at least 202 rows.
    for (int index : {20, 45, 77, 130, 201})
        ids.append(catalog::idAt(index));
    return ids;
}

QString DemoObjectsCatalog::liveHubObjectId()
{
    return catalog::idAt(catalog::kLiveHubIndex);
}

QString DemoObjectsCatalog::liveHubDeviceId()
{
    // Salt 0 has to match the one hubRow uses for "hubId", otherwise this id would name no row.
    return catalog::serialOf(catalog::kLiveHubIndex, 0);
}

QString DemoObjectsCatalog::requestedDeviceId()
{
    return catalog::deviceIdOf(catalog::kRequestedDeviceIndex);
}

} // namespace zt::dev
