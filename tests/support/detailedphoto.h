#pragma once

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QString>

/**
 * A 24-megapixel photograph (6000x4000) with detail of every size: soft light, blobs, and
 * lines of one pixel that a careless scaling turns into moire. Saved as a JPEG of quality 90,
 * so decoders and scalers do the work a camera picture gives them. The tests and benchmarks of
 * pictures share it.
 */
inline bool WriteDetailedPhoto(const QString &path)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QRadialGradient light(3000, 2000, 3600);
    light.setColorAt(0, QColor(240, 200, 120));
    light.setColorAt(1, QColor(30, 60, 110));
    painter.fillRect(photo.rect(), light);
    QRandomGenerator random(7);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3000; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(int(random.bounded(6000)), int(random.bounded(4000)),
                            int(random.bounded(8, 120)), int(random.bounded(8, 120)));
    }
    painter.setPen(QPen(Qt::black, 1));
    for (int x = 4000; x < 5500; x += 3)
        painter.drawLine(x, 300, x, 1800);
    painter.end();
    return photo.save(path, "JPG", 90);
}
