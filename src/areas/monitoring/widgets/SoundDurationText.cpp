/*
 * A label that asks the sound service for a length when it is built and fills itself in when the
 * answer arrives. Until then, and after a failure, it shows the text for an unknown length.
 */
#include "areas/monitoring/widgets/SoundDurationText.h"

#include "app/log/AppLogger.h"
#include "areas/monitoring/SoundLabel.h"
#include "areas/monitoring/SoundService.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtCore/QPointer>

namespace zt {

SoundDurationText::SoundDurationText(SoundService& sounds, const QString& path, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setText(soundLengthText(std::nullopt));
    // The answer can come after the label is gone; the guarded pointer is then null and the text
    // is left alone.
    QPointer<SoundDurationText> self = this;
    sounds.soundDuration(path).then([self](QFuture<std::optional<qint64>> length) {
        std::optional<qint64> known;
        try {
            // Rethrows a failure of the lookup, which is logged and leaves the length unknown.
            known = length.result();
        } catch (const std::exception& failure) {
            appLogger().warning(QStringLiteral("sound: no length for a sound: %1")
                                    .arg(QString::fromLocal8Bit(failure.what())));
        }
        if (self)
            self->setText(soundLengthText(known));
    });
}

} // namespace zt
