/*
 * Drives the item editor window through its named controls on a copy of the test module system. It
 * checks what the window shows, what it stores in the shared PyItemLines and PyItemMax, and the
 * state flags CurItemLine, UnsavedItems, ItemAddMode and ItemFilterOn. The fixture's scripted
 * platform records each message box in plat.boxes and answers them with preset replies. It also
 * counts modal windows and event pumps, so every question and refusal is checked by its text. Most
 * tests run on the ten-item data; those about awkward shapes reopen on rough_items, and the
 * type-filter test writes its own module_items.py.
 */
#include "ms_editors/items/frmPythonItems.h"

#include "module_system/PythonText.h"
#include "module_system/frmPythonNewEntry.h"
#include "module_system/modPythonItems.h"
#include "platform/AppFolder.h"
#include "platform/TextFile.h"
#include "platform/gui/Controls.h"
#include "shell/modCore.h"
#include "shell/modMain.h"
#include "support/Scripted.h"
#include "support/UserInput.h"
#include "support/WindowChecks.h"

#include "../PythonEditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The item editor opened on a copy of our small module system (ten items), or
// of the items written as real files write them; every platform seam scripted.
class PythonItemsWindow : public PythonEditorTest<frmPythonItems> {
protected:
    // Passes the test-data folder whose copy the window opens on.
    PythonItemsWindow() : PythonEditorTest(QStringLiteral(QE_TEST_DATA_DIR "/ms_editors")) {}

    // The note at open on its two items the editor cannot show is not tested here.
    void reopenOnRoughItems() {
        // Reopening on the rough items raises a note at open; clearing the recorded boxes lets
        // each test count only the boxes it causes.
        reopenOn(QStringLiteral(QE_TEST_DATA_DIR "/ms_editors/rough_items"));
        plat.boxes.clear();
    }

    // The stat pairs on show: "name=value", or the name alone without a value box.
    QStringList stats() {
        // Walks the boxes by index, with lblStatN and txtStatN sharing the number. A hidden label
        // means the box is unused, and a hidden value box leaves the label alone, as in "no
        // values".
        QStringList shown;
        for (int k = 0; k < PythonItemStatBoxCount; ++k) {
            const QString n = QString::number(k);
            auto* label = window->findChild<QLabel*>(QStringLiteral("lblStat") + n);
            auto* value = window->findChild<QLineEdit*>(QStringLiteral("txtStat") + n);
            if (!label->isHidden())
                shown.append(label->text() +
                             (value->isHidden() ? QString() : u'=' + value->text()));
        }
        return shown;
    }
    // Rows read "N. itm_id (Name)" and the second word is compared whole, so "bow" never matches a
    // longer id; -1 means the id has no row in the list as it now stands, filtered or not.
    int rowOf(const QString& id) {
        const QStringList all = rows("lstItems");
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].section(u' ', 1, 1) == QStringLiteral("itm_") + id)
                return i;
        }
        return -1;
    }
    void select(const QString& id) {
        const int row = rowOf(id);
        // An ASSERT in a helper ends only the helper; the calling test goes on with the old
        // selection.
        ASSERT_GE(row, 0) << id.toStdString();
        list("lstItems")->setListIndex(row);
    }
    // Scans the lines up to PyItemMax inclusive, matching the opening bracket and quote, the id
    // and its closing quote, so one id never matches as the prefix of another; returns -1 once the
    // entry is gone.
    int lineOf(const QString& id) {
        for (int i = 0; i <= PyItemMax; ++i) {
            if (PyItemLines[i].trimmed().startsWith(QStringLiteral("[\"") + id + u'"'))
                return i;
        }
        return -1;
    }
};

// The list and combo counts come from the vocabulary in the test data. Row 2 reads "3." because
// rows count from 1, and with no row chosen every editing frame stays disabled.
TEST_F(PythonItemsWindow, LoadsTheVocabularyAndListsEveryItem) {
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Quenby's Corvane Orvath/Kelbrin Editor v1.40  - Phyton item editor"));
    EXPECT_EQ(list("lstFlags")->count(), 60);
    EXPECT_EQ(list("lstCap")->count(), 93);
    EXPECT_EQ(list("lstModifiers")->count(), 65);
    ComboBox* types = get<ComboBox>("cmbTypeFilter");
    EXPECT_EQ(types->count(), 20);
    EXPECT_EQ(types->currentText(), QStringLiteral("itp_type_horse"));
    EXPECT_EQ(rows("lstItems").size(), 10);
    EXPECT_EQ(rows("lstItems")[2], QStringLiteral("3. itm_knife (Knife)"));
    EXPECT_EQ(get<QLabel>("lblItems")->text(), QStringLiteral("List of items (10)"));
    EXPECT_EQ(list("lstItems")->listIndex(), -1);
    EXPECT_EQ(window->CurItemLine, -1);
    for (const char* frame : {"frameAdd", "framePython", "frameEdit", "frameItem"})
        EXPECT_FALSE(get(frame)->isEnabled()) << frame;
    EXPECT_EQ(get<QLabel>("lblItemEditor")->text(),
              QStringLiteral("Item Editor\n") + copy.folder() + QStringLiteral("module_items.py"));
    EXPECT_TRUE(get<QAction>("mnu_select_items")->isChecked());
    EXPECT_FALSE(get<QAction>("mnu_select_parties")->isEnabled());
}

