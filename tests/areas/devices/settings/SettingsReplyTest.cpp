/*
 * Checks the rules that turn a service reply into what a settings panel shows: which statuses
 * count as refusals, where the setting object sits in a body, which text a failure gets, which of
 * four bodies is drawn and how the footer line reads. The slots are table-driven, a _data function
 * filling rows that its namesake fetches column by column, so names and types of the columns must
 * match on both sides. Helpers build thrown failures with or without an answer, and no request is
 * sent. The footer check also sets the process-wide current texts.
 */
#include "areas/devices/settings/SettingsReply.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "api/http/HttpResponse.h"
#include "areas/devices/settings/SettingsBody.h"
#include "l10n/AppLocale.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimeZone>

#include <stdexcept>

using namespace zt;

// QTest columns store their values in a QVariant, so types Qt does not know need a metatype. The
// macro has to stand at global scope and ahead of the first addColumn or QFETCH that names the
// type.
Q_DECLARE_METATYPE(std::exception_ptr)
Q_DECLARE_METATYPE(std::optional<QJsonObject>)
Q_DECLARE_METATYPE(SettingsFailure)
Q_DECLARE_METATYPE(SettingsBody)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace settings_reply_test {

// Builds a client failure as it would be caught. With 503 it is a badResponse that carries an
// HttpResponse of status 503; with nullopt it is a receiveTimeout whose response stays empty,
// which is how the rows below express that no answer came.
std::exception_ptr httpFailure(std::optional<int> status)
{
    std::optional<HttpResponse> response;
    if (status) {
        response = HttpResponse{};
        response->status = *status;
    }
    return std::make_exception_ptr(
        HttpFailure(status ? HttpFailureKind::badResponse : HttpFailureKind::receiveTimeout, "x",
                    {}, response));
}

} // namespace settings_reply_test

using namespace settings_reply_test;

