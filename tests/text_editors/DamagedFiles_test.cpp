// Damaged troop and item files opened in their editors, every record shown
// and updated, added or deleted, and saved.
#include "text_editors/EditorWalks.h"
#include "text_editors/items/ItemTables.h"
#include "text_editors/troops/TroopTables.h"
#include "textfiles/TextFilesFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// An editor of a file of three records and what its load reads of them.
struct Editor {
    const Walk& walk;
    bool (*sound)(int i);
    const QStringList* table; // the ids
    const char* ids;          // the ids of the three records, where they are read
};
const Editor Troops = {TroopsWalk, TroopHasSoundShape, &TroopID, "trp_a trp_b trp_c"};
const Editor Items = {ItemsWalk, ItemHasSoundShape, &ItemID, "itm_sword itm_bow itm_axe"};

class DamagedFiles : public TextFilesTest {
protected:
    bool save(bool (*saver)()) {
        platform.answer(MsgAnswer::No);
        return saver();
    }
};

// A damaged file, opened in its editor, every record shown and updated
// without a change and saved, goes back byte for byte: a record read out of
// shape stays one record (told at load by line and record, shown as
// unreadable, written back as read); the lines a record reads end at the
// next one, and the lines of a record whose first line was emptied or lost
// are held as that record, so the count and every later record's number
// stay; lines of no record are named and kept where they stand.
TEST_F(DamagedFiles, GoBackAsReadAfterEveryRecordIsShownAndUpdated) {
    const QStringList a = Troop("trp_a A As 0 0 0 0 0 0 0");
    const QStringList b = Troop("trp_b B Bs 0 0 0 0 0 0 0");
    const QStringList c = Troop("trp_c C Cs 0 0 0 0 0 0 0");
    const auto troops = [&](const QStringList& troopB, const QStringList& after = {},
                            const QStringList& before = {}) {
        return lines(QStringList{"troopsfile version 2", "3 "} + before + a + QStringList{""} +
                     troopB + QStringList{""} + c + after);
    };
    const auto with = [&b](qsizetype at, const QString& line, int removed = 0) {
        QStringList troop = b;
        troop.remove(at, removed);
        troop.insert(at, line);
        return troop;
    };
    const QString Bow =
        QStringLiteral(" itm_bow Bow Bows 1  bow_a 0  7 0 80 0 3.000000 100 0 0 0 0 "
                       "300 90 50 0 0 0 0");
    const QString Axe = QString(Sword).replace("sword", "axe");
    const QStringList sword = {Sword, " 0", "0"}, bow = {Bow, " 1", " 2", "1", "-50.000000  3 1"};
    const auto items = [&](const QStringList& first, const QStringList& second,
                           const QStringList& end = {""}) {
        return lines(QStringList{"itemsfile version 3", "3"} + first + QStringList{""} + second +
                     QStringList{"", Axe, " 0", "0"} + end);
    };
    const QString ofTroops = " of your troops.txt", ofItems = " of your item_kinds1.txt";
    struct Row {
        const Editor* editor;
        std::string name;
        QByteArray bytes;
        QString told; // how the damage box begins; empty for no box
        int unreadable;
    };
    std::vector<Row> rows = {
        {&Troops, "sound troops", troops(b), {}, -1},
        {&Troops, "a line of 300,000 characters put in as the fourth line",
         troops(with(3, QString(300000, u'x'))),
         "Line 13" + ofTroops + " stands where line 4 of trp_b (its proficiencies) belongs", 1},
        {&Troops, "a first line doubled", troops(with(0, b[0])),
         "Line 11" + ofTroops + " stands where line 2 of trp_b (its inventory) belongs", 1},
        {&Troops, "a first line emptied", troops(with(0, "", 1)),
         "Line 10" + ofTroops + " stands where the first line of troop # 1 belongs", 1},
        {&Troops, "a first line lost", troops(b.mid(1)),
         "Line 9" + ofTroops + " stands where the first line of troop # 1 belongs", 1},
        {&Troops, "a skill line emptied", troops(with(4, "", 1)),
         "Line 14" + ofTroops + ", line 5 of trp_b (its skills), holds no number", 1},
        {&Troops,
         "a lone LF line in a CR LF file",
         troops(b).replace(QByteArray(b[2].toLatin1() + "\r\n"), b[2].toLatin1() + "\n"),
         {},
         -1},
        {&Troops, "a file cut short", troops(b).chopped(c[4].size() + c[5].size() + 6),
         "Your troops.txt ends on line 20, inside trp_c, whose six lines begin on line 17.", 2},
        {&Troops, "a line put in after an inventory holding a word of no number",
         troops(with(2, "0").replaceInStrings("  -1 0 ", "  -1 x ")),
         "Line 12" + ofTroops + " stands where line 3 of trp_b (its attributes) belongs", 1},
        {&Troops, "a first line split in two",
         troops(with(1, "0 0 0 0 0").replaceInStrings(b[0], "trp_b B Bs 0 0")),
         "Line 10" + ofTroops + " begins the troop after trp_a, but holds 5 words where", 1},
        {&Troops, "an inventory line lost", troops(b.mid(0, 1) + b.mid(2)),
         "Line 13" + ofTroops + ", line 4 of trp_b (its proficiencies), holds 6 numbers", 1},
        {&Troops, "seven lines of no troop at the end",
         troops(b, {"", "1", "2", "3", "4", "5", "6", "7"}),
         "7 lines" + ofTroops +
             " belong to no troop; a save keeps them where they stand:\r\nLine 24, after trp_c: "
             "1\r\nLine 25, after trp_c: 2\r\nLine 26, after trp_c: 3\r\nLine 27, after "
             "trp_c: 4\r\nLine 28, after trp_c: 5\r\n... and 2 more lines.",
         -1},
        {&Troops, "a line of no troop before the first", troops(b, {}, {"# my troops"}),
         "1 line" + ofTroops +
             " belongs to no troop; a save keeps it where it stands:\r\nLine 3, before the first "
             "troop: # my troops\r\n\r\nPlease check",
         -1},
        {&Items,
         "sound items, two empty lines between two",
         items(sword + QStringList{""}, bow),
         {},
         -1},
        {&Items, "a line put in after an item line", items({Sword, "junk 1 2", " 0", "0"}, bow),
         "Line 4" + ofItems + " stands where the faction count of itm_sword belongs, but", 0},
        {&Items, "a trigger count doubled", items(sword + QStringList{"0"}, bow),
         "Line 5 or line 6" + ofItems + " may have been put in among the lines of itm_sword", 0},
        {&Items, "a trigger count emptied, lines of the next item read as its own",
         items({Sword, " 0", ""}, {Bow, " 2", " 1 2", "0"}),
         "Line 7" + ofItems + " begins an item where the trigger count of itm_sword should stand:",
         0},
        {&Items, "a trigger line removed", items(sword, bow.mid(0, 4)),
         "Line 12" + ofItems + " begins an item where the trigger line 1 of itm_bow should", 1},
        {&Items, "a faction line put in, the item read as well without the one after it",
         items(sword, {Bow, " 1", " 2", " 3", "1", bow[4]}),
         "Line 9 or line 10" + ofItems + " may have been put in among the lines of itm_bow", 1},
        {&Items, "a line put in before a trigger line holding a word of no number",
         items(sword, {Bow, " 1", "junk", " 2", "1", "-50.000000  3 x"}),
         "Line 9" + ofItems + " stands where the faction line of itm_bow belongs", 1},
        {&Items, "an item line doubled, the copy put in", items(sword, QStringList{Bow} + bow),
         "Line 8" + ofItems + " stands where the faction count of itm_bow belongs", 1},
        {&Items, "a number put in behind an item's last trigger line",
         items(sword, bow + QStringList{"0"}),
         "Line 12" + ofItems + " stands right behind the lines of itm_bow, where the next item", 1},
        {&Items, "a negative trigger count, the trigger line after it not put in",
         items(sword, {Bow, " 1", " 2", "-1", bow[4]}),
         "Line 10" + ofItems +
             ", the trigger count of itm_bow, holds the negative number -1, "
             "which counts no trigger line:\r\n-1\r\nThe line may have been "
             "damaged; the line after it, which begins as a trigger line, counts "
             "as a line of itm_bow;",
         1},
        {&Items, "a negative faction count", items(sword, {Bow, " -1", "0"}),
         "Line 8" + ofItems + ", the faction count of itm_bow, holds the negative number -1", 1},
        {&Items, "a trigger count that is no number", items(sword, {Bow, " 1", " 2", "1x", "-5 1"}),
         "Line 10" + ofItems + ", the trigger count of itm_bow, holds no number:", 1},
        {&Items, "an item line without its leading blank", items({Sword.mid(1), " 0", "0"}, bow),
         "Line 3" + ofItems + " begins item # 0, but not with a blank and the item's id", 0},
        {&Items, "an item's first line emptied", items(sword, QStringList{""} + bow.mid(1)),
         "Line 7" + ofItems + " stands where the first line of item # 1 belongs, before its", 1},
        {&Items, "an item's first line lost, an empty line inside it",
         items(sword, {" 1", "", " 2", "1", "-50.000000  3 1"}),
         "Lines 7 to 11" + ofItems + " hold the faction and trigger lines of item # 1, but no", 1},
        {&Items, "an item's first line that lost a word",
         items(sword, {QString(Sword).remove(" 95"), " 0", "0"}),
         "Line 7" + ofItems +
             " begins item # 1, but holds 22 words where the first line of an "
             "item of 1 mesh holds 23:",
         1},
        {&Items, "an item's first line split in two",
         items(sword, {Sword.chopped(4), Sword.right(3), " 0", "0"}),
         "Line 7" + ofItems + " begins item # 1, but holds 22 words where", 1},
        {&Items, "an item's first line lost, its lines read as the item's before",
         items(sword, {" 2", " 1 2", "0"}),
         "Lines 7 to 9" + ofItems + " hold the faction and trigger lines of item # 1, but no", 1},
        {&Items, "the first item's first line emptied", items({"", " 0", "0"}, bow),
         "Line 3" + ofItems + " stands where the first line of item # 0 belongs", 0},
        {&Items, "the first item's first line lost", items({" 0", "0"}, bow),
         "Lines 3 to 4" + ofItems + " hold the faction and trigger lines of item # 0", 0},
        {&Items, "two lines of no item of another shape",
         items(sword + QStringList{"", " 2 1", "0"}, bow),
         "Line 7" + ofItems + " stands where the item after itm_sword should begin:", 0},
        {&Items,
         "a lone LF line in a CR LF file",
         items(sword, bow).replace(" 2\r\n", " 2\n"),
         {},
         -1},
        {&Items, "a file cut short after two empty lines",
         items(sword, bow + QStringList{""}, {}).chopped(40),
         "Your item_kinds1.txt ends on line 14, inside itm_axe (from line 14), where its "
         "faction count should stand.",
         2},
    };
    // Troops first: the troop editor reads item_kinds1.txt too.
    const auto add = [&rows](const Row& row) {
        rows.insert(row.editor == &Troops ? rows.begin() : rows.end(), row);
    };
    const auto with7 = [](QStringList lines, int at, int word) {
        lines[at] = lines[at].section(' ', 0, word - 1) + " -7 " + lines[at].section(' ', word + 1);
        return lines;
    };
    // A line put in inside a record is named, and the record takes it.
    const auto n = [](int number) { return QString::number(number); };
    const QString troopLines[] = {"inventory", "attributes", "proficiencies", "skills", "faces"};
    const QString itemLines[] = {"faction count", "faction line", "trigger count", "trigger line 1",
                                 "trigger line 2"};
    for (const QString junk : {"junk", "", "1 2 3", "   7 7", "0", "1"}) {
        for (int at = 1; at <= 5; ++at) {
            const std::string name =
                "'" + junk.toStdString() + "' put in after line " + n(at).toStdString();
            add({&Troops, name, troops(with(at, junk)),
                 "Line " + n(10 + at) + ofTroops + " stands where line " + n(at + 1) +
                     " of trp_b (its " + troopLines[at - 1],
                 1});
            QStringList item = bow.mid(0, 3) + QStringList{"2", bow[4], "-60.000000  1 2"};
            item.insert(at, junk);
            // The game reads an item number by number: an empty line is its own.
            add({&Items, name, items(sword, item),
                 junk.isEmpty()
                     ? QString()
                     : "Line " + n(7 + at) + ofItems + " stands where the " + itemLines[at - 1],
                 junk.isEmpty() ? -1 : 1});
        }
    }
    // A negative flag, skill, face, mesh bits, capabilities or modifier word,
    // which no control shows, is told at open by its line, as other damage.
    for (const auto& [at, word] : {std::pair{0, 4}, {4, 1}, {5, 3}})
        add({&Troops, "-7 on line " + n(at + 1).toStdString(), troops(with7(b, at, word)),
             "Line " + n(10 + at) + ofTroops +
                 (at ? ", line " + n(at + 1) + " of trp_b (its " + troopLines[at - 1] + ")"
                     : ", the first line of trp_b") +
                 ", holds the negative number -7",
             1});
    for (const int word : {7, 9, 10, 12})
        add({&Items, "-7 as word " + std::to_string(word), items(sword, with7(bow, 0, word)),
             "Line 7" + ofItems + ", the first line of itm_bow, holds the negative number -7", 1});
    add({&Items,
         "a faction line ending with a blank",
         items(sword, {Bow, " 1", " 2 ", "1", bow[4]}),
         {},
         -1});
    add({&Items, "a faction line with two blanks in a row",
         items(sword, {Bow, " 1", "  2", "1", bow[4]}),
         "Line 9" + ofItems + ", the faction line of itm_bow, holds an empty word", 1});
    // Lines pasted beside one of their shape, two or three put in: every line
    // that may be put in is named, never a line of the record alone.
    QStringList junk = with(1, "junk");
    junk.insert(4, "junk");
    const QString x = QString(Bow).replace("bow", "x");
    for (const Row& row : std::vector<Row>{
             {&Troops, "a second proficiency line", troops(with(3, " 8 6 6 6 6 0 0")),
              "Line 13 or line 14" + ofTroops + " may have been put in among", 1},
             {&Troops, "a second first line", troops(with(0, "trp_x X Xs 0 0 0 0 0 0 0")),
              "Line 10 or line 11" + ofTroops + " may have been put in: each begins", 1},
             {&Troops, "two put in", troops(junk), "Line 11 and line 14" + ofTroops, 1},
             {&Troops, "three put in", troops(junk + QStringList{"junk"}), "Line 12" + ofTroops, 1},
             {&Items, "a 0 put in", items({Sword, " 0", "0", "", "0"}, bow), "Line 5 or line 7", 0},
             {&Items, "an item line put in before", items(sword, QStringList{x} + bow),
              "Line 7 or line 8" + ofItems + " may have been put in: each", 1},
             {&Items, "an item line put in", items(sword, {Bow, " 1", x, " 2", "1", bow[4]}),
              "Line 9" + ofItems + " stands where the faction line of itm_bow belongs", 1},
             {&Items, "two put in", items(sword, {Bow, "junk", " 1", " 2", "junk", "1", bow[4]}),
              "Line 8 and line 11" + ofItems + " stand among the lines of itm_bow", 1},
             {&Items, "a count of two numbers", items(sword, {Bow, " 1", " 2", "1 2", bow[4]}),
              "Line 10" + ofItems + ", the trigger count of itm_bow, holds 2 numbers", 1}})
        add(row);
    add({&Items, "no mesh",
         items(sword, QStringList{QString(Bow).replace("1  bow_a 0 ", "0 ")} + bow.mid(1)),
         "Line 7" + ofItems + ", the first line of itm_bow, holds the mesh count 0", 1});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Editor& editor = *row.editor;
        platform.boxes.clear();
        module.write(editor.walk.file, row.bytes);
        const std::unique_ptr<QWidget> window(editor.walk.open());
        ASSERT_EQ(editor.table->size(), 3);
        expectOneBoxBeginning(row.told);
        // A damaged line is quoted, not shown whole, however long it is.
        EXPECT_LT(platform.boxTexts().join(QString()).size(), 3000);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(editor.sound(i), i != row.unreadable) << i;
            if (i != row.unreadable) {
                EXPECT_EQ(editor.table->at(i), QString(editor.ids).section(' ', i, i));
            }
            editor.walk.showAndUpdate(window.get(), i);
        }
        EXPECT_EQ(platform.boxTexts().filter("cannot be read").size(), row.unreadable >= 0);
        EXPECT_TRUE(errors().isEmpty()) << errors().join('|').toStdString();
        // No line of a record is told as a line of none.
        if (row.name.find("put in") != std::string::npos) {
            EXPECT_FALSE(platform.boxTexts().join('|').contains(" to no "));
        }
        ASSERT_TRUE(save(editor.walk.save));
        EXPECT_EQ(module.read(editor.walk.file), row.bytes);
    }
}

