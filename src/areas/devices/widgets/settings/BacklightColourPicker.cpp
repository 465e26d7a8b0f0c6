/*
 * Asks for a colour in an overlay dialog and hands the answer back as a future. The hue slider and
 * the three channel sliders are two ways to edit the same colour, and both end in setColour, which
 * stores it and brings the preview, the texts and the other controls into line. Updates made by
 * the code are kept from coming back as edits. Nothing leaves the dialog until a button answers
 * it: one gives the stored colour, the other an empty optional.
 */
#include "areas/devices/widgets/settings/BacklightColourPicker.h"

#include "areas/devices/texts/BacklightTexts.h"
#include "areas/devices/widgets/settings/CustomColourMixing.h"
#include "areas/devices/widgets/settings/HueSlider.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

namespace zt {

namespace colour_picker {

// The accent fills the part of the groove left of the handle; name() gives it as "#rrggbb", which
// the style sheet reads. The handle becomes a circle through its margin: the 4 px groove plus 7 px
// above and below makes 18 px, equal to the width, and the radius is half of that.
QString sliderStyle(const QColor& accent)
{
    return QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #2A3645; "
                          "border-radius: 2px; }"
                          "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                          "QSlider::handle:horizontal { background: white; width: 18px; "
                          "margin: -7px 0; border-radius: 9px; }")
        .arg(accent.name());
}

} // namespace colour_picker

// Opens the picker over the window that holds the context widget. Without a context there is no
// host, and the future is ready at once with an empty answer, so a caller handles it just like a
// cancelled dialog.
QFuture<std::optional<QColor>> BacklightColourPicker::ask(QWidget* context, const QColor& start)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QColor>());
    auto* dialog = new BacklightColourPicker(host, start);
    QFuture<std::optional<QColor>> answer = dialog->answer();
    dialog->present();
    return answer;
}

// Only red, green and blue are taken from the start colour, so any transparency is dropped and the
// answer is opaque.
BacklightColourPicker::BacklightColourPicker(QWidget* host, const QColor& start)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 440, .sideMargin = 24, .verticalMargin = 24}, std::nullopt),
      m_colour(start.red(), start.green(), start.blue())
{
    setObjectName(QStringLiteral("backlightColourPicker"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(makeLabel(BacklightTexts::pickerTitle(), 18, QFont::DemiBold,
                                colourAt(palette::white), card));

    auto* previewLine = new QHBoxLayout;
    previewLine->setSpacing(16);
    m_preview = new Surface(card);
    m_preview->setObjectName(QStringLiteral("customColourPreview"));
    m_preview->setFixedSize(64, 64);
    m_preview->setRadius(12);
    m_preview->setBorder(colourAt(palette::border));
    previewLine->addWidget(m_preview);
    m_channelsText = makeLabel({}, 15, QFont::Medium, colourAt(palette::white), card);
    previewLine->addWidget(m_channelsText, 1);
    column->addLayout(previewLine);

    column->addWidget(makeLabel(BacklightTexts::hue(), 13, QFont::Medium,
                                colourAt(palette::secondaryText), card));
    // The new hue is applied to the current colour, not to the start colour, so earlier channel
    // edits count. The callback reaches the channel sliders and labels made further down, so it
    // must not run before the constructor has filled them.
    m_hue = new HueSlider(
        hueOf(m_colour), [this](double hue) { setColour(colourAtHue(m_colour, hue), true); }, card);
    column->addWidget(m_hue);

    auto* channels = new QGridLayout;
    channels->setHorizontalSpacing(12);
    const QString labels[] = {BacklightTexts::red(), BacklightTexts::greenChannel(),
                              BacklightTexts::blue()};
    const QColor accents[] = {QColor(0xFF3B30), QColor(0x34C759), QColor(0x0A84FF)};
    // The channel number is the row in the grid, the index into both member arrays and the
    // argument of colourWithChannel, so labels and accents must stay in the order red, green,
    // blue.
    for (int channel = 0; channel < 3; ++channel) {
        QLabel* label =
            makeLabel(labels[channel], 14, QFont::Normal, colourAt(palette::white), card);
        label->setFixedWidth(72);
        channels->addWidget(label, channel, 0);
        auto* slider = new QSlider(Qt::Horizontal, card);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        slider->setStyleSheet(colour_picker::sliderStyle(accents[channel]));
        slider->setAccessibleName(labels[channel]);
        // The channel is captured by value, as the loop variable is gone when the slider moves. A
        // value the colour already has is ignored. With (200, 100, 50) and the green slider moved
        // to 120, only the green channel is replaced, giving (200, 120, 50).
        connect(slider, &QSlider::valueChanged, this, [this, channel](int value) {
            if (value != (channel == 0   ? m_colour.red()
                          : channel == 1 ? m_colour.green()
                                         : m_colour.blue()))
                setColour(colourWithChannel(m_colour, channel, value), false);
        });
        m_channels[channel] = slider;
        channels->addWidget(slider, channel, 1);
        m_values[channel] = makeLabel({}, 14, QFont::Medium, colourAt(palette::white), card);
        m_values[channel]->setFixedWidth(36);
        m_values[channel]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        channels->addWidget(m_values[channel], channel, 2);
    }
    column->addLayout(channels);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
    // The colour is read when the button is pressed, so the answer is the last one mixed.
    m_apply = new DialogActionButton(
        BacklightTexts::apply(), [this] { choose(m_colour); }, true, card);
    actions->addWidget(m_cancel, 1);
    actions->addWidget(m_apply, 1);
    column->addLayout(actions);
    setDefaultButton(m_apply);
    // The labels were made empty and the preview without a fill; this first call fills them and
    // sets the sliders. It has to follow the creation of all the controls, since setColour touches
    // every one of them.
    setColour(m_colour, false);
    fitToHost();
}

// The single place where the colour changes. The flag tells whether the hue slider started the
// change, in which case that slider is left alone.
void BacklightColourPicker::setColour(const QColor& colour, bool fromHue)
{
    m_colour = colour;
    m_preview->setFill(colour);
    m_channelsText->setText(channelsText(colour));
    const int values[] = {colour.red(), colour.green(), colour.blue()};
    for (int channel = 0; channel < 3; ++channel) {
        // Blocks the slider's valueChanged for this pass of the loop, so that showing a colour
        // does not count as an edit of a channel.
        const QSignalBlocker quiet(m_channels[channel]);
        m_channels[channel]->setValue(values[channel]);
        m_values[channel]->setText(QString::number(values[channel]));
    }
    // A hue move keeps the thumb where the pointer put it, though a grey reads back as hue 0.
    if (!fromHue)
        m_hue->setHue(hueOf(colour));
}

QString BacklightColourPicker::channelsLine() const
{
    return m_channelsText->text();
}

} // namespace zt
