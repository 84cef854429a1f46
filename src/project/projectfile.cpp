#include "project/projectfile.h"

#include "platform/logging.h"
#include "project/leadingnumber.h"
#include "project/machinesettings.h"
#include "project/messagesink.h"
#include "project/textencoding.h"
#include "project/textlist.h"
#include "project/texts.h"
#include "project/version.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <variant>

namespace {

using IntField = int VorlentDataset::*;
using TextField = QString VorlentDataset::*;
struct OwnKeyLines
{
};

struct FileKey
{
    const char *key;
    std::variant<IntField, TextField, OwnKeyLines> field;
};

// The settings in the order in which they are written. BestandSoort, BestandVersie and
// BestandEigenLocatie come first and are handled apart; the series lines come last.
const FileKey kKeys[] = {
    {"AantalRijen", &VorlentDataset::AantalRijen},
    {"Titel", &VorlentDataset::Titel},
    {"Muis", &VorlentDataset::Muis},
    {"RGB1", &VorlentDataset::RGB1},
    {"RGB2", &VorlentDataset::RGB2},
    {"RGB3", &VorlentDataset::RGB3},
    {"TitelBalk", &VorlentDataset::TitelBalk},
    {"TitelVet", &VorlentDataset::TitelVet},
    {"TitelCursief", &VorlentDataset::TitelCursief},
    {"TitelOnderlijnen", &VorlentDataset::TitelOnderlijnen},
    {"TitelDoorhalen", &VorlentDataset::TitelDoorhalen},
    {"StatusBalk", &VorlentDataset::StatusBalk},
    {"StatusLinks", &VorlentDataset::StatusLinks},
    {"StatusMidden", &VorlentDataset::StatusMidden},
    {"StatusRechts", &VorlentDataset::StatusRechts},
    {"SluitknopVerbergen", &VorlentDataset::SluitknopVerbergen},
    {"Presentatiedatum", &VorlentDataset::Presentatiedatum},
    {"Font", &VorlentDataset::Font},
    {"Achtergrond", &VorlentDataset::Achtergrond},
    {"Uitlijning", &VorlentDataset::Uitlijning},
    {"Marge", &VorlentDataset::Marge},
    {"Titel_Uitlijning", &VorlentDataset::Titel_Uitlijning},
    {"Titel_Marge", &VorlentDataset::Titel_Marge},
    {"Titel_RGB1", &VorlentDataset::Titel_RGB1},
    {"Titel_RGB2", &VorlentDataset::Titel_RGB2},
    {"ToonBestandsnamen", &VorlentDataset::ToonBestandsnamen},
    {"CheatProjectiedatum", &VorlentDataset::CheatProjectiedatum},
    {"NegeerSchijfletters", &VorlentDataset::NegeerSchijfletters},
    {"ToonPadnaam", &VorlentDataset::ToonPadnaam},
    {"AdvancedOptions", &VorlentDataset::AdvancedOptions},
    {"ToonKlikgebieden", &VorlentDataset::ToonKlikgebieden},
    {"SerieRemoteToestaan", &VorlentDataset::SerieRemoteToestaan},
    {"SerieRemoteType", &VorlentDataset::SerieRemoteType},
    {"SerieRemoteAutoNext", &VorlentDataset::SerieRemoteAutoNext},
    {"PresenterEigenToetsen", OwnKeyLines{}},
    {"AchtergrondAfbeeldingUitvullen", &VorlentDataset::AchtergrondAfbeeldingUitvullen},
    {"AchtergrondAfbeeldingDonker", &VorlentDataset::AchtergrondAfbeeldingDonker},
    {"AchtergrondHelderheid", &VorlentDataset::AchtergrondHelderheid},
    {"AchtergrondMaskeren_RGB", &VorlentDataset::AchtergrondMaskeren_RGB},
    {"FontXL", &VorlentDataset::FontXL},
    {"FontHiRes", &VorlentDataset::FontHiRes},
    {"AutomatischToepassen", &VorlentDataset::AutomatischToepassen},
    {"NoemerPreviewVenster", &VorlentDataset::NoemerPreviewVenster},
    {"AlternatieveLayout", &VorlentDataset::AlternatieveLayout},
    {"CaptureSoort", &VorlentDataset::CaptureSoort},
    {"CaptureDelay", &VorlentDataset::CaptureDelay},
    {"StopNaCapture", &VorlentDataset::StopNaCapture},
    {"InternAfbeeldingen", &VorlentDataset::InternAfbeeldingen},
    {"PresentatieschermVerbergen", &VorlentDataset::PresentatieschermVerbergen},
    {"VolumeVeranderenPerSerie", &VorlentDataset::VolumeVeranderenPerSerie},
    {"VolumeStandaardWaarde", &VorlentDataset::VolumeStandaardWaarde},
    {"InterneVRL", &VorlentDataset::InterneVRL},
    {"InterneAudio", &VorlentDataset::InterneAudio},
    {"VolumeAudioBestanden", &VorlentDataset::VolumeAudioBestanden},
};

const QString kBestandSoort = QStringLiteral("BestandSoort");
const QString kBestandVersie = QStringLiteral("BestandVersie");
const QString kBestandEigenLocatie = QStringLiteral("BestandEigenLocatie");
// Files written before this version hold their margins in pixels.
const QString kFirstPercentMarginVersion = QStringLiteral("001.000.025.095");

class ProjectFileReader
{
public:
    ProjectFileReader(VorlentDataset &project, bool topLevel, int registryRemoteAllowed)
        : m_project(project), m_topLevel(topLevel), m_registryRemoteAllowed(registryRemoteAllowed)
    {
    }

