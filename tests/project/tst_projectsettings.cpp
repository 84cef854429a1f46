// Walks every setting of the settings table through what is derived from it: the project file,
// the comparison with the saved copy, the copy between projects and the options' working copy.
// A setting that one of them misses fails the row of its file key.
#include "options/optionsvalues.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/projectsettings.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"
#include "support/settingvalues.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The baseline of the tests below: they measure a change against these defaults.
VorlentDataset newProject()
{
    VorlentDataset project;
    project.ResetDefaults({});
    return project;
}

// A value the setting does not have in a new project.
SettingValue changedValue(const SettingDescriptor &setting)
{
    // The value in the list is the one to avoid. If the result could equal the default, a setting
    // that is dropped on the way would still pass.
    return otherValue(setting, {valueOf(newProject(), setting)});
}

// Differs from a new project in the one given setting, so a failing row points at that setting
// alone.
VorlentDataset newProjectWith(const SettingDescriptor &setting, const SettingValue &value)
{
    VorlentDataset project = newProject();
    setValue(project, setting, value);
    return project;
}

} // namespace

// Each test runs once per entry of the settings table: its _data function adds the rows, and the
// test fetches its descriptor back by index. A setting added to the table is therefore tested
// without a change here. What a test expects is read from the descriptor's own flags and defaults.
class TestProjectSettings : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_isolation;
    // Shared by all rows and removed with the test object; each row writes a file named after its
    // own key, so rows do not overwrite each other.
    QTemporaryDir m_folder;

    // Stores the position in the table rather than the descriptor, and names the row by the file
    // key so that a failure shows which setting it was.
    void addRowPerSetting()
    {
        QTest::addColumn<int>("index");
        const auto table = ProjectSettingTable();
        for (int index = 0; index < int(table.size()); ++index)
            QTest::newRow(table[size_t(index)].key) << index;
    }
    // Works only while a row with an "index" column is running, because QFETCH reads from the
    // current row. The reference points into the table, which has to outlive this call.
    const SettingDescriptor &fetchSetting()
    {
        QFETCH(int, index);
        return ProjectSettingTable()[size_t(index)];
    }

private slots:
    // The descriptions are the glossary of the file's Dutch keys.
    void everySettingSaysWhatItIs_data() { addRowPerSetting(); }
    void everySettingSaysWhatItIs()
    {
        const SettingDescriptor &setting = fetchSetting();
        QVERIFY(setting.description != nullptr);
        // Counts bytes after trimming, so a description of blanks fails as well.
        QVERIFY2(QByteArray(setting.description).trimmed().size() >= 10, setting.key);
    }

    void aSavedValueIsLoadedAgain_data() { addRowPerSetting(); }
    void aSavedValueIsLoadedAgain()
    {
        const SettingDescriptor &setting = fetchSetting();
        const SettingValue changed = changedValue(setting);
        MachineSettings machine(QStringLiteral("tst"));
        RecordingMessageSink messages;
        ProjectFileEnvironment environment{machine, messages, 1920, QString()};

        VorlentDataset written = newProjectWith(setting, changed);
        written.ProjectPath = m_folder.filePath(QStringLiteral("%1.vrl").arg(setting.key));
        QVERIFY(SaveProject(written, environment));

        // Starts at the default, which differs from the changed value, so a setting that is not
        // written or not read shows up as a mismatch.
        VorlentDataset loaded = newProject();
        VorlentDataset saved;
        QVERIFY(LoadProject(written.ProjectPath, loaded, saved, true, environment));
        QCOMPARE(valueOf(loaded, setting), changed);
        // Covers both steps, since saving and loading report to the same sink.
        QVERIFY(messages.messages.isEmpty());
    }

    void aChangeCountsWhereTheTableComparesIt_data() { addRowPerSetting(); }
    void aChangeCountsWhereTheTableComparesIt()
    {
        const SettingDescriptor &setting = fetchSetting();
        const VorlentDataset saved = newProject();
        VorlentDataset current = saved;
        // Confirms that a plain copy counts as unchanged before the setting is touched; otherwise
        // the checks below would prove nothing.
        QVERIFY(current.IsUnchanged(saved));
        setValue(current, setting, changedValue(setting));
        const bool compared = setting.has(SettingUse::Compared);
        QCOMPARE(current.IsUnchanged(saved), !compared);
        // The comparison has to give the same answer from either side.
        QCOMPARE(saved.IsUnchanged(current), !compared);
    }

    void copyFromTakesWhatTheTableCopies_data() { addRowPerSetting(); }
    void copyFromTakesWhatTheTableCopies()
    {
        const SettingDescriptor &setting = fetchSetting();
        const SettingValue changed = changedValue(setting);
        VorlentDataset source = newProjectWith(setting, changed);
        VorlentDataset target = newProject();
        // Read before the copy, since CopyFrom may overwrite it.
        const SettingValue own = valueOf(target, setting);
        target.CopyFrom(source);
        QCOMPARE(valueOf(target, setting), setting.has(SettingUse::Copied) ? changed : own);
    }

    void theOptionsCarryWhatTheyEdit_data() { addRowPerSetting(); }
    // The first half sends a changed value from a project through the options into a new project;
    // it must arrive only if the options edit that setting. The second half checks the reset of
    // the options themselves.
    void theOptionsCarryWhatTheyEdit()
    {
        const SettingDescriptor &setting = fetchSetting();
        const bool edited = setting.has(SettingUse::InOptions);
        const SettingValue changed = changedValue(setting);
        VorlentDataset project = newProjectWith(setting, changed);
        OptionsValues values = OptionsValues::fromProject(project);

        VorlentDataset applied = newProject();
        const SettingValue before = valueOf(applied, setting);
        values.applyTo(applied);
        QCOMPARE(valueOf(applied, setting), edited ? changed : before);

        // "Standaard" sets what the table gives it and leaves the rest.
        if (setting.optionsStandard.isKept()) {
            // No default is given for this setting, so whatever the options hold now must survive
            // the reset.
            const SettingValue held = valueOf(values, setting);
            values.resetToDefaults();
            QCOMPARE(valueOf(values, setting), held);
        } else {
            const SettingValue standard = defaultValue(setting, setting.optionsStandard);
            // Moves the value away from the standard first; without this a reset that does nothing
            // could pass.
            setValue(values, setting, otherValue(setting, {standard}));
            values.resetToDefaults();
            QCOMPARE(valueOf(values, setting), standard);
        }
    }

    void aResetGivesTheValueOfANewProject_data() { addRowPerSetting(); }
    void aResetGivesTheValueOfANewProject()
    {
        const SettingDescriptor &setting = fetchSetting();
        const SettingValue changed = changedValue(setting);
        VorlentDataset project = newProjectWith(setting, changed);
        project.ResetDefaults({});
        // A setting marked as kept has no default to return to, so the changed value must survive
        // the reset.
        QCOMPARE(valueOf(project, setting),
                 setting.newProject.isKept() ? changed : defaultValue(setting, setting.newProject));
    }
};

// Starts a QCoreApplication without GUI support, so nothing tested here may need a window.
QTEST_GUILESS_MAIN(TestProjectSettings)
#include "tst_projectsettings.moc"
