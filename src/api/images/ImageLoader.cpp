/*
 * Classifies an image address with imageSourceFor, picks the service's client or the anonymous one
 * by the resulting kind, and splits the answer into two futures, bytes and status. Kinds none and
 * refused return at once with ready futures and no request. One continuation feeds both futures
 * and absorbs what the send fails with, so a caller sees an empty body and a status instead of an
 * exception.
 */
#include "api/images/ImageLoader.h"

#include "api/ApiClients.h"
#include "api/http/HttpClient.h"
#include "api/http/HttpFailure.h"
#include "app/BuildKind.h"
#include "app/async/Futures.h"

#include <QtCore/QPromise>

#include <memory>

namespace zt {

namespace {

constexpr const char* kAccept = "image/*,*/*";

HttpClientOptions foreignOptions(const ServiceConfig& config)
{
    HttpClientOptions options = serviceTransportOptions(config);
    options.anonymous = true;
    return options;
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

} // namespace

// The service client is held by reference and must outlive the loader; the foreign one is owned
// here.
ImageLoader::ImageLoader(const ServiceConfig& config, bool releaseBuild, HttpClient& serviceClient)
    : m_config(config), m_releaseBuild(releaseBuild), m_service(serviceClient),
      m_foreign(std::make_unique<HttpClient>(foreignOptions(config)))
{
}

// Defined here because the header only forward-declares HttpClient, and unique_ptr needs the
// complete type to delete it.
ImageLoader::~ImageLoader() = default;

ImageLoad ImageLoader::load(const QString& address, Bodies bodies)
{
    const ImageSource source = imageSourceFor(address, m_config, m_releaseBuild);
    ImageLoad load{source.kind, readyFuture(QByteArray()), readyFuture(0)};
    HttpClient* client = nullptr;
    QString path;
    switch (source.kind) {
    case ImageSource::Kind::none:
    case ImageSource::Kind::refused:
        return load;
    case ImageSource::Kind::service:
        client = &m_service;
        path = source.clientPath;
        break;
    case ImageSource::Kind::foreign:
        // The foreign client has no base address: the whole address is its path.
        client = m_foreign.get();
        path = source.url.toString(QUrl::FullyEncoded);
        break;
    }
    HttpRequest request = HttpRequest::get(path);
    request.setHeader("Accept", kAccept);
    request.maxBodyBytes = maxImageBytes;
    auto status = std::make_shared<QPromise<int>>();
    status->start();
    load.status = status->future();
    // Taking the QFuture itself makes the continuation run for a failed send too; one taking
    // HttpResponse would be skipped, and status would never finish.
    load.bytes =
        client->send(std::move(request)).then([bodies, status](QFuture<HttpResponse> done) {
            int answered = 0;
            QByteArray body;
            try {
                const HttpResponse response = done.result();
                answered = response.status;
                // A 404 with a page gives that page under belowServerError and empty bytes under
                // ofSuccess; status is 404 either way.
                const bool taken = bodies == Bodies::belowServerError ? response.status < 500
                                                                      : isSuccess(response.status);
                body = taken ? response.body : QByteArray();
            } catch (const HttpFailure& failure) {
                // An answer of 500 or more arrives as a failure that still holds its status.
                answered = failure.status();
            } catch (...) {
                answered = 0;
            }
            // Must stay ahead of the return, since bytes completes only when this function has
            // returned.
            status->addResult(answered);
            status->finish();
            return body;
        });
    return load;
}

const Provider<ImageLoader> imageLoaderProvider{
    "imageLoaderProvider", [](Ref& ref) {
        return std::make_shared<ImageLoader>(ref.read(serviceConfigProvider), isReleaseBuild(),
                                             ref.watch(httpClientProvider));
    }};

} // namespace zt
