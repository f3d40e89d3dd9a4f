// What a module author sees in the diff after a run of edits and saves: only
// the entries they changed, deleted or added (and a troop's upgrade calls),
// each comment still with the entry it stood beside, every other byte as it
// was on disk before the save.
#include "ms_editors/items/frmPythonItems.h"
#include "ms_editors/party_templates/frmPythonPartyTemp.h"
#include "ms_editors/troops/frmPythonTroops.h"

#include "module_system/PythonEntryLists.h"
#include "module_system/modPythonItems.h"
#include "module_system/modPythonPartyTemp.h"
#include "module_system/modPythonTroops.h"
#include "platform/TextFile.h"

#include "PythonEditorFixture.h"
#include "support/Pythons.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The controls of one editor.
struct Editor {
    // Name of the module file, used both to write a sequence's text and to read the saved result.
    const char* file;
    // Object names of the list box, the id box and the add and delete buttons, looked up through
    // list(), box() and button().
    const char* list;
    const char* rowPrefix; // before the id in a row
    const char* idBox;
    const char* add;
    const char* del;
    const char* scan; // the menu entry that rewrites every entry
    // The global table that the editor's loader fills. entry() reads it after the run to fill the
    // {id} placeholders.
    const PythonLines& table;
};

// A run of edits, one word each: "del:a" deletes a, "ren:a=b" renames a to b,
// "up:a=b" gives troop a the first upgrade path b, "add:a=b" adds b behind a
// ("end:a=b" at the end of the list, a its model),
// "scan" rewrites every entry, "save" saves without a backup, "show:a" shows a,
// which the editor refuses naming its line as `told` does ("show:a!": Python
// can't read a either, and the refusal asks to check its syntax). What the file then
// holds: the fixture with each `before` replaced by its `after`, in which
// "{b}" stands for the entry b as the editor wrote it.
struct Sequence {
    // Used as the test instance's name through Named and PrintTo, so it must be unique within an
    // instantiation.
    const char* name;
    const char* steps;
    // Applied in order to the file as read before the edits. QByteArray::replace changes every
    // occurrence of before.
    std::vector<std::pair<QByteArray, QByteArray>> changes;
    // Setting either folder or text makes run() reopen the editor, and then the result is read
    // from other instead of copy.
    const char* folder = nullptr; // of the files, when not the fixture's own
    const char* text = nullptr;   // the edited file's text, when not the fixture's
    const char* told = nullptr;   // what the boxes at open name once ("Line 4: the entry ...")
    // Makes gtest print a parameter by its name instead of its bytes.
    friend void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }
};

