#pragma once

#include "presentation/backgroundcomposition.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class CPicture;
struct OptionsValues;

// The background the options show: the presentation's own composition of colour, picture and
// layer, from the unapplied values, at the size of the sample.
BackgroundLook SampleLook(const OptionsValues &values);
QImage RenderSampleBackground(const OptionsValues &values, const CPicture &picture,
                              const QSize &size);

/** A clickable swatch that shows one colour of the options. */
class ColourSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_colour;
};

/**
 * The small picture of the screen in the options: a black frame around the background as the
 * presentation would show it, or an empty frame when there is no picture file. The picture
 * is asked for at every paint, so a file that disappears shows at the next one.
 */
class SamplePreview : public QWidget
{
    Q_OBJECT

public:
    // Gives the background for the inside of the frame, or nothing for an empty frame.
    using Source = std::function<std::optional<QImage>(const QSize &inside)>;

    explicit SamplePreview(QWidget *parent = nullptr);

    void setSource(Source source) { m_source = std::move(source); }
    QRect insideRect() const { return rect().adjusted(1, 1, -1, -1); }
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Source m_source;
};
