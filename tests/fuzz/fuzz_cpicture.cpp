#include "fuzzcheck.h"
#include "media/cpicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

// Any bytes as a picture, through the loader the background and the viewer use, with its
// decoding limit: what loads has a size, draws whole and in part, and decoded at half its
// size keeps the same size in hundredths of a millimetre.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    CPicture::AllowCameraSizedPictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CPicture whole;
    if (!whole.LoadBytes(bytes)) {
        FUZZ_CHECK(!whole.IsLoaded());
        FUZZ_CHECK(whole.HimetricSize() == QSize(0, 0));
        return 0;
    }
    const QSize himetric = whole.HimetricSize();
    FUZZ_CHECK(himetric.width() >= 0 && himetric.height() >= 0);
    FUZZ_CHECK(!whole.image().isNull());

    QImage target(64, 36, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
        QPainter painter(&target);
        FUZZ_CHECK(whole.DrawWhole(painter, PixelRect{0, 0, 64, 36}));
        const PixelRect quarter{himetric.width() / 4, himetric.height() / 4,
                                himetric.width() * 3 / 4, himetric.height() * 3 / 4};
        whole.DrawPart(painter, PixelRect{8, 4, 40, 30}, quarter);
    }

    const QSize pixels = whole.image().size();
    if (pixels.width() < 2 || pixels.height() < 2)
        return 0;
    const QSize half = pixels / 2;
    CPicture reduced;
    if (reduced.LoadBytes(bytes, [half](const QSize &) { return half; })) {
        FUZZ_CHECK(reduced.HimetricSize() == himetric);
        FUZZ_CHECK(reduced.image().width() <= pixels.width());
        FUZZ_CHECK(reduced.image().height() <= pixels.height());
    }
    return 0;
}
