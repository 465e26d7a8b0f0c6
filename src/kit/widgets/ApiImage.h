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
// loader decides where it loads from and with what. Every failure shows the fallback, and
// nothing is reported.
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
    void setFit(BoxFit fit);
    // The view takes both; a placeholder of nullptr means none, so the fallback shows meanwhile.
    void setPlaceholder(QWidget* placeholder);
    void setFallback(QWidget* fallback);

    const QString& url() const { return m_url; }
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
    void decode();
    void showChildren();

    ProviderScope& m_scope;
    QString m_url;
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
