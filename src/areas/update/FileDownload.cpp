/*
 * Streams one https body into a file made for it and answers through a future. downloadToFile
 * turns bad requests away before it touches the disk, then builds a Run that the reply's signals,
 * the timer and the cancel token all act on. Whatever goes wrong on the way calls stop, which
 * records the reason and queues an abort; the abort makes the reply finish, and settle then works
 * out the result, closes or removes the file and finishes the promise. Run has no lock, so the
 * token has to be cancelled on the thread the reply lives on.
 */
#include "areas/update/FileDownload.h"

#include "app/async/Futures.h"
#include "areas/update/texts/UpdateTexts.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>

namespace zt {

namespace filedownload {

UpdateFailure transferFailure(const QString& shown, const QString& detail = {})
{
    return UpdateFailure(UpdateFailureKind::transfer,
                         detail.isEmpty() ? shown : shown + QStringLiteral(" (") + detail + u')');
}

// The 0 that status() gives before a head has arrived is no answer either.
bool isAnswer(int status)
{
    return status >= 200 && status <= 299;
}

// One download under way. The reply's handlers hold it; it lets go of its network (and with it
// the reply and those handlers) once it has settled.
struct Run
{
    QPromise<qint64> promise;
    // Has no parent: settle() deletes it, and the reply goes with it as its child.
    QNetworkAccessManager* network = nullptr;
    QPointer<QNetworkReply> reply;
    QTimer* timer = nullptr;
    QFile file;
    qint64 maxBytes = 0;
    // Counts a chunk before it is written, so it may run past the file's size once a limit is
    // broken; on success the two are equal.
    qint64 written = 0;
    // False while connecting, true from the handshake on; it picks the limit that applies and the
    // text of a time-out.
    bool waitingForAnswer = false;
    bool settled = false;
    // Why the download was stopped from here, when it was.
    std::optional<UpdateFailure> failure;

    int status() const
    {
        const QVariant value = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return value.isValid() ? value.toInt() : 0;
    }

    // None without a Content-Length: then maxBytes alone bounds the body, and a short one cannot
    // be told by its length.
    std::optional<qint64> announced() const
    {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid())
            return std::nullopt;
        return length.toLongLong();
    }

    void stop(UpdateFailure why)
    {
        // The first reason wins: a time-out that follows a cancel does not replace it, and a
        // settled run takes no reason at all.
        if (failure || settled)
            return;
        failure = std::move(why);
        // Aborted once the reply's own handling of this signal is over: a reply aborted from
        // inside its head's handling goes on to report its status as a second error.
        if (reply)
            QMetaObject::invokeMethod(
                reply, [reply = reply] { reply->abort(); }, Qt::QueuedConnection);
    }

    void take(const QByteArray& data)
    {
        // Between stop() and the queued abort more data may arrive; it is dropped here.
        if (data.isEmpty() || failure)
            return;
        // Counted before writing, so no chunk that breaks a limit reaches the file: with maxBytes
        // 1000 and 900 written, a chunk of 200 makes 1100 and stops the run with 900 bytes in the
        // file.
        written += data.size();
        const std::optional<qint64> length = announced();
        if (written > maxBytes || (length && written > *length)) {
            stop(transferFailure(UpdateTexts::downloadTooLarge()));
            return;
        }
        if (file.write(data) != data.size())
            stop(UpdateFailure(UpdateFailureKind::folder,
                               UpdateTexts::fileNotWritable().arg(file.fileName())));
    }

