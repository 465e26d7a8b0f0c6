#pragma once

#include "kit/BoxFit.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

class QSvgRenderer;

namespace zt {

class ProviderScope;

// An image whose address the service handed out, shown as the image loader delivers it: the
// loader decides where it loads from and with what. A drawing (an address with ".svg", or bytes
// that begin with "<svg" or "<?xml") is drawn as such; anything else is decoded as a photo, off
// the UI thread and no larger than the view, within the decoder's limits. Every failure shows
// the fallback, and nothing is reported.
class ApiImage : public QWidget
{
public:
    enum class Showing
    {
        fallback,
        placeholder,
        vector,
        raster,
    };

    // The fallback is required; without one given, an empty view stands in.
    explicit ApiImage(ProviderScope& scope, const QString& url = {}, QWidget* parent = nullptr);
    ~ApiImage() override;

    // Loads again whenever the address changes; a newer load replaces one still under way.
    void setUrl(const QString& url);
    // Loads again whenever the address or the key changes: a logo replaced on the service keeps
    // its address and gets a new key ("<address>#<revision>").
    void setUrl(const QString& url, const QString& key);
    void setFit(BoxFit fit);
    // The view takes both; a placeholder of nullptr means none, so the fallback shows meanwhile.
    void setPlaceholder(QWidget* placeholder);
    void setFallback(QWidget* fallback);

    const QString& url() const { return m_url; }
    const QString& key() const { return m_key; }
    Showing showing() const;
    bool isLoading() const { return m_state == State::loading; }
    const QByteArray& bytes() const { return m_bytes; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class State
    {
        empty,
        loading,
        failed,
        loaded,
    };

    void load();
    void finish(quint64 generation, QByteArray bytes);
    void showDecoded(quint64 generation, const QImage& image);
    // The longest side a photo is decoded to: the view's, on the screen's pixels.
    int decodeSide() const;
    void showChildren();

    ProviderScope& m_scope;
    QString m_url;
    QString m_key;
    BoxFit m_fit = BoxFit::contain;
    QPointer<QWidget> m_placeholder;
    QPointer<QWidget> m_fallback;
    State m_state = State::empty;
    QByteArray m_bytes;
    quint64 m_generation = 0;
    std::unique_ptr<QSvgRenderer> m_vector;
    QImage m_raster;
};

} // namespace zt