// Drives one editor window through a Sequence, then checks the whole saved file against the
// original with the sequence's changes applied.
template <class Window> class EditSequence : public PythonEditorTest<Window> {
protected:
    // Every test starts from the files in ms_editors/sequences.
    EditSequence()
        : PythonEditorTest<Window>(QStringLiteral(QE_TEST_DATA_DIR "/ms_editors/sequences")) {}

    // Clicks the row whose second space-separated word is rowPrefix + id, such as "trp_lute" for
    // lute. If no row matches, the test fails but the run goes on with the selection unchanged.
    void select(const Editor& e, const QString& id) {
        ListBox* list = this->list(QLatin1String(e.list));
        const QString wanted = QLatin1String(e.rowPrefix) + id;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().section(u' ', 1, 1) == wanted) {
                ClickRow(list, row);
                return;
            }
        }
        ADD_FAILURE() << "no row " << wanted.toStdString();
    }
    void typeId(const Editor& e, const QString& id) {
        typeInto(this->box(QLatin1String(e.idBox)), id);
    }
    // Selecting all first makes the keys replace the box's text. cmdUpdate then commits it before
    // the next step.
    void typeInto(QLineEdit* box, const QString& id) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, id);
        Click(this->button(QStringLiteral("cmdUpdate")));
    }
    // Returns the file bytes of the entry with this id, as the editor left it in the table. Both
    // openers are tried, so one helper serves troops, items and party templates. An id that is not
    // found fails the test and yields empty bytes.
    QByteArray entry(const Editor& e, const QString& id) {
        for (const QString& element : e.table.texts()) {
            if (IsPythonEntry(element, u'[') || IsPythonEntry(element, u'(')) {
                if (PythonEntryId(element) == id)
                    return ToFileBytes(element);
            }
        }
        ADD_FAILURE() << "no entry " << id.toStdString();
        return QByteArray();
    }

    void run(const Editor& e, const Sequence& s) {
        // A sequence's own text replaces the fixture file before the editor is reopened on it.
        if (s.text)
            this->copy.write(QLatin1String(e.file), s.text);
        this->plat.boxes.clear();
        if (s.folder || s.text)
            this->reopenOn(s.folder ? QLatin1String(s.folder) : this->copy.folder());
        const QString told = QString::fromUtf8(s.told);
        if (s.told) {
            // The box texts are joined with '|', and told must occur exactly once, so a problem
            // named twice fails.
            EXPECT_EQ(this->plat.boxTexts().join(u'|').count(told), 1) << told.toStdString();
        }
        // After a reopen the editor works on other, so the file is read and compared there.
        const ModuleCopy& files = s.folder || s.text ? *this->other : this->copy;
        ASSERT_TRUE(ShowActive(this->window));
        // original is the file as loaded: the base that the expected text is built from.
        const QByteArray original = files.read(QLatin1String(e.file));
        // What python2 and python3 read before the edits, they read after the saves.
        static const QStringList pythons{FindPython(QStringLiteral("2")),
                                         FindPython(QStringLiteral("3"))};
        const auto reads = [&](const QString& python) {
            QString said;
            // PythonReadsModule gets the folder and the module name without ".py". Its message
            // goes into said and is not used.
            return python.isEmpty() || PythonReadsModule(python, files.folder(),
                                                         QLatin1String(e.file).chopped(3), said);
        };
        // Records, per interpreter, whether it read the file before any edit. Only those
        // interpreters must read it afterwards.
        QList<bool> pythonRead;
        for (const QString& python : pythons)
            pythonRead.append(reads(python));
        // For "ren:harp=harp2", what is "ren", from is "harp" and to is "harp2". A '!' on from, as
        // in "show:q!", is stripped and marks that Python refuses that entry too. Steps without
        // '=' leave to empty.
        for (const QString& step : QString::fromLatin1(s.steps).split(u' ')) {
            const QString what = step.section(u':', 0, 0);
            QString from = step.section(u':', 1).section(u'=', 0, 0);
            const bool pythonRefuses = from.endsWith(u'!');
            from.remove(u'!');
            const QString to = step.section(u'=', 1);
            if (what == u"save") {
                // The answer is queued before the click because the backup question comes up
                // during it.
                this->plat.answer(MsgAnswer::No); // no backup
                Click(this->button(QStringLiteral("cmdSave")));
                continue;
            }
            if (what == u"scan") {
                // A Yes is queued before the menu is triggered, for the question the scan raises.
                this->plat.answer(MsgAnswer::Yes);
                this->trigger(QLatin1String(e.scan));
                continue;
            }
            // Every other step first selects the entry named from.
            select(e, from);
            if (what == u"show") {
                // Selecting an entry the editor can't show raises a refusal. The regex takes its
                // "Line N: the entry "id"" head, which must be named in told, and "check its
                // syntax" must appear exactly for steps marked '!'.
                static const QRegularExpression named(
                    QStringLiteral("Line \\d+: the entry \"\\w+\""));
                // The last box is the refusal raised by the select above.
                const QString refusal = this->plat.boxTexts().last();
                const QString head = named.match(refusal).captured();
                EXPECT_TRUE(!head.isEmpty() && told.contains(head)) << head.toStdString();
                EXPECT_EQ(refusal.contains(QStringLiteral("check its syntax")), pythonRefuses);
            } else if (what == u"del") {
                // Yes confirms the delete, queued before the click that asks.
                this->plat.answer(MsgAnswer::Yes);
                Click(this->button(QLatin1String(e.del)));
            } else if (what == u"up") {
                // Types to into the line edit of the first upgrade box and commits it through
                // cmdUpdate.
                typeInto(this->template get<QComboBox>(QStringLiteral("cmbUpgrade1"))->lineEdit(),
                         to);
            } else if (what == u"add" || what == u"end") {
                // true for add puts the new entry behind the selected one, and false for end puts
                // it at the end of the list. The new entry then takes to as its id.
                this->answerWhereToAdd(what == u"add");
                Click(this->button(QLatin1String(e.add)));
                typeId(e, to);
            } else {
                // Any other word, ren included, types to as the selected entry's new id.
                typeId(e, to);
            }
        }
        // Each change applies to the text as the earlier ones left it, so a later before can match
        // text that an earlier after wrote.
        QByteArray expected = original;
        // For example, "{harp2}" captures harp2 and is replaced by entry(e, "harp2"), the bytes
        // the editor wrote for that entry.
        static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
        for (const auto& [before, after] : s.changes) {
            // Fails here if a before is not in the text when its turn comes, instead of changing
            // nothing.
            ASSERT_TRUE(expected.contains(before)) << before.toStdString();
            QString text = FromFileBytes(after);
            for (const auto& m : placeholder.globalMatch(text))
                text.replace(m.captured(0), FromFileBytes(entry(e, m.captured(1))));
            expected.replace(before, ToFileBytes(text));
        }
        // The whole file is compared, so any byte changed outside the listed changes fails the
        // test.
        EXPECT_EQ(FromFileBytes(files.read(QLatin1String(e.file))), FromFileBytes(expected));
        EXPECT_EQ(this->plat.errors(), QStringList());
        // An interpreter that could not read the file before the edits is not held to reading it
        // afterwards.
        for (qsizetype k = 0; k < pythons.size(); ++k)
            EXPECT_TRUE(!pythonRead[k] || reads(pythons[k])) << pythons[k].toStdString();
    }
};