// Deleting the troop after a line of no troop leaves that line where it
// stood, and renaming the one before it changes its line alone; a troop added
// then follows an empty line, line 2 takes the new count in the style it was
// read in, and a second save writes the same file.
TEST_F(DamagedFiles, DeletingAddingAndSavingTwiceKeepTheLinesOfNoTroop) {
    const QStringList a = Troop("trp_a A As 0 0 0 0 0 0 0");
    const QStringList b = Troop("trp_b B Bs 0 0 0 0 0 0 0");
    const QStringList head = {"troopsfile version 2", "2"};
    module.write("troops.txt", lines(head + a + QStringList{"", "# junk", ""} + b));
    std::unique_ptr<frmTextTroops> window(new frmTextTroops);
    window->DeleteTroop();
    QStringList renamed = a;
    renamed[0].replace(" A ", " Aa ");
    StoreTroop(0, {renamed[0], a[1], a[2], a[3], a[4], a[5]});
    ASSERT_TRUE(save(SaveTextTroops));
    EXPECT_EQ(module.read("troops.txt"),
              lines(QStringList{head[0], "1"} + renamed + QStringList{"", "# junk"}));
    window->CurTroop = 0;
    window->ShowTroop();
    window->AddTroop();
    window->UpdateTroop(false);
    ASSERT_EQ(TroopMax, 1);
    const TroopLines added = StoredTroop(1);
    const QByteArray expected =
        lines(head + renamed + QStringList{""} + QStringList(added.begin(), added.end()) +
              QStringList{"", "# junk"});
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(save(SaveTextTroops));
        EXPECT_EQ(module.read("troops.txt"), expected);
    }
    ASSERT_TRUE(LoadTextTroops());
    EXPECT_EQ(StoredTroop(1), added);
}