    // Judges the finished reply from the most certain cause to the least: the run's own reason,
    // the network's error, the status, then the length and the disk.
    std::optional<UpdateFailure> outcome()
    {
        // Comes first because an abort leaves an error of its own on the reply, which would hide
        // why the run was stopped.
        if (failure)
            return failure;
        const QNetworkReply::NetworkError error = reply->error();
        if (error != QNetworkReply::NoError) {
            const QString detail = reply->errorString();
            switch (error) {
            case QNetworkReply::SslHandshakeFailedError:
                return transferFailure(MessageTexts::requestInsecure(), detail);
            case QNetworkReply::RemoteHostClosedError:
                // The same error has two meanings: after some of the body it is a broken download,
                // before it no usable connection.
                if (written > 0)
                    return transferFailure(UpdateTexts::downloadCutShort(), detail);
                return transferFailure(MessageTexts::requestNoConnection(), detail);
            case QNetworkReply::ConnectionRefusedError:
            case QNetworkReply::HostNotFoundError:
            case QNetworkReply::TemporaryNetworkFailureError:
            case QNetworkReply::NetworkSessionFailedError:
            case QNetworkReply::UnknownNetworkError:
                return transferFailure(MessageTexts::requestNoConnection(), detail);
            default:
                break;
            }
            // Qt reports statuses such as 404 as errors too, and the number says more than its
            // text. Status 0 means no HTTP answer came, so Qt's text is used.
            if (!isAnswer(status()) && status() != 0)
                return transferFailure(UpdateTexts::downloadFailed(),
                                       QStringLiteral("HTTP %1").arg(status()));
            return transferFailure(UpdateTexts::downloadFailed(), detail);
        }
        if (!isAnswer(status()))
            return transferFailure(UpdateTexts::downloadFailed(),
                                   QStringLiteral("HTTP %1").arg(status()));
        // Bytes may still wait in the reply when it finishes. They pass through take() like the
        // rest, which can stop the run, hence the second look at failure.
        take(reply->readAll());
        if (failure)
            return failure;
        // A server that closes early without saying so leaves a body shorter than it announced.
        const std::optional<qint64> length = announced();
        // With 1000 bytes announced and 940 written, the detail reads "940 / 1000".
        if (length && written != *length)
            return transferFailure(UpdateTexts::downloadCutShort(),
                                   QStringLiteral("%1 / %2").arg(written).arg(*length));
        // QFile buffers its writes, so a full disk may show up only here; close() returns no
        // result to check.
        if (!file.flush())
            return UpdateFailure(UpdateFailureKind::folder,
                                 UpdateTexts::fileNotWritable().arg(file.fileName()));
        return std::nullopt;
    }

    void settle()
    {
        if (settled)
            return;
        // Worked out while the reply and the file are still open, since it reads the one and
        // writes to the other.
        const std::optional<UpdateFailure> why = outcome();
        // Set before the promise is finished: code that runs from there may cancel the token, and
        // stop() must then do nothing.
        settled = true;
        timer->stop();
        // Closed before the promise is finished, because a continuation may open the same path at
        // once, as downloadInstaller does to check the digest.
        file.close();
        if (why) {
            // Half a file is no installer: nothing of it stays for anyone to run.
            file.remove();
            promise.setException(std::make_exception_ptr(*why));
        } else {
            promise.addResult(written);
        }
        promise.finish();
        // Deleted later, since this runs inside the reply's finished signal: deleting now would
        // destroy the sender and the handler that holds this run.
        network->deleteLater();
    }
};

QFuture<qint64> refused(const UpdateFailure& why)
{
    return failedFuture<qint64>(why);
}

QNetworkRequest networkRequest(const FileDownloadRequest& request)
{
    QNetworkRequest out(request.url);
    out.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The body is counted against its announced length: no transparent decompression.
    out.setRawHeader("Accept-Encoding", "identity");
    if (request.transport.anonymous) {
        out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        out.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    }
    // Followed only while it stays on https, like the first request.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    // Added to the default authorities, which stay in force.
    if (!request.transport.extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(request.transport.extraCaCertificates);
        out.setSslConfiguration(ssl);
    }
    return out;
}

// One single-shot timer serves both limits. With 10 s to connect and 30 s of silence allowed, a
// handshake at 8 s moves the deadline from 10 s to 38 s. Needs run->reply to be set.
void watchTimeouts(const std::shared_ptr<Run>& run, const HttpClientOptions& transport)
{
    QNetworkReply* reply = run->reply;
    run->timer = new QTimer(reply);
    run->timer->setSingleShot(true);
    run->timer->start(transport.connectTimeoutMs);
    const std::optional<int> silence = transport.receiveTimeoutMs;
    QObject::connect(run->timer, &QTimer::timeout, reply, [run = run.get()] {
        run->stop(transferFailure(run->waitingForAnswer ? MessageTexts::requestTimedOut()
                                                        : MessageTexts::requestNoResponse()));
    });
    // From the handshake on, a silence limit instead of the connect limit, restarted by every
    // sign of life.
    auto connected = [run = run.get(), silence] {
        // Whichever of the two signals comes first makes the switch; a later one must not restart
        // the limit.
        if (run->waitingForAnswer)
            return;
        run->waitingForAnswer = true;
        // Without a silence limit the timer stops, and from then on no time limit ends the
        // download.
        if (silence)
            run->timer->start(*silence);
        else
            run->timer->stop();
    };
    QObject::connect(reply, &QNetworkReply::encrypted, run->timer, connected);
    QObject::connect(reply, &QNetworkReply::requestSent, run->timer, connected);
    auto heardFrom = [run = run.get(), silence] {
        // Ignored before the handshake, so that nothing stretches the connect limit.
        if (run->waitingForAnswer && silence)
            run->timer->start(*silence);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, run->timer, heardFrom);
    QObject::connect(reply, &QNetworkReply::readyRead, run->timer, heardFrom);
}

} // namespace filedownload

