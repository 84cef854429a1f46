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
    void prepareFirstPicture(const QString &path, const QString &) override { prepared = path; }
    void forgetPreparedPicture() override { prepared.clear(); }

    QStringList shown;
    QString arguments;
    bool showing = false;
    QString prepared; // the first picture made ready ahead of the start
};
