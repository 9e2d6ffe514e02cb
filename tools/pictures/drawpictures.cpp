// qn-drawpictures draws the program's pictures: the ten tool tiles and the
// product logo in two sizes, each at the scale factors 1, 2 and 3, as PNG
// files named as the program reads them. The artwork is vector drawing, so
// each scale is drawn sharp rather than enlarged.
//
//   qn-drawpictures <output folder>
//
// The build does not run it; its output is committed under
// resources/pictures (`cmake --build build --target redraw-pictures`).

#include "PictureSlot.h"
#include "ProgramPictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <QTransform>
#include <QtMath>

#include <functional>

namespace {

// --- The palette -------------------------------------------------------------

const QColor kInkTop(0x27, 0x3A, 0x60);
// The lower end of the tile gradient. It has the same value as kInk, so symbol details in ink
// match the foot of the tile.
const QColor kInkBottom(0x15, 0x21, 0x3B);
const QColor kInk(0x15, 0x21, 0x3B);
const QColor kParchment(0xF4, 0xE9, 0xD2);
const QColor kAmber(0xF0, 0xA9, 0x3B);
const QColor kCoral(0xE2, 0x66, 0x4C);
const QColor kSage(0x83, 0xBB, 0x9C);
const QColor kSky(0x8F, 0xC4, 0xE6);

// Empty until loadFonts() has run. Every text outline uses it, so the fonts must be loaded before
// the first drawing is called.
QString gFontFamily;

// Round caps lengthen a line by half its width at each end: the amber rule from 84 to 116, 3 wide,
// covers 82.5 to 117.5.
QPen pen(const QColor& color, qreal width)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The outline of a text at a pixel size (any fraction): the glyphs are
// taken at 100 pixels without hinting and scaled, so that every scale
// factor shows the same shapes.
QPainterPath textPath(const QString& text, qreal pixelSize, bool bold)
{
    QFont font(gFontFamily);
    // setPixelSize() takes whole pixels only. A fractional size is reached by the transform below:
    // 11.5 becomes a scale of 0.115 on the 100-pixel outline.
    font.setPixelSize(100);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath path;
    // The text's baseline lies at y = 0, so most of the outline has negative y. Callers place it
    // by moving the baseline.
    path.addText(0, 0, font, text);
    QTransform t;
    t.scale(pixelSize / 100.0, pixelSize / 100.0);
    return t.map(path);
}

void drawCentredText(QPainter& p, qreal centreX, qreal baseline, const QString& text, qreal pixelSize, bool bold,
                     const QColor& color)
{
    const QPainterPath path = textPath(text, pixelSize, bold);
    // The saved state brings back the caller's pen, brush and origin after the text is drawn.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Centres the visible outline, not the advance width, so blank space beside the first and last
    // letter does not shift the text. Subtracting the box's centre works whatever the box's left
    // edge is.
    p.translate(centreX - path.boundingRect().center().x(), baseline);
    p.drawPath(path);
    p.restore();
}

qreal textWidth(const QString& text, qreal pixelSize, bool bold)
{
    // Measures the very outline that will be drawn, in design units. A name therefore breaks in
    // the same place at every scale factor.
    return textPath(text, pixelSize, bold).boundingRect().width();
}

// The ink of every tile, in the 200 x 200 design.
void drawTileBackground(QPainter& p, qreal radius)
{
    // The gradient runs over the design's full height in logical coordinates, so it grows with the
    // painter's scale.
    QLinearGradient g(0, 0, 0, 200);
    g.setColorAt(0, kInkTop);
    g.setColorAt(1, kInkBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, 200, 200), radius, radius);
}

