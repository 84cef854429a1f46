/*
 * Draws single-line texts through a cache of ready-made pictures. draw asks spriteFor for the
 * picture, which is made on first use and stamped with the current frame number, and then places
 * it by the font's measures. endFrame belongs after the last text of a frame: it removes pictures
 * with an older stamp and starts the next number.
 */
#include "presentation/textsprites.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

const TextSprites::Sprite &TextSprites::spriteFor(const QFont &font, const QColor &color,
                                                  const QString &text)
{
    // Font, colour with alpha, and text together decide the picture; the separator keeps
    // neighbouring parts from running into each other.
    const QString key = font.key() + u'\x1f' + QString::number(color.rgba(), 16) + u'\x1f' + text;
    const auto found = m_sprites.find(key);
    if (found != m_sprites.end()) {
        // The new stamp is what keeps this picture through the coming endFrame.
        found->frame = m_frame;
        return *found;
    }

    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    Sprite sprite;
    sprite.advance = metrics.horizontalAdvance(text);
    sprite.ascent = metrics.ascent();
    sprite.height = metrics.height();
    sprite.frame = m_frame;
    // Room for italic overhang and for underline and strike-out lines beyond the advance.
    const int left = std::max(0, -ink.left()) + 2;
    // QRect::right() is the last column inside the rectangle, hence the + 1 to get a width.
    const int right = std::max(sprite.advance, ink.right() + 1) + 2;
    const int top = std::max(metrics.ascent(), -ink.top()) + 2;
    const int bottom = std::max(metrics.descent(), ink.bottom() + 1) + 2;
    sprite.baseline = QPoint(left, top);
    sprite.image = QImage(left + right, top + bottom, QImage::Format_ARGB32_Premultiplied);
    if (!sprite.image.isNull()) {
        sprite.image.fill(Qt::transparent);
        QPainter painter(&sprite.image);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(sprite.baseline, text);
    }
    // The reference points into the hash, so it must be used before the next insertion or removal.
    return *m_sprites.insert(key, sprite);
}

void TextSprites::draw(QPainter &painter, const QFont &font, const QColor &color, const QRect &rect,
                       Qt::Alignment flags, const QString &text)
{
    if (text.isEmpty())
        return;
    const Sprite &sprite = spriteFor(font, color, text);

    int x = rect.left();
    // A text 500 wide in a rectangle 400 wide gets an offset of -50, so it sticks out equally on
    // both sides.
    if (flags & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - sprite.advance) / 2;
    else if (flags & Qt::AlignRight)
        x = rect.left() + rect.width() - sprite.advance;
    int top = rect.top() + (rect.height() - sprite.height) / 2;
    if (flags & Qt::AlignBottom)
        top = rect.top() + rect.height() - sprite.height;
    // Subtracting the baseline point cancels the padding, so the text lands where its font
    // measures put it.
    const QPoint origin(x, top + sprite.ascent);
    painter.drawImage(origin - sprite.baseline, sprite.image);
}

void TextSprites::endFrame()
{
    for (auto it = m_sprites.begin(); it != m_sprites.end();) {
        if (it->frame != m_frame)
            it = m_sprites.erase(it);
        else
            ++it;
    }
    // Counting up before the sweep would make every stamp look old and empty the cache.
    ++m_frame;
}