// The lines of the fixtures that the rows change.
const char* const Lute = "  [\"lute\",\"Lute Player\",\"Lute Players\",tf_guarantee_boots,"
                         "no_scene,reserved,fac_commoners,\n"
                         "   [itm_lute],def_attrib,wp(40),knows_common,man_face_young_1], #lute\n";
// Each of these fixture lines carries a trailing comment, so the sequences can check which comment
// stays with a renamed entry and which goes with a deleted one.
const char* const Harp = "  [\"harp\",\"Harp Player\",\"Harp Players\",tf_guarantee_boots,"
                         "no_scene,reserved,fac_commoners,\n"
                         "   [itm_harp],def_attrib,wp(40),knows_common,man_face_young_1], "
                         "#early harp/lyre\n";
// Its inventory on a line of its own, as one real module writes every troop.
const char* const Peasant =
    "  [\"peasant\",\"Peasant\",\"a peasant\",tf_guarantee_all,0,0,\"fac_commoners\",\n"
    "   [\"itm_old_coarse_tunic\",\"itm_ragged_shirt\",\"itm_old_knife\"],\n"
    "   str_8|agi_8,wp(50),knows_riding_1,default_face_1,default_face_2],\n";
// Item lines with comments, used for items the way Lute and Harp are used for troops.
const char* const Oil = " [\"oil\",\"Oil\", [(\"oil\",0)], itp_type_goods|itp_consumable, 0, "
                        "450,weight(50)|abundance(60)|max_ammo(50),imodbits_none], #x3 for oil\n";
const char* const Wine =
    " [\"wine\",\"Wine\", [(\"amphora\",0)], itp_type_goods|itp_consumable, 0, "
    "220,weight(30)|abundance(60)|max_ammo(50),imodbits_none], #for the feast\n";
// Party template lines with the comments "#a" and "#b", used in the same way.
const char* const Looters =
    "  (\"looters\",\"Looters\",icon_axeman,0,fac_outlaws,bandit_personality,[(trp_lute,3,10)]), "
    "#a\n";
const char* const Raiders =
    "  (\"raiders\",\"Raiders\",icon_axeman,0,fac_outlaws,bandit_personality,[(trp_lute,4,12)]), "
    "#b\n";

