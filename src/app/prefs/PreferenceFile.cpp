/*
 * Keeps the preferences in one JSON file, where each of our entries sits under the prefixed key as
 * an object with a single type tag, such as {"int": 5}. Reading sorts the top-level keys into
 * decoded entries and foreign values, and writing merges both into a new file that replaces the
 * old one whole. A caller must therefore pass the foreign values it read back to write, or they
 * are lost. A missing file reads as empty, while an unreadable or corrupt one throws; moveAside
 * can then rename it so that it is kept.
 */
#include "app/prefs/PreferenceFile.h"

#include "app/log/AppLogger.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

#include <cmath>

namespace zt {

namespace {

// These tags are part of the file format: after renaming one, decode no longer recognises the
// entries already stored under the old tag.
const QString kBool = QStringLiteral("bool");
const QString kInt = QStringLiteral("int");
const QString kDouble = QStringLiteral("double");
const QString kString = QStringLiteral("string");
const QString kStringList = QStringLiteral("stringList");

// std::visit picks the overload by the alternative held, so a type added to PreferenceValue needs
// an overload here and a matching branch in decode.
QJsonValue encode(const PreferenceValue& value)
{
    struct Visitor
    {
        QJsonObject operator()(bool v) const { return {{kBool, v}}; }
        QJsonObject operator()(qint64 v) const { return {{kInt, v}}; }
        QJsonObject operator()(double v) const { return {{kDouble, v}}; }
        QJsonObject operator()(const QString& v) const { return {{kString, v}}; }
        QJsonObject operator()(const QStringList& v) const
        {
            return {{kStringList, QJsonArray::fromStringList(v)}};
        }
    };
    return std::visit(Visitor{}, value);
}

// A stored int truncated towards zero; none when no qint64 holds it (1e300, or a NaN written by
// hand), since converting such a double would be undefined.
std::optional<qint64> storedInt(double number)
{
    constexpr double bound = 9223372036854775808.0; // 2^63
    const double whole = std::trunc(number);
    // -2^63 is itself a qint64 and 2^63 is the first value that is not, hence >= on one side and <
    // on the other. The condition is negated as a whole because comparisons with NaN are false,
    // which sends NaN to the refusal. 3.9 gives 3, and -3.9 gives -3.
    if (!(whole >= -bound && whole < bound))
        return std::nullopt;
    return static_cast<qint64>(whole);
}

std::optional<PreferenceValue> decode(const QJsonValue& json)
{
    // toObject() yields an empty object for any other JSON type, so the size check refuses a bare
    // 5 as well as an object with two tags.
    const QJsonObject tagged = json.toObject();
    if (tagged.size() != 1)
        return std::nullopt;
    const QString tag = tagged.begin().key();
    const QJsonValue v = tagged.begin().value();
    if (tag == kBool && v.isBool())
        return v.toBool();
    if (tag == kInt && v.isDouble()) {
        if (const std::optional<qint64> number = storedInt(v.toDouble()))
            return *number;
        return std::nullopt;
    }
    if (tag == kDouble && v.isDouble())
        return v.toDouble();
    if (tag == kString && v.isString())
        return v.toString();
    if (tag == kStringList && v.isArray()) {
        QStringList list;
        for (const QJsonValue& item : v.toArray()) {
            // One item of another type refuses the whole list, so no shortened list is passed off
            // as the stored one.
            if (!item.isString())
                return std::nullopt;
            list.append(item.toString());
        }
        return list;
    }
    return std::nullopt;
}

} // namespace

PreferenceLoadError::PreferenceLoadError(Kind kind, const QString& reason)
    : m_kind(kind), m_reason(reason), m_what(reason.toStdString())
{
}

PreferenceFile::PreferenceFile(QString path) : m_path(std::move(path)) {}

QString PreferenceFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/preferences.json");
}

PreferenceFileContent PreferenceFile::read() const
{
    PreferenceFileContent content;
    QFile file(m_path);
    if (!file.exists())
        return content;
    if (!file.open(QIODevice::ReadOnly)) {
        throw PreferenceLoadError(
            PreferenceLoadError::Kind::unreadable,
            QStringLiteral("cannot open %1: %2").arg(m_path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    // readAll() reports no failure itself; without this check a read broken off midway would be
    // parsed and taken for a corrupt file instead of an unreadable one.
    if (file.error() != QFileDevice::NoError) {
        throw PreferenceLoadError(
            PreferenceLoadError::Kind::unreadable,
            QStringLiteral("cannot read %1: %2").arg(m_path, file.errorString()));
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON with an array at the top parses without an error, hence the second test. An empty
    // file does not parse, so unlike a missing one it counts as corrupt.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString why = parseError.error != QJsonParseError::NoError
                                ? parseError.errorString() + QStringLiteral(" at offset ") +
                                      QString::number(parseError.offset)
                                : QStringLiteral("the top level is not an object");
        throw PreferenceLoadError(PreferenceLoadError::Kind::corrupt,
                                  QStringLiteral("%1 is damaged: %2").arg(m_path, why));
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.key().startsWith(kPreferencePrefix)) {
            content.foreign.insert(it.key(), it.value());
            continue;
        }
        // Entries are held without the prefix, which write puts back; foreign keys keep their full
        // name.
        const QString key = it.key().mid(kPreferencePrefix.size());
        if (auto value = decode(it.value())) {
            content.entries.insert(key, *value);
        } else {
            // One damaged entry costs only itself; it is kept on disk for inspection.
            appLogger().warning(
                QStringLiteral("skipping preference %1 with an unreadable value").arg(key));
            content.foreign.insert(it.key(), it.value());
        }
    }
    return content;
}

bool PreferenceFile::write(const PreferenceFileContent& content, QString* error)
{
    QJsonObject root;
    // Foreign values go in first: a damaged entry is kept among them under its prefixed key, and a
    // value set since under the same key must replace it.
    for (auto it = content.foreign.begin(); it != content.foreign.end(); ++it)
        root.insert(it.key(), it.value());
    for (auto it = content.entries.begin(); it != content.entries.end(); ++it)
        root.insert(kPreferencePrefix + it.key(), encode(it.value()));

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The result needs no check here, as QSaveFile remembers a failed write and commit() then
    // returns false, leaving the old file as it was.
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool PreferenceFile::moveAside(QString* movedTo)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".damaged-") + stamp;
    // The stamp is exact only to the second, so a second damaged file within it gets the suffix
    // -2, the next -3. QFile::rename does not overwrite, so a taken name would make the move fail.
    for (int n = 2; QFile::exists(target); ++n)
        target = m_path + QStringLiteral(".damaged-") + stamp + u'-' + QString::number(n);
    if (!QFile::rename(m_path, target))
        return false;
    // Filled only after the rename succeeded; on failure the caller's string stays untouched.
    if (movedTo)
        *movedTo = target;
    return true;
}

} // namespace zt