// Each field of an entry in the shapes real files use reaches its control;
// stats past the boxes and triggers that mention a faction stay where they are.
TEST_F(PythonItemsWindow, ShowsEveryFieldOfAnItem) {
    reopenOnRoughItems();
    const struct {
        const char* id;
        QStringList flags, capabilities, modifiers, stats;
        const char* trigger;
        const char* factions;
    } cases[] = {
        {"long_sword",
         {"itp_type_one_handed_wpn", "itp_merchandise", "itp_primary"},
         {"itc_longsword", "itcf_carry_sword_left_hip"},
         {"imodbits_sword"},
         {"weight=1.5", "difficulty=0", "spd_rtng=99", "weapon_length=95", "swing_damage=29,cut",
          "thrust_damage=21,pierce"},
         "",
         ""},
        {"many_stats",
         {"itp_type_body_armor", "itp_covers_legs"},
         {},
         {"imodbits_none"},
         {"weight=1", "abundance=2", "head_armor=3", "body_armor=4", "leg_armor=5", "difficulty=6",
          "hit_points=7", "spd_rtng=8", "shoot_speed=9", "weapon_length=10", "max_ammo=11"},
         "",
         ""},
        {"torch",
         {"itp_type_one_handed_wpn", "itp_primary"},
         {"itc_scimitar"},
         {"imodbits_none"},
         {"weight=2.5"},
         "[(ti_on_init_item,[(set_position_delta,0,60,0),(particle_system_add_new,\"psys  torch "
         "fire\"),(store_faction_of_party,\":faction\",fac_player_faction),],),]",
         ""},
        {"banner",
         {"itp_type_goods"},
         {},
         {"imodbits_none"},
         {"weight=1"},
         "[(ti_on_init_item,[(assign,\":x\",\"str_fac_ ], [ ok\"),])]",
         "[fac_kingdom_1,fac_kingdom_2]"},
        {"items_end", {"itp_type_horse"}, {}, {"imodbits_none"}, {"no values"}, "", ""},
    };
    // Each item is selected in turn after another, so a field left over from the item before would
    // show up as a mismatch.
    for (const auto& c : cases) {
        select(QString::fromLatin1(c.id));
        EXPECT_EQ(text("txtItemID"), QString::fromLatin1(c.id));
        // With true, rows gives only the chosen rows, in list order.
        EXPECT_EQ(rows("lstFlags", true), c.flags) << c.id;
        EXPECT_EQ(rows("lstCap", true), c.capabilities) << c.id;
        EXPECT_EQ(rows("lstModifiers", true), c.modifiers) << c.id;
        EXPECT_EQ(stats(), c.stats) << c.id;
        EXPECT_EQ(text("txtTrigger"), QString::fromLatin1(c.trigger)) << c.id;
        EXPECT_EQ(text("txtFaction"), QString::fromLatin1(c.factions)) << c.id;
        EXPECT_TRUE(list("lstCap")->isEnabled()) << c.id;
        EXPECT_TRUE(button("cmdUpdate")->isEnabled()) << c.id;
    }
    // The name keeps its comma, '#' and brackets, which sit inside the string.
    select("long_sword");
    EXPECT_EQ(text("txtItemName"), QStringLiteral("Long Sword, the #1 [best]"));
    EXPECT_EQ(text("txtMeshes"),
              QStringLiteral("[(\"long_sword\",0),(\"long_sword_scabbard\",ixmesh_carry)]"));
    EXPECT_EQ(text("txtCost"), QStringLiteral("300"));
    // Names the lists lack join them and stay.
    select("new_pike");
    EXPECT_EQ(rows("lstFlags", true),
              (QStringList{"itp_type_polearm", "itp_primary", "0x1000", "itp_new_flag"}));
    // A capability the lists lack is appended at the end of lstCap.
    EXPECT_EQ(rows("lstCap").last(), QStringLiteral("itc_custom_thrust"));
    select("bale");
    // The 60 rows at open plus 0x1000 and itp_new_flag, added for new_pike and kept after another
    // item is shown.
    EXPECT_EQ(list("lstFlags")->count(), 62);
    // No item here raised a box; reopenOnRoughItems cleared the note at open.
    EXPECT_TRUE(plat.boxes.empty());
}