// The tile: a rounded square of ink with a faint edge, an amber rule and
// the tool's name (one or two lines) under the symbol.
void drawTile(QPainter& p, const QString& name, const QString& subtitle = QString())
{
    drawTileBackground(p, 22);
    // A copy, because the palette colour is constant and only this edge is to be nearly
    // transparent.
    QColor edge = kParchment;
    edge.setAlpha(40);
    p.setPen(pen(edge, 1.5));
    p.setBrush(Qt::NoBrush);
    // The inset of 1.5 is taken off the radius as well (22 - 1.5 = 20.5), so the edge runs
    // parallel to the tile's rounded corners.
    p.drawRoundedRect(QRectF(1.5, 1.5, 197, 197), 20.5, 20.5);

    QStringList lines{name};
    qreal size = 20;
    // 172 leaves a margin of 14 on each side of the 200-wide tile. A wider name is broken into two
    // lines of a smaller size.
    if (textWidth(name, size, true) > 172) {
        const qsizetype mid = name.size() / 2;
        qsizetype cut = -1;
        // Searches outwards from the middle for the nearest space and tries the right side first
        // at equal distance. "Scene Event Synthesis" has 21 characters, so mid is 10. Its spaces
        // are at 5 and 11, and with d = 1 the one at 11 is found, giving "Scene Event" and
        // "Synthesis".
        for (qsizetype d = 0; d < name.size() && cut < 0; ++d) {
            if (mid + d < name.size() && name.at(mid + d) == QLatin1Char(' '))
                cut = mid + d;
            else if (mid - d >= 0 && name.at(mid - d) == QLatin1Char(' '))
                cut = mid - d;
        }
        // The space at the cut belongs to neither line.
        lines = {name.left(cut), name.mid(cut + 1)};
        size = 18;
    }
    // Two lines of text, from a broken name or from a subtitle, need more room, so the rule moves
    // up from 148 to 140. A broken name takes precedence: the subtitle is then not drawn.
    const bool twoLines = lines.size() == 2 || !subtitle.isEmpty();
    const qreal ruleY = twoLines ? 140 : 148;
    p.setPen(pen(kAmber, 3));
    p.drawLine(QPointF(84, ruleY), QPointF(116, ruleY));
    if (lines.size() == 2) {
        drawCentredText(p, 100, 163, lines.at(0), size, true, kParchment);
        drawCentredText(p, 100, 185, lines.at(1), size, true, kParchment);
    } else if (!subtitle.isEmpty()) {
        drawCentredText(p, 100, 166, name, 22, true, kParchment);
        drawCentredText(p, 100, 185, subtitle, 11.5, false, kParchment);
    } else {
        drawCentredText(p, 100, 177, name, size, true, kParchment);
    }
}

// --- The symbols, in the 200 x 200 tile's coordinates --------------------------

void drawIdea(QPainter& p)
{
    // Rays of light around a bulb.
    p.setPen(pen(kAmber, 5));
    const QPointF centre(100, 62);
    // The y axis points down, so negative angles lie above the centre. The seven rays fan over the
    // upper half, 30 degrees apart, from radius 46 to 58. The one at -90 runs from (100, 16) to
    // (100, 4).
    for (int angle : {-180, -150, -120, -90, -60, -30, 0}) {
        const qreal a = qDegreesToRadians(qreal(angle));
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * 46, centre + QPointF(std::cos(a), std::sin(a)) * 58);
    }
    QPainterPath bulb;
    bulb.moveTo(86, 100);
    bulb.cubicTo(86, 88, 66, 80, 66, 60);
    // Starts at the left of the circle and sweeps -180 degrees, which is clockwise over the top in
    // Qt's arc convention. The circle's centre is (100, 62), the same as that of the rays.
    bulb.arcTo(QRectF(66, 28, 68, 68), 180, -180);
    bulb.cubicTo(134, 80, 114, 88, 114, 100);
    bulb.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawPath(bulb);
    // Filament.
    p.setPen(pen(kCoral, 3.5));
    p.setBrush(Qt::NoBrush);
    // Drawn after the bulb, which would otherwise cover it.
    QPainterPath filament;
    filament.moveTo(92, 98);
    filament.lineTo(92, 70);
    filament.lineTo(97, 62);
    filament.lineTo(100, 70);
    filament.lineTo(103, 62);
    filament.lineTo(108, 70);
    filament.lineTo(108, 98);
    p.drawPath(filament);
    // Screw base.
    p.setPen(Qt::NoPen);
    p.setBrush(kSage);
    p.drawRoundedRect(QRectF(84, 102, 32, 8), 4, 4);
    p.drawRoundedRect(QRectF(86, 112, 28, 8), 4, 4);
    p.setBrush(kParchment);
    p.drawRoundedRect(QRectF(93, 121, 14, 6), 3, 3);
}

