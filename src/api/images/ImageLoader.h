#pragma once

#include "api/config/ServiceConfig.h"
#include "api/images/ImageSource.h"
#include "app/state/Provider.h"

#include <QtCore/QByteArray>
#include <QtCore/QFuture>

#include <memory>

namespace zt {

class HttpClient;

// One image on its way from an address that the service handed out.
struct ImageLoad
{
    // none and refused load nothing; service and foreign are under way.
    ImageSource::Kind kind = ImageSource::Kind::none;
    // The body of a successful answer, and empty for every failure; it never throws.
    QFuture<QByteArray> bytes;
    // The answer's HTTP status, 0 when none came or nothing was asked; it is in place by the
    // time bytes is, so that a view can say why a picture is missing without asking again.
    QFuture<int> status;
};

// Loads the images named in the service's answers. Only the service's own scheme, host and
// port get the bearer token, through the main client; every other host gets a request without
// credentials from a client of its own, with the same trust and time-outs.
class ImageLoader
{
public:
    // No photo is larger: the loader stops reading an answer as soon as it passes this.
    static constexpr qint64 maxImageBytes = 16 * 1024 * 1024;

    // Which answers give their body. A view that takes every answer of the service as bytes,
    // an error page included, leaves the decoding to tell a picture from none.
    enum class Bodies
    {
        ofSuccess,
        belowServerError,
    };

    ImageLoader(const ServiceConfig& config, bool releaseBuild, HttpClient& serviceClient);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Neither client takes a request back: whoever moved on ignores the answer.
    ImageLoad load(const QString& address, Bodies bodies = Bodies::ofSuccess);

private:
    ServiceConfig m_config;
    bool m_releaseBuild;
    HttpClient& m_service;
    std::unique_ptr<HttpClient> m_foreign;
};

extern const Provider<ImageLoader> imageLoaderProvider;

} // namespace zt
