/*
 * Tests of the settings window, driven through the SettingsWindow fixture, which sets the global
 * SetupMode before building a frmConfig because the window reads it while loading. Controls are
 * found by object name and Save is clicked. ScriptedPlatform records the message boxes, folder
 * dialog starts and program ends that the checks compare. Most tests walk a table of rows, opening
 * and deleting one window per row. ModuleCopy folders supply module files, and tests remove some
 * of those files to provoke each report.
 */
#include "ShellTest.h"

#include "platform/gui/Dialogs.h"
#include "shell/frmConfig.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
class SettingsWindow : public ShellTest {
protected:
    // SetupMode must be assigned first, since the constructor reads it and may rewrite it (mode
    // "0" comes back as "2"); the window has no parent, so ShellTest's destructor deletes any
    // window still open.
    frmConfig* open(const QString& mode) {
        SetupMode = mode;
        window = new frmConfig;
        return window;
    }
    QLineEdit* box(const char* name) { return Child<QLineEdit>(window, name); }
    void save() { Child<QPushButton>(window, "cmdSaveConfig")->click(); }

    // A QPointer turns null when the window deletes itself on closing, which lets Deleted(window)
    // tell closing from staying open, and makes a later delete of a closed window a no-op.
    QPointer<frmConfig> window;
    ModuleCopy module;
    // Each test gets fresh copies, because gtest builds a new fixture for each test.
    ModuleCopy moduleSystem{SampleModuleSystem()};
};

// One loaded mode: the radio button that must end up checked, whether the text-folder and
// module-system groups are enabled, and SetupMode after loading; "7" checks optPython yet enables
// neither group and stays "7".
struct ModeRow {
    const char* mode;
    const char* option;
    bool textGroup;
    bool systemGroup;
    const char* modeAfter;
};

TEST_F(SettingsWindow, LoadingSelectsTheOptionOfTheMode) {
    const ModeRow rows[] = {
        {"0", "optTXT", true, false, "2"},     {"1", "optPython", false, true, "1"},
        {"2", "optTXT", true, false, "2"},     {"3", "optBoth", true, true, "3"},
        {"7", "optPython", false, false, "7"},
    };
    for (const ModeRow& row : rows) {
        open(QLatin1String(row.mode));
        EXPECT_TRUE(Child<QRadioButton>(window, row.option)->isChecked()) << row.mode;
        EXPECT_EQ(box("txtModulesFolder")->isEnabled(), row.textGroup) << row.mode;
        EXPECT_EQ(Child<QWidget>(window, "cmdBrowse")->isEnabled(), row.textGroup) << row.mode;
        EXPECT_EQ(box("txtModuleSystem")->isEnabled(), row.systemGroup) << row.mode;
        EXPECT_EQ(SetupMode, QLatin1String(row.modeAfter));
        EXPECT_FALSE(Child<QWidget>(window, "txtMsOutput")->isEnabled());
        // Deleting each row's window lets the next row load from a new constructor.
        delete window;
    }
}

// The files removed from a module copy, and the name Save's message must give.
struct MissingRow {
    QStringList removed;
    const char* reported;
};

// The rows fix the check order: troops, items, parties, factions, then party_templates; removing
// item_kinds1.txt is reported as item_kinds.txt, and of two missing files only the earlier one is
// named.
TEST_F(SettingsWindow, SaveReportsTheFirstMissingTextFileInItsOrder) {
    const MissingRow rows[] = {
        {{QStringLiteral("troops.txt")}, "troops.txt"},
        {{QStringLiteral("item_kinds1.txt")}, "item_kinds.txt"},
        {{QStringLiteral("parties.txt"), QStringLiteral("factions.txt")}, "parties.txt"},
        {{QStringLiteral("factions.txt"), QStringLiteral("party_templates.txt")}, "factions.txt"},
        {{QStringLiteral("party_templates.txt")}, "party_templates.txt"},
    };
    for (const MissingRow& row : rows) {
        ModuleCopy copy;
        for (const QString& name : row.removed)
            ASSERT_TRUE(QFile::remove(copy.file(name)));
        open(QStringLiteral("2"));
        box("txtModulesFolder")->setText(copy.folder());
        // Clearing here leaves only the box raised by Save for expectOnlyBox to see.
        platform.boxes.clear();
        save();
        expectOnlyBox(QStringLiteral("Missing %1 - Please check your module directory!")
                          .arg(QLatin1String(row.reported)),
                      QStringLiteral("Missing file..."), MsgIcon::Critical);
        EXPECT_FALSE(Deleted(window));
        // A failed check keeps the window open and stores no module folder.
        EXPECT_TRUE(ModuleFolder.isEmpty());
        delete window;
    }
    // No row got as far as writing the settings file.
    EXPECT_TRUE(readConfig().isEmpty());
}

