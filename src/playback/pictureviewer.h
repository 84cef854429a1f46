#pragma once

#include <QString>
#include <QStringList>

/**
 * The internal image viewer as series start and the watch see it. It exists beside the editor
 * and the presentation window, so a picture series can be tested from either.
 */
class PictureViewer
{
public:
    virtual ~PictureViewer() = default;

    // Paths are local paths; the arguments are the series' own (their first letter chooses how
    // the picture fills the screen).
    virtual void showPicture(const QString &path, const QString &arguments) = 0;
    virtual void showPictureList(const QStringList &paths, const QString &arguments) = 0;
    virtual void closePictures() = 0;
    // A picture series runs while the viewer is up, or about to come up with its first picture.
    virtual bool isShowing() const = 0;
    // The presenter rests on a picture series: its first picture is made ready for the screen
    // now, so that the start shows it at once. One picture at a time; a new one replaces it.
    virtual void prepareFirstPicture(const QString &path, const QString &arguments) = 0;
    // The prepared picture is of no more use: the selection moved, or another project came.
    virtual void forgetPreparedPicture() = 0;
};
