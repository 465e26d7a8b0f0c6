/*
 * Builds a repeatable list of journal entries as JSON, together with the type dictionary and the
 * demo objects those entries refer to. generate walks an index i and uses remainders of i to pick
 * an object, a row of kKinds, the language, the optional keys and the time, so equal arguments
 * give equal output. A row of kKinds names a type that must exist in kTypes, because generate
 * turns that name into an id and the id into an array index. Nothing is kept between calls, and
 * generate gets its objects from the caller, for instance from demoObjects or
 * secondCompanyObjects.
 */
#include "devserver/DemoJournalEntries.h"

#include "devserver/DemoObjectsCatalog.h"

#include <QtCore/QJsonObject>

#include <array>

namespace zt::dev {

namespace {

// The ids have to stay "1", "2", "3" and so on in array order: generate finds a description at
// index id minus 1, so a row inserted without renumbering would give entries a neighbour's
// description.
struct JournalTypeRow
{
    const char* id;
    const char* name;
    const char* description;
};

// The six categories the journal offers as chips, the two availability types, and one type
// the console shows no chip for.
constexpr std::array<JournalTypeRow, 9> kTypes = {{
    {"1", "ALARM", "Тревоги"},
    {"2", "INCIDENTS", "Инциденты"},
    {"3", "SERVICE", "Сервисные события"},
    {"4", "NORMAL", "Штатные события"},
    {"5", "SECURITY_ACTIVATE", "Постановка на охрану"},
    {"6", "SECURITY_DEACTIVATE", "Снятие с охраны"},
    {"7", "HUB_AVAILABLE", "Доступность хабов"},
    {"8", "OPERATOR_AVAILABLE", "Доступность операторов"},
    {"9", "DEFECT", "Неисправности"},
}};

// One template for entries. An empty code, severity or alarm level makes generate leave the key
// out rather than write an empty value. The pointers must not be null, because generate reads
// their first character.
struct JournalKind
{
    // Must equal a name in kTypes. For an unlisted name typeIdOf returns an empty text, toInt
    // makes that 0, and the index 0 - 1 makes std::array::at throw.
    const char* type;
    // Empty for an entry without a code.
    const char* code;
    const char* severity;
    // Empty for none.
    const char* alarmLevel;
    // Two wordings of one event; generate takes textEn for one entry in four and textRu for the
    // rest.
    const char* textRu;
    const char* textEn;
    // An operator's action rather than the device's.
    bool byOperator;
};

// What the objects report, one kind after another; the alarms come with the object's incident.
constexpr std::array<JournalKind, 18> kKinds = {{
    {"SECURITY_ACTIVATE", "ARMED", "INFO", "", "Постановка на охрану", "Armed", true},
    {"SECURITY_DEACTIVATE", "DISARMED", "INFO", "", "Снятие с охраны", "Disarmed", true},
    {"ALARM", "ALARM_INTRUSION", "CRITICAL", "HIGH", "Тревога: проникновение, зона 2",
     "Alarm: intrusion, zone 2", false},
    {"SERVICE", "POWER_LOST", "WARNING", "MEDIUM", "Пропадание 220 В", "Mains power lost", false},
    {"HUB_AVAILABLE", "HUB_OFFLINE", "ERROR", "", "Потеря связи с хабом", "Hub went offline",
     false},
    {"HUB_AVAILABLE", "HUB_LINK_OK", "SUCCESS", "", "Связь с хабом восстановлена",
     "Hub back online", false},
    {"NORMAL", "DOOR_OPENED", "INFO", "", "Открыта входная дверь", "Front door opened", false},
    {"SECURITY_ACTIVATE", "ARMED_BY_KEY", "INFO", "", "Поставлен на охрану ключом",
     "Armed with a key fob", false},
    {"ALARM", "ALARM_FIRE", "CRITICAL", "HIGH", "Пожарная тревога, датчик дыма",
     "Fire alarm, smoke detector", false},
    {"INCIDENTS", "", "WARNING", "MEDIUM", "Инцидент взят в работу", "Incident taken into work",
     true},
    {"ALARM", "GLASS_BREAK", "CRITICAL", "MEDIUM", "Разбитие стекла, витрина",
     "Glass break, shop window", false},
    {"OPERATOR_AVAILABLE", "OPERATOR_ONLINE", "SUCCESS", "", "Оператор вышел на смену",
     "Operator started the shift", true},
    {"NORMAL", "SIREN_SILENCED", "INFO", "", "Сирена отключена", "Siren silenced", true},
    {"DEFECT", "TAMPER", "ERROR", "", "Вскрытие корпуса датчика", "Detector case opened", false},
    {"ALARM", "GAS_LEAK", "CRITICAL", "HIGH", "Утечка газа, кухня", "Gas leak, kitchen", false},
    {"SERVICE", "", "", "", "Плановая проверка связи", "Scheduled link test", false},
    {"OPERATOR_AVAILABLE", "UNKNOWN", "WARNING", "", "Оператор ушёл со смены",
     "Operator left the shift", true},
    {"ALARM", "SMOKE_DETECTED", "CRITICAL", "HIGH", "Обнаружен дым, склад",
     "Smoke detected, storage", false},
}};

// generate indexes this with i % 4, so the array must keep at least four names.
constexpr std::array<const char*, 4> kOperators = {"Оператор Серикова", "Оператор Ахметов",
                                                   "Operator Miller", "Ключ 3"};

// The objects list's own objects, as its rows give them.
DemoJournalObject objectOfRow(const QJsonObject& element)
{
    // A row without an "object" key gives an empty JSON object here; the texts below then stay
    // empty and no place is set.
    const QJsonObject object = element.value(QStringLiteral("object")).toObject();
    DemoJournalObject out;
    out.id = object.value(QStringLiteral("id")).toString();
    // The first of these keys that holds a string wins, even an empty string. A number kept as a
    // JSON number is passed over.
    for (const char* key : {"hubNumber", "nodaNumber", "objectNumber"}) {
        if (object.value(QLatin1String(key)).isString()) {
            out.number = object.value(QLatin1String(key)).toString();
            break;
        }
    }
    for (const char* key : {"facilityName", "title", "displayName"}) {
        if (object.value(QLatin1String(key)).isString()) {
            out.name = object.value(QLatin1String(key)).toString();
            break;
        }
    }
    out.address = object.value(QStringLiteral("address")).toString();
    // Both coordinates or neither, so a row with only a latitude counts as having no place.
    if (object.value(QStringLiteral("latitude")).isDouble() &&
        object.value(QStringLiteral("longitude")).isDouble()) {
        out.latitude = object.value(QStringLiteral("latitude")).toDouble();
        out.longitude = object.value(QStringLiteral("longitude")).toDouble();
    }
    return out;
}

// Fixed notation with four decimals, so 43.221 becomes "43.2210".
QString placeText(double degrees)
{
    return QString::number(degrees, 'f', 4);
}

} // namespace

QJsonArray DemoJournalEntries::types()
{
    QJsonArray types;
    // Ids and names are ASCII and can go through QLatin1String; the Cyrillic descriptions need
    // fromUtf8 or they would come out as wrong characters.
    for (const JournalTypeRow& row : kTypes) {
        types.append(
            QJsonObject{{QStringLiteral("id"), QLatin1String(row.id)},
                        {QStringLiteral("name"), QLatin1String(row.name)},
                        {QStringLiteral("description"), QString::fromUtf8(row.description)}});
    }
    return types;
}

QString DemoJournalEntries::typeIdOf(const QString& name)
{
    for (const JournalTypeRow& row : kTypes) {
        if (name == QLatin1String(row.name))
            return QLatin1String(row.id);
    }
    return {};
}

QList<DemoJournalObject> DemoJournalEntries::demoObjects()
{
    // The first object gives its place as numbers and the second as texts, so generated entries
    // show both forms.
    QList<DemoJournalObject> objects{
        {QStringLiteral("h-10"), QStringLiteral("1001"), QStringLiteral("Central bank"),
         QStringLiteral("Abay 10"), 43.2389, 76.8897, false, QStringLiteral("inc-1")},
        {QStringLiteral("n-20"), QStringLiteral("2002"), QStringLiteral("Pharmacy"),
         QStringLiteral("Dostyk 52"), 43.2567, 76.9286, true, QStringLiteral("inc-2")},
    };
    const QList<DemoObjectRow> rows = DemoObjectsCatalog::rows(24);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        DemoJournalObject object = objectOfRow(rows.at(i).element);
        // Some objects have no place on record.
        if (i % 4 == 3) {
            object.latitude.reset();
            object.longitude.reset();
        }
        // incidentId stays empty for these objects, so their alarms carry no "incidentId".
        objects.append(object);
    }
    return objects;
}

