#pragma once

#include "media/activationwhendrawn.h"
#include "media/pictureframecache.h"
#include "media/picturesequence.h"
#include "media/pointerhider.h"
#include "media/pointersurface.h"
#include "media/viewerinput.h"
#include "playback/pictureviewer.h"

#include <QImage>
#include <QWidget>

class ScreenBlanker;
class VorlentDataset;

/**
 * The internal image viewer: a frameless window over the whole presentation monitor that shows
 * the pictures of a series one at a time over the project's background colour. Keys and clicks
 * step through them; the pointer hides while the mouse rests; after the last picture the window
 * hides and the series ends.
 *
 * Where a step leads is PictureSequence's; the frames come finished from PictureFrameCache,
 * which composes the neighbours of the picture on screen ahead of time, so a step copies a
 * ready frame instead of decoding. Until a picture's frame is ready the previous one stays,
 * and the window of a new viewing appears only with its first picture.
 */
class CWndAfbeelding : public QWidget, public PictureViewer, private PointerSurface
{
    Q_OBJECT

public:
    explicit CWndAfbeelding(VorlentDataset &project, QWidget *parent = nullptr);

    void showPicture(const QString &path, const QString &arguments) override;
    void showPictureList(const QStringList &paths, const QString &arguments) override;
    void closePictures() override;
    // The black screen that '.' turns on over the pictures; none where there is none.
    void setBlanker(ScreenBlanker *blanker) { m_blanker = blanker; }

    void prepareFirstPicture(const QString &path, const QString &arguments) override;
    void forgetPreparedPicture() override;
    // Also while the window waits for its first picture: the series runs from its start.
    bool isShowing() const override;

    const PictureSequence &sequence() const { return m_sequence; }
    const PictureFrameCache &frames() const { return m_frames; }
    // True once the picture the sequence points at is the one on screen.
    bool showsCurrentPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onFrameReady(const QString &path);

private:
    // PointerSurface
    bool isShown() const override;
    void setPointer(PointerLook look) override;

    void startViewing();
    void appear();
    void execute(ViewerCommand command);
    bool endsUnseen(ViewerStep step) const;
    void follow(ViewerStep step);
    void prepareFrames();
    void showReadyFrame();
    ViewerFrameLayout currentLayout(FillMode fillMode) const;

    VorlentDataset &m_project;
    PictureSequence m_sequence;
    PictureFrameCache m_frames;
    QImage m_shownFrame;
    QString m_shownPath;
    // Started, but the window waits for the first frame.
    bool m_opening = false;
    PointerHider m_pointer;
    ScreenBlanker *m_blanker = nullptr;
    ActivationWhenDrawn m_activation{*this};
};
