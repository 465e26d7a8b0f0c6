#include "kit/widgets/ApiImage.h"

#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "app/BuildKind.h"
#include "kit/VectorImage.h"
#include "kit/widgets/ImageSource.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>
#include <QtSvg/QSvgRenderer>

namespace zt {

namespace {

constexpr const char* kAccept = "image/*,*/*";

// One network access for every image from elsewhere: it keeps no cookies and knows no
// credentials of the console's.
QNetworkAccessManager* g_foreignNetwork = nullptr;

QNetworkAccessManager& foreignNetwork()
{
    if (!g_foreignNetwork) {
        g_foreignNetwork = new QNetworkAccessManager;
        // Gone while the application still stands: its connection thread closes TLS sockets
        // on the way out, and that needs the application.
        qAddPostRoutine([] {
            delete g_foreignNetwork;
            g_foreignNetwork = nullptr;
        });
    }
    return *g_foreignNetwork;
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

} // namespace

ApiImage::ApiImage(ProviderScope& scope, const QString& url, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_url(url)
{
    setFallback(nullptr);
    load();
}

ApiImage::~ApiImage()
{
    cancelForeign();
}

void ApiImage::setUrl(const QString& url)
{
    if (url == m_url)
        return;
    m_url = url;
    load();
}

void ApiImage::setFit(BoxFit fit)
{
    m_fit = fit;
    update();
}

void ApiImage::setPlaceholder(QWidget* placeholder)
{
    if (m_placeholder != placeholder)
        delete m_placeholder.data();
    m_placeholder = placeholder;
    if (placeholder)
        placeholder->setParent(this);
    showChildren();
}

void ApiImage::setFallback(QWidget* fallback)
{
    if (m_fallback != fallback)
        delete m_fallback.data();
    m_fallback = fallback ? fallback : new QWidget;
    m_fallback->setParent(this);
    showChildren();
}

ApiImage::Showing ApiImage::showing() const
{
    switch (m_state) {
    case State::empty:
    case State::failed:
        return Showing::fallback;
    case State::loading:
        return m_placeholder ? Showing::placeholder : Showing::fallback;
    case State::loaded:
        break;
    }
    if (m_vector)
        return Showing::vector;
    return m_raster.isNull() ? Showing::fallback : Showing::raster;
}

void ApiImage::cancelForeign()
{
    if (QNetworkReply* reply = m_foreignReply.data()) {
        m_foreignReply = nullptr;
        reply->abort();
        reply->deleteLater();
    }
}

void ApiImage::load()
{
    const quint64 generation = ++m_generation;
    cancelForeign();
    m_bytes.clear();
    m_vector.reset();
    m_raster = {};
    const ServiceConfig& config = m_scope.read(serviceConfigProvider);
    const ImageSource source = imageSourceFor(m_url, config, isReleaseBuild());
    switch (source.kind) {
    case ImageSource::Kind::none:
        m_state = State::empty;
        break;
    case ImageSource::Kind::refused:
        m_state = State::failed;
        break;
    case ImageSource::Kind::service:
        m_state = State::loading;
        loadFromService(source.clientPath, generation);
        break;
    case ImageSource::Kind::foreign:
        m_state = State::loading;
        loadForeign(source.url, generation);
        break;
    }
    showChildren();
    update();
}

void ApiImage::loadFromService(const QString& clientPath, quint64 generation)
{
    HttpRequest request = HttpRequest::get(clientPath);
    request.setHeader("Accept", kAccept);
    // The main client cannot take a request back; a view gone or moved on drops the answer.
    QPointer<ApiImage> self(this);
    m_scope.read(httpClientProvider)
        .send(std::move(request))
        // No context: Qt asserts when a context dies before the answer does.
        .then([self, generation](QFuture<HttpResponse> done) {
            if (!self)
                return;
            try {
                const HttpResponse response = done.result();
                self->finish(generation, isSuccess(response.status), response.body);
            } catch (...) {
                self->finish(generation, false, {});
            }
        });
}

void ApiImage::loadForeign(const QUrl& url, quint64 generation)
{
    const ServiceConfig& config = m_scope.read(serviceConfigProvider);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", kAccept);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Nothing of ours goes along: no cookies, no remembered sign-ins.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // Redirects stay on https (or the same plain loopback scheme) like the first request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(config.receiveTimeoutMs);
    if (!config.trustedCaFile.isEmpty()) {
        // The development authority that the build trusts for the service is trusted here too,
        // so that a local image host works as the service double does.
        static QHash<QString, QList<QSslCertificate>> authorities;
        auto it = authorities.find(config.trustedCaFile);
        if (it == authorities.end())
            it = authorities.insert(config.trustedCaFile,
                                    QSslCertificate::fromPath(config.trustedCaFile));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(*it);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply* reply = foreignNetwork().get(request);
    m_foreignReply = reply;
    QPointer<ApiImage> self(this);
    QObject::connect(reply, &QNetworkReply::finished, this, [self, reply, generation] {
        reply->deleteLater();
        if (!self || self->m_foreignReply != reply)
            return;
        self->m_foreignReply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && isSuccess(status);
        self->finish(generation, ok, ok ? reply->readAll() : QByteArray());
    });
}

void ApiImage::finish(quint64 generation, bool ok, QByteArray bytes)
{
    if (generation != m_generation)
        return;
    m_bytes = ok ? std::move(bytes) : QByteArray();
    m_state = ok && !m_bytes.isEmpty() ? State::loaded : State::failed;
    if (m_state == State::loaded)
        decode();
    showChildren();
    updateGeometry();
    update();
}

void ApiImage::decode()
{
    if (isVectorImage(m_url.trimmed(), m_bytes)) {
        // XML allows nothing before its declaration, yet servers send a blank line or a byte
        // order mark there; the drawing is read from its first mark on.
        qsizetype start = m_bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (start < m_bytes.size() && QChar::isSpace(static_cast<uchar>(m_bytes.at(start))))
            ++start;
        auto renderer = std::make_unique<QSvgRenderer>(m_bytes.mid(start));
        if (renderer->isValid())
            m_vector = std::move(renderer);
        return;
    }
    m_raster = QImage::fromData(m_bytes);
}

void ApiImage::showChildren()
{
    const Showing now = showing();
    if (m_placeholder) {
        m_placeholder->setGeometry(rect());
        m_placeholder->setVisible(now == Showing::placeholder);
    }
    if (m_fallback) {
        m_fallback->setGeometry(rect());
        m_fallback->setVisible(now == Showing::fallback);
    }
}

void ApiImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showChildren();
}

QSize ApiImage::sizeHint() const
{
    switch (showing()) {
    case Showing::vector:
        return m_vector->defaultSize();
    case Showing::raster:
        return m_raster.deviceIndependentSize().toSize();
    case Showing::placeholder:
        return m_placeholder->sizeHint();
    case Showing::fallback:
        break;
    }
    return m_fallback ? m_fallback->sizeHint() : QSize();
}

void ApiImage::paintEvent(QPaintEvent*)
{
    const Showing now = showing();
    if (now != Showing::vector && now != Showing::raster)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    if (now == Showing::vector) {
        QSizeF natural = m_vector->viewBoxF().size();
        if (natural.isEmpty())
            natural = m_vector->defaultSize();
        m_vector->setAspectRatioMode(Qt::IgnoreAspectRatio);
        m_vector->render(&painter, fittedRect(natural, QRectF(rect()), m_fit));
        return;
    }
    painter.drawImage(fittedRect(m_raster.deviceIndependentSize(), QRectF(rect()), m_fit),
                      m_raster);
}

} // namespace zt