// Nothing of the item shown before stays in the form; an entry that cannot be
// read completely, or a row whose entry is gone, is never written.
TEST_F(PythonItemsWindow, AnItemThatCannotBeShownWholeIsNeverWritten) {
    reopenOnRoughItems();
    select("banner");
    // Taken while a readable item is shown, to compare with after the refusals.
    const QStringList before = PyItemLines;
    // Its name goes on behind a backslash, which Python reads: the refusal
    // alone, with no flags box and no word of its syntax.
    select("broken_name");
    // Only the refusal box, ending with the advice to edit the file by hand.
    ASSERT_EQ(plat.boxes.size(), 1u);
    EXPECT_TRUE(plat.boxTexts().first().endsWith(
        QStringLiteral("please edit it in module_items.py with a text editor!")));
    EXPECT_EQ(plat.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(text("txtTrigger"), QString());
    EXPECT_EQ(text("txtFaction"), QString());
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
    // The update call itself refuses too, not only the disabled button.
    EXPECT_FALSE(window->UpdatePythonItem(true));

    // The element behind a row no longer holds its entry: nothing to show.
    select("bale");
    // Overwrites the line behind the shown row, so the row now points at a line with no entry.
    PyItemLines[window->CurItemLine] = QStringLiteral("# gone");
    const QStringList gone = PyItemLines;
    // Choosing the same row again rereads the line and finds nothing to show.
    list("lstItems")->setListIndex(rowOf("bale"));
    EXPECT_EQ(window->CurItemLine, -1);
    EXPECT_EQ(text("txtItemID"), QString());
    EXPECT_FALSE(get("frameItem")->isEnabled());
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
    EXPECT_FALSE(window->UpdatePythonItem(true));
    // Nothing was written over the overwritten line.
    EXPECT_EQ(PyItemLines, gone);
    // Only a slice is compared with before, because the test itself changed one line.
    EXPECT_EQ(PyItemLines.mid(0, 5), before.mid(0, 5));
    EXPECT_TRUE(plat.modalWindows.isEmpty());
    EXPECT_FALSE(window->UnsavedItems);
}

// Showing an item and pressing the update button without a change stores
// nothing: the entry stays as it was read, however the editor would write
// it, and nothing is left to save.
TEST_F(PythonItemsWindow, UpdatingUnchangedStoresNothing) {
    reopenOnRoughItems();
    const QStringList loaded = PyItemLines;
    // Two cannot be shown whole: the flag term that must keep its place, the broken name.
    EXPECT_EQ(updateEachUnchanged("lstItems",
                                  "Nothing of this item has been changed, so its entry in "
                                  "module_items.py was left as it was.",
                                  PyItemLines)
                  .size(),
              2);
    // Neither refused nor unchanged updates mark the items unsaved.
    EXPECT_FALSE(window->UnsavedItems);

    // Blanks typed outside strings change no field; a changed field is stored
    // once, and showing it again and updating stores nothing more.
    select("long_sword");
    const int line = window->CurItemLine;
    // Puts blanks around every comma of the mesh list; blanks outside strings are no change, so
    // the stored line stays the one loaded.
    box("txtMeshes")->setText(text("txtMeshes").replace(u',', QStringLiteral(" , ")));
    ASSERT_TRUE(window->UpdatePythonItem(false));
    EXPECT_EQ(PyItemLines[line], loaded[line]);
    // A real change is stored and marks the items unsaved.
    box("txtCost")->setText(QStringLiteral("310"));
    ASSERT_TRUE(window->UpdatePythonItem(false));
    const QString stored = PyItemLines[line];
    EXPECT_NE(stored, loaded[line]);
    EXPECT_TRUE(window->UnsavedItems);
    // Showing the stored entry again and updating leaves the line as the first update wrote it.
    select("long_sword");
    ASSERT_TRUE(window->UpdatePythonItem(false));
    EXPECT_EQ(PyItemLines[line], stored);
}

TEST_F(PythonItemsWindow, EditedFieldsGoIntoTheEntry) {
    select("knife");
    box("txtItemName")->setText(QStringLiteral("Sharp Knife"));
    box("txtCost")->setText(QStringLiteral("20"));
    // Box 0 holds the weight for this item, so 0.75 is written weight(0.75).
    box("txtStat0")->setText(QStringLiteral("0.75"));
    list("lstModifiers")->item(0)->setSelected(false); // the modifiers were "0"
    // Row 7 of lstModifiers comes out as imodbits_sword in the line below.
    list("lstModifiers")->item(7)->setSelected(true);
    box("txtFaction")->setText(QStringLiteral("[fac_commoners]"));
    ASSERT_TRUE(window->UpdatePythonItem(true));
    // The triggers slot is written "[]" because factions follow it.
    EXPECT_EQ(PyItemLines[window->CurItemLine],
              QStringLiteral(" [\"knife\", \"Sharp Knife\", [(\"peasant_knife\",0)], "
                             "itp_type_one_handed_wpn|itp_primary, itcf_carry_dagger_front_left, "
                             "20, weight(0.75), imodbits_sword, [], [fac_commoners] ],"));
    EXPECT_EQ(rows("lstItems")[2], QStringLiteral("3. itm_knife (Sharp Knife)"));
    EXPECT_EQ(MsgTitle, QStringLiteral("Item updated..."));
    // The message counts items from 0 while the list counts from 1: knife is row "3." and item #
    // 2.
    EXPECT_EQ(MsgText,
              QStringLiteral("Item # 2 - 'knife' has been updated. This is the updated line:"));
    EXPECT_EQ(MsgEntry, PyItemLines[window->CurItemLine]);
}

// Each field takes what Python reads as that field and nothing else.
TEST_F(PythonItemsWindow, TypedTextIsStoredOnlyWhereItReadsBackAsTyped) {
    // Each case names a box, the text put in, a piece of the refusal or nullptr when the text is
    // accepted, and optionally how it was entered and what the box holds after; "practice
    // crossbow" ends up "practice_crossbow".
    const TypedField cases[] = {
        {"txtItemID", "", "ID for the item"},
        {"txtItemName", "Knife \"Joe\"", "Double quotes*'Item name'!"},
        {"txtItemID", "sw\\nord", "backslashes*'Item ID'!", Entered::Keys},
        {"txtItemName", "Sword\\x41", "backslashes*'Item name'!", Entered::Paste},
        {"txtItemID", "practice crossbow", nullptr, Entered::InputMethod, "practice_crossbow"},
        {"txtItemName", "Knife, the [best] #1", nullptr},
        {"txtMeshes", "[(\"a\",0)", "'Meshes'*(such as [(\"knife\",0)] or"},
        {"txtMeshes", "[(\"a\", 0), (\"b\", ixmesh_carry)]", nullptr},
        {"txtCost", "12 5", "Cost"},
        {"txtCost", "1, 2", "Cost"},
        {"txtCost", "12+", "Cost"},
        {"txtCost", "[12]", "'Cost' must be one value"}, // a list would not read back as a cost
        {"txtCost", "12 + 5", nullptr},
        {"txtStat0", "1 2", "Values"},
        {"txtStat0", "2))", "Values"},
        {"txtStat0", "0.75", nullptr},
        {"txtTrigger", "[] x", "'Trigger'*(such as [(ti_on_init_item,[])])"},
        {"txtTrigger", "[(ti_on_init_item", "Trigger"},
        {"txtTrigger", "[(ti_on_init_item, [(set_position_delta,0,60,0)])]", nullptr},
        {"txtFaction", "[]fac_kingdom_1", "Factions"},
        {"txtFaction", "fac_kingdom_1", "Factions"},
        {"txtFaction", "[fac_kingdom_1, fac_kingdom_2]", nullptr},
    };
    // The row is looked up once. The lambda shows knife again before each case, so every case
    // starts from its stored entry, and the parse check requires every stored line to read
    // completely.
    const int knife = rowOf("knife");
    expectTypedFields(
        cases, [this, knife] { list("lstItems")->setListIndex(knife); }, PyItemLines,
        window->CurItemLine, [](const QString& entry) { return ParsePythonItem(entry).complete; });
}

TEST_F(PythonItemsWindow, AddsBeforeItemsEndOrBehindTheTemplateWithAnUnusedId) {
    select("bow");
    // Kept to show that a refused add stores nothing and an accepted one adds one line.
    const int max = PyItemMax;
    // Answers the coming question about where to add: false puts the entry in front of items_end,
    // and true, used later, puts it behind the template.
    answerWhereToAdd(false);
    click("cmdAddItem");
    EXPECT_EQ(NewEntryTitle, QStringLiteral("Add new item?"));
    EXPECT_TRUE(NewEntryText.startsWith(QStringLiteral(
        "The form will be filled with data from item # 7!\r\n\r\nHit 'Add item' in the item")));
    EXPECT_TRUE(window->ItemAddMode);
    EXPECT_EQ(text("txtItemID"), QStringLiteral("new_item1"));
    EXPECT_EQ(text("txtItemName"), QStringLiteral("New Item"));
    EXPECT_EQ(button("cmdUpdate")->text(), QStringLiteral("Add item"));
    // While the form holds an unsaved new item, saving, deleting, adding again and showing the
    // line are all disabled.
    for (const char* off : {"cmdSave", "cmdDeleteItem", "cmdAddItem", "cmdShowPython"})
        EXPECT_FALSE(button(off)->isEnabled()) << off;
    EXPECT_FALSE(get<QAction>("mnu_edit_add")->isEnabled());
    EXPECT_FALSE(get<QAction>("mnu_edit_delete")->isEnabled());
    // Ids are compared whole and exactly.
    box("txtItemID")->setText(QStringLiteral("items_end"));
    click("cmdUpdate");
    EXPECT_EQ(plat.boxTexts(),
              QStringList{"This item ID is used by another item. Please change the ID!"});
    EXPECT_EQ(PyItemMax, max);
    // Exactly "Bow" differs from "bow", so it is taken.
    box("txtItemID")->setText(QStringLiteral("Bow"));
    click("cmdUpdate");
    EXPECT_FALSE(window->ItemAddMode);
    // items_end moved down by one, so the new line sits right above it.
    const int end = lineOf("items_end");
    EXPECT_EQ(PyItemMax, max + 1);
    EXPECT_EQ(PyItemLines[end - 1],
              QStringLiteral(" [\"Bow\", \"New Item\", [(\"hunting_bow\",0)], "
                             "itp_type_bow|itp_primary, 0, 17, weight(1), 0 ],"));
    EXPECT_EQ(window->CurItemLine, end - 1);
    // With eleven rows the new one takes index 9, just above items_end.
    EXPECT_EQ(list("lstItems")->listIndex(), 9);
    EXPECT_EQ(MsgTitle, QStringLiteral("Item added..."));
    // The line of the file, counted from 1: items_end stood on line 15.
    EXPECT_EQ(MsgText, QStringLiteral("Item added to python line # 15 - 'Bow'. This is the new "
                                      "entry:"));
    // The add leaves unsaved lines behind and enables saving.
    EXPECT_TRUE(window->UnsavedItems);
    EXPECT_TRUE(button("cmdSave")->isEnabled());

    // Behind the template, into a filtered list the new id does not match.
    box("txtFilter")->setText(QStringLiteral("sp"));
    click("cmdFilter");
    select("spear");
    answerWhereToAdd(true);
    click("cmdAddItem");
    box("txtItemID")->setText(QStringLiteral("pike"));
    click("cmdUpdate");
    // Added behind the template, pike sits on the line right after spear.
    EXPECT_TRUE(PyItemLines[lineOf("spear") + 1].startsWith(QStringLiteral(" [\"pike\"")));
    EXPECT_EQ(rows("lstItems"), (QStringList{"5. itm_spear (Spear)", "1. itm_pike (New Item)"}));
    EXPECT_EQ(list("lstItems")->listIndex(), 1);
    // Spear's stored line number still matches after an insert below it.
    select("spear");
    EXPECT_EQ(window->CurItemLine, lineOf("spear"));
}

TEST_F(PythonItemsWindow, AddAndDeleteRefuseBuiltInItemsItemsEndAndNoRow) {
    reopenOnRoughItems();
    const struct {
        const char* selected;
        const char* button;
        const char* message;
    } cases[] = {
        {nullptr, "mnu_edit_add", "Please select an item as template!"},
        {nullptr, "mnu_edit_delete", "Select an item to delete!"},
        {"horse_meat", "cmdAddItem",
         "The selected item is hardwired to the game, select another item as template!"},
        {"no_item", "cmdDeleteItem",
         "The selected item is hardwired to the game, you can't delete this item!"},
        {"items_end", "cmdAddItem",
         "The selected item is the last entry (items_end) in the list, "
         "please select another item as template!"},
        {"items_end", "cmdDeleteItem",
         "The selected item is the last entry (items_end) in the list, you can't delete this "
         "item!"},
        {"broken_name", "cmdAddItem",
         "The entry of this item could not be read completely, so it "
         "can't be used as a template!"},
    };
    const QStringList before = PyItemLines;
    // Each case picks a row or none and uses a menu action or a button; its message is checked
    // against the last box.
    for (const auto& c : cases) {
        if (c.selected)
            select(QString::fromLatin1(c.selected));
        // What the id box holds does not count, the stored entry does.
        box("txtItemID")->setText(QStringLiteral("something_else"));
        // In this table, names starting with 'm' are menu actions and the rest are buttons.
        if (c.button[0] == 'm')
            trigger(c.button);
        else
            click(c.button);
        EXPECT_EQ(plat.boxTexts().last(), QString::fromLatin1(c.message)) << c.selected;
        EXPECT_FALSE(window->ItemAddMode);
    }
    // No refusal changed a line.
    EXPECT_EQ(PyItemLines, before);

    select("bale");
    // The next modal dialog, the add question, is closed with its abort button.
    plat.onModal([](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("cmdAbort"))->click();
    });
    click("cmdAddItem");
    EXPECT_FALSE(window->ItemAddMode);
    // Aborting leaves the template shown and the update button in its normal mode.
    EXPECT_EQ(text("txtItemID"), QStringLiteral("bale"));
    EXPECT_EQ(button("cmdUpdate")->text(), QStringLiteral("Update Item"));
}