// The bands keep fixed distances from the top and bottom edges, so books of different heights look
// like one series. The painter is left with the ink pen and the book's colour as brush.
void drawBook(QPainter& p, const QRectF& r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(pen(kInk, 2.5));
    p.drawLine(QPointF(r.left() + 4, r.top() + 10), QPointF(r.right() - 4, r.top() + 10));
    p.drawLine(QPointF(r.left() + 4, r.bottom() - 10), QPointF(r.right() - 4, r.bottom() - 10));
    p.drawLine(QPointF(r.left() + 6, r.top() + 18), QPointF(r.right() - 6, r.top() + 18));
}

void drawGenre(QPainter& p)
{
    // Tops and heights differ, but each upright book ends at y = 120 (42 + 78, 54 + 66, 36 + 84),
    // just above the shelf.
    drawBook(p, QRectF(46, 42, 24, 78), kAmber);
    drawBook(p, QRectF(73, 54, 20, 66), kCoral);
    drawBook(p, QRectF(96, 36, 26, 84), kSage);
    p.save();
    // Moving the origin to the book's foot first makes the rotation turn it about its lower left
    // corner, so it leans to the right. In the other order the foot would swing away from the
    // shelf.
    p.translate(126, 120);
    p.rotate(18);
    drawBook(p, QRectF(0, -72, 22, 72), kSky);
    // Without this the shelf would be drawn tilted and displaced as well.
    p.restore();
    // The shelf.
    p.setPen(pen(kParchment, 5));
    p.drawLine(QPointF(36, 123), QPointF(166, 123));
}

void drawFoolscap(QPainter& p)
{
    QPainterPath page;
    page.moveTo(58, 18);
    page.lineTo(126, 18);
    page.lineTo(144, 36);
    page.lineTo(144, 128);
    page.lineTo(58, 128);
    page.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawPath(page);
    QPolygonF ear;
    // The fold fills the area beside the page's cut corner: its long side is the slanted edge from
    // (126, 18) to (144, 36), and it lies on the page itself.
    ear << QPointF(126, 18) << QPointF(126, 36) << QPointF(144, 36);
    p.setBrush(QColor(0xD9, 0xC9, 0xA8));
    p.drawPolygon(ear);
    // Four quadrants of five scene lines each.
    p.setPen(pen(kInk, 2.5));
    p.drawLine(QPointF(101, 42), QPointF(101, 122));
    p.drawLine(QPointF(64, 82), QPointF(138, 82));
    const QColor accents[4] = {kAmber, kCoral, kSage, kSky};
    // The left and top of each quadrant's block of lines, in the order of the accent colours:
    // upper left, upper right, lower left, lower right.
    const QPointF corners[4] = {{68, 46}, {106, 46}, {68, 87}, {106, 87}};
    for (int q = 0; q < 4; ++q) {
        p.setPen(pen(accents[q], 3));
        for (int i = 0; i < 5; ++i) {
            // Upper rows run from y = 50 to 76 and lower ones from 91 to 117, so both stay clear
            // of the dividing line at 82. The longest left line ends at 94, short of the upright
            // at 101.
            const qreal y = corners[q].y() + 4 + i * 6.5;
            const qreal length = (i % 2 == 0) ? 26 : 20;
            p.drawLine(QPointF(corners[q].x(), y), QPointF(corners[q].x() + length, y));
        }
    }
}

