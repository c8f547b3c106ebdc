#include "appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>

namespace appicon {

namespace {

// The design is laid out on a 48 x 48 grid and scaled to the size asked for.
constexpr double GRID = 48.0;

void drawBackground(QPainter& p)
{
    // A white rim keeps the black square apart from a dark panel.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0.75, 0.75, GRID - 1.5, GRID - 1.5), 7.0, 7.0);
}

void drawLetter(QPainter& p)
{
    // A Z of three strokes 6 units thick; both edges of the diagonal run parallel.
    const QPolygonF z({{4, 8}, {30, 8}, {30, 14}, {13, 34}, {30, 34}, {30, 40},
                       {4, 40}, {4, 34}, {21, 14}, {4, 14}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(z);
}

void drawWave(QPainter& p)
{
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(31, 24);
    constexpr std::array radii{5.0, 10.0, 15.0};
    constexpr int span = 80 * 16;  // degrees in sixteenths, centred on the horizontal
    for (const double r : radii)
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -span / 2, span);
}

}  // namespace

QImage draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / GRID, size / GRID);
    drawBackground(p);
    drawLetter(p);
    drawWave(p);
    return image;
}

QIcon icon()
{
    QIcon result;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        result.addPixmap(QPixmap::fromImage(draw(size)));
    return result;
}

}  // namespace appicon