TEST_F(PythonItemsWindow, DeleteTakesTheStoredEntryAndShowsTheNextOne) {
    select("bow");
    const int line = window->CurItemLine;
    const int max = PyItemMax;
    box("txtItemID")->setText(QStringLiteral("items_end")); // typed, not stored
    // Confirms the deletion question asked next.
    plat.answer(MsgAnswer::Yes);
    click("cmdDeleteItem");
    // Two boxes: the question, naming the stored id "bow" rather than the typed one, and the
    // confirmation.
    ASSERT_EQ(plat.boxes.size(), 2u);
    EXPECT_EQ(plat.boxes[0].title, QStringLiteral("Delete item?"));
    EXPECT_TRUE(plat.boxes[0].text.startsWith(
        QStringLiteral("WARNING!\r\n\r\nThis will delete item # 7 - bow!\r\n")));
    EXPECT_EQ(plat.boxes[1].text, QStringLiteral("Item has been deleted!"));
    EXPECT_EQ(lineOf("bow"), -1);
    EXPECT_EQ(PyItemMax, max - 1);
    // The next row moves into the deleted row's place: list index 6 and the same line, now holding
    // arrows.
    EXPECT_EQ(list("lstItems")->listIndex(), 6);
    EXPECT_EQ(window->CurItemLine, line);
    EXPECT_EQ(text("txtItemID"), QStringLiteral("arrows"));
    EXPECT_EQ(get<QLabel>("lblItems")->text(), QStringLiteral("List of items (9)"));
    EXPECT_TRUE(window->UnsavedItems);

    // The last row of a filtered list: no row takes its place, nothing is shown.
    box("txtFilter")->setText(QStringLiteral("ar"));
    // "ar" matches spear and arrows; arrows is the last row, so after its deletion no row moves
    // into its place.
    click("cmdFilter");
    EXPECT_EQ(rows("lstItems"), (QStringList{"5. itm_spear (Spear)", "7. itm_arrows (Arrows)"}));
    select("arrows");
    plat.answer(MsgAnswer::Yes);
    click("cmdDeleteItem");
    EXPECT_EQ(rows("lstItems"), QStringList{"5. itm_spear (Spear)"});
    EXPECT_EQ(list("lstItems")->listIndex(), -1);
    EXPECT_EQ(window->CurItemLine, -1);
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
    // Saving stays possible because the deletes are unsaved.
    EXPECT_TRUE(button("cmdSave")->isEnabled());
}