// In mode "3" the module folder is stored before the module-system check fails, and that failure
// stores no system folder and writes nothing.
TEST_F(SettingsWindow, BothModesTakeTheModuleFolderBeforeTheSystemCheck) {
    open(QStringLiteral("3"));
    box("txtModulesFolder")->setText(module.folder());
    box("txtModuleSystem")->setText(module.folder()); // no module_items.py there
    save();
    EXPECT_EQ(platform.boxTexts(),
              QStringList{QStringLiteral(
                  "Missing module_items.py - Please check your module system directory!")});
    EXPECT_EQ(ModuleFolder, module.folder());
    EXPECT_TRUE(ModuleSystemDirectory.isEmpty());
    EXPECT_TRUE(readConfig().isEmpty());
    EXPECT_FALSE(Deleted(window));
}

TEST_F(SettingsWindow, SaveWritesTheThreeKeysInOrderAndCloses) {
    // In mode "1" Save writes the kept ModuleFolder, not the text typed into the disabled box.
    ModuleFolder = QStringLiteral("/kept/");
    open(QStringLiteral("1"));
    box("txtModulesFolder")->setText(QStringLiteral("/typed/but/unused/"));
    box("txtModuleSystem")->setText(moduleSystem.folder());
    save();
    const QByteArray config = readConfig();
    // Comparing positions checks the key order SetupMode, ModuleSystemDirectory, ModuleFolder; a
    // missing key gives -1 and fails the comparisons.
    const qsizetype mode = config.indexOf("SetupMode=1");
    const qsizetype system =
        config.indexOf("ModuleSystemDirectory=" + moduleSystem.folder().toUtf8());
    const qsizetype folder = config.indexOf("ModuleFolder=/kept/");
    EXPECT_GE(mode, 0);
    EXPECT_GT(system, mode);
    EXPECT_GT(folder, system);
    expectOnlyBox(QStringLiteral("Configuration saved!"), QStringLiteral("Information..."),
                  MsgIcon::Information);
    EXPECT_TRUE(Deleted(window));
    // SetupRequired is false, so saving closes the window without ending the program.
    EXPECT_EQ(platform.programEnds, 0);
}

TEST_F(SettingsWindow, ASettingsFileThatCannotBeWrittenIsReportedNotClaimedSaved) {
    // A directory named config.ini in the program folder makes opening the file for writing fail,
    // which raises the error box instead of "Configuration saved!".
    ASSERT_TRUE(QDir(platform.programFolder()).mkdir(QStringLiteral("config.ini")));
    SetupRequired = true;
    open(QStringLiteral("2"));
    box("txtModulesFolder")->setText(module.folder());
    save();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith(
        QStringLiteral("Error # 75 occured in function \"frmConfig_cmdSaveConfig_Click\".")));
    EXPECT_EQ(platform.boxes[0].title, QStringLiteral("Error..."));
    // The settings still hold for this run.
    EXPECT_FALSE(SetupRequired);
    EXPECT_EQ(ModuleFolder, module.folder());
    EXPECT_TRUE(Deleted(window));
    EXPECT_EQ(platform.programEnds, 0);
}

struct LeaveRow {
    const char* box;
    const char* typed;
    Qt::FocusReason reason;
    const char* after;
};

// Only a Tab-style leave appends the separator, once; text that already ends in one and empty text
// stay as they are.
TEST_F(SettingsWindow, LeavingTheModuleFolderAddsTheSeparator) {
    const LeaveRow rows[] = {
        // A message box, another program or the context menu taking the focus
        // is no leaving: the user may still be typing.
        {"txtModulesFolder", "/mods/nat", Qt::ActiveWindowFocusReason, "/mods/nat"},
        {"txtModulesFolder", "/mods/nat", Qt::PopupFocusReason, "/mods/nat"},
        {"txtModulesFolder", "/mods/native", Qt::TabFocusReason, "/mods/native/"},
        {"txtModulesFolder", "/mods/native/", Qt::TabFocusReason, "/mods/native/"},
        {"txtModulesFolder", "", Qt::TabFocusReason, ""},
        {"txtModuleSystem", "/mods/system", Qt::TabFocusReason, "/mods/system/"},
        {"txtModuleSystem", "/mods/sys", Qt::PopupFocusReason, "/mods/sys"},
    };
    // One window serves every row; each row sets the text before sending its focus-out.
    open(QStringLiteral("3"));
    for (const LeaveRow& row : rows) {
        box(row.box)->setText(QLatin1String(row.typed));
        QFocusEvent focusOut(QEvent::FocusOut, row.reason);
        QCoreApplication::sendEvent(box(row.box), &focusOut);
        EXPECT_EQ(box(row.box)->text(), QLatin1String(row.after)) << row.typed << row.reason;
    }
}

TEST_F(SettingsWindow, AModuleSystemFolderTypedWithoutItsSeparatorPassesTheCheck) {
    open(QStringLiteral("1"));
    ASSERT_TRUE(ShowActive(window));
    QLineEdit* system = box("txtModuleSystem");
    QTest::mouseClick(system, Qt::LeftButton);
    // chopped(1) drops the final separator of the sample folder, yet Save stores the folder with
    // it.
    QTest::keyClicks(system, moduleSystem.folder().chopped(1));
    Click(Child<QPushButton>(window, "cmdSaveConfig"));
    expectOnlyBox(QStringLiteral("Configuration saved!"), QStringLiteral("Information..."),
                  MsgIcon::Information);
    EXPECT_EQ(ModuleSystemDirectory, moduleSystem.folder());
}

