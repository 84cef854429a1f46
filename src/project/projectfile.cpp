#include "project/projectfile.h"

#include "platform/logging.h"
#include "platform/readablefile.h"
#include "project/leadingnumber.h"
#include "project/machinesettings.h"
#include "project/messagesink.h"
#include "project/projectsettings.h"
#include "project/textencoding.h"
#include "project/textlist.h"
#include "project/texts.h"
#include "project/version.h"
#include "project/vorlentdataset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <variant>

namespace {

const QString kBestandSoort = QStringLiteral("BestandSoort");
const QString kBestandVersie = QStringLiteral("BestandVersie");
const QString kBestandEigenLocatie = QStringLiteral("BestandEigenLocatie");
// Files written before this version hold their margins in pixels.
const QString kFirstPercentMarginVersion = QStringLiteral("001.000.025.095");

// The file is read in pieces of this size, so any file, a film or a disk image given by
// mistake, takes little memory.
constexpr qint64 kChunkBytes = 64 * 1024;
// No setting needs a longer line; the rest of a longer line is skipped.
constexpr qint64 kLongestLine = 64 * 1024;
// A pipe cannot be read twice; what it gives is held, up to this much.
constexpr qint64 kLongestPipedFile = 16 * 1024 * 1024;

bool isKnownKey(QByteArrayView key)
{
    if (key == "BestandSoort" || key == "BestandVersie" || key == "BestandEigenLocatie")
        return true;
    for (const SettingDescriptor &setting : ProjectSettingTable()) {
        if (key == setting.key)
            return true;
    }
    return false;
}

// A line the reader takes: a known key or a series line.
bool isProjectLine(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != '\t' && line[end] != '\r')
        ++end;
    const QByteArrayView key = line.first(end);
    return !key.isEmpty() && ((key[0] >= '0' && key[0] <= '9') || isKnownKey(key));
}

// The first piece of a project holds a known key or a series line, unless it is blank.
bool headLooksLikeProject(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3); // a UTF-8 byte-order mark
    bool blank = true;
    while (!head.isEmpty()) {
        const qsizetype end = head.indexOf('\n');
        const QByteArrayView line = end < 0 ? head : head.first(end);
        if (isProjectLine(line))
            return true;
        if (!line.trimmed().isEmpty())
            blank = false;
        head = end < 0 ? QByteArrayView() : head.sliced(end + 1);
    }
    return blank;
}

struct FileScan
{
    bool project = true;
    bool utf8 = true; // the whole file is valid UTF-8
};

// Reads the file once, in pieces: a file with NUL bytes or a first piece without any project
// line is not read further. The text encoding is decided for the file as a whole.
FileScan scanFile(QIODevice &file)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray buffer(kChunkBytes, Qt::Uninitialized);
    bool first = true;
    for (;;) {
        const qint64 length = file.read(buffer.data(), kChunkBytes);
        if (length <= 0)
            break;
        const QByteArrayView chunk(buffer.constData(), length);
        if (chunk.contains('\0') || (first && !headLooksLikeProject(chunk)))
            return {false, false};
        first = false;
        // Decoding is lazy: only turning the result into text runs it.
        if (!utf8.hasError()) {
            [[maybe_unused]] const QString decoded = utf8.decode(chunk);
        }
    }
    // A sequence cut off at the end of the file shows up once another byte follows.
    [[maybe_unused]] const QString decoded = utf8.decode(QByteArrayView("\n"));
    return {true, !utf8.hasError()};
}

// One line without its line feed, valid until the next call; false at the end of the file.
// Lines are read through one buffer of the longest size: asking the device for a new line of
// that size allocated it anew for every line.
bool readLine(QIODevice &file, QByteArray &buffer, QByteArrayView &line)
{
    buffer.resize(kLongestLine);
    const qint64 length = file.readLine(buffer.data(), kLongestLine);
    if (length <= 0)
        return false;
    const bool whole = buffer[length - 1] == '\n';
    line = QByteArrayView(buffer.constData(), whole ? length - 1 : length);
    // The rest of a longer line is skipped, past the buffer that holds this one.
    for (bool lineEnded = whole; !lineEnded && !file.atEnd();)
        lineEnded = file.readLine(kLongestLine).endsWith('\n');
    return true;
}

bool readFailed(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file && file->error() != QFileDevice::NoError;
}

class ProjectFileReader
{
public:
    ProjectFileReader(VorlentDataset &project, bool topLevel, bool machineKeepsPresenter)
        : m_project(project), m_topLevel(topLevel), m_machineKeepsPresenter(machineKeepsPresenter)
    {
    }