TEST_F(PythonItemsWindow, ScanLeavesTheItemsThatReadBackAndCountsTheOthers) {
    reopenOnRoughItems();
    const QStringList before = PyItemLines;
    // A filter is set first so the scan can be seen to clear it.
    box("txtFilter")->setText(QStringLiteral("bale"));
    click("cmdFilter");
    // Answers the question that opens the scan.
    plat.answer(MsgAnswer::Yes);
    trigger("mnu_edit_hardtest");
    EXPECT_EQ(plat.boxes[0].title, QStringLiteral("Continue...?"));
    EXPECT_TRUE(plat.boxes[0].text.startsWith(QStringLiteral(
        "This will update ALL items without making changes. This means all data will be "
        "reorganized, and you can test whether the editor works with your module_items.py")));
    EXPECT_TRUE(plat.boxes.back().text.startsWith(
        QStringLiteral("All items have been updated. Now hit 'Save changes' and build your "
                       "module to test whether there are syntax problems or not!\r\n\r\n0 "
                       "item(s) have been rewritten; ")));
    EXPECT_TRUE(plat.boxes.back().text.endsWith(
        QStringLiteral(" read back with the same fields and were left as they were.\r\n\r\n2 "
                       "item(s) could not be read completely and were left as they were.")));
    // Only the question and the summary: the items that cannot be read completely raise no box of
    // their own.
    EXPECT_EQ(plat.boxes.size(), 2u);
    EXPECT_FALSE(window->ItemFilterOn);
    EXPECT_EQ(plat.eventPumps, 2);
    EXPECT_TRUE(plat.modalWindows.isEmpty());
    // Every item that reads keeps its lines; the names the lists lacked are scanned.
    EXPECT_EQ(PyItemLines, before);
    EXPECT_EQ(text("txtItemID"), QStringLiteral("items_end"));
    EXPECT_TRUE(rows("lstFlags").contains(QStringLiteral("itp_new_flag")));
    EXPECT_FALSE(window->UnsavedItems);
}