// Tab went from the Browse button to the options and from Save back up to the
// second folder box.
TEST_F(SettingsWindow, TabFollowsTheWindowFromTopToBottomAndEntersTheOptionsAtTheSelectedOne) {
    struct Row {
        const char* mode;
        // One name per Tab press, beginning with the initially focused control; the last entry
        // shows where focus wraps to.
        QStringList stops; // from the control that has the focus when the window opens
    };
    const Row rows[] = {
        {"3",
         {"txtModulesFolder", "cmdBrowse", "txtModuleSystem", "cmdBrowsePython", "cmdSaveConfig",
          "optBoth", "txtModulesFolder"}},
        // A disabled group is passed over.
        {"1", {"optPython", "txtModuleSystem", "cmdBrowsePython", "cmdSaveConfig", "optPython"}},
        {"2", {"txtModulesFolder", "cmdBrowse", "cmdSaveConfig", "optTXT", "txtModulesFolder"}},
    };
    for (const Row& row : rows) {
        open(QLatin1String(row.mode));
        ASSERT_TRUE(ShowActive(window)) << row.mode;
        QStringList stops;
        // Record then press Tab, so n stops take n presses and the final press is never checked.
        for (qsizetype i = 0; i < row.stops.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << row.mode;
            stops.append(focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(stops, row.stops) << row.mode;
        delete window;
    }
}

TEST_F(SettingsWindow, BrowseOpensAtTheRootAndKeepsTheBoxWhenCancelled) {
    open(QStringLiteral("3"));
    box("txtModulesFolder")->setText(QStringLiteral("/before/"));
    // A cancelled dialog leaves the box untouched; the next answer is trimmed and given a trailing
    // separator.
    platform.answerFolder(std::nullopt);
    Child<QPushButton>(window, "cmdBrowse")->click();
    EXPECT_EQ(box("txtModulesFolder")->text(), QStringLiteral("/before/"));

    platform.answerFolder(QStringLiteral(" /picked/system "));
    Child<QPushButton>(window, "cmdBrowsePython")->click();
    EXPECT_EQ(box("txtModuleSystem")->text(), QStringLiteral("/picked/system/"));
    // Both Browse buttons start their dialogs at the file-system root.
    EXPECT_EQ(platform.folderDialogStarts, QStringList({FileSystemRoot(), FileSystemRoot()}));
}

TEST_F(SettingsWindow, TheTimerWarnsOnceAboutTheSavedFolders) {
    struct Row {
        const char* mode;
        QString folder;
        QString system;
        QStringList warnings;
    };
    ModuleCopy withoutTroops;
    // Removal results go unchecked here; a file that stays would drop the text warning from the
    // third row.
    QFile::remove(withoutTroops.file(QStringLiteral("troops.txt")));
    ModuleCopy withoutTemplates;
    QFile::remove(withoutTemplates.file(QStringLiteral("party_templates.txt")));
    const QString systemWarning = QStringLiteral(
        "Can't load necessary Python module system files!\r\nPlease check/setup your module "
        "system directory!");
    const QString textWarning = QStringLiteral(
        "Can't load necessary TXT files!\r\nPlease check/setup your module directory!");
    // Rows: a bad system folder in mode "1" warns; in mode "3" with both folders bad only the
    // system warning appears; a good system folder with troops.txt missing gives the text warning;
    // mode "2" raises no warning for a missing party_templates.txt, and mode "1" ignores a bad
    // module folder.
    const Row rows[] = {
        {"1", QString(), QStringLiteral("/nowhere/"), {systemWarning}},
        {"3", QStringLiteral("/nowhere/"), QStringLiteral("/nowhere/"), {systemWarning}},
        {"3", withoutTroops.folder(), moduleSystem.folder(), {textWarning}},
        {"2", withoutTemplates.folder(), QString(), {}},
        {"1", QStringLiteral("/nowhere/"), moduleSystem.folder(), {}},
    };
    for (const Row& row : rows) {
        ModuleFolder = row.folder;
        ModuleSystemDirectory = row.system;
        platform.boxes.clear();
        open(QLatin1String(row.mode));
        // timerConfig must have fired and stopped before the boxes are read.
        ASSERT_TRUE(TimerFired(window, "timerConfig")) << row.mode;
        EXPECT_EQ(platform.boxTexts(), row.warnings) << row.mode;
        if (!row.warnings.isEmpty()) {
            EXPECT_EQ(platform.boxes[0].title, QStringLiteral("Information..."));
            EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Exclamation);
        }
        delete window;
    }
}

// Only a window opened with SetupRequired set ends the program when closed, and it ends it once.
TEST_F(SettingsWindow, OnlyClosingTheFirstSetupEndsTheProgram) {
    open(QStringLiteral("2"))->close();
    EXPECT_EQ(platform.programEnds, 0);
    SetupRequired = true;
    open(QStringLiteral("0"))->close();
    EXPECT_EQ(platform.programEnds, 1);
}
} // namespace