    void readLine(QString line)
    {
        if (line.endsWith(u'\r'))
            line.chop(1);
        QStringList fields = SplitList(line, u'\t', Limits::kMaxLineFields);
        while (fields.size() < Limits::kMaxLineFields)
            fields.append(QString());
        const QString &key = fields[0];
        if (key.isEmpty() || key == kBestandSoort)
            return;
        if (key == kBestandVersie) {
            m_project.BestandVersie = fields[1];
            return;
        }
        if (key == kBestandEigenLocatie) {
            m_project.BestandEigenLocatie = fields[1];
            return;
        }
        for (const FileKey &fileKey : kKeys) {
            if (key == QLatin1String(fileKey.key)) {
                readSetting(fileKey, fields);
                return;
            }
        }
        if (key[0] >= u'0' && key[0] <= u'9')
            readSeriesLine(fields);
    }

private:
    void readSetting(const FileKey &fileKey, const QStringList &fields)
    {
        if (isRemoteField(fileKey) && m_registryRemoteAllowed != 0)
            return; // the machine keeps its own presenter
        if (std::holds_alternative<IntField>(fileKey.field) &&
            std::get<IntField>(fileKey.field) == &VorlentDataset::InterneVRL && !m_topLevel)
            return;
        if (const auto *field = std::get_if<IntField>(&fileKey.field)) {
            m_project.*(*field) = LeadingNumber(fields[1]);
        } else if (const auto *field = std::get_if<TextField>(&fileKey.field)) {
            m_project.*(*field) = fields[1];
        } else {
            const int slot = LeadingNumber(fields[1]);
            if (slot >= 0 && slot < Limits::kKeySlotCount)
                m_project.PresenterEigenToetsen[slot] = LeadingNumber(fields[2]);
        }
    }

    static bool isRemoteField(const FileKey &fileKey)
    {
        const auto *field = std::get_if<IntField>(&fileKey.field);
        return field && (*field == &VorlentDataset::SerieRemoteToestaan ||
                         *field == &VorlentDataset::SerieRemoteType ||
                         *field == &VorlentDataset::SerieRemoteAutoNext);
    }

    void readSeriesLine(const QStringList &fields)
    {
        const int index = LeadingNumber(fields[0]);
        if (index < 0 || index >= Limits::kSeriesCount)
            return;
        SeriesEntry &entry = m_project.series[index];
        entry.title = fields[1];
        entry.file = fields[2];
        entry.arguments = fields[3];
        entry.volume = LeadingNumber(fields[4]);
        if (index > m_project.AantalRijen - 3)
            m_project.AantalRijen = index + 3;
    }

