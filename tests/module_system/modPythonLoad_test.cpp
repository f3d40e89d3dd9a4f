/*
 * Checks how the module loaders turn module_troops.py, module_items.py and
 * module_party_templates.py into global element tables, against golden tables and against small
 * files that single tests write. Each Load function fills its table, its Max index and markers
 * such as the last entry's index, and reports problems in message boxes that the fixture's
 * platform records. The tests read those globals and boxes right after the load. Tests that write
 * a file do so before the load that reads it. The note tests also run the matching Save, to show
 * that the file is written back byte for byte, or not at all when it has no list of its own.
 */
#include "ModuleSystemFixture.h"

#include "module_system/PythonEntryLists.h"
#include "module_system/PythonText.h"

#include "module_system/modPythonItems.h"
#include "module_system/modPythonPartyTemp.h"
#include "module_system/modPythonTroops.h"

namespace {

// Golden tables: tests/data/module_system/files/<file>.table holds the
// elements a load of <file>.py must give, one per line.
QStringList GoldenTable(const QString& name) {
    // Read as Latin-1, so each byte of the table becomes one character.
    QString text = QString::fromLatin1(ReadFile(TestDataFolder() + "/files/" + name + ".table"));
    text.chop(1); // the last line's end
    // Without the chop, split would add an empty element after the last line, and no load produces
    // one.
    return text.split(QLatin1Char('\n'));
}

class LoadFiles : public ModuleSystemTest {
protected:
    // Roots the fixture at the files folder of the test data, where GoldenTable also finds its
    // .table files.
    LoadFiles() : ModuleSystemTest(TestDataFolder() + QStringLiteral("/files")) {}
};

TEST_F(LoadFiles, TroopsGolden) {
    EXPECT_TRUE(LoadPythonTroops());
    EXPECT_EQ(PyTroopLines, GoldenTable("module_troops"));
    // Max is the index of the last element, not a count of elements.
    EXPECT_EQ(PyTroopMax, PyTroopLines.size() - 1);
    EXPECT_EQ(PyTroopHardwired, 16);
    EXPECT_EQ(PyTroopLastEntry, 25);
    // An empty box list means the load of the golden file raised no message at all.
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(LoadFiles, ItemsGolden) {
    EXPECT_TRUE(LoadPythonItems());
    EXPECT_EQ(PyItemLines, GoldenTable("module_items"));
    EXPECT_EQ(PyItemMax, PyItemLines.size() - 1);
    EXPECT_EQ(PyItemHardwired, 9);
    // The element before the last is the items_end entry, and the last is the list's closing
    // bracket.
    EXPECT_TRUE(PyItemLines[PyItemMax - 1].startsWith(QStringLiteral(R"(["items_end")")));
    EXPECT_EQ(PyItemLines[PyItemMax], QStringLiteral("]"));
    // The lines after that bracket go to PyItemTail instead: 8 of them, ending with the modmerger
    // marker.
    EXPECT_EQ(PyItemTail.size(), 8);
    EXPECT_EQ(PyItemTail.last(), QStringLiteral("# modmerger_end"));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(LoadFiles, PartyTemplatesGolden) {
    EXPECT_TRUE(LoadPythonPT());
    EXPECT_EQ(PyPTLines, GoldenTable("module_party_templates"));
    EXPECT_EQ(PyPTMax, PyPTLines.size() - 1);
    EXPECT_EQ(PyPTHardwired, 7);
    EXPECT_EQ(PyPTLastEntry, 10);
    EXPECT_TRUE(platform.boxes.empty());
}

// Loads the golden file first so that the markers hold non-zero values, then shows that loading a
// smaller file replaces them.
TEST_F(LoadFiles, MarkersAreSetAnewOnEveryLoad) {
    ASSERT_TRUE(LoadPythonTroops());
    ASSERT_EQ(PyTroopHardwired, 16);
    // Elements are 0 "x", 1 "troops = [", 2 and 3 the entries, 4 "# end" and 5 "]". LastEntry is
    // 3, so a trailing comment is not taken as an entry.
    write("module_troops.py", "x\ntroops = [\n [\"a\",0],\n [\"b\",0],\n # end\n]\n");
    EXPECT_TRUE(LoadPythonTroops());
    EXPECT_EQ(PyTroopHardwired, 0);
    EXPECT_EQ(PyTroopLastEntry, 3);

    ASSERT_TRUE(LoadPythonPT());
    // Elements are 0 "x", 1 the opening line and 2 "]", so no element is an entry.
    write("module_party_templates.py", "x\nparty_templates = [\n]\n");
    EXPECT_TRUE(LoadPythonPT());
    EXPECT_EQ(PyPTHardwired, 0);
    EXPECT_EQ(PyPTLastEntry, 1) << "a new entry goes right behind the list's opening line";
}

// Mixes the three line ends: "\r\n" after the first line, "\n" after the list's opening, and a
// lone "\r" inside and after each of the 7000 entries. The file's last line has no line end.
TEST_F(LoadFiles, EveryLineIsReadWhateverItsEnd) {
    QByteArray file = "x\r\ntroops = [\n";
    for (int i = 0; i < 7000; ++i)
        file += QByteArray(" [\"t") + QByteArray::number(i) + "\",\r   0],\r";
    file += "]\nupgrade(troops,\"t6999\",\"t0\")";
    write("module_troops.py", file);
    EXPECT_TRUE(LoadPythonTroops());
    // The index works out as 7003 = 2 lines before the list + 7000 entries at 2 through 7001 + the
    // closing bracket at 7002 + the upgrade line.
    ASSERT_EQ(PyTroopMax, 7003);
    EXPECT_EQ(PyTroopLines[2], QStringLiteral(R"(["t0",0],)"));
    EXPECT_EQ(PyTroopLines[7001], QStringLiteral(R"(["t6999",0],)"));
    EXPECT_EQ(PyTroopLastEntry, 7001);
    // The last line is still an element even though nothing ends it.
    EXPECT_EQ(PyTroopLines[7003], QStringLiteral(R"(upgrade(troops,"t6999","t0"))"));
}

TEST_F(LoadFiles, MissingFileIsReportedAndLeavesAnEmptyTable) {
    // With the file gone, the load fails with one error box naming the loader, and the table is
    // left as one empty element with Max 0.
    QFile::remove(copy.file("module_party_templates.py"));
    EXPECT_FALSE(LoadPythonPT());
    EXPECT_EQ(PyPTLines, QStringList{QString()});
    EXPECT_EQ(PyPTMax, 0);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, QStringLiteral("Error..."));
    EXPECT_TRUE(platform.boxes[0].text.contains(QStringLiteral("LoadPythonPT")));
}

// The note at open names exactly what is not listed: the list's part on the
// line after a backslash, entries outside the list, and a file without a list
// of its own (a file of bare entries too, or one whose list stands in a string
// left open), which lists nothing and saves nothing. What is listed are the
// entries of the list Python builds.
TEST_F(LoadFiles, TheNoteAtOpenNamesWhatIsNotListed) {
    // Each row writes one file text, loads it, checks the single Information box against told and
    // the listed entries, then saves and checks the bytes on disk.
    const struct {
        bool (*load)();
        bool (*save)();
        const char* file;
        const char* text;
        const char* told; // the one box at open
    } rows[] = {
        {LoadPythonPT, SavePythonPT, "module_party_templates.py",
         "x\nparty_templates = [\n (\"a\",0),\n] \\\n    + other.party_templates\n",
         "module_party_templates.py: 1 entry of its list is written in a form this editor can't "
         "edit, so it is not listed:\r\n\r\nLine 5: other.party_templates\r\n\r\nA save keeps it "
         "as it is; edit it in a text editor."},
        {LoadPythonTroops, SavePythonTroops, "module_troops.py",
         "from header_troops import *\nfrom module_troops_parts import *\n\n"
         "upgrade(troops,\"farmer\",\"watchman\")\n",
         "module_troops.py defines no troop list of its own: no line of it assigns \"troops = "
         "[\". Its troops seem to come from line 2: \"from module_troops_parts import *\".\r\n\r\n"
         "The editor lists no troops and saves nothing to module_troops.py."},
        {LoadPythonItems, SavePythonItems, "module_items.py",
         "from header_items import *\r\nitem_list = []\r\n",
         "module_items.py defines no item list of its own: no line of it assigns \"items = [\"."
         "\r\n\r\nThe editor lists no items and saves nothing to module_items.py."},
        {LoadPythonPT, SavePythonPT, "module_party_templates.py",
         "import module_party_templates_base as base # the templates\nparty_templates = "
         "base.party_templates\n",
         "module_party_templates.py defines no party template list of its own: no line of it "
         "assigns \"party_templates = [\". Its party templates seem to come from line 1: \"import "
         "module_party_templates_base as base\".\r\n\r\nThe editor lists no party templates and "
         "saves nothing to module_party_templates.py."},
        {LoadPythonTroops, SavePythonTroops, "module_troops.py",
         "# -*- coding: utf-8 -*-\nfrom module_troops_parts import *\n[\"a\",\"A\",\n  0],\n",
         "module_troops.py defines no troop list of its own: no line of it assigns \"troops = "
         "[\". Its troops seem to come from line 2: \"from module_troops_parts import *\"."
         "\r\n\r\nThe editor lists no troops and saves nothing to module_troops.py."},
        {LoadPythonTroops, SavePythonTroops, "module_troops.py",
         "x\n'''\ntroops = [\n [\"a\",0],\n]\n",
         "module_troops.py defines no troop list: its line 3, \"troops = [\", stands inside a "
         "string that opens on line 2 and does not close before the end of the file. Python "
         "can't read the file either: the module will not build until this is corrected.\r\n\r\n"
         "The editor lists no troops and saves nothing to module_troops.py."},
        {LoadPythonTroops, SavePythonTroops, "module_troops.py",
         "[\"head\",0],\ntroops = [\n [\"a\",0],\n]\nupgrade(troops,\"a\",\"a\")\n'''\n"
         " [\"text\",0],\n'''\ndef more():\n  return [\n    [\"made\",0]]\nif x:\n"
         "  [\"bare\",0]\nextra = [\n [\"extra\",0]]\n",
         "module_troops.py: 4 entries stand outside its list, so they are not listed:\r\n\r\n"
         "Line 1: [\"head\" ...\r\nLine 11: [\"made\" ...\r\nLine 13: [\"bare\" ...\r\n"
         "Line 15: [\"extra\" ...\r\n\r\nA save keeps them as they are; edit them in a text "
         "editor."},
        {LoadPythonItems, SavePythonItems, "module_items.py",
         "items = [\n [\"a\",0],\n [\"items_end\",0],\n]\ndef more():\n  [\"more\",0]\n",
         "module_items.py: 1 entry stands outside its list, so it is not listed:\r\n\r\nLine 6: "
         "[\"more\" ...\r\n\r\nA save keeps it as it is; edit it in a text editor."},
    };
    for (const auto& row : rows) {
        // On any failure inside the loop, the row's file text is printed.
        SCOPED_TRACE(row.text);
        write(QLatin1String(row.file), row.text);
        // Clears the previous row's boxes, so ExpectOneBox sees only this load's box.
        platform.boxes.clear();
        const QString told = QLatin1String(row.told);
        // Only the "defines no" notes stand for files without a list, and for exactly those the
        // load is expected to return false.
        const bool noList = told.contains(QStringLiteral(" defines no "));
        EXPECT_EQ(row.load(), !noList);
        ExpectOneBox(platform, QStringLiteral("Information..."), MsgIcon::Information, told);
        // mid(7) drops "module_" and chopped(3) drops ".py". For example,
        // "module_party_templates.py" gives "party_templates", which picks both the table and the
        // opener.
        const QString list = QLatin1String(row.file).mid(7).chopped(3);
        // Bound after the load, so the reference sees the table that load just filled.
        const PythonLines& lines = list == u"troops"  ? PyTroopLines
                                   : list == u"items" ? PyItemLines
                                                      : PyPTLines;
        // Party template entries open with '(' and troops and items with '['. The last element's
        // index bounds the scan.
        const QStringList listed =
            PythonEntryIds(lines, int(lines.size()) - 1, list == u"party_templates" ? u'(' : u'[');
        // When PythonListIds has no value, a file without a list is compared with an empty list,
        // and any other row compares listed with itself.
        const auto built = PythonListIds(copy.file(QLatin1String(row.file)), list);
        EXPECT_EQ(listed, built.value_or(noList ? QStringList() : listed));
        platform.boxes.clear();
        // An answer is queued only for a file with a list, since only that save is expected to end
        // in something other than "Not saved...".
        if (!noList)
            platform.answer(MsgAnswer::No); // no backup
        EXPECT_EQ(row.save(), !noList);
        // In both cases the bytes on disk must equal the text written: what could not be listed
        // comes back unchanged.
        EXPECT_EQ(read(QLatin1String(row.file)), QByteArray(row.text));
        ASSERT_FALSE(platform.boxes.empty());
        // The save's last box is titled "Not saved..." exactly for the files without a list of
        // their own.
        EXPECT_EQ(platform.boxes.back().title == QStringLiteral("Not saved..."), noList);
    }
}

// A damaged list is told at load in the module author's words, with the
// lines to look at and what it means for the save.
TEST_F(LoadFiles, DamagedListIsReportedWithItsLines) {
    // The second entry opens with ["b", and the file ends before that entry or the list closes.
    write("module_troops.py", "x\ntroops = [\n [\"a\",0],\n [\"b\",\n");
    EXPECT_FALSE(LoadPythonTroops());
    // Even on failure, the table holds what was read, with the unfinished entry as its last
    // element.
    EXPECT_EQ(PyTroopLines, QStringList({"x", "troops = [", R"(["a",0],)", R"(["b",)"}));
    ExpectOneBox(
        platform, QStringLiteral("Damaged list..."), MsgIcon::Exclamation,
        QStringLiteral("module_troops.py could not be read whole:\r\n\r\nLine 4: the entry "
                       "\"b\" does not close before the end of the file.\r\nLine 2: the "
                       "list \"troops = [\" does not close before the end of the file: its "
                       "closing bracket is missing, or its last entry \"b\" misses "
                       "one.\r\n\r\nChanges to module_troops.py cannot be saved until "
                       "this is corrected in a text editor: saving would write over what "
                       "the editor could not read."));

    // This party template file has a bracket left open in its first entry. It also gets one box,
    // whose text must end with the note that these entries are kept and saved as read.
    write("module_party_templates.py",
          "x\nparty_templates = [\n (\"a\",0,[(trp_a,1,2),\n (\"b\",0,[]),\n]\n");
    // Drops the troop load's box so that the count below sees only this load.
    platform.boxes.clear();
    EXPECT_FALSE(LoadPythonPT());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.endsWith(
        QStringLiteral("\r\n\r\nThe editor keeps the lines of these entries as they are and "
                       "saves them as it read them. Correct them in a text editor to edit these "
                       "entries here.")));
}

// Shapes of real module files (tests/data/module_system/shapes): every entry
// that Python reads is a row of exactly one element, and what no editor can
// edit is told at the load, with the statements behind the list that add to it.
class LoadShapes : public ModuleSystemTest {
protected:
    // Roots the fixture at the shapes folder, which LoadShapes tests read instead of the golden
    // files.
    LoadShapes() : ModuleSystemTest(TestDataFolder() + QStringLiteral("/shapes")) {}
};

TEST_F(LoadShapes, EveryEntryIsARowAndTheRestIsTold) {
    // lines and rows are references to the globals, so each case reads the table as its own load
    // left it.
    const struct {
        bool (*load)();
        const PythonLines& lines;
        const PythonRowFormat& rows;
        const char* ids;
        const char* told; // the note's lines on the entries it names
    } cases[] = {
        {LoadPythonTroops, PyTroopLines, TroopRows,
         "player temp_troop farmer townsman tutorial_maceman formatted green_guard court_guard "
         "last",
         "1 entry of its list is written in a form this editor can't edit, so it is not "
         "listed:\r\n\r\nLine 16: [ [\"player_%04d\" ...\r\n\r\n2 statements after its list "
         "add entries to it; what they add is not listed:\r\n\r\nLine 52: add_guards(troops)"
         "\r\nLine 54: troops += [ ...\r\n\r\nA save keeps them"},
        {LoadPythonItems, PyItemLines, ItemRows,
         "no_item horse_meat green_dress court_dress leather_jerkin items_end",
         ":\r\n\r\nLine 10: itm_warhorse(\"brown_paint\" ...\r\nLine 11: "
         "itm_warhorse(\"black_paint\" ...\r\n\r\n2 statements after its list add entries to "
         "it; what they add is not listed:\r\n\r\nLine 29: "
         "items.extend(generate_delay_script_slots(2))\r\nLine 30: "
         "append_noswing_items(items)\r\n\r\nA save keeps them as they are"},
        {LoadPythonPT, PyPTLines, PartyTemplateRows, "none hero_party formatted_party a b",
         ":\r\n\r\nLine 19: make_party(\"village_farmers\" ...\r\n\r\n1 statement after its "
         "list adds entries to it; what it adds is not listed:\r\n\r\nLine 22: "
         "party_templates.append((\"bandits\",\"Bandits\","
         "icon_axeman,0,fa ...\r\n\r\nA save keeps them"},
    };
    for (const auto& c : cases) {
        platform.boxes.clear();
        EXPECT_TRUE(c.load());
        QStringList ids;
        // BuildPythonEntryRows gives the element index of each row. Each element must hold exactly
        // one entry with the format's opener, and the ids joined by spaces must equal ids, in
        // order.
        for (const int line :
             BuildPythonEntryRows(c.lines, int(c.lines.size()) - 1, c.rows).lines) {
            ids.append(PythonEntryId(c.lines[line]));
            EXPECT_TRUE(IsOnePythonEntry(c.lines[line], c.rows.opener)) << ids.last().toStdString();
        }
        EXPECT_EQ(ids.join(u' '), QLatin1String(c.ids));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].title, QStringLiteral("Information..."));
        // told is only a fragment of the note. contains lets it stand for the lines naming the
        // unlisted entries and the statements after the list.
        EXPECT_TRUE(platform.boxes[0].text.contains(QLatin1String(c.told)))
            << platform.boxes[0].text.toStdString();
    }
}

} // namespace
