#pragma once

#include "playback/pictureviewer.h"

#include <QStringList>

/** An image viewer that keeps what it was asked to show; the test closes it. */
class FakeViewer : public PictureViewer
{
public:
    void showPicture(const QString &path, const QString &arguments) override
    {
        shown = {path};
        this->arguments = arguments;
        showing = true;
    }
    void showPictureList(const QStringList &paths, const QString &arguments) override
    {
        shown = paths;
        this->arguments = arguments;
        showing = true;
    }
    void closePictures() override { showing = false; }
    bool isShowing() const override { return showing; }

    QStringList shown;
    QString arguments;
    bool showing = false;
};