TEST_F(PythonItemsWindow, TypeFilterListsTheItemsOfATypeFromTheirParsedFlags) {
    // Six entries: pony with "0" flags, bad with a blank flags field, and axe with a type and a
    // name the lists lack.
    copy.write(QStringLiteral("module_items.py"),
               "from header_items import *\r\nitems = [\r\n"
               " [\"no_item\",\"No Item\",[(\"a\",0)],itp_type_goods,0,0,0,0],\r\n"
               " [\"horse_meat\",\"Horse Meat\",[(\"m\",0)],itp_type_goods,0,0,0,0],\r\n"
               " [\"pony\",\"Pony\",[(\"p\",0)],0,0,0,0,0],\r\n"
               " [\"bad\",\"Bad\",[(\"b\",0)], ,0,0,0,0],\r\n"
               " [\"axe\",\"Axe\",[(\"x\",0)],itp_type_one_handed_wpn|itp_x,0,0,0,0],\r\n"
               " [\"items_end\",\"Items End\",[(\"e\",0)],0,0,1,0,0],\r\n"
               "]\r\n");
    reopenOn(copy.folder());
    select("axe");
    const struct {
        int type;
        QStringList rows;
        size_t boxes;
    } cases[] = {
        {19, {}, 1},
        {0, {"3. itm_pony (Pony)", "6. itm_items_end (Items End)"}, 1},
        {2, {"5. itm_axe (Axe)"}, 1},
    };
    for (const auto& c : cases) {
        plat.boxes.clear();
        // Index 0 is itp_type_horse, the type "0" flags are shown as, so pony and items_end match
        // it; index 2 matches axe and index 19 matches none.
        get<ComboBox>("cmbTypeFilter")->setListIndex(c.type);
        click("cmdFilerType");
        EXPECT_EQ(rows("lstItems"), c.rows) << c.type;
        EXPECT_EQ(get<QLabel>("lblItems")->text(), QStringLiteral("List of items (") +
                                                       QString::number(c.rows.size()) +
                                                       QStringLiteral(", filtered)"));
        // Each run raises the same single box for bad, whose flags field is blank; the boxes are
        // cleared before every run.
        ASSERT_EQ(plat.boxes.size(), c.boxes);
        EXPECT_EQ(plat.boxes[0].text, QStringLiteral("Error. Item flags not found!"));
        EXPECT_EQ(plat.boxes[0].title, QStringLiteral("Item flags not found..."));
        EXPECT_TRUE(window->ItemFilterOn);
        EXPECT_FALSE(button("cmdUpdate")->isEnabled());
        // The frames and filter buttons stay visible while filtered, though updating is off.
        for (const char* shown :
             {"frameItem", "frameEdit", "frameAdd", "framePython", "cmdFilerType", "cmdFilter"})
            EXPECT_FALSE(get(shown)->isHidden()) << shown;
    }
    // The type filter pumps no events.
    EXPECT_EQ(plat.eventPumps, 0);
    // The form still shows the item as it was.
    EXPECT_EQ(rows("lstFlags", true), (QStringList{"itp_type_one_handed_wpn", "itp_x"}));
    // The 60 flags plus itp_x from axe.
    EXPECT_EQ(rows("lstFlags").size(), 61);
    // Choosing a row from the filtered list enables updating again.
    list("lstItems")->setListIndex(0);
    EXPECT_TRUE(button("cmdUpdate")->isEnabled());
}

