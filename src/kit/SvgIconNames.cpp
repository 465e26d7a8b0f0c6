/*
 * Finds the drawing file for an icon name. At first use the lists below are turned into one table,
 * which maps names to files and also keeps the names in the order they were added. Two of the
 * lists derive both name and file from a few words by a rule, while the last one spells out each
 * pair. A lookup puts the folder before the file found, and a name outside the table falls back to
 * a file of its own name.
 */
#include "kit/SvgIconNames.h"

#include <QtCore/QHash>

namespace zt {

namespace {

// Added only at lookup, so the files in the table are relative to this folder, "emb/Armed.svg"
// among them.
const QString kFolder = QStringLiteral("assets/svg/");

// The plain names are their own file names; "download-green" is one of them, so it stays
// outside the settings rule below.
const char* const kPlainNames[] = {
    "back",          "battery",        "battery-charging",
    "bell",          "calendar",       "check",
    "check-circle",  "chevron-down",   "chevron-left",
    "chevron-right", "chevron-up",     "clock",
    "copy",          "download",       "edit",
    "envelope",      "external-link",  "eye",
    "eye-off",       "fire",           "forward",
    "info",          "lock",           "log-out",
    "map-pin",       "minus",          "monitor",
    "more-vertical", "pause",          "phone",
    "photo",         "play",           "plus",
    "refresh",       "search",         "settings",
    "shield",        "shield-check",   "shield-off",
    "trash",         "unlink",         "unlock",
    "upload",        "user",           "users",
    "volume",        "volume-off",     "warning",
    "wifi",          "wifi-off",       "x",
    "x-circle",      "download-green",
};

// Each entry yields a name ending in "-green" and a file ending in "-L.svg": "cellular-data" gives
// "cellular-data-green" and "CellularData-L.svg". The suffix keeps "user" here apart from the
// plain "user".
const char* const kSettingsNames[] = {
    "account-security-settings",
    "address",
    "app-settings",
    "archive-settings",
    "battery-check-required",
    "cellular-data",
    "companies-and-roles-settings",
    "contacts",
    "contract",
    "data-import",
    "detection-zone-settings",
    "device-calibration",
    "device-test-settings",
    "ethernet",
    "fibra-settings",
    "gsm",
    "general-settings",
    "geofence",
    "groups",
    "installer",
    "jeweller",
    "jeweller-fibra",
    "jeweller-settings",
    "monitoring",
    "object",
    "one-time-deactivation-settings",
    "pair-with-device-settings",
    "pass-length",
    "pass-tag-reset-settings",
    "sip",
    "scenario-video-settings",
    "scenarios",
    "scenarios-settings",
    "security-companies",
    "service-settings",
    "service-settings-calibration",
    "signal-attenuation-settings",
    "temporary-deactivation-settings",
    "two-factor-authentication-settings",
    "update",
    "user",
    "user-guide",
    "user-guide-settings",
    "user-settings",
    "volume-settings",
    "wifi",
    "wings-settings",
    "wire-power-settings",
    "wires-settings",
    "work-schedule",
};

// The gray variants, for those settings that have one: "wifi" gives "wifi-gray" and
// "WiFi-dis-L.svg". Each entry also stands in the settings list above.
const char* const kDisabledSettingsNames[] = {
    "cellular-data",
    "data-import",
    "detection-zone-settings",
    "ethernet",
    "geofence",
    "groups",
    "installer",
    "jeweller",
    "jeweller-fibra",
    "monitoring",
    "scenarios",
    "security-companies",
    "service-settings",
    "user",
    "user-guide",
    "wifi",
};

// A pair for files whose names follow neither rule; the file may include a subfolder.
struct NamedFile
{
    const char* name;
    const char* file;
};

const NamedFile kNamedFiles[] = {
    {"arrow-left-green", "Back-M.svg"},
    {"monitoring", "Monitoring-M.svg"},
    {"notifications", "Notifications-M.svg"},
    {"object", "Object-M.svg"},
    {"security-company", "SecurityCompany-M.svg"},
    {"nav-map", "Map-M.svg"},
    {"jeweller", "Jeweller-M.svg"},
    {"hub-status-armed-red", "icon-a-hub-status-icon-armed-red.svg"},
    {"groups-xl", "Groups-XL.svg"},
    {"image", "Image-Illustration-XL.svg"},
    {"document", "Document-M.svg"},
    {"dashboard", "Dashboard-L.svg"},
    {"payment-history", "PaymentHistory-L.svg"},
    {"scenarios", "Scenarios-M.svg"},
    {"storage", "Storage-M.svg"},
    {"video-wall", "VideoWall-M.svg"},
    {"warring-circle-yellow", "Warning-L.svg"},
    {"status-armed", "emb/Armed.svg"},
    {"status-disarmed", "emb/Disarmed.svg"},
    {"status-night-mode", "emb/NightMode.svg"},
    {"status-alarm", "emb/AlarmFilled-M.svg"},
    {"status-fire", "emb/FireFilled-M.svg"},
    {"status-timer", "emb/Timer.svg"},
    {"command-arm", "emb/command-arm.svg"},
    {"command-disarm", "emb/command-disarm.svg"},
    {"command-stay", "emb/command-stay.svg"},
    {"command-alarm", "emb/command-alarm.svg"},
    {"emb-armed-s", "emb/Armed-S.svg"},
    {"emb-disarmed-s", "emb/Disarmed-S.svg"},
    {"emb-alarm-s", "emb/Alarm-S.svg"},
    {"emb-fire-s", "emb/Fire-S.svg"},
    {"emb-space", "emb/Space-M.svg"},
    {"emb-space-s", "emb/Space-S.svg"},
    {"emb-socket-s", "emb/Socket-S.svg"},
    {"emb-settings", "emb/settings.svg"},
};

// "cellular-data" → "CellularData"; the abbreviations keep their usual spelling.
QString joinedCapitalised(const QString& words)
{
    QString out;
    // Only a whole word between hyphens counts as an abbreviation. Other words get a capital first
    // letter and keep the rest as written, and empty parts from doubled hyphens add nothing.
    for (const QString& word : words.split(u'-', Qt::SkipEmptyParts)) {
        if (word == u"gsm")
            out += QStringLiteral("GSM");
        else if (word == u"sip")
            out += QStringLiteral("SIP");
        else if (word == u"wifi")
            out += QStringLiteral("WiFi");
        else
            out += word.left(1).toUpper() + word.mid(1);
    }
    return out;
}

struct Table
{
    QHash<QString, QString> files;
    QStringList names;

