// The image viewer with 24-megapixel photographs on a 1920x1080 screen, figures as medians.
// The first picture of a series, from the key that starts it to the window on screen with
// the picture, must take at most 80 ms: the viewer decodes at the size the picture is drawn
// at, and the figure of a decode of the whole picture is printed beside it. A step to the next
// picture must show it within one 60 Hz frame (16 ms): with the look-ahead the next frame is
// composed on a worker before the key arrives, so the step only copies it; the figure of a
// viewer that decodes on the step is printed beside it.
#include "benchsupport.h"

#include "media/cpicture.h"
#include "media/cwndafbeelding.h"
#include "media/viewerframe.h"
#include "project/vorlentdataset.h"
#include "support/detailedphoto.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double kFrameBudgetMs = 16.0;
constexpr double kFirstPictureBudgetMs = 80.0;
const QSize kScreen(1920, 1080);

QStringList g_photos;

// One detailed photograph saved under three names, so that every step reaches a picture of
// its own.
QStringList writePhotos(const QTemporaryDir &folder)
{
    const QString first = folder.filePath(QStringLiteral("photo-0.jpg"));
    WriteDetailedPhoto(first);
    QStringList paths{first};
    for (int i = 1; i < 3; ++i) {
        const QString copy = folder.filePath(QStringLiteral("photo-%1.jpg").arg(i));
        QFile::copy(first, copy);
        paths.append(copy);
    }
    return paths;
}

// Lets the worker finish the next frame; false when it takes unreasonably long.
bool waitForFrame(const CWndAfbeelding &viewer, const QString &path)
{
    const QDeadlineTimer deadline(30000);
    while (viewer.frames().frame(path).isNull()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void pressKey(CWndAfbeelding &viewer, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &event);
}

// Series start to the window on screen with its first picture.
void BM_FirstPicture(benchmark::State &state)
{
    VorlentDataset project;
    project.ResetDefaults({});
    CWndAfbeelding viewer(project);
    // Sleeps until a frame arrives instead of polling: the workers need both cores.
    QEventLoop untilReady;
    QObject::connect(&viewer.frames(), &PictureFrameCache::frameReady, &untilReady,
                     [&viewer, &untilReady] {
                         if (viewer.isVisible())
                             untilReady.quit();
                     });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &untilReady, [&untilReady] { untilReady.exit(1); });
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        viewer.showPictureList(g_photos, QString());
        giveUp.start(30000);
        if (untilReady.exec() != 0) {
            state.SkipWithError("the first frame never came");
            break;
        }
        viewer.repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!viewer.showsCurrentPicture() || viewer.size() != kScreen) {
            state.SkipWithError("the window did not come up with its picture at 1920x1080");
            break;
        }
        viewer.closePictures();
    }
}

// The same first picture decoded whole and then scaled to the screen, as the viewer did
// before it decoded at the drawn size.
void BM_FirstPictureDecodedWhole(benchmark::State &state)
{
    ViewerFrameLayout layout;
    layout.size = kScreen;
    QImage window(kScreen, QImage::Format_RGB32);
    for (auto _ : state) {
        CPicture picture;
        picture.LoadFile(g_photos[0]);
        QImage frame(layout.size, QImage::Format_RGB32);
        QPainter framePainter(&frame);
        PaintViewerFrame(framePainter, layout, &picture);
        framePainter.end();
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), frame);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

// Key to painted frame, with the next picture composed ahead.
void BM_StepWithLookAhead(benchmark::State &state)
{
    VorlentDataset project;
    project.ResetDefaults({});
    CWndAfbeelding viewer(project);
    viewer.showPictureList(g_photos, QString());
    for (auto _ : state) {
        if (!waitForFrame(viewer, g_photos[1])) {
            state.SkipWithError("the next frame never came");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        pressKey(viewer, Qt::Key_PageDown);
        viewer.repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!viewer.showsCurrentPicture() || viewer.size() != kScreen) {
            state.SkipWithError("the step did not show the next picture on a 1920x1080 screen");
            break;
        }
        pressKey(viewer, Qt::Key_PageUp);
    }
    viewer.closePictures();
}

// What the step costs when the picture is decoded, scaled and composed once the key arrives.
void BM_StepDecodingOnTheStep(benchmark::State &state)
{
    ViewerFrameLayout layout;
    layout.size = kScreen;
    QImage window(kScreen, QImage::Format_RGB32);
    int next = 0;
    for (auto _ : state) {
        const QImage frame = ComposeViewerFrame(g_photos[next++ % g_photos.size()], layout);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), frame);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

BENCHMARK(BM_FirstPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstPictureDecodedWhole)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StepWithLookAhead)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StepDecodingOnTheStep)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

/** Prints the usual table, then each figure against its budget beside the slower way. */
class ViewerReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        const double first = median("BM_FirstPicture");
        const double firstWhole = median("BM_FirstPictureDecodedWhole");
        std::printf("\nFirst picture of a series, 24 MP JPEG at 1920x1080, median:\n");
        if (first >= 0)
            std::printf("  decoded at screen size %7.2f ms (target %.0f ms: %s)\n", first,
                        kFirstPictureBudgetMs, first <= kFirstPictureBudgetMs ? "met" : "MISSED");
        if (firstWhole >= 0)
            std::printf("  decoded whole          %7.2f ms\n", firstWhole);
        const double ahead = median("BM_StepWithLookAhead");
        const double onStep = median("BM_StepDecodingOnTheStep");
        std::printf("\nStep to the next 24 MP JPEG at 1920x1080, median:\n");
        if (ahead >= 0)
            std::printf("  with the look-ahead   %8.2f ms (target %.0f ms: %s)\n", ahead,
                        kFrameBudgetMs, ahead <= kFrameBudgetMs ? "met" : "MISSED");
        if (onStep >= 0)
            std::printf("  decoding on the step  %8.2f ms\n", onStep);
        if (ahead > 0 && onStep > 0)
            std::printf("  %.0f times faster with the look-ahead\n", onStep / ahead);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir folder;
    useHeadlessProjectorScreen(folder);
    QApplication application(argc, argv);
    CPicture::AllowCameraSizedPictures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    g_photos = writePhotos(folder);
    ViewerReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
