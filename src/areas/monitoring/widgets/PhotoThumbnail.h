#pragma once

#include "kit/BoxFit.h"
#include "kit/widgets/PhotoDecoding.h"

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace zt {

class AppIcon;
class ImageLoader;
class ProviderScope;
class SmallSpinner;

// One photo of an object at the address the service gave, loaded once each time it comes on
// screen: a grey ring while it loads, the gallery icon when it could not be had or does not
// decode (an error page, a cut-off file, a picture too large to decode safely), otherwise the
// picture in its box.
class PhotoThumbnail : public QWidget
{
public:
    static constexpr qsizetype kMaxBytes = kMaxPhotoBytes;

    enum class Showing
    {
        loading,
        placeholder,
        photo,
    };

    // The image loader decides where the address is asked and with what: the bearer only to
    // the service itself. An empty address gives no bytes; a failure gives none too.
    static QFuture<QByteArray> loadBytes(ImageLoader& loader, const QString& url);

    // The picture the bytes hold, drawn no larger than the longest side given (decodePhoto).
    static QImage decode(const QByteArray& bytes, int longestSide);

    // The scope outlives the thumbnail.
    PhotoThumbnail(ProviderScope& scope, const QString& url, BoxFit fit = BoxFit::cover,
                   QWidget* parent = nullptr);
    ~PhotoThumbnail() override;

    const QString& url() const { return m_url; }
    Showing showing() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void finish(quint64 generation, const QByteArray& bytes);
    void showDecoded(quint64 generation, const QImage& image);
    void place();

    ProviderScope& m_scope;
    QString m_url;
    BoxFit m_fit;
    bool m_loading = false;
    quint64 m_generation = 0;
    QImage m_image;
    SmallSpinner* m_spinner;
    AppIcon* m_placeholder;
};

} // namespace zt
