#include "fuzzcheck.h"
#include "platform/fileexists.h"
#include "platform/storedpathresolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

#include <unistd.h>

// Any text as a stored path, resolved for a project on a stick copied from a Windows machine:
//   Stick/Avond/avond.vrl          the project
//   Stick/Avond/Shows/Film.mp4     beside it, in a folder of another case
//   Stick/Avond/foto/Bos.JPG
//   Stick/shows/deck.pdf           where "E:\shows\deck.pdf" was
//   Stick/Muziek/Lied.MP3, Stick/Muziek/lied.mp3   two names that differ in case only
//   Stick/Avond/weg -> nergens     a link to nothing
namespace {

struct Tree
{
    QTemporaryDir root;
    QString project;
    std::unique_ptr<StoredPathResolver> resolver;

    Tree()
    {
        const QDir top(root.path());
        for (const char *folder :
             {"Stick/Avond/Shows", "Stick/Avond/foto", "Stick/shows", "Stick/Muziek"})
            top.mkpath(QLatin1String(folder));
        for (const char *file :
             {"Stick/Avond/avond.vrl", "Stick/Avond/Shows/Film.mp4", "Stick/Avond/foto/Bos.JPG",
              "Stick/shows/deck.pdf", "Stick/Muziek/Lied.MP3", "Stick/Muziek/lied.mp3"}) {
            QFile f(top.filePath(QLatin1String(file)));
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        const QByteArray link = top.filePath(QStringLiteral("Stick/Avond/weg")).toLocal8Bit();
        FUZZ_CHECK(::symlink("nergens", link.constData()) == 0);
        project = top.filePath(QStringLiteral("Stick/Avond/avond.vrl"));
        // Made once: it looks up the mount point, and its answers depend on nothing else.
        resolver = std::make_unique<StoredPathResolver>(project);
    }
};

const Tree *tree = nullptr;

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    tree = new Tree;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // A path holds no NUL; the project reader never gives one.
    if (stored.contains(QChar(0)))
        return 0;

    const StoredPathResolver &resolver = *tree->resolver;
    const QString local = resolver.toLocalPath(stored);
    if (stored.isEmpty()) {
        FUZZ_CHECK(local.isEmpty());
        return 0;
    }
    // Absolute on the disk (QDir::isAbsolutePath also takes ":x", one of Qt's resources) and
    // clean, with no ".." left above the root.
    FUZZ_CHECK(local.startsWith(u'/'));
    FUZZ_CHECK(local == QDir::cleanPath(local));
    FUZZ_CHECK(!local.split(u'/').contains(QStringLiteral("..")));
    FUZZ_CHECK(resolver.exists(stored) == FileExists(local));
    FUZZ_CHECK(resolver.toLocalPath(stored) == local);

    // Letter case is matched loosely: a found file is found in any case of its name.
    if (FileExists(local) && isAscii(stored)) {
        FUZZ_CHECK(resolver.exists(stored.toUpper()));
        FUZZ_CHECK(resolver.exists(stored.toLower()));
    }
    return 0;
}