TEST_F(PythonItemsWindow, TextFilterKeepsEntryNumbersAndTheShownItem) {
    select("spear");
    box("txtFilter")->setText(QStringLiteral("S"));
    // Return runs the filter; the text is lowered to "s", and each matching row keeps the number
    // it has in the full list.
    QTest::keyClick(box("txtFilter"), Qt::Key_Return);
    EXPECT_EQ(text("txtFilter"), QStringLiteral("s"));
    EXPECT_EQ(rows("lstItems"),
              (QStringList{"2. itm_horse_meat (Horse Meat)", "5. itm_spear (Spear)",
                           "6. itm_wooden_shield (Wooden Shield)", "8. itm_arrows (Arrows)",
                           "9. itm_horse (Saddle Horse)", "10. itm_items_end (Items End)"}));
    EXPECT_EQ(get<QLabel>("lblItems")->text(), QStringLiteral("List of items (6, filtered)"));
    EXPECT_TRUE(window->ItemFilterOn);
    // Updating is disabled while a filter is on, even with spear still shown.
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
    EXPECT_EQ(text("txtItemID"), QStringLiteral("spear"));

    click("cmdResetFilter");
    EXPECT_EQ(get<QLabel>("lblItems")->text(), QStringLiteral("List of items (10)"));
    EXPECT_FALSE(window->ItemFilterOn);
}

// Clicks with the mouse: one type at most (a click on it keeps it), one
// attachment flag at most, never a separator; a horse takes no capabilities.
TEST_F(PythonItemsWindow, FlagClicksKeepTheChoiceSound) {
    // The window must be shown and active for mouse clicks to reach the lists.
    ASSERT_TRUE(ShowActive(window));
    select("knife");
    ListBox* flags = list("lstFlags");
    const struct {
        int row;
        QStringList chosen;
        bool capabilities;
    } clicks[] = {
        {3, {"itp_type_polearm", "itp_primary"}, true},
        {3, {"itp_type_polearm", "itp_primary"}, true},
        {20, {"itp_type_polearm", "itp_force_attach_left_hand", "itp_primary"}, true},
        {23, {"itp_type_polearm", "itp_attach_armature", "itp_primary"}, true},
        {23, {"itp_type_polearm", "itp_primary"}, true},
        {59, {"itp_type_polearm", "itp_primary"}, true},
        {0, {"itp_type_horse", "itp_primary"}, false},
        {34, {"itp_type_horse"}, true},
    };
    // Row 3 replaces the type, and a second click on it keeps it. A second attach flag replaces
    // the first, and a click on the chosen one clears it. Row 59 changes nothing, and row 0 closes
    // the capabilities.
    for (const auto& c : clicks) {
        ClickRow(flags, c.row);
        EXPECT_EQ(rows("lstFlags", true), c.chosen) << c.row;
        EXPECT_EQ(list("lstCap")->isEnabled(), c.capabilities) << c.row;
    }
    // A click on row 20 of either list leaves it unselected.
    for (const char* name : {"lstCap", "lstModifiers"}) {
        ClickRow(list(name), 20);
        EXPECT_FALSE(list(name)->item(20)->isSelected()) << name;
    }
}

TEST_F(PythonItemsWindow, KeyAndFocusRulesOfTheBoxes) {
    ASSERT_TRUE(ShowActive(window));
    select("knife");
    QLineEdit* id = box("txtItemID");
    // Typed ids are lowered, spaces become '_' and one leading itm_ is dropped, so "itm_itm_x"
    // keeps one.
    for (const auto& [typed, kept] :
         {std::pair{"Itm_Long Sword", "long_sword"}, std::pair{"itm_itm_x", "itm_x"}}) {
        id->clear();
        id->setFocus();
        QTest::keyClicks(id, QString::fromLatin1(typed));
        QTest::keyClick(id, Qt::Key_Return);
        box("txtItemName")->setFocus();
        EXPECT_EQ(id->text(), QString::fromLatin1(kept));
    }
    QLineEdit* cost = box("txtCost");
    cost->setFocus();
    QTest::keyClicks(cost, QStringLiteral("1a"));
    QTest::keyClick(cost, Qt::Key_Return);
    // The typed text went behind the cost shown, "18", and Return raised no window for "181a".
    EXPECT_EQ(cost->text(), QStringLiteral("181a"));
    EXPECT_TRUE(plat.modalWindows.isEmpty());

    QLineEdit* trigger = box("txtTrigger");
    // Tabbing into an empty trigger box fills in "[]" with the caret between the brackets and
    // nothing selected.
    ASSERT_TRUE(TabInto(trigger));
    EXPECT_EQ(trigger->text(), QStringLiteral("[]"));
    EXPECT_EQ(trigger->cursorPosition(), 1);
    EXPECT_FALSE(trigger->hasSelectedText());
    // A click far right of the brackets puts the caret between them all the same.
    QLineEdit* factions = box("txtFaction");
    QTest::mouseClick(factions, Qt::LeftButton, {}, factions->rect().center());
    // Leaving the box with only "[]" in it empties it again.
    EXPECT_EQ(trigger->text(), QString());
    EXPECT_EQ(factions->cursorPosition(), 1);
    QTest::keyClicks(factions, QStringLiteral("fac_x"));
    box("txtItemName")->setFocus();
    // Typed text lands inside the brackets.
    EXPECT_EQ(text("txtFaction"), QStringLiteral("[fac_x]"));
    QTest::mouseClick(trigger, Qt::LeftButton, {}, trigger->rect().center());
    QTest::keyClicks(trigger, QStringLiteral("(ti_on_init_item,[])"));
    EXPECT_EQ(trigger->text(), QStringLiteral("[(ti_on_init_item,[])]"));
}

