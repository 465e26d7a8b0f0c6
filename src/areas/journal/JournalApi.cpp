/*
 * Sends the journal's requests over the shared HTTP client and turns the answers into typed
 * values. Each method builds its request and passes it to sendAndRead with a reader that first
 * checks the answer for a refusal and only then reads the body. The two dictionaries share one
 * reader, which reports an unreadable answer as an HTTP failure, while the event page and the
 * export file each have their own.
 */
#include "areas/journal/JournalApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/SendAndRead.h"
#include "areas/journal/ContentDispositionFileName.h"
#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalEventType.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalExportFile.h"
#include "areas/journal/JournalExportRefusal.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/journal/texts/JournalTexts.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<JournalApi> journalApiProvider{
    "journalApiProvider",
    [](Ref& ref) { return std::make_shared<JournalApi>(ref.read(httpClientProvider)); }};

namespace {

const QString kFilter = QStringLiteral("journal/filter");
const QString kExport = QStringLiteral("journal/filter/export");
const QString kEventTypes = QStringLiteral("journal/dictionary/types");
const QString kEventCodes = QStringLiteral("journal/dictionary/event-codes");

// An export is a whole file, far larger than any JSON answer may be.
constexpr qint64 kLargestExport = 256LL * 1024 * 1024;

// The elements of a dictionary answer's "data", each read by read. A refusal, a body that is no
// object and an answer that does not read all fail alike with HttpFailure carrying the answer,
// so that none of them reads as an empty dictionary stored over a good one.
template <class Entry, class Read>
QList<Entry> dictionaryOf(const HttpResponse& response, const QString& refused, Read read)
{
    // The refusal check comes first, so that a refused request is reported as such and its body is
    // not judged as a dictionary.
    checkResponseEnvelope(response, refused);
    const QJsonValue body = response.json();
    try {
        // Needed because toObject() turns anything that is not an object into an empty one. A bare
        // array would then look like an answer without "data" and give an empty list.
        if (!body.isObject())
            throw JsonShapeFailure(response.request.path);
        QList<Entry> entries;
        for (const QJsonObject& element : json::objects(body.toObject(), "data"))
            entries.append(read(element));
        return entries;
    } catch (const JsonShapeFailure&) {
        // One bad element discards the whole list: the entries read so far are lost when the
        // exception leaves the loop. Failures of other types pass through unchanged.
        throw HttpFailure(HttpFailureKind::badResponse, refused, response.request, response);
    }
}

} // namespace

// Only a reference is kept, so the client must outlive this object.
JournalApi::JournalApi(HttpClient& client) : m_client(client) {}

// The body is serialised before the call returns and the reader captures nothing, so the caller's
// request need not live until the answer comes. A shape failure from fromBody is not translated
// here as it is for the dictionaries.
QFuture<JournalEventsPage> JournalApi::postJournalFilter(const JournalFilterRequest& request)
{
    HttpRequest post = HttpRequest::post(kFilter);
    post.body = request.toJsonBytes(JournalFilterRequest::Paging::included);
    return sendAndRead(m_client, std::move(post), [](const HttpResponse& response) {
        checkResponseEnvelope(response, JournalTexts::eventsLoadFailed());
        return JournalEventsPage::fromBody(response.json());
    });
}

QFuture<QList<JournalEventType>> JournalApi::getJournalEventTypes()
{
    return sendAndRead(m_client, HttpRequest::get(kEventTypes), [](const HttpResponse& response) {
        return dictionaryOf<JournalEventType>(response, JournalTexts::eventTypesFailed(),
                                              &JournalEventType::fromJson);
    });
}

QFuture<QList<EventCodeInfo>> JournalApi::getJournalEventCodes()
{
    return sendAndRead(m_client, HttpRequest::get(kEventCodes), [](const HttpResponse& response) {
        return dictionaryOf<EventCodeInfo>(response, JournalTexts::eventCodeDictionaryFailed(),
                                           &EventCodeInfo::fromJson);
    });
}

QFuture<JournalExportFile> JournalApi::requestJournalExport(const JournalFilterRequest& request,
                                                            JournalExportFormat format)
{
    HttpRequest post = HttpRequest::post(kExport);
    // The export covers the whole filter result, so the paging that postJournalFilter includes is
    // left out here.
    post.body = request.toJsonBytes(JournalFilterRequest::Paging::leftOut);
    post.query.addQueryItem(QStringLiteral("format"), journalExportCode(format));
    // The file comes as whatever the format is, not as JSON.
    post.setHeader("Accept", "*/*");
    // Raises the limit for this request alone, to 256 * 1024 * 1024 = 268,435,456 bytes.
    post.maxBodyBytes = kLargestExport;
    // Worked out now and captured by value, because the reader runs after this method has returned
    // and its locals are gone.
    const QString fallback = QStringLiteral("journal.") + journalExportExtension(format);
    return sendAndRead(m_client, std::move(post), [fallback](const HttpResponse& response) {
        // Must come before the body is used, or the text of a refusal would be handed over as the
        // exported file.
        checkJournalExportResponse(response);
        const QList<QByteArray> disposition = response.headerValues("content-disposition");
        // If the header is repeated, the first value counts. Without one, nullopt is passed along
        // with the fallback name; first() must not be called on an empty list.
        const std::optional<QByteArray> header =
            disposition.isEmpty() ? std::nullopt : std::optional<QByteArray>(disposition.first());
        return JournalExportFile{response.body, parseContentDispositionFileName(header, fallback)};
    });
}

} // namespace zt