// In DeleteThenRenameTheNeighbour, deleting lute removes its line and its upgrade call. Renaming
// harp writes {harp2}, keeps "#early harp/lyre", and rewrites harp's call as
// upgrade(troops,"harp2","drum"), with the spaces dropped and the trailing comma kept. In
// RepeatedLinesBetweenTwoEditsStay, lute's call keeps "harp" as its target after harp becomes
// harp2.
const Sequence TroopSequences[] = {
    {"DeleteThenRenameTheNeighbour",
     "del:lute ren:harp=harp2 save",
     {{Lute, ""},
      {Harp, "{harp2} #early harp/lyre\n"},
      {"upgrade(troops,\"lute\",\"harp\")\nupgrade(troops, \"harp\", \"drum\"),",
       "upgrade(troops,\"harp2\",\"drum\"),"}}},
    {"SecondSaveKeepsWhatTheFirstWrote",
     "ren:harp=harp2 save del:lute scan save save",
     {{Lute, ""},
      {Harp, "{harp2} #early harp/lyre\n"},
      {"upgrade(troops,\"lute\",\"harp\")\nupgrade(troops, \"harp\", \"drum\"),",
       "upgrade(troops,\"harp2\",\"drum\"),"}}},
    {"AddedWhereOneWasDeletedTakesNoComment",
     "del:harp add:lute=bard save",
     {{Harp, ""},
      {Lute, QByteArray(Lute) + "{bard}\n"},
      {"upgrade(troops, \"harp\", \"drum\"),\n", "upgrade(troops,\"bard\",\"harp\")\n"}}},
    {"RepeatedLinesBetweenTwoEditsStay",
     "ren:lute=lute2 ren:harp=harp2 save",
     {{Lute, "{lute2} #lute\n"},
      {Harp, "{harp2} #early harp/lyre\n"},
      {"\"lute\",\"harp\")\nupgrade(troops, \"harp\", \"drum\"),",
       "\"lute2\",\"harp\")\nupgrade(troops,\"harp2\",\"drum\"),"}}},
    {"AddThenDeleteGivesTheFileBack", "add:harp=bard save del:bard save", {}},
    {"InventoryOnALineOfItsOwnIsPartOfItsTroop",
     "del:peasant ren:drum=drum2 save",
     {{Peasant, ""},
      {"  [\"drum\",\"Drummer\",\"Drummers\",0,no_scene,reserved,fac_commoners,[],"
       "def_attrib,wp(20),knows_common,0],\n",
       "{drum2}\n"}}},
    // What a show would refuse is named at open by its line, once; a scan and a save keep it.
    {"TenFieldsAreNamedAtOpen",
     "show:ten scan save",
     {},
     nullptr,
     "x\ntroops = [\n [\"a\",\"A\",\"As\",0,0,0,0,\n  [],0,0,0,0],\n "
     "[\"ten\",\"T\",\"Ts\",0,0,0,0,[],0,0],\n]\n",
     "module_troops.py: 1 entry of its list could not be read completely, so the editor shows what "
     "it can read of it but can't update it or use it as a template:\r\n\r\nLine 5: the entry "
     "\"ten\" holds 10 fields, where a troop holds at least 11.\r\n\r\nA save keeps it as it is; "
     "edit it in a text editor."},
    {"ACommaBehindACommaIsNamedAtOpen",
     "ren:a=a2 save",
     {{" [\"a\",\"A\",\"As\",0,0,0,0,[],0,0,0],", "{a2}"}},
     nullptr,
     "x\ntroops = [\n [\"a\",\"A\",\"As\",0,0,0,0,[],0,0,0],\n ,\n]\n",
     "Line 4: a comma stands here behind the comma that ends line 3, with no entry between"},
    {"AQuoteLeftOpenIsNamedOnce",
     "show:q!",
     {},
     nullptr,
     "x\ntroops = [\n [\"q\",\"Q,\"Qs\",0,0,0,0,[],0,0,0],\n]\n",
     "Line 3: the entry \"q\" cannot be read: a quote on line 3 is not closed."},
    {"DamageIsNamedOnce",
     "show:b save",
     {},
     nullptr,
     "x\ntroops = [\n [\"b\",\"B\",\"Bs\",0,\n [\"c\",\"C\",\"Cs\",0,0,0,0,[],0,0,0,0],\n]\n",
     "Line 3: the entry \"b\""},
    // Laid out comma first: what goes takes its comma along, what comes brings one.
    {"CommaFirstInABlock",
     "del:c add:b=n save",
     {{" , [\"c\",\"C\",\"Cs\",0,0,0,0,[],0,0,0]\n", " ,\n{n}\n"}},
     nullptr,
     "x\ntroops = [\n [\"a\",\"A\",\"As\",0,0,0,0,[],0,0,0],\n]\ntroops += [\n "
     "[\"b\",\"B\",\"Bs\",0,0,0,0,"
     "[],0,0,0]\n , [\"c\",\"C\",\"Cs\",0,0,0,0,[],0,0,0]\n ,\n "
     "[\"d\",\"D\",\"Ds\",0,0,0,0,[],0,0,0]\n]\n"},
    // Deletes leave one entry of a list laid out comma first: the one added
    // behind it brings its comma, and the last one's comma line goes along.
    {"CommaFirstDeletedDownToOne",
     "del:a del:c add:b=n save",
     {{" [\"a\",\"A\",\"As\",0,0,0,0,[],0,0,0]\n , [\"b\"", " [\"b\""},
      {" , [\"c\",\"C\",\"Cs\",0,0,0,0,[],0,0,0]\n", " ,\n{n}\n"}},
     nullptr,
     "x\ntroops = [\n [\"a\",\"A\",\"As\",0,0,0,0,[],0,0,0]\n , "
     "[\"b\",\"B\",\"Bs\",0,0,0,0,[],0,0,0]\n , [\"c\",\"C\",\"Cs\",0,0,0,0,[],0,0,0]\n]\n"},
};
// Upgrade calls with a comma before the closing bracket are the troop's own.
const char* const Piper = "  [\"piper\",\"Piper\",\"Pipers\",0,no_scene,reserved,fac_commoners,[],"
                          "def_attrib,wp(20),knows_common,0],\n";
