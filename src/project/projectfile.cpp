#include "project/projectfile.h"

#include "platform/logging.h"
#include "platform/readablefile.h"
#include "project/leadingnumber.h"
#include "project/linereader.h"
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

#include <array>
#include <charconv>
#include <variant>

namespace {

const QString kBestandSoort = QStringLiteral("BestandSoort");
const QString kBestandVersie = QStringLiteral("BestandVersie");
const QString kBestandEigenLocatie = QStringLiteral("BestandEigenLocatie");
// About what the settings of a project take in a file, the series not counted.
constexpr qsizetype kSettingsTextChars = 2 * 1024;
// Files written before this version hold their margins in pixels.
const QString kFirstPercentMarginVersion = QStringLiteral("001.000.025.095");

// The file is read in pieces of at most this size, so any file, a film or a disk image given by
// mistake, takes little memory.
constexpr qint64 kChunkBytes = 64 * 1024;
// No setting needs a longer line; the rest of a longer line is skipped.
constexpr qsizetype kLongestLine = 64 * 1024 - 1;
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

// A small file is read in one piece of its own size: a buffer of the largest size costs more
// to make than reading a small project does. A file that states no size gets the largest.
qsizetype pieceBytesFor(const QIODevice &file)
{
    const qint64 size = file.size();
    return qsizetype(size > 0 ? qMin(size + 1, kChunkBytes) : kChunkBytes);
}

struct FileScan
{
    bool project = true;
    bool utf8 = true; // the whole file is valid UTF-8
};

// Reads the file once, in pieces: a file with NUL bytes or a first piece without any project
// line is not read further. The text encoding is decided for the file as a whole.
FileScan scanFile(QIODevice &file, qsizetype pieceBytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray buffer(pieceBytes, Qt::Uninitialized);
    // Only whether the decoder meets an error counts; what it decodes goes into one buffer.
    QString decoded;
    const auto decode = [&utf8, &decoded](QByteArrayView bytes) {
        decoded.resize(utf8.requiredSpace(bytes.size()));
        utf8.appendToBuffer(decoded.data(), bytes);
    };
    bool first = true;
    for (;;) {
        const qint64 length = file.read(buffer.data(), pieceBytes);
        if (length <= 0)
            break;
        const QByteArrayView chunk(buffer.constData(), length);
        if (chunk.contains('\0') || (first && !headLooksLikeProject(chunk)))
            return {false, false};
        first = false;
        if (!utf8.hasError())
            decode(chunk);
    }
    // A sequence cut off at the end of the file shows up once another byte follows.
    decode(QByteArrayView("\n"));
    return {true, !utf8.hasError()};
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

    // The line is changed in place: its buffer serves the next line too.
    void readLine(QString &line)
    {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A carriage return inside a line breaks nothing, here or on Windows; it reads as the
        // writer writes it, a blank, so a file reads the same before and after a save.
        line.replace(u'\r', u' ');
        const Fields fields = fieldsOf(line);
        const QStringView key = fields[0];
        if (key.isEmpty() || key == kBestandSoort)
            return;
        if (key == kBestandVersie) {
            m_project.BestandVersie = fields[1].toString();
            return;
        }
        if (key == kBestandEigenLocatie) {
            m_project.BestandEigenLocatie = fields[1].toString();
            return;
        }
        if (const SettingDescriptor *setting = FindSetting(key))
            readSetting(*setting, fields);
        else if (key[0] >= u'0' && key[0] <= u'9')
            readSeriesLine(fields);
    }

private:
    // Views into the line, a field the line lacks empty: only the fields kept are copied.
    using Fields = std::array<QStringView, Limits::kMaxLineFields>;

    static Fields fieldsOf(QStringView line)
    {
        Fields fields;
        qsizetype position = 0;
        for (auto field = fields.begin(); field != fields.end() && position < line.size(); ++field)
            *field = NextElement(line, u'\t', position);
        return fields;
    }

    void readSetting(const SettingDescriptor &setting, const Fields &fields)
    {
        if (setting.has(SettingUse::MachinePresenterFirst) && m_machineKeepsPresenter)
            return; // the machine keeps its own presenter
        if (setting.has(SettingUse::OnlyTopLevel) && !m_topLevel)
            return;
        if (const auto *field = std::get_if<IntSetting>(&setting.field)) {
            m_project.*(*field) = LeadingNumber(fields[1]);
        } else if (const auto *field = std::get_if<TextSetting>(&setting.field)) {
            m_project.*(*field) = fields[1].toString();
        } else {
            const int slot = LeadingNumber(fields[1]);
            if (slot >= 0 && slot < Limits::kKeySlotCount)
                (m_project.*std::get<KeyCodesSetting>(setting.field))[slot] =
                    LeadingNumber(fields[2]);
        }
    }

    void readSeriesLine(const Fields &fields)
    {
        const int index = LeadingNumber(fields[0]);
        if (index < 0 || index >= Limits::kSeriesCount)
            return;
        SeriesEntry &entry = m_project.series[index];
        entry.title = fields[1].toString();
        entry.file = fields[2].toString();
        entry.arguments = fields[3].toString();
        entry.volume = LeadingNumber(fields[4]);
        if (index >= Limits::SeriesForRows(m_project.AantalRijen))
            m_project.AantalRijen = Limits::RowsForSeries(index + 1);
    }

    VorlentDataset &m_project;
    bool m_topLevel;
    bool m_machineKeepsPresenter;
};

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
void appendField(QString &text, const QString &value)
{
    const qsizetype start = text.size();
    text += value;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t' || c == u'\n' || c == u'\r')
            text[i] = u' ';
    }
}