void drawPOP(QPainter& p)
{
    // A signpost with two ways.
    p.setPen(Qt::NoPen);
    p.setBrush(kSage);
    p.drawEllipse(QRectF(62, 116, 76, 12));
    p.setBrush(kParchment);
    // The post comes before the two signs, so that they lie across it.
    p.drawRoundedRect(QRectF(95, 26, 10, 96), 3, 3);
    QPolygonF right;
    right << QPointF(70, 34) << QPointF(140, 34) << QPointF(158, 47) << QPointF(140, 60) << QPointF(70, 60);
    p.setBrush(kAmber);
    p.drawPolygon(right);
    QPolygonF left;
    // The mirror image of the amber sign about x = 100, set 36 lower: the tip at (158, 47) becomes
    // (42, 83). Change both together to keep the pair balanced.
    left << QPointF(130, 70) << QPointF(60, 70) << QPointF(42, 83) << QPointF(60, 96) << QPointF(130, 96);
    p.setBrush(kCoral);
    p.drawPolygon(left);
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(82, 47), QPointF(128, 47));
    p.drawLine(QPointF(72, 83), QPointF(118, 83));
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawEllipse(QRectF(96, 28, 8, 8));
}

void drawNarrativeDevice(QPainter& p)
{
    // An open book, and the narrator's voice above it.
    QPainterPath leftPage;
    leftPage.moveTo(100, 76);
    leftPage.cubicTo(86, 68, 62, 66, 40, 72);
    leftPage.lineTo(40, 124);
    leftPage.cubicTo(62, 118, 86, 120, 100, 128);
    leftPage.closeSubpath();
    QPainterPath rightPage;
    // Mirrors the left page about the fold at x = 100, so a change to one page's points has to be
    // repeated in the other.
    rightPage.moveTo(100, 76);
    rightPage.cubicTo(114, 68, 138, 66, 160, 72);
    rightPage.lineTo(160, 124);
    rightPage.cubicTo(138, 118, 114, 120, 100, 128);
    rightPage.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawPath(leftPage);
    p.drawPath(rightPage);
    p.setPen(pen(kInk, 2.5));
    p.drawLine(QPointF(100, 78), QPointF(100, 126));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 84 + i * 9;
        // The inner end of each text line is 2 lower than the outer one, on both pages, which
        // follows the pages' slope towards the fold.
        p.drawLine(QPointF(50, y), QPointF(90, y + 2));
        p.drawLine(QPointF(110, y + 2), QPointF(150, y));
    }
    // Speech bubble.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(66, 16, 68, 40), 18, 18);
    QPolygonF tail;
    tail << QPointF(92, 52) << QPointF(100, 68) << QPointF(108, 52);
    bubble.addPolygon(tail);
    bubble.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawPath(bubble.simplified());
    p.setBrush(kInk);
    // The centres are at 86, 100 and 114, evenly placed about the middle of the bubble.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(86 + i * 14, 36), 4.5, 4.5);
}

void drawPointOfView(QPainter& p)
{
    QPainterPath eye;
    eye.moveTo(30, 74);
    // A quadratic curve does not reach its control point: with ends at 74 and the control at 4 the
    // lid peaks at y = 39. The lower lid likewise reaches only 109.
    eye.quadTo(100, 4, 170, 74);
    eye.quadTo(100, 144, 30, 74);
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawPath(eye);
    p.setBrush(kSky);
    p.drawEllipse(QPointF(100, 74), 27, 27);
    p.setPen(pen(kSage, 4));
    p.setBrush(Qt::NoBrush);
    // The ring is 4 wide at radius 25, so its outer side falls on the edge of the blue disc of
    // radius 27.
    p.drawEllipse(QPointF(100, 74), 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(100, 74), 12, 12);
    p.setBrush(kParchment);
    p.drawEllipse(QPointF(92, 66), 5, 5);
    // Lashes of amber above the lid.
    p.setPen(pen(kAmber, 4));
    for (int i = -2; i <= 2; ++i) {
        const qreal x = 100 + i * 24;
        // The middle lash starts at 39, the top of the lid, and the others start 8.5 lower per
        // step to follow its curve. Each leans outwards by 4 per step: for i = 2 it runs from
        // (148, 56) to (156, 44).
        const qreal top = 39 + std::abs(i) * 8.5;
        p.drawLine(QPointF(x, top), QPointF(x + i * 4, top - 12));
    }
}