    void readLine(QString line)
    {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A carriage return inside a line breaks nothing, here or on Windows; it reads as the
        // writer writes it, a blank, so a file reads the same before and after a save.
        line.replace(u'\r', u' ');
        // A field the line lacks reads as empty (QList::value).
        const QStringList fields = SplitList(line, u'\t', Limits::kMaxLineFields);
        const QString key = fields.value(0);
        if (key.isEmpty() || key == kBestandSoort)
            return;
        if (key == kBestandVersie) {
            m_project.BestandVersie = fields.value(1);
            return;
        }
        if (key == kBestandEigenLocatie) {
            m_project.BestandEigenLocatie = fields.value(1);
            return;
        }
        if (const SettingDescriptor *setting = FindSetting(key))
            readSetting(*setting, fields);
        else if (key[0] >= u'0' && key[0] <= u'9')
            readSeriesLine(fields);
    }

private:
    void readSetting(const SettingDescriptor &setting, const QStringList &fields)
    {
        if (setting.has(SettingUse::MachinePresenterFirst) && m_machineKeepsPresenter)
            return; // the machine keeps its own presenter
        if (setting.has(SettingUse::OnlyTopLevel) && !m_topLevel)
            return;
        if (const auto *field = std::get_if<IntSetting>(&setting.field)) {
            m_project.*(*field) = LeadingNumber(fields.value(1));
        } else if (const auto *field = std::get_if<TextSetting>(&setting.field)) {
            m_project.*(*field) = fields.value(1);
        } else {
            const int slot = LeadingNumber(fields.value(1));
            if (slot >= 0 && slot < Limits::kKeySlotCount)
                (m_project.*std::get<KeyCodesSetting>(setting.field))[slot] =
                    LeadingNumber(fields.value(2));
        }
    }

    void readSeriesLine(const QStringList &fields)
    {
        const int index = LeadingNumber(fields.value(0));
        if (index < 0 || index >= Limits::kSeriesCount)
            return;
        SeriesEntry &entry = m_project.series[index];
        entry.title = fields.value(1);
        entry.file = fields.value(2);
        entry.arguments = fields.value(3);
        entry.volume = LeadingNumber(fields.value(4));
        if (index > m_project.AantalRijen - 3)
            m_project.AantalRijen = index + 3;
    }

    VorlentDataset &m_project;
    bool m_topLevel;
    bool m_machineKeepsPresenter;
};

bool hasPixelMargins(const VorlentDataset &project)
{
    const bool oldFile =
        project.BestandVersie.isEmpty() || project.BestandVersie < kFirstPercentMarginVersion;
    return oldFile && (project.Marge != 0 || project.Titel_Marge != 0);
}

int pixelsToPercent(int pixels, int screenWidth)
{
    const double percent = pixels * 100.0 / screenWidth;
    return int(pixels >= 0 ? percent + 0.5 : percent - 0.5);
}

QString gongPathBeside(const QString &projectPath)
{
    const QFileInfo info(projectPath);
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".wav"));
}

// A tab or line break inside a value would split the line when it is read back: it is
// written as a blank.
void appendLineSafe(QString &text, const QString &value)
{
    const qsizetype start = text.size();
    text += value;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t' || c == u'\n' || c == u'\r')
            text[i] = u' ';
    }
}

QString projectText(const VorlentDataset &project, const QString &ownPath)
{
    QString text;
    const auto setting = [&text](const auto &key, const QString &value) {
        text += key;
        text += u'\t';
        appendLineSafe(text, value);
        text += u'\n';
    };
    setting(kBestandSoort, QStringLiteral("VRL"));
    setting(kBestandVersie, VersionStoredText());
    setting(kBestandEigenLocatie, ownPath);
    for (const SettingDescriptor &row : ProjectSettingTable()) {
        const QLatin1String key(row.key);
        if (const auto *field = std::get_if<IntSetting>(&row.field)) {
            setting(key, QString::number(project.*(*field)));
        } else if (const auto *field = std::get_if<TextSetting>(&row.field)) {
            setting(key, project.*(*field));
        } else {
            const OwnKeyCodes &codes = project.*std::get<KeyCodesSetting>(row.field);
            for (int slot = 0; slot < Limits::kKeySlotCount; ++slot) {
                if (codes[slot] != 0)
                    text += QStringLiteral("%1\t%2\t%3\n").arg(key).arg(slot).arg(codes[slot]);
            }
        }
    }
    for (int index = 0; index < Limits::kSeriesCount; ++index) {
        const SeriesEntry &entry = project.series[index];
        if (!entry.isUsed())
            continue;
        text += QString::number(index);
        for (const QString *field : {&entry.title, &entry.file, &entry.arguments}) {
            text += u'\t';
            appendLineSafe(text, *field);
        }
        text += u'\t' + QString::number(entry.volume) + u'\n';
    }
    text += u'\n';
    return text;
}