// Written in place: a number made as a text of its own cost an allocation for each line.
void appendField(QString &text, int number)
{
    std::array<char, 16> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text += QLatin1String(digits.data(), result.ptr - digits.data());
}

QString projectText(const VorlentDataset &project, const QString &ownPath)
{
    QString text;
    // Room for the settings at once: growing line by line moved the text again and again.
    text.reserve(kSettingsTextChars);
    const auto setting = [&text](const auto &key, const auto &value) {
        text += key;
        text += u'\t';
        appendField(text, value);
        text += u'\n';
    };
    setting(kBestandSoort, QStringLiteral("VRL"));
    setting(kBestandVersie, VersionStoredText());
    setting(kBestandEigenLocatie, ownPath);
    for (const SettingDescriptor &row : ProjectSettingTable()) {
        const QLatin1String key(row.key);
        if (const auto *field = std::get_if<IntSetting>(&row.field)) {
            setting(key, project.*(*field));
        } else if (const auto *field = std::get_if<TextSetting>(&row.field)) {
            setting(key, project.*(*field));
        } else {
            const OwnKeyCodes &codes = project.*std::get<KeyCodesSetting>(row.field);
            for (int slot = 0; slot < Limits::kKeySlotCount; ++slot) {
                if (codes[slot] == 0)
                    continue;
                text += key;
                text += u'\t';
                appendField(text, slot);
                text += u'\t';
                appendField(text, codes[slot]);
                text += u'\n';
            }
        }
    }
    for (int index = 0; index < Limits::kSeriesCount; ++index) {
        const SeriesEntry &entry = project.series[index];
        if (!entry.isUsed())
            continue;
        appendField(text, index);
        for (const QString *field : {&entry.title, &entry.file, &entry.arguments}) {
            text += u'\t';
            appendField(text, *field);
        }
        text += u'\t';
        appendField(text, entry.volume);
        text += u'\n';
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

bool HasPixelMargins(const VorlentDataset &project)
{
    const bool oldFile =
        project.BestandVersie.isEmpty() || project.BestandVersie < kFirstPercentMarginVersion;
    return oldFile && (project.Marge != 0 || project.Titel_Marge != 0);
}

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
    const qsizetype pieceBytes = pieceBytesFor(source);
    const FileScan scan = scanFile(source, pieceBytes);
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
    LineReader lines(source, pieceBytes, kLongestLine);
    QByteArrayView bytes;
    QString line;
    for (bool firstLine = true; lines.next(bytes); firstLine = false) {
        TextEncoding::decodeInto(bytes, scan.utf8, line);
        // A byte-order mark would stick to the first key.
        if (firstLine && scan.utf8 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        reader.readLine(line);
    }
    if (readFailed(source))
        return readError(environment, path);
    ClampLoadedSettings(loaded);

    loaded.GongWavPath = gongPathBeside(loaded.ProjectPath);

    if (HasPixelMargins(loaded) && environment.primaryScreenWidth > 0) {
        if (environment.tellPixelMargins)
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