// With a single object the pick in generate is always index 0, so each entry belongs to this
// warehouse.
QList<DemoJournalObject> DemoJournalEntries::secondCompanyObjects()
{
    return {{QStringLiteral("n-210"), QStringLiteral("7001"), QStringLiteral("Steppe warehouse"),
             QStringLiteral("Raiymbek 210"), 43.2210, 76.8512, true, QStringLiteral("inc-201")}};
}

QJsonArray DemoJournalEntries::generate(const QList<DemoJournalObject>& objects,
                                        const QDateTime& now, int count, int days,
                                        const QString& prefix)
{
    QJsonArray dated;
    QJsonArray dateless;
    // An empty list would make the remainder by objects.size() divide by zero, and a count of 0
    // would do the same to span / count, so both cases return an empty array.
    if (objects.isEmpty() || count <= 0)
        return dated;
    // Widened before the multiplication, so a large days value does not overflow int.
    const qint64 span = qint64(days) * 86400;
    // Seconds between neighbouring entries: 14 days are 1209600 s, which for 3000 entries gives a
    // step of 403. The shift added to each time stays within 0 to step / 2, here 0 to 201, so
    // neighbours are at least 202 s apart and the order stays newest first. Entry 1 lies 300 + 403
    // + 37 = 740 s back. The floor of 1 keeps the times distinct when there are more entries than
    // seconds.
    const qint64 step = std::max<qint64>(1, span / count);
    for (int i = 0; i < count; ++i) {
        // The i / 5 term keeps the pick moving when the number of objects is a multiple of seven:
        // with 7 objects, i * 7 leaves remainder 0 for each i, and only i / 5 changes the index.
        const DemoJournalObject& object = objects.at(qsizetype((i * 7 + i / 5) % objects.size()));
        // Goes through the kinds out of table order: i = 0, 1, 2, 3, 4 give rows 0, 5, 10, 16 and
        // 3.
        const JournalKind& kind = kKinds.at(std::size_t((i * 5 + i / 3) % int(kKinds.size())));
        const bool english = i % 4 == 1;
        // Evenly back from a few minutes ago, a little off the beat so the times look real.
        const QDateTime at = now.addSecs(-300 - qint64(i) * step - (i * 37) % (step / 2 + 1));
        // These keys are on every entry; "user" is an empty text when the device acted by itself.
        // The number in the id is i + 1, so it follows the position in time even for entries moved
        // to the end.
        QJsonObject entry{
            {QStringLiteral("id"), prefix + QString::number(i + 1)},
            {QStringLiteral("event"), QString::fromUtf8(english ? kind.textEn : kind.textRu)},
            {QStringLiteral("user"),
             kind.byOperator ? QString::fromUtf8(kOperators.at(std::size_t(i % 4))) : QString()},
            {QStringLiteral("address"), object.address},
            {QStringLiteral("hubNumber"), object.number},
            {QStringLiteral("hubId"), object.id},
            {QStringLiteral("objectName"), object.name},
        };
        // "ALARM" has the id "1", which leads to kTypes index 0 for its description. Entries 4,
        // 13, 22 and so on get the bare name.
        const QString type = QLatin1String(kind.type);
        // The service sends the type as an object with its description, older entries as its
        // bare name.
        if (i % 9 == 4)
            entry.insert(QStringLiteral("type"), type);
        else
            entry.insert(QStringLiteral("type"),
                         QJsonObject{{QStringLiteral("id"), typeIdOf(type)},
                                     {QStringLiteral("name"), type},
                                     {QStringLiteral("description"),
                                      QString::fromUtf8(
                                          kTypes.at(typeIdOf(type).toInt() - 1).description)}});
        if (*kind.code)
            entry.insert(QStringLiteral("eventCode"), QLatin1String(kind.code));
        if (*kind.severity)
            entry.insert(QStringLiteral("severity"), QLatin1String(kind.severity));
        // The level goes under "alarmLevel" for odd i and under "alarmType" for even i, so a
        // reader has to look at both keys.
        if (*kind.alarmLevel)
            entry.insert(i % 2 ? QStringLiteral("alarmLevel") : QStringLiteral("alarmType"),
                         QLatin1String(kind.alarmLevel));
        // Entries 2, 5, 8 and so on go without a place even if the object has one. Both optionals
        // are tested before they are dereferenced below.
        if (object.latitude && object.longitude && i % 3 != 2) {
            if (object.placeAsText) {
                entry.insert(QStringLiteral("latitude"), placeText(*object.latitude));
                entry.insert(QStringLiteral("longitude"), placeText(*object.longitude));
            } else {
                entry.insert(QStringLiteral("latitude"), *object.latitude);
                entry.insert(QStringLiteral("longitude"), *object.longitude);
            }
        }
        if (!object.incidentId.isEmpty() && (type == u"ALARM" || type == u"INCIDENTS"))
            entry.insert(QStringLiteral("incidentId"), object.incidentId);
        // A few entries lost their dates on the way; the console lists them last.
        if (i % 500 == 250) {
            // Held back without either date key. With 3000 entries these are i = 250, 750, 1250,
            // 1750, 2250 and 2750.
            dateless.append(entry);
            continue;
        }
        entry.insert(QStringLiteral("createDate"), at.toString(Qt::ISODateWithMs));
        // The device's own time, a moment before the service wrote the entry down.
        if (i % 3 == 0)
            entry.insert(QStringLiteral("eventDate"), at.addSecs(-2).toString(Qt::ISODate));
        dated.append(entry);
    }
    // Appended after the loop, so the dated entries keep an unbroken falling order in front.
    for (const QJsonValue& entry : dateless)
        dated.append(entry);
    return dated;
}

} // namespace zt::dev
