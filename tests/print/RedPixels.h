#pragma once

// The pixels of strong red in a rendering: the tests' pictures and style
// sheets draw in red, so a count above zero shows that they were drawn.

#include <QColor>
#include <QImage>

inline int RedPixelCount(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++red;
        }
    return red;
}
