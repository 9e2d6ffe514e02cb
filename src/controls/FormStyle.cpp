/*
 * Styles labels in layers: the form styles start from the black text of StyleFormLabel and change
 * only the font, wrapping or alignment they need, while StyleLabel sets the whole look from the
 * application font. A one-line heading also gets an event filter that measures its text at each
 * show and resize and chooses the pixel size again.
 */
#include "FormStyle.h"

#include "ControlStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

void StyleLabel(QWidget* w, int pixelSize, bool bold, const QColor& color)
{
    // The cast is unchecked, so the widget must be a QLabel.
    auto* label = static_cast<QLabel*>(w);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    label->setFont(font);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(false);
    SetPaletteColor(label, QPalette::WindowText, color);
}

void StyleFormLabel(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, Qt::black); }

void StyleBoldLabel(QWidget* w)
{
    StyleFormLabel(w);
    SetFontBold(w, true);
}

void StyleFormWrappingLabel(QWidget* w)
{
    StyleFormLabel(w);
    auto* label = static_cast<QLabel*>(w);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

namespace {

constexpr int kHeadingPixels = 24;
constexpr int kSmallestHeadingPixels = 14;

// Keeps a one-line heading whole in its designed width: the fonts of the
// writer's system run wider than the layout's, so the size steps down from
// the designed one (24 pixels beside a form's picture) until the text fits
// (never below 14).
class HeadingFit : public QObject {
public:
    HeadingFit(QLabel* label, int pixels)
        : QObject(label)
        , m_pixels(pixels)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit(static_cast<QLabel*>(watched));
        return false;
    }

private:
    void fit(QLabel* label) const
    {
        QFont f = label->font();
        const int available = label->contentsRect().width();
        // Starts from the designed size each time, so a heading that shrank grows back when its
        // label widens. With 24 designed, if 24 and 23 are too wide and 22 fits, the loop stops at
        // 22. It ends at 14 without measuring, so a very long text may still be cut off.
        int pixels = m_pixels;
        for (; pixels > kSmallestHeadingPixels; --pixels) {
            f.setPixelSize(pixels);
            if (QFontMetrics(f).horizontalAdvance(label->text()) <= available)
                break;
        }
        f.setPixelSize(pixels);
        // Setting a font can lay the label out again and bring another resize here; an unchanged
        // font ends that round.
        if (f != label->font())
            label->setFont(f);
    }

    int m_pixels;
};

} // namespace

void StyleFormHeading(QWidget* w) { StyleHeading(w, kHeadingPixels); }

void StyleHeading(QWidget* w, int pixelSize)
{
    StyleFormLabel(w);
    QFont f = w->font();
    f.setBold(true);
    f.setPixelSize(pixelSize);
    w->setFont(f);
    // Wrapping must be set before this call: a label that already wraps keeps its designed size.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
        label->installEventFilter(new HeadingFit(label, pixelSize));
}

void StyleFormIntroduction(QWidget* w)
{
    StyleFormWrappingLabel(w);
    QFont f = w->font();
    f.setPixelSize(16);
    w->setFont(f);
}