TEST_F(PythonItemsWindow, LaysOutForBothWidthsAndStoresTheViewSettings) {
    select("knife");
    // The first checks are for the layout at open; SetScreenWidth(1280) below widens and moves the
    // controls.
    EXPECT_EQ(get("frameMain")->width(), Tw(15270));
    EXPECT_EQ(get("lstItems")->width(), Tw(3600));
    EXPECT_EQ(get("frameItem")->x(), Tw(3750));
    EXPECT_EQ(get("lstItems")->height(), Tw(8055)); // what the screen leaves of 8340
    EXPECT_EQ(ClippedCaptions(window), QStringList());
    window->SetScreenWidth(1280);
    EXPECT_EQ(get("frameMain")->width(), Tw(19110));
    EXPECT_EQ(get("lstItems")->width(), Tw(7350));
    EXPECT_EQ(get("cmdFilerType")->x(), Tw(6765));
    EXPECT_EQ(get("frameEdit")->x(), Tw(15090));
    EXPECT_TRUE(get<QAction>("mnu_view_1280")->isChecked());
    EXPECT_FALSE(get<QAction>("mnu_view_1024")->isChecked());
    EXPECT_EQ(ClippedCaptions(window), QStringList());
    // The font size reaches the item list but not the flags list.
    window->SetListFontSize(10);
    EXPECT_EQ(get("lstItems")->font().pointSize(), 10);
    EXPECT_NE(get("lstFlags")->font().pointSize(), 10);
    EXPECT_TRUE(get<QAction>("mnu_view_font10")->isChecked());
    // Both view settings are written to the config file.
    EXPECT_EQ(ReadIni("Config", "ScreenWidth", ConfigFilePath()), QStringLiteral("1280"));
    EXPECT_EQ(ReadIni("Config", "ListFontSize", ConfigFilePath()), QStringLiteral("10"));
}

TEST_F(PythonItemsWindow, SaveKeepsTheMarkWhenNothingWasWrittenAndClosingAsks) {
    // With no item selected, showing the line opens nothing.
    click("cmdShowPython");
    EXPECT_TRUE(plat.modalWindows.isEmpty());
    select("club");
    click("cmdShowPython");
    EXPECT_EQ(MsgTitle, QStringLiteral("Python item line"));
    EXPECT_EQ(MsgText, QStringLiteral("Python line of the selected item:"));
    EXPECT_EQ(MsgEntry, PyItemLines[window->CurItemLine]);

    box("txtCost")->setText(QStringLiteral("12"));
    ASSERT_TRUE(window->UpdatePythonItem(false));
    const QString entry = PyItemLines[window->CurItemLine];
    plat.answer(MsgAnswer::Yes);
    click("cmdSave");
    // The old file is kept under a time-stamped name next to the module files.
    const QString backup = copy.file(QStringLiteral("module_items_4-3-2011_9h5m7s.py"));
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_FALSE(window->UnsavedItems);
    EXPECT_EQ(plat.boxes.back().title, QStringLiteral("Items saved..."));
    EXPECT_EQ(plat.boxes.back().text,
              QStringLiteral("Backup created of old module_items.py to ") + backup +
                  QStringLiteral("\r\n\r\nChanges have been saved to module_items.py in your "
                                 "module system directory."));
    // The file holds the stored entry in its on-disk form.
    EXPECT_TRUE(copy.read(QStringLiteral("module_items.py")).contains(ToFileBytes(entry)));

    // A failed save keeps the mark, so the close question still guards the changes.
    box("txtCost")->setText(QStringLiteral("13"));
    ASSERT_TRUE(window->UpdatePythonItem(false));
    // Makes the coming save fail.
    FailNextSaveAfter(0);
    plat.answer(MsgAnswer::No);
    click("cmdSave");
    // A failed save keeps the unsaved mark.
    EXPECT_TRUE(window->UnsavedItems);
    EXPECT_EQ(plat.boxes.back().title, QStringLiteral("Error..."));

    // Answering No to the close question keeps the editor open and the main window closed.
    plat.answer(MsgAnswer::No);
    trigger("mnu_file_main");
    EXPECT_EQ(plat.boxes.back().text, QStringLiteral("You have unsaved data in the memory. Do you "
                                                     "really want to close this editor?"));
    EXPECT_FALSE(hasTopLevel(QStringLiteral("frmMain")));
    EXPECT_FALSE(window->BackToMain);
    // Yes gives up the changes and returns to the main window.
    plat.answer(MsgAnswer::Yes);
    trigger("mnu_file_main");
    EXPECT_TRUE(hasTopLevel(QStringLiteral("frmMain")));
}

} // namespace
