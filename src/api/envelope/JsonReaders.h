#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <optional>

// The readers of one member of the service's JSON, named by the rule they keep, so that a field
// says by its reader how absent, null, blank and oddly shaped values read. They are built on
// the value readers of JsonValues.h. A reader given several keys reads the first one that is
// present (neither missing nor null), even when that one then reads as empty or none.
//
// The text form of a value is jsonText's: a text as it is, a whole number as an integer
// (1000000), another number in its shortest form, a flag as true or false; absent, null, a list
// and an object read as the empty text.
//
// The lenient readers never fail. The strict ones (list, objects, objectAt, strictStringOrNone,
// strictWholeNumberOrNone, strictFlagOrNone, scalarTextOrNone)
// fail with JsonShapeFailure naming the member, so that a half-read record never reaches a
// screen.
namespace zt::json {

using Keys = std::initializer_list<const char*>;

// As sent: the text form; absent and null are the empty text.
QString text(const QJsonObject& object, const char* key);
QString text(const QJsonObject& object, Keys keys);

// As sent or none: absent and null are none; anything else its text form, a list or an object
// the empty text (not none).
std::optional<QString> textOrNone(const QJsonObject& object, const char* key);
std::optional<QString> textOrNone(const QJsonObject& object, Keys keys);

// As sent, none when that is empty; not trimmed, so a blank text stays.
std::optional<QString> nonEmptyOrNone(const QJsonObject& object, const char* key);

// Trimmed or none: the text form without surrounding blanks; absent, null and blank are none.
std::optional<QString> trimmedOrNone(const QJsonObject& object, const char* key);
std::optional<QString> trimmedOrNone(const QJsonObject& object, Keys keys);

// As printed or none: the value as the console's text forms print it (textValue), so a list
// reads as [..] and an object as {..}, where the text form reads the empty text; absent and
// null are none. The forwarding engine reads the journal's payloads and its own stored records
// so.
std::optional<QString> printedOrNone(const QJsonObject& object, const char* key);
std::optional<QString> printedOrNone(const QJsonObject& object, Keys keys);

// Printed and trimmed: printedOrNone without surrounding blanks; blank is none too.
std::optional<QString> trimmedPrintedOrNone(const QJsonObject& object, const char* key);
std::optional<QString> trimmedPrintedOrNone(const QJsonObject& object, Keys keys);

// Of several keys, the first whose trimmedPrintedOrNone is not none: unlike the readers above,
// a blank key is passed over for the next one.
std::optional<QString> firstTrimmedPrintedOrNone(const QJsonObject& object, Keys keys);

// Only a JSON text, as it is; anything else, a number included, is none.
std::optional<QString> stringOrNone(const QJsonObject& object, const char* key);

// A JSON text as it is; absent and null are none; any other value fails with
// JsonShapeFailure naming the key, after `within` and a dot when that is given.
std::optional<QString> strictStringOrNone(const QJsonObject& object, const char* key,
                                          const QString& within = {});

// A JSON number cut toward zero to a whole number, saturated at the 64-bit bounds; absent and
// null are none; any other value, a text holding digits included, fails with JsonShapeFailure
// as strictStringOrNone does.
std::optional<qint64> strictWholeNumberOrNone(const QJsonObject& object, const char* key,
                                              const QString& within = {});

// A JSON flag; absent and null are none; any other value, the text "true" included, fails with
// JsonShapeFailure as strictStringOrNone does.
std::optional<bool> strictFlagOrNone(const QJsonObject& object, const char* key,
                                     const QString& within = {});

// The text form of a text, number or flag; absent and null are none; a list or an object
// fails with JsonShapeFailure as strictStringOrNone does.
std::optional<QString> scalarTextOrNone(const QJsonObject& object, const char* key,
                                        const QString& within = {});

// Any value shown as text and trimmed: a list or an object as compact JSON, anything else in
// its text form. Absent, null, blank and the text "null" (which some records of the service
// carry for "not set") are none.
std::optional<QString> trimmedShownOrNone(const QJsonObject& object, const char* key);

// The elements of a list member in their text form, empty ones dropped and none trimmed;
// anything but a list gives no texts.
QStringList texts(const QJsonValue& list);
QStringList texts(const QJsonObject& object, const char* key);

// The elements of a list member as trimmedShownOrNone reads each, the none ones dropped;
// anything but a list gives no texts.
QStringList trimmedShownTexts(const QJsonObject& object, const char* key);

// Every element of a list member: a text, number or flag in its text form, anything else
// (null included) as compact JSON; nothing is dropped. Anything but a list gives no texts.
QStringList textsOrJson(const QJsonObject& object, const char* key);

// A list member: absent and null are the empty list; anything but a list fails with
// JsonShapeFailure(key).
QJsonArray list(const QJsonObject& object, const char* key);

// The objects of a list member: as list(), and an element that is not an object fails with
// JsonShapeFailure("key[i]").
QList<QJsonObject> objects(const QJsonObject& object, const char* key);

// The element at index of a list read from key; JsonShapeFailure("key[index]") when it is not
// an object.
QJsonObject objectAt(const QJsonArray& list, qsizetype index, const QString& key);

// Flags: only the JSON true is true; anything but the JSON false, a missing key included, is
// not false.
bool isTrue(const QJsonObject& object, const char* key);
bool isNotFalse(const QJsonObject& object, const char* key);

} // namespace zt::json