// The call ends in a comma before ")". RenameAndEditTheCall expects the rewritten call to keep it,
// as upgrade(troops,"piper2","drum",).
const char* const PiperCall = "upgrade(troops,\"piper\",\"fifer\",)\n";
// upgrade2 names two targets, and an up step replaces only the first: "drum" becomes "piper" while
// "harp" stays. Deleting fifer removes the call but leaves "# band".
const char* const FiferCall = "upgrade2(troops, \"fifer\", \"drum\", \"harp\", ), # band\n";
const Sequence ClosingCommaSequences[] = {
    {"RenameAndEditTheCall",
     "ren:piper=piper2 up:piper2=drum save",
     {{Piper, "{piper2}\n"}, {PiperCall, "upgrade(troops,\"piper2\",\"drum\",)\n"}}},
    {"DeleteTakesTheCall",
     "del:fifer save",
     {{"  [\"fifer\",\"Fifer\",\"Fifers\",0,no_scene,reserved,fac_commoners,[],def_attrib,wp(20),"
       "knows_common,0],\n",
       ""},
      {FiferCall, "# band\n"}}},
    {"EditTheCallTwice",
     "up:fifer=lute save up:fifer=piper save",
     {{FiferCall, "upgrade2(troops,\"fifer\",\"piper\",\"harp\",), # band\n"}}},
};
// In CommaFirst, deleting a takes the " ," line after it along. end places n behind b and before
// items_end, which stays last, with a comma line of its own.
const Sequence ItemSequences[] = {
    {"FieldsMissingAndTwoCommasAreNamedAtOpen",
     "show:seven show:comma! scan save",
     {},
     nullptr,
     "x\nitems = [\n [\"seven\",[(\"s\",0)],0,0,1,weight(1),0],\n"
     " [\"comma\",\"C\",[(\"c\",0)],0,0,1,weight(1),0],,\n]\n",
     "Line 3: the entry \"seven\" holds 7 fields, where an item holds at least 8.\r\nLine 4: the "
     "entry \"comma\" is followed by \",,\" behind its closing bracket, where only a comma may "
     "stand. Python can't read two commas in a row either: the module will not build until this is "
     "corrected.\r\n\r\nA save keeps them as they are"},
    {"TwoCommasBehindEntriesThatShareALine",
     "show:c! show:d! ren:b=b2 save",
     {{" [\"b\",\"B\",[(\"b\",0)],0,0,1,weight(1),0], ", "{b2}\n "}}, // takes a line of its own
     nullptr,
     "x\nitems = [\n [\"b\",\"B\",[(\"b\",0)],0,0,1,weight(1),0], [\"c\",\"C\",[(\"c\",0)],0,0,1,"
     "weight(1),0],,\n [\"d\",\"D\",[(\"d\",0)],0,0,1,weight(1),0],,]\n",
     "Line 3: the entry \"c\" is followed by \",,\" behind its closing bracket, where only a comma "
     "may stand. Python can't read two commas in a row either: the module will not build until "
     "this is corrected.\r\nLine 4: the entry \"d\" is followed by \",,\""},
    {"DeleteThenRenameTheNeighbour",
     "del:oil ren:wine=wine2 save",
     {{Oil, ""}, {Wine, "{wine2}\n"}}},
    {"AddedWhereOneWasDeletedTakesNoComment",
     "del:wine save add:oil=ale scan save",
     {{Wine, ""}, {Oil, QByteArray(Oil) + "{ale}\n"}}},
    {"RepeatedLinesBetweenTwoEditsStay",
     "ren:oil=oil2 ren:wine=wine2 save",
     {{Oil, "{oil2}\n"}, {Wine, "{wine2}\n"}}},
    {"CommaFirst",
     "del:a end:b=n save",
     {{" [\"a\",\"A\",[],0,0,1,0,0]\n ,\n", ""},
      {"0]\n , [\"items_end\"", "0]\n ,\n{n}\n , [\"items_end\""}},
     nullptr,
     "x\nitems = [\n [\"a\",\"A\",[],0,0,1,0,0]\n ,\n [\"b\",\"B\",[],0,0,1,0,0]\n , "
     "[\"items_end\",\"E\",[],0,0,1,0,0]\n]\n"},
};
// In CommaFirstOverABackslash, deleting a and b takes their comma lines and the backslash line. c,
// now followed by n, gets a comma at its end.
const Sequence TemplateSequences[] = {
    {"SixFieldsAreNamedAtOpen",
     "show:six scan save",
     {},
     nullptr,
     "x\nparty_templates = [\n (\"a\",\"A\",0,0,0,0,[]),\n (\"six\",\"S\",0,0,0,[]),\n]\n",
     "Line 4: the entry \"six\" holds 6 fields, where a party template holds at least 7."},
    {"DeleteThenRenameTheNeighbour",
     "del:looters ren:raiders=raiders2 save",
     {{Looters, ""}, {Raiders, "{raiders2} #b\n"}}},
    {"AddedWhereOneWasDeletedTakesNoComment",
     "del:raiders add:looters=robbers save",
     {{Raiders, ""}, {Looters, QByteArray(Looters) + "{robbers}\n"}}},
    {"RepeatedLinesBetweenTwoEditsStay",
     "ren:looters=l2 scan ren:raiders=r2 save save",
     {{Looters, "{l2} #a\n"}, {Raiders, "{r2} #b\n"}}},
    {"CommaFirstBeforeTheClosingComma",
     "del:b ren:a=a2 add:a2=n save",
     {{" (\"a\",\"A\",0,0,0,0,[])\n , (\"b\",\"B\",0,0,0,0,[])\n", "{a2}\n ,\n{n}\n"}},
     nullptr,
     "x\nparty_templates = [\n (\"a\",\"A\",0,0,0,0,[])\n , (\"b\",\"B\",0,0,0,0,[])\n ,\n]\n"},
    {"CommaFirstOverABackslash",
     "del:a del:b add:c=n save",
     {{" (\"a\",\"A\",0,0,0,0,[])\n , \\\n (\"b\",\"B\",0,0,0,0,[])\n , (\"c\",\"C\",0,0,0,0,[])\n",
       " (\"c\",\"C\",0,0,0,0,[]),\n{n}\n"}},
     nullptr,
     "x\nparty_templates = [\n (\"a\",\"A\",0,0,0,0,[])\n , \\\n (\"b\",\"B\",0,0,0,0,[])\n , "
     "(\"c\",\"C\",0,0,0,0,[])\n]\n"},
};

