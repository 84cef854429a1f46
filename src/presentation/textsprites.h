#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

/**
 * Single-line texts of a frame, each rendered once into a transparent picture and then copied
 * into every frame that shows it again. Large glyphs (a title on a 4K projector) are outlines
 * that the painter would otherwise fill anew at every paint; a copy is a small fraction of
 * that. Texts that a frame no longer shows (the clock's last second) are dropped at the end of
 * the frame.
 */
class TextSprites
{
public:
    // Draws text in rect with the horizontal and vertical alignment of flags (left, centre or
    // right; centred or bottom), not clipped to rect.
    void draw(QPainter &painter, const QFont &font, const QColor &color, const QRect &rect,
              Qt::Alignment flags, const QString &text);

    // Drops what the frame since the previous call did not draw.
    void endFrame();

    int size() const { return int(m_sprites.size()); }

private:
    struct Sprite
    {
        QImage image;
        QPoint baseline; // where the text's origin lies in image
        int advance = 0;
        int ascent = 0;
        int height = 0;
        quint64 frame = 0;
    };

    const Sprite &spriteFor(const QFont &font, const QColor &color, const QString &text);

    QHash<QString, Sprite> m_sprites;
    quint64 m_frame = 1;
};
