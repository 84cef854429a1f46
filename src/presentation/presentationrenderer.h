#pragma once

#include "presentation/presentationbackground.h"
#include "presentation/presentationfonts.h"
#include "presentation/screenlayout.h"
#include "presentation/screenrules.h"
#include "presentation/textsprites.h"
#include "presentation/tokenexpander.h"

#include <QSize>
#include <QString>

class Clock;
class PresentationGeometry;
class QImage;
class QPainter;
class VorlentDataset;

/**
 * Paints the presentation screen of a project: background colour and picture with its colour
 * layer, title band, status bar, the series rows with their file names, click-area outlines
 * and selection mark, and the bars beside a narrower picture. The presentation window, the
 * preview, the PNG export and the tests all paint through render(), so they show the same
 * frame. The project is only read; a paint returns what it laid out (the rectangles, margins
 * and click areas), which the painting window keeps for its mouse handling.
 */
class PresentationRenderer
{
public:
    PresentationRenderer(const Clock &clock, const QString &executableBaseName);

    // The project given on the command line; its drive letter stands in for ignored ones.
    void setDriveSource(const QString &path) { m_driveSource = path; }
    const QString &driveSource() const { return m_driveSource; }
    // Vertical logical dots per inch of the target screen, for the font sizes.
    void setDpi(int dpi) { m_dpi = dpi; }
    int dpi() const { return m_dpi; }
    void setBackgroundCaching(bool enabled) { m_background.setCachingEnabled(enabled); }
    // The presentation window's rules unless set otherwise (the preview's).
    void setRules(const ScreenRules &rules);
    const ScreenRules &rules() const { return m_rules; }
    // The next paint loads the background picture again (file names resolve differently now).
    void forgetBackground() { m_background.forget(); }

    // Window placement: the background picture (with the drive letter of the drive source) and
    // the layout pass for the client size.
    ScreenLayout place(const VorlentDataset &project, const QSize &clientSize);

    // One whole frame of the given size; painter must cover (0, 0) to size.
    ScreenLayout render(QPainter &painter, const VorlentDataset &project, const QSize &size);
    // The same into frame, which is reused when it has the size already.
    ScreenLayout renderInto(QImage &frame, const VorlentDataset &project, const QSize &size);

    // Whether the last frame showed a token: then the clock must keep it current.
    bool TokensUsed() const { return m_tokens.TokensUsed(); }

    const PresentationBackground &background() const { return m_background; }
    const PresentationFonts &fonts() const { return m_fonts; }

private:
    ScreenLayout layout(const VorlentDataset &project, const QSize &size);
    // Returns the size of the line as drawn (or as it would be, when not visible).
    QSize drawLine(QPainter &painter, const LineFont &line, int colorRef, const PixelRect &rect,
                   Qt::Alignment flags, const QString &text, bool visible = true);
    void drawBackground(QPainter &painter, const VorlentDataset &project, const QSize &size,
                        ScreenLayout &layout);
    void drawTitle(QPainter &painter, const VorlentDataset &project,
                   const PresentationGeometry &geometry, const ScreenLayout &layout);
    void drawStatusBar(QPainter &painter, const VorlentDataset &project,
                       const PresentationGeometry &geometry, ScreenLayout &layout);
    void drawRows(QPainter &painter, const VorlentDataset &project,
                  const PresentationGeometry &geometry, ScreenLayout &layout);
    void drawBars(QPainter &painter, const VorlentDataset &project, const ScreenLayout &layout);
    QString fileLine(const VorlentDataset &project, int row) const;
    int rowColor(const VorlentDataset &project, const QString &file) const;
    bool fontHiRes(const VorlentDataset &project) const;

    const Clock &m_clock;
    TokenExpander m_tokens;
    PresentationBackground m_background;
    PresentationFonts m_fonts;
    TextSprites m_sprites;
    QString m_driveSource;
    ScreenRules m_rules;
    int m_dpi = 96;
};