QFuture<qint64> downloadToFile(FileDownloadRequest request,
                               std::shared_ptr<DownloadCancelToken> token, ByteProgress progress)
{
    using namespace filedownload;
    if (token && token->isCancelled())
        return refused(
            UpdateFailure(UpdateFailureKind::cancelled, UpdateTexts::downloadCancelled()));
    if (request.transport.refusal)
        return refused(
            transferFailure(UpdateTexts::downloadAddressRefused(), *request.transport.refusal));
    if (!request.url.isValid() || request.url.scheme() != u"https" || request.url.host().isEmpty())
        return refused(
            transferFailure(UpdateTexts::downloadAddressRefused(), request.url.toString()));

    auto run = std::make_shared<Run>();
    run->maxBytes = request.maxBytes;
    run->file.setFileName(request.path);
    // NewOnly fails on an existing path, so the file settle() may remove is one this run created.
    if (!run->file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return refused(UpdateFailure(UpdateFailureKind::folder,
                                     UpdateTexts::fileNotWritable().arg(request.path)));
    run->promise.start();
    QFuture<qint64> future = run->promise.future();

    run->network = new QNetworkAccessManager();
    QNetworkReply* reply = run->network->get(networkRequest(request));
    run->reply = reply;
    watchTimeouts(run, request.transport);

    // Judges the head as soon as it is in, so a wrong status or an oversized body is stopped
    // without waiting for the body. The raw pointer holds because the finished handler below owns
    // the run.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [run = run.get()] {
        const int status = run->status();
        // A redirect on its way says nothing yet; what it leads to is judged when it arrives.
        if (status >= 300 && status <= 399)
            return;
        if (status != 0 && !isAnswer(status)) {
            run->stop(transferFailure(UpdateTexts::downloadFailed(),
                                      QStringLiteral("HTTP %1").arg(status)));
            return;
        }
        if (const std::optional<qint64> length = run->announced();
            length && *length > run->maxBytes)
            run->stop(transferFailure(UpdateTexts::downloadTooLarge(),
                                      QStringLiteral("%1 B").arg(*length)));
    });
    // The body of a redirect or an error page is read and thrown away, so it does not end up in
    // the file or pile up in the reply.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [run = run.get()] {
        if (isAnswer(run->status()))
            run->take(run->reply->readAll());
        else
            run->reply->readAll();
    });
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [run = run.get(), progress](qint64 received, qint64 total) {
                             if (!run->failure && isAnswer(run->status()))
                                 progress(received, total);
                         });
    }
    // The one handler that keeps the run alive: it settles it, and the network it lets go of
    // takes the reply and every handler with it.
    QObject::connect(reply, &QNetworkReply::finished, reply, [run] { run->settle(); });
    // Registered last, when there is a reply to abort. The hook holds the run weakly: the token
    // may outlive the download and must not keep it alive.
    if (token) {
        token->onCancel([weak = std::weak_ptr<Run>(run)] {
            if (const std::shared_ptr<Run> alive = weak.lock())
                alive->stop(
                    UpdateFailure(UpdateFailureKind::cancelled, UpdateTexts::downloadCancelled()));
        });
    }
    return future;
}

} // namespace zt