    VorlentDataset &m_project;
    bool m_topLevel;
    int m_registryRemoteAllowed;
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

// A tab or line break inside a value would split the line when it is read back.
QString lineSafe(QString value)
{
    for (QChar &c : value) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return value;
}

QString projectText(const VorlentDataset &project, const QString &ownPath)
{
    QString text;
    const auto setting = [&text](const QString &key, const QString &value) {
        text += key + u'\t' + lineSafe(value) + u'\n';
    };
    setting(kBestandSoort, QStringLiteral("VRL"));
    setting(kBestandVersie, VersionStoredText());
    setting(kBestandEigenLocatie, ownPath);
    for (const FileKey &fileKey : kKeys) {
        const QString key = QLatin1String(fileKey.key);
        if (const auto *field = std::get_if<IntField>(&fileKey.field)) {
            setting(key, QString::number(project.*(*field)));
        } else if (const auto *field = std::get_if<TextField>(&fileKey.field)) {
            setting(key, project.*(*field));
        } else {
            for (int slot = 0; slot < Limits::kKeySlotCount; ++slot) {
                if (project.PresenterEigenToetsen[slot] != 0)
                    text += QStringLiteral("%1\t%2\t%3\n")
                                .arg(key)
                                .arg(slot)
                                .arg(project.PresenterEigenToetsen[slot]);
            }
        }
    }
    for (int index = 0; index < Limits::kSeriesCount; ++index) {
        const SeriesEntry &entry = project.series[index];
        if (!entry.isUsed())
            continue;
        text += QString::number(index) + u'\t' + lineSafe(entry.title) + u'\t' +
                lineSafe(entry.file) + u'\t' + lineSafe(entry.arguments) + u'\t' +
                QString::number(entry.volume) + u'\n';
    }
    text += u'\n';
    return text;
}

} // namespace

bool LoadProject(VorlentDataset &project, VorlentDataset &savedCopy, bool topLevel,
                 ProjectFileEnvironment &environment)
{
    if (project.ProjectPath.isEmpty())
        return false;
    QFile file(project.ProjectPath);
    if (QFileInfo(project.ProjectPath).isDir() || !file.open(QIODevice::ReadOnly))
        return false;

    for (SeriesEntry &entry : project.series) {
        entry.clearSavedFields();
        entry.DisplayFile.clear();
        entry.DurationText.clear();
    }
    project.AantalRijen = Limits::kMinRows;

    environment.settings.readMachineValuesInto(project);
    project.PresenterEigenToetsen.fill(0);

    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        environment.messages.showMessage(MessageSink::Kind::Error,
                                         Texts::fill(Texts::text(141), {project.ProjectPath}));
        return false;
    }
    file.close();

    ProjectFileReader reader(project, topLevel, project.SerieRemoteToestaan);
    for (const QString &line : TextEncoding::decodeProjectText(bytes).split(u'\n'))
        reader.readLine(line);
    project.AantalRijen = qBound(Limits::kMinRows, project.AantalRijen, Limits::kMaxRows);

    project.GongWavPath = gongPathBeside(project.ProjectPath);

    if (hasPixelMargins(project) && environment.primaryScreenWidth > 0) {
        environment.messages.showMessage(MessageSink::Kind::Warning, Texts::text(137));
        project.Marge = pixelsToPercent(project.Marge, environment.primaryScreenWidth);
        project.Titel_Marge = pixelsToPercent(project.Titel_Marge, environment.primaryScreenWidth);
    }

    savedCopy.CopyFrom(project);
    qCDebug(lcProject) << "loaded" << project.ProjectPath << "with" << project.shownSeriesCount()
                       << "series";
    return true;
}

bool SaveProject(const VorlentDataset &project, ProjectFileEnvironment &environment)
{
    environment.settings.writeFromProject(project);

    const QString path =
        project.ProjectPath.isEmpty() ? environment.defaultProjectPath : project.ProjectPath;
    if (path.isEmpty()) {
        environment.messages.showMessage(MessageSink::Kind::Error,
                                         QStringLiteral("FOUT: GEEN BESTANDSNAAM!!!"));
        return false;
    }

    QSaveFile file(path);
    const QByteArray bytes = TextEncoding::encodeProjectText(projectText(project, path));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (!written || !file.commit()) {
        file.cancelWriting();
        qCDebug(lcProject) << "saving" << path << "failed:" << file.errorString();
        environment.messages.showMessage(MessageSink::Kind::Error,
                                         Texts::fill(Texts::text(142), {path}));
        return false;
    }
    qCDebug(lcProject) << "saved" << path;
    return true;
}
