#pragma once

#include "kit/BoxFit.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace zt {

class ObjectPhotoFailedPlaceholder;
class ProviderScope;
class SmallSpinner;

// One photo of an object at an address the service gave: a white ring while it loads, the
// failed placeholder when the load failed, brought no bytes or brought no picture, otherwise the
// picture scaled by its fit. The image loader decides where the address is asked and with what,
// so the bearer token goes only to the service itself; an address it refuses (another scheme,
// plain http to a remote host) is a failed load.
class PhotoImage : public QWidget
{
public:
    enum class Showing
    {
        loading,
        failed,
        photo,
    };

    // The scope outlives the image. The load starts at once.
    PhotoImage(ProviderScope& scope, const QString& address, BoxFit fit, QWidget* parent = nullptr);
    ~PhotoImage() override;

    // Loads again when the address changes; the answer to an earlier one is then dropped.
    void setAddress(const QString& address);
    const QString& address() const { return m_address; }
    BoxFit fit() const { return m_fit; }
    Showing showing() const { return m_showing; }
    SmallSpinner* spinner() const { return m_spinner; }
    ObjectPhotoFailedPlaceholder* failedPlaceholder() const { return m_failed; }
    // Why the service gave no picture, "Could not load the image: HTTP 404"; empty while it
    // loads, once it has loaded and when no request was made. The image's tooltip says it.
    const QString& failure() const { return m_failure; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void finish(quint64 generation, const QByteArray& bytes, int status);
    void showDecoded(quint64 generation, const QImage& image);
    void place();

    ProviderScope& m_scope;
    QString m_address;
    BoxFit m_fit;
    Showing m_showing = Showing::loading;
    quint64 m_generation = 0;
    QImage m_image;
    QString m_failure;
    SmallSpinner* m_spinner;
    ObjectPhotoFailedPlaceholder* m_failed;
};

} // namespace zt