    void add(const QString& name, const QString& file)
    {
        // Names must be unique across all the lists: a repeated one would replace the earlier file
        // here, yet be listed twice below.
        files.insert(name, file);
        names.append(name);
    }
};

const Table& table()
{
    // The lambda runs once, at the first call, and the table then stays unchanged until the
    // process ends, so references into it remain valid.
    static const Table built = [] {
        Table t;
        for (const char* name : kPlainNames)
            t.add(QLatin1String(name), QLatin1String(name) + QStringLiteral(".svg"));
        for (const char* words : kSettingsNames)
            t.add(QLatin1String(words) + QStringLiteral("-green"),
                  joinedCapitalised(QLatin1String(words)) + QStringLiteral("-L.svg"));
        for (const char* words : kDisabledSettingsNames)
            t.add(QLatin1String(words) + QStringLiteral("-gray"),
                  joinedCapitalised(QLatin1String(words)) + QStringLiteral("-dis-L.svg"));
        for (const NamedFile& named : kNamedFiles)
            t.add(QLatin1String(named.name), QLatin1String(named.file));
        return t;
    }();
    return built;
}

} // namespace

QString svgIconFile(QStringView name)
{
    const QString key = name.toString();
    const auto it = table().files.constFind(key);
    // A name missing from the table, say "foo", gives "assets/svg/foo.svg"; nothing here checks
    // that the file exists.
    return kFolder + (it == table().files.constEnd() ? key + QStringLiteral(".svg") : *it);
}

// The order is plain names, green settings, gray settings, then the named files.
const QStringList& svgIconTableNames()
{
    return table().names;
}

} // namespace zt