// A list in blocks: "troops = [", then blocks that "troops += [" adds.
const char* const Blocks = QE_TEST_DATA_DIR "/module_system/blocks";
// The last entry of the last block, with no comma after it. AddAtTheEndOfTheLastBlock expects the
// add to give it one before {bard}.
const char* const Watchman =
    "  [\"watchman\",\"Watchman\",\"Watchmen\",tf_guarantee_boots|tf_guarantee_armor|"
    "tf_guarantee_helmet|tf_guarantee_shield,no_scene,reserved,fac_commoners,\n   [itm_bolts,"
    "itm_spiked_club,itm_fighting_pick,itm_sword_medieval_a,itm_leather_jerkin,itm_padded_cloth,"
    "itm_leather_gloves],\n   def_attrib|level(9),wp(75),knows_common|knows_shield_1,"
    "mercenary_face_1, mercenary_face_2]\n";
// DeleteTheLastEntryOfABlockAndRewriteAll expects deleting it to remove its upgrade call to
// watchman as well.
const char* const Townsman =
    "  [\"townsman\",\"Townsman\",\"Townsmen\",tf_guarantee_boots|tf_guarantee_armor,no_scene,"
    "reserved,fac_commoners,\n   [itm_cleaver,itm_knife,itm_club,itm_quarter_staff,itm_dagger,"
    "itm_stones,itm_leather_cap,itm_linen_tunic],\n   def_attrib|level(4),wp(60),knows_common,"
    "mercenary_face_1, mercenary_face_2], # the town's own\n";