// Deleting the item after a line of no item (one held without its first
// line) leaves that line where it stood and takes the item's lines alone, and
// renaming the one before it changes its line alone; an item added then
// is followed by an empty line, line 2 takes the count, and a second save
// writes the same file.
TEST_F(DamagedFiles, DeletingAddingAndSavingTwiceKeepTheLinesOfNoItem) {
    const QStringList head = {"itemsfile version 3", "4"};
    const QStringList a = {Sword, " 0", "0", ""},
                      b = {QString(Sword).replace("sword", "b"), " 0", "0", ""},
                      c = {"", " 0", "0", ""},
                      d = {QString(Sword).replace("sword", "d"), " 0", "0", ""};
    module.write("item_kinds1.txt", lines(head + a + b + QStringList{"# junk"} + c + d));
    std::unique_ptr<frmTextItems> window(new frmTextItems);
    window->CurItem = 2;
    window->DeleteItem();
    QStringList renamed = b;
    renamed[0].replace(" Sword ", " Blade ");
    StoreItem(1, {renamed[0], " 0", "", "0", {}});
    ASSERT_TRUE(save(SaveTextItems));
    EXPECT_EQ(module.read("item_kinds1.txt"),
              lines(QStringList{head[0], "3"} + a + renamed + QStringList{"# junk"} + d));
    window->CurItem = 0;
    window->ShowItem();
    window->StartAddItem();
    window->UpdateItem(false);
    ASSERT_EQ(ItemMax, 3);
    const ItemLines added = StoredItem(2);
    EXPECT_EQ(added.line.left(15), " itm_new_item1 ");
    const QByteArray expected =
        lines(head + a + renamed +
              QStringList{added.line, added.factionCountLine, added.triggerCountLine, ""} +
              QStringList{"# junk"} + d);
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(save(SaveTextItems));
        EXPECT_EQ(module.read("item_kinds1.txt"), expected);
    }
    ASSERT_TRUE(LoadTextItems());
    EXPECT_EQ(StoredItem(2), added);
}

} // namespace
