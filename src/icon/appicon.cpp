// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <optional>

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
    const QPolygonF z(
        {{4, 8}, {30, 8}, {30, 14}, {13, 34}, {30, 34}, {30, 40}, {4, 40}, {4, 34}, {21, 14}, {4, 14}});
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

namespace {

constexpr std::array SIZES{16, 24, 32, 48, 64, 128, 256};

// Drawing every size is a tenth of the start-up's work, and a platform that shows no window icon
// never asks for one: the sizes are drawn on first use, all at once.
class DrawnIcon : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().actualSize(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int size : SIZES)
                sizes.append(QSize(size, size));
        return sizes;
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("zorvane-drawn"); }
    QIconEngine* clone() const override { return new DrawnIcon(*this); }

private:
    const QIcon& drawn()
    {
        if (!drawn_) {
            QIcon all;
            for (const int size : SIZES)
                all.addPixmap(QPixmap::fromImage(draw(size)));
            drawn_ = all;
        }
        return *drawn_;
    }

    std::optional<QIcon> drawn_;
};

}  // namespace

QIcon icon()
{
    return QIcon(new DrawnIcon);
}

}  // namespace appicon