// In NewUpgradeCallBesideTheOthersNotBehindAFunction, watchman's new call is expected right after
// townsman's call.
const Sequence TroopBlockSequences[] = {
    {"AddAtTheEndOfTheLastBlock",
     "end:watchman=bard save",
     {{"mercenary_face_2]\n]", "mercenary_face_2],\n{bard}\n]"}},
     Blocks},
    {"DeleteTheLastEntryOfABlockAndRewriteAll",
     "del:townsman scan save",
     {{Townsman, ""}, {"upgrade(troops,\"townsman\",\"watchman\")\n", ""}},
     Blocks},
    {"EmptyTheLastBlock", "del:watchman save", {{Watchman, ""}}, Blocks},
    {"NewUpgradeCallBesideTheOthersNotBehindAFunction",
     "up:watchman=farmer save",
     {{"\"townsman\",\"watchman\")\n",
       "\"townsman\",\"watchman\")\nupgrade(troops,\"watchman\",\"farmer\")\n"}},
     Blocks},
};
// end adds axe inside the last block, right before the items_end entry.
const Sequence ItemBlockSequences[] = {
    {"AddAtTheEndBeforeItemsEndInTheLastBlock",
     "end:falchion=axe save",
     {{" [\"items_end\"", "{axe}\r\n [\"items_end\""}},
     Blocks},
};

// Each suite pairs one editor window with Sequence parameters. The TEST_P bodies supply that
// window's control names.
class TroopSequence : public EditSequence<frmPythonTroops>,
                      public ::testing::WithParamInterface<Sequence> {};
class ItemSequence : public EditSequence<frmPythonItems>,
                     public ::testing::WithParamInterface<Sequence> {};
class TemplateSequence : public EditSequence<frmPythonPartyTemp>,
                         public ::testing::WithParamInterface<Sequence> {};

// Troop rows show trp_ before the id, and the scan menu entry is mnu_edit_scan.
TEST_P(TroopSequence, ChangesOnlyWhatWasEdited) {
    run({"module_troops.py", "lstTroops", "trp_", "txtTroopID", "cmdAddTroop", "cmdDeleteTroop",
         "mnu_edit_scan", PyTroopLines},
        GetParam());
}
// Item rows show itm_, and the menu entry that rewrites every item is mnu_edit_hardtest.
TEST_P(ItemSequence, ChangesOnlyWhatWasEdited) {
    run({"module_items.py", "lstItems", "itm_", "txtItemID", "cmdAddItem", "cmdDeleteItem",
         "mnu_edit_hardtest", PyItemLines},
        GetParam());
}
// Party template rows show the bare id, and their add and delete buttons are cmdAdd and cmdDelete.
TEST_P(TemplateSequence, ChangesOnlyWhatWasEdited) {
    run({"module_party_templates.py", "lstPT", "", "txtPTID", "cmdAdd", "cmdDelete",
         "mnu_edit_scan", PyPTLines},
        GetParam());
}

// Names each instance after its sequence. The prefixes ClosingComma and Blocks keep
// TroopSequence's and ItemSequence's several tables in separate name spaces.
const auto Named = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(, TroopSequence, ::testing::ValuesIn(TroopSequences), Named);
INSTANTIATE_TEST_SUITE_P(ClosingComma, TroopSequence, ::testing::ValuesIn(ClosingCommaSequences),
                         Named);
INSTANTIATE_TEST_SUITE_P(, ItemSequence, ::testing::ValuesIn(ItemSequences), Named);
INSTANTIATE_TEST_SUITE_P(Blocks, TroopSequence, ::testing::ValuesIn(TroopBlockSequences), Named);
INSTANTIATE_TEST_SUITE_P(Blocks, ItemSequence, ::testing::ValuesIn(ItemBlockSequences), Named);
INSTANTIATE_TEST_SUITE_P(, TemplateSequence, ::testing::ValuesIn(TemplateSequences), Named);

} // namespace