// The reply rules the settings panels share, the choice of their body and their footer line.
class SettingsReplyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows close in on the boundary from both sides: 399 is still accepted and 400 is the
    // first refusal. Redirects such as 302 are not refusals either.
    void refusalsStartAt400_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::newRow("200") << 200 << false;
        QTest::newRow("204") << 204 << false;
        QTest::newRow("302") << 302 << false;
        QTest::newRow("399") << 399 << false;
        QTest::newRow("400") << 400 << true;
        QTest::newRow("409") << 409 << true;
        QTest::newRow("499") << 499 << true;
    }
    void refusalsStartAt400()
    {
        QFETCH(int, status);
        QFETCH(bool, refused);
        QCOMPARE(isRefusedStatus(status), refused);
    }

    // An object under "data" wins, otherwise the body itself is the setting if it is an object,
    // and anything else gives nullopt.
    void theSettingIsAnObject_data()
    {
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<std::optional<QJsonObject>>("setting");
        const QJsonObject setting{{"restore", true}};
        // The sibling "code" must disappear: the result is the inner object alone, not the
        // envelope around it.
        QTest::newRow("under data")
            << QJsonValue(QJsonObject{{"data", setting}, {"code", 0}}) << std::optional(setting);
        QTest::newRow("the body itself") << QJsonValue(setting) << std::optional(setting);
        // A "data" that is not an object does not count as an envelope, so the whole body comes
        // back with its "data" key still in place. The null row below follows the same rule.
        QTest::newRow("data a list: the whole body")
            << QJsonValue(QJsonObject{{"data", QJsonArray{1}}})
            << std::optional(QJsonObject{{"data", QJsonArray{1}}});
        QTest::newRow("data null: the whole body")
            << QJsonValue(QJsonObject{{"data", QJsonValue::Null}})
            << std::optional(QJsonObject{{"data", QJsonValue::Null}});
        // The list holds a perfectly good setting object, yet it is not searched for one.
        QTest::newRow("a list is none")
            << QJsonValue(QJsonArray{setting}) << std::optional<QJsonObject>();
        QTest::newRow("a text is none") << QJsonValue("ok") << std::optional<QJsonObject>();
        QTest::newRow("nothing is none")
            << QJsonValue(QJsonValue::Undefined) << std::optional<QJsonObject>();
    }
    void theSettingIsAnObject()
    {
        QFETCH(QJsonValue, body);
        QFETCH(std::optional<QJsonObject>, setting);
        QCOMPARE(unwrapDataObject(body), setting);
    }

    // Which text a failure shows: by status for an answer, the lost connection's where the
    // panel has one, the panel's own otherwise.
    void aFailureFindsItsText_data()
    {
        QTest::addColumn<std::exception_ptr>("thrown");
        QTest::addColumn<bool>("withNoConnection");
        QTest::addColumn<QString>("text");
        const auto add = [](const char* name, std::exception_ptr thrown, bool withNoConnection,
                            const char* text) {
            QTest::newRow(name) << thrown << withNoConnection << QString::fromUtf8(text);
        };
        // This row and the next differ just in whether the panel supplies a text for a lost
        // connection; without one the generic text has to step in.
        add("no answer", httpFailure(std::nullopt), true, "no connection");
        add("no answer without a text of its own", httpFailure(std::nullopt), false, "generic");
        add("500 by its status", httpFailure(500), true, "status 500");
        // The flag is false here to show that a status decides the text whether or not a
        // connection text was given.
        add("503 by its status", httpFailure(503), false, "status 503");
        // A reply that arrived but could not be read is not a lost connection, so the generic text
        // is expected even though the panel has a connection text.
        add("an unreadable answer", std::make_exception_ptr(JsonShapeFailure("data")), true,
            "generic");
        add("anything else", std::make_exception_ptr(std::runtime_error("x")), true, "generic");
    }
    void aFailureFindsItsText()
    {
        QFETCH(std::exception_ptr, thrown);
        QFETCH(bool, withNoConnection);
        QFETCH(QString, text);
        const auto byStatus = [](int status) { return QStringLiteral("status %1").arg(status); };
        const SettingsFailure failure = SettingsFailure::ofException(thrown);
        QCOMPARE(settingsFailureText(failure, byStatus, "generic",
                                     withNoConnection ? std::optional<QString>("no connection")
                                                      : std::nullopt),
                 text);
        // Statuses that reach the panel as plain answers, not as exceptions, enter through
        // ofStatus and share the same text choice. The connection text is left out here, which
        // shows that the argument is optional.
        QCOMPARE(settingsFailureText(SettingsFailure::ofStatus(409), byStatus, "generic"),
                 QString("status 409"));
    }

    // Loading wins first, then held data, then a failure, and empty is what remains. So failed
    // with data gives content, while failed without data gives retry; swapping those two checks
    // would wipe a usable panel after a bad reload.
    void theBodyIsChosenInOrder_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("holdsData");
        QTest::addColumn<SettingsBody>("body");
        QTest::newRow("loading over everything") << true << true << true << SettingsBody::progress;
        QTest::newRow("loading with nothing") << true << false << false << SettingsBody::progress;
        QTest::newRow("failed with nothing held") << false << true << false << SettingsBody::retry;
        QTest::newRow("a failed reload keeps the data")
            << false << true << true << SettingsBody::content;
        QTest::newRow("nothing after a good load")
            << false << false << false << SettingsBody::empty;
        QTest::newRow("data") << false << false << true << SettingsBody::content;
    }
    void theBodyIsChosenInOrder()
    {
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QFETCH(bool, holdsData);
        QFETCH(SettingsBody, body);
        QCOMPARE(chooseSettingsBody(loading, failed, holdsData), body);
    }

    void theFooterNamesTimeAndAuthor_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("at");
        QTest::addColumn<std::optional<QString>>("by");
        QTest::addColumn<std::optional<QString>>("line");
        // Built in local time so that the expected 05.03.2026 07:04 holds in whatever zone the
        // test machine runs. Day, month and hour are single digits to prove the zero padding.
        const QDateTime at(QDate(2026, 3, 5), QTime(7, 4), Qt::LocalTime);
        QTest::newRow("time and author")
            << std::optional(at) << std::optional<QString>("Olzhas")
            << std::optional<QString>("Applied 05.03.2026 07:04, Olzhas");
        QTest::newRow("no author") << std::optional(at) << std::optional<QString>()
                                   << std::optional<QString>("Applied 05.03.2026 07:04, —");
        // Two blanks count as no author: the dash appears just as it does for nullopt.
        QTest::newRow("a blank author") << std::optional(at) << std::optional<QString>("  ")
                                        << std::optional<QString>("Applied 05.03.2026 07:04, —");
        QTest::newRow("no time, no line")
            << std::optional<QDateTime>() << std::optional<QString>("Olzhas")
            << std::optional<QString>();
        // The optional is engaged but the QDateTime inside is invalid, so checking the optional
        // alone is not enough to decide whether there is a line.
        QTest::newRow("an invalid time, no line")
            << std::optional(QDateTime()) << std::optional<QString>() << std::optional<QString>();
    }
    void theFooterNamesTimeAndAuthor()
    {
        QFETCH(std::optional<QDateTime>, at);
        QFETCH(std::optional<QString>, by);
        QFETCH(std::optional<QString>, line);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(settingsFooterLine("Applied ", at, by), line);
    }

    // A time from the service in UTC is shown in local time.
    void theFooterTimeIsLocal()
    {
        // Half an hour before midnight at a month's end: in a zone at UTC+5 this reads 01.02.2026
        // 04:30. The expected text is therefore computed through toLocalTime instead of being
        // written out.
        const QDateTime utc(QDate(2026, 1, 31), QTime(23, 30), QTimeZone::utc());
        QCOMPARE(formatShortDateTime(utc),
                 utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    }
};

// The moc output is included right after this line because the Q_OBJECT class is defined in a
// source file and not in a header.
ZT_TEST_MAIN(SettingsReplyTest)
#include "SettingsReplyTest.moc"