// Writes beside the old file and renames over it, so a failed write leaves the old file whole.
// Where that cannot be done, a writable file in a read-only folder or a file system that cannot
// rename over a file, the file is written in place.
bool writeReplacing(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // A full disk shows only when the buffer goes out: a short write there must not pass as a
    // whole file and be renamed over the old one.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.size() == bytes.size();
    if (written && file.commit())
        return true;
    const bool renameRefused = written && file.error() == QFileDevice::RenameError;
    file.cancelWriting();
    if (!renameRefused)
        return false;
    QFile inPlace(path);
    if (!inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool complete = inPlace.write(bytes) == bytes.size() && inPlace.flush();
    inPlace.close();
    return complete && inPlace.error() == QFileDevice::NoError;
}

bool readError(ProjectFileEnvironment &environment, const QString &path)
{
    environment.messages.showMessage(MessageSink::Kind::Error,
                                     Texts::fill(Texts::text(TextId::ProjectCannotBeRead), {path}));
    return false;
}

} // namespace

bool LoadProject(const QString &path, VorlentDataset &project, VorlentDataset &savedCopy,
                 bool topLevel, ProjectFileEnvironment &environment)
{
    if (path.isEmpty())
        return false;
    QFile file;
    if (!OpenForReading(file, path))
        return false;

    if (!file.isSequential())
        return ReadProject(file, path, project, savedCopy, topLevel, environment);
    QBuffer piped;
    piped.setData(file.read(kLongestPipedFile + 1));
    if (readFailed(file))
        return readError(environment, path);
    if (piped.size() > kLongestPipedFile)
        return false;
    piped.open(QIODevice::ReadOnly);
    return ReadProject(piped, path, project, savedCopy, topLevel, environment);
}

bool ReadProject(QIODevice &source, const QString &path, VorlentDataset &project,
                 VorlentDataset &savedCopy, bool topLevel, ProjectFileEnvironment &environment)
{
    const FileScan scan = scanFile(source);
    if (readFailed(source))
        return readError(environment, path);
    if (!scan.project)
        return false;

    // Read into a copy: a read that fails half-way leaves the project in hand as it was.
    VorlentDataset loaded = project;
    loaded.ProjectPath = path;
    for (SeriesEntry &entry : loaded.series) {
        entry.clearSavedFields();
        entry.DisplayFile.clear();
        entry.DurationText.clear();
    }
    loaded.AantalRijen = Limits::kMinRows;

    environment.settings.readMachineValuesInto(loaded);
    loaded.PresenterEigenToetsen.fill(0);

    if (!source.seek(0))
        return readError(environment, path);
    ProjectFileReader reader(loaded, topLevel, environment.settings.remoteValues().machineDecides);
    QByteArray buffer;
    QByteArrayView bytes;
    for (bool firstLine = true; readLine(source, buffer, bytes); firstLine = false) {
        QString line =
            scan.utf8 ? QString::fromUtf8(bytes) : TextEncoding::decodeWindows1252(bytes);
        // A byte-order mark would stick to the first key.
        if (firstLine && scan.utf8 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        reader.readLine(line);
    }
    if (readFailed(source))
        return readError(environment, path);
    ClampLoadedSettings(loaded);

    loaded.GongWavPath = gongPathBeside(loaded.ProjectPath);

    if (hasPixelMargins(loaded) && environment.primaryScreenWidth > 0) {
        environment.messages.showMessage(MessageSink::Kind::Warning,
                                         Texts::text(TextId::PixelMarginsConverted));
        loaded.Marge = pixelsToPercent(loaded.Marge, environment.primaryScreenWidth);
        loaded.Titel_Marge = pixelsToPercent(loaded.Titel_Marge, environment.primaryScreenWidth);
    }

    project = std::move(loaded);
    savedCopy.CopyFrom(project);
    qCDebug(lcProject) << "loaded" << project.ProjectPath << "with" << project.shownSeriesCount()
                       << "series";
    return true;
}

bool SaveProject(const VorlentDataset &project, ProjectFileEnvironment &environment)
{
    const QString path =
        project.ProjectPath.isEmpty() ? environment.defaultProjectPath : project.ProjectPath;
    // The machine settings follow the project even when its file cannot be written.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    WriteProject(project, path, bytes, environment);
    if (path.isEmpty()) {
        environment.messages.showMessage(MessageSink::Kind::Error,
                                         QStringLiteral("FOUT: GEEN BESTANDSNAAM!!!"));
        return false;
    }

    // The home of evenings without a folder of their own is made by the first save.
    if (path == environment.defaultProjectPath)
        QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeReplacing(path, bytes.data())) {
        qCDebug(lcProject) << "saving" << path << "failed";
        environment.messages.showMessage(
            MessageSink::Kind::Error,
            Texts::fill(Texts::text(TextId::ProjectCannotBeWritten), {path}));
        return false;
    }
    qCDebug(lcProject) << "saved" << path;
    return true;
}

bool WriteProject(const VorlentDataset &project, const QString &ownPath, QIODevice &target,
                  ProjectFileEnvironment &environment)
{
    environment.settings.writeFromProject(project);
    const QByteArray bytes = TextEncoding::encodeProjectText(projectText(project, ownPath));
    return target.write(bytes) == bytes.size();
}