void drawEventSynthesis(QPainter& p)
{
    // Three events that overlap in one scene.
    struct Circle {
        QPointF centre;
        QColor color;
    };
    // The centres are 40 to 41 apart and the radius is 32, so each pair overlaps and all three
    // share an area in the middle.
    const Circle circles[3] = {{{100, 50}, kAmber}, {{80, 86}, kCoral}, {{120, 86}, kSage}};
    for (const Circle& c : circles) {
        QColor fill = c.color;
        // Partly transparent, so that the circles below show through and the overlaps stand out.
        fill.setAlpha(190);
        p.setPen(pen(c.color, 3));
        p.setBrush(fill);
        p.drawEllipse(c.centre, 32, 32);
    }
    // The spark where all three meet.
    QPolygonF star;
    // Eight corners, 45 degrees apart, alternate between radius 13 and 5, which gives four points.
    // The offset of -90 sets the first one at the top. The centre (100, 74) is the mean of the
    // three circle centres: (50 + 86 + 86) / 3 = 74.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(qreal(i * 45 - 90));
        const qreal r = (i % 2 == 0) ? 13 : 5;
        star << QPointF(100 + r * std::cos(a), 74 + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawPolygon(star);
}

void drawFiveCommandments(QPainter& p)
{
    p.setPen(pen(kSage, 3));
    p.drawLine(QPointF(26, 126), QPointF(174, 126));
    // The arc of a scene: it rises through its turns to the climax and
    // falls to the resolution.
    QPainterPath arc;
    arc.moveTo(34, 112);
    arc.cubicTo(76, 108, 92, 40, 124, 32);
    arc.cubicTo(146, 28, 156, 72, 168, 104);
    p.setPen(pen(kParchment, 5));
    p.setBrush(Qt::NoBrush);
    // The line goes down first, so that the numbered discs cover it where they sit.
    p.drawPath(arc);
    // Inciting incident, complication, crisis, climax, resolution.
    const qreal at[5] = {0.02, 0.27, 0.44, 0.62, 0.97};
    for (int i = 0; i < 5; ++i) {
        const QPointF c = arc.pointAtPercent(at[i]);
        // The index counts from 0, so 3 is the disc numbered 4. It is larger and of another
        // colour.
        const bool climax = i == 3;
        p.setPen(Qt::NoPen);
        p.setBrush(climax ? kCoral : kAmber);
        const qreal r = climax ? 14 : 11.5;
        p.drawEllipse(c, r, r);
        // The y given is the baseline, so it lies 5.5 below the centre to bring the digit to about
        // the middle of the disc.
        drawCentredText(p, c.x(), c.y() + 5.5, QString::number(i + 1), 15, true, kInk);
    }
}

void drawAvatarDevelopment(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawEllipse(QPointF(90, 48), 22, 22);
    QPainterPath body;
    body.moveTo(46, 124);
    body.cubicTo(46, 92, 64, 78, 90, 78);
    body.cubicTo(116, 78, 134, 92, 134, 124);
    body.closeSubpath();
    p.drawPath(body);
    // Growth: a rising arrow beside the figure.
    p.setPen(pen(kAmber, 7));
    // The shaft stops at 46, inside the arrowhead that spans 32 to 54, so the head hides its round
    // end.
    p.drawLine(QPointF(152, 118), QPointF(152, 46));
    QPolygonF head;
    head << QPointF(138, 54) << QPointF(152, 32) << QPointF(166, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawPolygon(head);
    p.setBrush(kSage);
    p.drawEllipse(QPointF(152, 128), 9, 4);
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, giving five
// points with the first at the top. With r = 14 the inner corners lie at 6.3. It sets only the
// brush: the outline is whatever pen the caller has chosen.
void drawStar(QPainter& p, const QPointF& c, qreal r, const QColor& color)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(qreal(i * 36 - 90));
        const qreal rr = (i % 2 == 0) ? r : r * 0.45;
        star << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    p.setBrush(color);
    p.drawPolygon(star);
}

void drawTropes(QPainter& p)
{
    // A strip of film whose frames hold recurring motifs.
    p.save();
    // The strip is laid out about its own centre and then tilted by 8 degrees anticlockwise as a
    // whole. The positions below are relative to that centre.
    p.translate(100, 74);
    p.rotate(-8);
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawRoundedRect(QRectF(-74, -36, 148, 72), 6, 6);
    p.setBrush(kInk);
    for (int i = 0; i < 9; ++i) {
        const qreal x = -66 + i * 16;
        p.drawRoundedRect(QRectF(x, -32, 8, 7), 2, 2);
        p.drawRoundedRect(QRectF(x, 25, 8, 7), 2, 2);
    }
    const QColor frames[3] = {kAmber, kCoral, kSage};
    for (int i = 0; i < 3; ++i) {
        // Frames are 42 wide at a step of 46, which leaves gaps of 4: they start at -68, -22 and
        // 24.
        const QRectF frame(-68 + i * 46, -20, 42, 40);
        p.setBrush(kInk);
        p.drawRoundedRect(frame, 3, 3);
        // Sets the motif's colour on top of the dark frame. The heart and the bolt rely on it,
        // while the star is given its colour directly.
        p.setBrush(frames[i]);
        const QPointF c = frame.center();
        if (i == 0) {
            drawStar(p, c, 14, kAmber);
        } else if (i == 1) {
            QPainterPath heart;
            // Two mirrored curves: from the lower tip up the left side to the notch at 6 above the
            // centre, and back down the right side to the tip.
            heart.moveTo(c.x(), c.y() + 12);
            heart.cubicTo(c.x() - 18, c.y(), c.x() - 10, c.y() - 16, c.x(), c.y() - 6);
            heart.cubicTo(c.x() + 10, c.y() - 16, c.x() + 18, c.y(), c.x(), c.y() + 12);
            p.drawPath(heart);
        } else {
            QPolygonF bolt;
            bolt << c + QPointF(3, -15) << c + QPointF(-9, 2) << c + QPointF(-1, 2) << c + QPointF(-4, 15)
                 << c + QPointF(9, -3) << c + QPointF(1, -3);
            p.drawPolygon(bolt);
        }
    }
    p.restore();
}

// The logo: a quill standing in a nest. `weight` thickens the strokes for
// the small logo.
void drawLogoSymbol(QPainter& p, qreal weight)
{
    // The drawing order gives the depth: first the hollow, then the quill, then the front of the
    // nest over the quill's lower end.
    const QColor twig(0xB8, 0x74, 0x1F);
    const QColor hollow(0x6E, 0x45, 0x1A);
    // The hollow of the nest, seen from a little above.
    p.setPen(Qt::NoPen);
    p.setBrush(hollow);
    p.drawEllipse(QRectF(40, 86, 120, 30));
    // The quill, its nib down in the hollow.
    p.save();
    p.translate(100, 96);
    // The quill leans 26 degrees to the right about a point in the hollow. Its nib, 22 below that
    // point before turning, ends near (90, 116), where the front of the nest covers it.
    p.rotate(26);
    QPainterPath vane;
    vane.moveTo(0, 8);
    vane.cubicTo(-26, -14, -24, -62, 0, -92);
    vane.cubicTo(22, -62, 24, -16, 0, 8);
    p.setBrush(kParchment);
    p.drawPath(vane);
    p.setPen(pen(kInk, 2.5 * weight));
    p.drawLine(QPointF(0, 22), QPointF(0, -84));
    for (int i = 0; i < 4; ++i) {
        // Each pair of barbs sits 15 higher than the last and is 1.5 shorter, from 12 down to 7.5,
        // following the vane as it narrows upwards.
        const qreal y = -18 - i * 15;
        p.drawLine(QPointF(0, y), QPointF(-12 + i * 1.5, y - 9));
        p.drawLine(QPointF(0, y + 6), QPointF(12 - i * 1.5, y - 3));
    }
    p.restore();
    // The front of the nest, woven of twigs.
    QPainterPath bowl;
    bowl.moveTo(38, 100);
    bowl.cubicTo(42, 148, 158, 148, 162, 100);
    bowl.cubicTo(140, 118, 60, 118, 38, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawPath(bowl);
    p.save();
    // The arcs and strokes of the weave run past the bowl's outline and are trimmed by this clip.
    // The restore below also lifts it, without which the twig ends outside the rim would be cut
    // away.
    p.setClipPath(bowl);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(pen(i % 2 == 0 ? twig : kCoral, 3 * weight));
        // drawArc counts in sixteenths of a degree. From 200 it sweeps 140 degrees anticlockwise,
        // through 270, so only the lower part of each ellipse is drawn. Every further arc lies 9
        // lower and is 8 wider.
        p.drawArc(QRectF(30 - i * 4, 74 + i * 9, 140 + i * 8, 50), 200 * 16, 140 * 16);
    }
    p.setPen(pen(kParchment, 1.8 * weight));
    for (int i = 0; i < 7; ++i) {
        const qreal x = 48 + i * 16;
        // Even strokes fall steeply, from 112 to 124, and odd ones gently, from 117 to 120, which
        // gives the irregular look of a weave.
        p.drawLine(QPointF(x, 112 + (i % 2) * 5), QPointF(x + 14, 124 - (i % 2) * 4));
    }
    p.restore();
    // Twig ends sticking out of the rim.
    p.setPen(pen(twig, 3 * weight));
    p.drawLine(QPointF(40, 98), QPointF(28, 90));
    p.drawLine(QPointF(160, 98), QPointF(173, 92));
    p.drawLine(QPointF(150, 108), QPointF(166, 110));
}

using Drawing = std::function<void(QPainter&, const QSize&)>;

// Joins the common tile and one symbol into a drawing. The lambda captures by value because it
// outlives this call: the names passed in are temporaries. The tile goes first, since its
// background would cover the symbol.
Drawing tile(const QString& name, void (*symbol)(QPainter&), const QString& subtitle = QString())
{
    return [=](QPainter& p, const QSize&) {
        drawTile(p, name, subtitle);
        symbol(p);
    };
}

// Maps picture names to drawings. The keys must match the catalogue's names exactly, because
// main() looks each picture up by name and stops at one it does not find. Nothing is painted until
// an entry is called.
QMap<QString, Drawing> drawings()
{
    QMap<QString, Drawing> d;
    d.insert(QStringLiteral("Kachel_Idea_200x200"), tile(QStringLiteral("Idea"), drawIdea));
    d.insert(QStringLiteral("Kachel_Genre_200x200"), tile(QStringLiteral("Genre"), drawGenre));
    d.insert(QStringLiteral("Kachel_Foolscap_200x200"), tile(QStringLiteral("Foolscap"), drawFoolscap));
    d.insert(QStringLiteral("Kachel_POP_200x200"),
             tile(QStringLiteral("POP"), drawPOP, QStringLiteral("Proposition of Possibility")));
    d.insert(QStringLiteral("Kachel_NarrativeDevice_200x200"),
             tile(QStringLiteral("Narrative Device"), drawNarrativeDevice));
    d.insert(QStringLiteral("Kachel_PointOfView_200x200"), tile(QStringLiteral("Point of View"), drawPointOfView));
    d.insert(QStringLiteral("Kachel_EventSynthesis_200x200"),
             tile(QStringLiteral("Scene Event Synthesis"), drawEventSynthesis));
    d.insert(QStringLiteral("Kachel_FiveCommandments_200x200"),
             tile(QStringLiteral("Five Commandments"), drawFiveCommandments));
    d.insert(QStringLiteral("Kachel_AvatarDevelopment_200x200"),
             tile(QStringLiteral("Avatar Development"), drawAvatarDevelopment));
    d.insert(QStringLiteral("Kachel_Tropes_200x200"), tile(QStringLiteral("Tropes"), drawTropes));
    d.insert(QStringLiteral("LogoQuillnest_200x200"), [](QPainter& p, const QSize&) {
        drawTile(p, QStringLiteral("Quillnest"));
        p.save();
        // Read from the last step to the first: the symbol's point (100, 80) is moved to the
        // origin, shrunk to 0.86 and set down at (100, 72). The bottom of the nest, at y = 136,
        // thus lands near 120, clear of the amber rule.
        p.translate(100, 72);
        p.scale(0.86, 0.86);
        p.translate(-100, -80);
        drawLogoSymbol(p, 1.0);
        p.restore();
    });
    d.insert(QStringLiteral("LogoQuillnest_50x50"), [](QPainter& p, const QSize&) {
        // The small logo: the symbol alone on the tile, no name.
        p.scale(0.25, 0.25);
        // Drawn in the 200-wide design under a scale of 0.25, so the radius of 36 becomes 9 on the
        // 50-pixel picture, rounder in proportion than the large tiles.
        drawTileBackground(p, 36);
        // Without a name the symbol may fill the tile: its point (100, 82) goes to the tile's
        // centre and it is enlarged by 1.12.
        p.translate(100, 100);
        p.scale(1.12, 1.12);
        p.translate(-100, -82);
        // At this size a stroke of 2.5 would shrink to 2.5 x 1.12 x 0.25 = 0.7 pixels. The doubled
        // weight keeps it at 1.4.
        drawLogoSymbol(p, 2.0);
    });
    return d;
}

bool loadFonts()
{
    // DejaVu (Debian's fonts-dejavu-core) is loaded from its files, so that
    // a redraw gives the same letters on every machine.
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    int id = -1;
    // Regular and bold are both needed, as the tiles use both weights. If either file cannot be
    // loaded the function fails, rather than letting Qt substitute another face.
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        id = QFontDatabase::addApplicationFont(folder + QString::fromLatin1(file));
        if (id < 0)
            return false;
    }
    // The id is that of the bold file, loaded last. Both files belong to the same family, so
    // setBold() can choose between them. value(0) gives an empty name if the list is empty, and
    // the next line reports that as a failure.
    gFontFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    return !gFontFamily.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. The offscreen plugin needs no display, and a value already set by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Checked after the application object has been made, because Qt takes the options it knows
    // out of argc and argv.
    if (argc != 2) {
        err << "usage: qn-drawpictures <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        err << "cannot make the folder " << folder << "\n";
        return 1;
    }
    // Needs the application object above and must precede the first drawing, since all text
    // depends on the family name it stores.
    if (!loadFonts()) {
        err << "the DejaVu Sans fonts are missing (Debian package fonts-dejavu-core)\n";
        return 1;
    }

    const QMap<QString, Drawing> all = drawings();
    int written = 0;
    // The catalogue decides what is written, under which name and at which size. A failure part
    // way through ends the program with code 1, and pictures already written stay in the folder.
    for (const ProgramPicture& picture : ProgramPictureCatalog()) {
        if (!all.contains(picture.name)) {
            err << "no drawing for " << picture.name << "\n";
            return 1;
        }
        const QStringList files = PictureSlot::fileNames(picture.name);
        for (int scale = 1; scale <= 3; ++scale) {
            // A 200 x 200 picture becomes 200, 400 and 600 pixels wide, the small logo 50, 100 and
            // 150.
            QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Clearing it also leaves the area outside the
            // tile's rounded corners transparent.
            image.fill(Qt::transparent);
            {
                // The painter lives in a block of its own so that it has finished with the image
                // before the image is saved.
                QPainter p(&image);
                p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                 QPainter::SmoothPixmapTransform);
                // Lets every drawing work in the unscaled size. The shapes are rasterised at the
                // final resolution, not enlarged afterwards.
                p.scale(scale, scale);
                all.value(picture.name)(p, picture.size);
            }
            // The file names are ordered by scale factor, so factor 1 is at index 0.
            const QString path = folder + QLatin1Char('/') + files.at(scale - 1);
            if (!image.save(path, "PNG")) {
                err << "cannot write " << path << "\n";
                return 1;
            }
            ++written;
        }
    }
    QTextStream(stdout) << written << " pictures written to " << folder << "\n";
    return 0;
}
