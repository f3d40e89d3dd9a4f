/*
 * Edits the party templates of module_party_templates.py through a list of entries and a form of
 * names, menu, faction, flag and personality term lists and six member rows. Clicking a row finds
 * its table line in PyPTLines, parses it into m_shownPT and fills the form; formPT lays the form
 * over m_shownPT so that fields the form does not show go back as read. UpdatePythonPT checks the
 * form with formAcceptable, builds the one-line entry and either inserts it at InsertPTLine (add
 * mode) or replaces CurPTLine, then marks UnsavedPT. Add mode starts in AddPythonPT from a
 * readable shown template and ends when the add succeeds or a row is clicked. The handlers share
 * CurPTLine, InsertPTLine, PTAddMode, m_ptReadable and m_shownPT.
 */
#include "ms_editors/party_templates/frmPythonPartyTemp.h"

#include "module_system/PythonEntryTable.h"
#include "module_system/PythonListDamage.h"
#include "module_system/frmPythonNewEntry.h"
#include "module_system/modPythonPartyTemp.h"
#include "module_system/modPythonTroops.h"
#include "ms_editors/party_templates/PythonPTLists.h"
#include "ms_editors/party_templates/PythonPTTable.h"
#include "platform/MessageBox.h"
#include "platform/gui/Controls.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/Layout.h"
#include "platform/gui/ListRows.h"
#include "platform/gui/SharedRows.h"
#include "platform/gui/TermList.h"
#include "shell/EditorFactories.h"
#include "shell/EditorMessages.h"
#include "shell/modMain.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Joins the lines of the delete warning.
const QString CrLf = QStringLiteral("\r\n");
// Size of the window's content below the menu bar, in twips.
constexpr int ContentWidth = 15270;
constexpr int ContentHeight = 8025;

// The shared message boxes under the names this window's handlers use.
void (&information)(const QString&) = ShowInformation;
void (&refusal)(const QString&) = RefuseInput;
void (&showResult)(const QString&, const QString&, const QString&) = ShowResult;

// Names one control of a member row by its index: indexed("txtPTMin", 3) gives "txtPTMin(3)", so
// the six rows get distinct object names.
QString indexed(const char* name, int i) {
    return QLatin1String(name) + u'(' + QString::number(i) + u')';
}

// The edit box, the three buttons and the list of a term list (flags,
// personality), named after `term`: txt<term>, cmd<term>Add/Change/Del, lst<term>.
void termControls(QGroupBox* frame, const char* term, QLineEdit*& txt, QPushButton*& add,
                  QPushButton*& change, QPushButton*& del) {
    txt = new QLineEdit(frame);
    txt->setObjectName(QStringLiteral("txt") + QLatin1String(term));
    AddTermButtons(frame, term, add, change, del);
}

// Places the edit box at `top`, the buttons in a row under it and the list
// below them down to `bottom`, inside a frame 3600 twips wide.
void placeTermControls(int top, int bottom, QLineEdit* txt, QPushButton* add, QPushButton* change,
                       QPushButton* del, ListBox* list) {
    // The three buttons are 1080 wide at 120, 1260 and 2400, with gaps of 60, so the last ends at
    // 3480, the same right edge as the edit box (120 + 3360).
    Place(txt, 120, top, 3360, 315);
    Place(add, 120, top + 390, 1080, 345);
    Place(change, 1260, top + 390, 1080, 345);
    Place(del, 2400, top + 390, 1080, 345);
    // The list fills what is left: for the personality frame (660 to 3990) it starts at 1470 and
    // is 2520 high.
    Place(list, 120, top + 810, 3360, bottom - top - 810);
}

} // namespace

frmPythonPartyTemp::frmPythonPartyTemp(QWidget* parent) : EditorWindow(parent) {
    build("frmPythonPartyTemp");
}

void frmPythonPartyTemp::buildControls() {
    frameParties = AddFrame(this, "frameParties", QStringLiteral("Parties"));
    setCentralWidget(frameParties);
    QWidget* f = frameParties;
    using Keys = InputBox::Keys;

    lblPartyTemplates = AddLabel(f, "lblPartyTemplates", QStringLiteral("List of party templates"));
    lstPT = Named(new ListBox(f), "lstPT");
    lstPT->setFont(QFont(QStringLiteral("Microsoft Sans Serif")));
    lblPartiyTemplatesEditor = AddHeading(f, "lblPartiyTemplatesEditor", 120, 240, 6840, 795);
    frameAdd = AddAddDeleteFrame(f, QStringLiteral("Add/Delete Item"), "cmdAdd", cmdAdd,
                                 "cmdDelete", cmdDelete);
    framePython = AddShowPythonFrame(f, QStringLiteral("Show PT"), cmdShowPython);
    frameEdit = AddUpdateSaveFrame(f, "cmdUpdate", QStringLiteral("Update PT"), cmdUpdate, cmdSave);

    framePT = AddFrame(f, "framePT", QStringLiteral("Party Template"));
    QWidget* t = framePT;
    Frame12 = AddFrame(t, "Frame12", QStringLiteral("Names"));
    AddLabel(Frame12, "lblPTID", QStringLiteral("PT ID:"), 120, 330, 900);
    AddLabel(Frame12, "lblPTName", QStringLiteral("PT name:"), 120, 690, 900);
    // The id and the faction boxes take the BlankToUnderscore key rule; UpdatePythonPT applies
    // their ruledText to changed text that got in some other way than typing.
    InputBox* id = AddInputBox(Frame12, "txtPTID", Keys::BlankToUnderscore);
    InputBox* name = AddInputBox(Frame12, "txtPTName");
    txtPTID = id;
    txtPTName = name;
    lblMenu = AddLabel(t, "lblMenu", QStringLiteral("Menu:"));
    txtMenu = AddInputBox(t, "txtMenu");
    Frame13 = AddFrame(t, "Frame13", QStringLiteral("Faction"));
    InputBox* faction = AddInputBox(Frame13, "txtFaction", Keys::BlankToUnderscore);
    txtFaction = faction;
    // Enter would do nothing useful in these boxes; it is dropped.
    for (InputBox* box : {id, name, faction})
        box->onEnter = [] {};

    Frame1 = AddFrame(t, "Frame1", QStringLiteral("Flags"));
    AddLabel(Frame1, "lblFlags", QStringLiteral("Available flags:"), 120, 270, 3360);
    AddLabel(Frame1, "lblIcons", QStringLiteral("Available icons:"), 120, 915, 3360);
    // Both pick lists of this frame feed the one flag edit box (see wireControls), so an icon
    // becomes a row of the flag list.
    cmbFlags = Named(new ComboBox(Frame1), "cmbFlags");
    cmbIcon = Named(new ComboBox(Frame1), "cmbIcon");
    termControls(Frame1, "Flag", txtFlag, cmdFlagAdd, cmdFlagChange, cmdFlagDel);
    lstFlags = Named(new ListBox(Frame1), "lstFlags");

    Frame4 = AddFrame(t, "Frame4", QStringLiteral("Personality"));
    cmbPers = Named(new ComboBox(Frame4), "cmbPers");
    termControls(Frame4, "Pers", txtPers, cmdPersAdd, cmdPersChange, cmdPersDel);
    lstPers = Named(new ListBox(Frame4), "lstPers");

    Frame5 = AddFrame(t, "Frame5", QStringLiteral("Members"));
    // Placing and wiring refer to controls created above, so they come last.
    buildMemberRows();
    placeDesign();
    wireControls();
}

// The rows stack 1020 twips apart from 300: row 2 starts at 2340, and the last row (5) starts at
// 5400, with its number boxes reaching 6105 inside Frame5's height of 6405.
void frmPythonPartyTemp::buildMemberRows() {
    for (int i = 0; i < PythonPTMemberRows; ++i) {
        ComboBox* troop = new ComboBox(Frame5);
        troop->setObjectName(indexed("cmbPTTroops", i));
        // formPT takes the troop from this box's current text.
        TakeTypedText(troop);
        cmbPTTroops[i] = troop;
        // Digits is the key rule of both number boxes; memberNumbersAcceptable refuses changed
        // text that does not keep it, whatever way it came in.
        auto* min = new InputBox(InputBox::Keys::Digits, 0, Frame5);
        auto* max = new InputBox(InputBox::Keys::Digits, 0, Frame5);
        min->setObjectName(indexed("txtPTMin", i));
        max->setObjectName(indexed("txtPTMax", i));
        txtPTMin[i] = min;
        txtPTMax[i] = max;
        // An emptied maximum stays empty for the update to refuse: written as
        // 0 it would fall below the minimum.
        min->onLostFocus = [min] {
            if (min->text().isEmpty())
                min->setText(QStringLiteral("0"));
        };
        chkPTPrisoner[i] = new CheckBox(QStringLiteral("Prisoner"), Frame5);
        chkPTPrisoner[i]->setObjectName(indexed("chkPTPrisoner", i));

        const int top = 300 + 1020 * i;
        Place(troop, 120, top, 3525, 315);
        QLabel* minLabel = AddLabel(Frame5, "lblMin", QStringLiteral("Min."), 120, top + 420, 420);
        QLabel* maxLabel = AddLabel(Frame5, "lblMax", QStringLiteral("Max."), 1275, top + 420, 420);
        // AddLabel gives every row's labels the same name; they are renamed to lblMin(i) and
        // lblMax(i) to keep them apart.
        minLabel->setObjectName(indexed("lblMin", i));
        maxLabel->setObjectName(indexed("lblMax", i));
        Place(min, 555, top + 390, 600, 315);
        Place(max, 1710, top + 390, 600, 315);
        Place(chkPTPrisoner[i], 2430, top + 390, 1215, 315);
    }
}

void frmPythonPartyTemp::placeDesign() {
    // The three command frames sit side by side with gaps of 90: 7050 to 9285, 9375 to 11205 and
    // 11295 to 15225, inside the content width of 15270.
    Place(frameAdd, 7050, 180, 2235, 900);
    Place(cmdAdd, 120, 300, 960, 450);
    Place(cmdDelete, 1155, 300, 960, 450);
    Place(framePython, 9375, 180, 1830, 900);
    Place(cmdShowPython, 120, 300, 1590, 450);
    Place(frameEdit, 11295, 180, 3930, 900);
    Place(cmdUpdate, 120, 300, 1800, 450);
    Place(cmdSave, 2010, 300, 1800, 450);

    Place(lblPartyTemplates, 120, 1140, 3705, 255);
    // The template list takes the left column, 120 to 3825; framePT starts 90 further right.
    Place(lstPT, 120, 1410, 3705, 6495);

    Place(framePT, 3915, 1140, 11250, 6765);
    Place(Frame12, 120, 240, 3600, 1035);
    Place(txtPTID, 1080, 300, 2400, 315);
    Place(txtPTName, 1080, 660, 2400, 315);
    Place(lblMenu, 240, 1410, 900, 255);
    Place(txtMenu, 1200, 1380, 2400, 315);
    Place(Frame13, 120, 1800, 3600, 675);
    Place(txtFaction, 120, 270, 3360, 315);
    // Frame4 starts 60 below the end of Frame13 (1800 + 675 = 2475), and its term controls end at
    // 3990, inside its height of 4110.
    Place(Frame4, 120, 2535, 3600, 4110);
    Place(cmbPers, 120, 270, 3360, 315);
    placeTermControls(660, 3990, txtPers, cmdPersAdd, cmdPersChange, cmdPersDel, lstPers);

    // Frame1 spans 3780 to 7380 of framePT and Frame5 starts 60 to its right.
    Place(Frame1, 3780, 240, 3600, 6405);
    Place(cmbFlags, 120, 525, 3360, 315);
    Place(cmbIcon, 120, 1170, 3360, 315);
    placeTermControls(1605, 6285, txtFlag, cmdFlagAdd, cmdFlagChange, cmdFlagDel, lstFlags);

    Place(Frame5, 7440, 240, 3765, 6405);

    m_view.setLists({lstPT});
    // One layout for every screen width: the window offers list font sizes only.
    m_view.setLayout(frameParties, ContentWidth, ContentWidth, ContentHeight, {});
}

void frmPythonPartyTemp::wireControls() {
    connect(lstPT, &ListBox::click, this, [this] { lstPT_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddPythonPT(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdShowPython, &QPushButton::clicked, this, [this] { cmdShowPython_Click(); });
    // Update passes true so that its results are shown in messages.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { UpdatePythonPT(true); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveFile(SavePythonPT, UnsavedPT); });

    // A pick from a vocabulary goes into the edit box; a separator row puts nothing there.
    const auto pick = [](ComboBox* combo, const QStringList* vocabulary, QLineEdit* box) {
        WireTermPick(combo, box,
                     [vocabulary](int row) { return PickedVocabularyText(*vocabulary, row); });
    };
    pick(cmbFlags, &m_flagVocabulary, txtFlag);
    // An icon pick goes into the flag edit box, not a box of its own.
    pick(cmbIcon, &m_iconVocabulary, txtFlag);
    pick(cmbPers, &m_persVocabulary, txtPers);
    WireTermList(lstFlags, txtFlag, cmdFlagAdd, cmdFlagChange, cmdFlagDel);
    WireTermList(lstPers, txtPers, cmdPersAdd, cmdPersChange, cmdPersDel);
}

void frmPythonPartyTemp::buildMenus() {
    addFileMenu(QStringLiteral("mnu_file_main"), QStringLiteral("mnu_file_blank2"));
    QMenu* edit = addMenu("mnu_edit", QStringLiteral("Edit"));
    // The Edit menu entries run the same handlers as cmdAdd and cmdDelete, and SetPTAddMode
    // enables and disables them with those buttons.
    mnu_edit_add = addMenuEntry(edit, "mnu_edit_add", QStringLiteral("&Add party template"),
                                [this] { AddPythonPT(); });
    mnu_edit_del = addMenuEntry(edit, "mnu_edit_del", QStringLiteral("&Delete party template"),
                                [this] { cmdDelete_Click(); });
    Named(edit->addSeparator(), "mnu_edit_blank1");
    mnu_edit_scan =
        addMenuEntry(edit, "mnu_edit_scan", QStringLiteral("&Scan module_party_templates.py"),
                     [this] { ScanPythonPT(); });
    m_view.addMenu(false);
    // The switch menu reopens this editor through ShowPythonPartyTemp.
    addEditorSwitchMenu("mnu_select", QStringLiteral("&Python editor"), PythonEditorSwitch(),
                        ShowPythonPartyTemp);
    addHelpMenu();
}

void frmPythonPartyTemp::formLoad() {
    setWindowTitle(WindowCaption(QStringLiteral("  - Python Party Templates Editor")));
    m_view.layOut(ScreenWidth);
    SetListFontSize(ListFontSize);
    lblPartiyTemplatesEditor->setText(QStringLiteral("Party Templates Editor \n") +
                                      ModuleSystemDirectory +
                                      QStringLiteral("module_party_templates.py"));
    // No line is shown and the form stays disabled until a row of the list is clicked.
    CurPTLine = -1;
    framePT->setEnabled(false);
    // With add mode on, every command button and both Edit entries stay disabled until a row is
    // clicked.
    SetPTAddMode(true);

    // The vocabularies are filled before the pick lists take them as rows; the pick handlers read
    // these same members.
    m_flagVocabulary = PythonPTFlagVocabulary();
    m_iconVocabulary = PythonPTIconVocabulary();
    m_persVocabulary = PythonPTPersonalityVocabulary();
    cmbFlags->setRows(m_flagVocabulary);
    cmbIcon->setRows(m_iconVocabulary);
    cmbPers->setRows(m_persVocabulary);

    // The templates this editor cannot show are named at open, by the show's own parser.
    LoadPythonPT([](const QString& entry) { return ParsePythonPT(entry).fault; });
    // The troops are loaded before the troop boxes are filled, because their rows come from
    // PyTroopLines.
    LoadPythonTroops();
    FillPTTroopCombos();
    FillPTList();
}

void frmPythonPartyTemp::SetPTAddMode(bool adding) {
    PTAddMode = adding;
    // Adding disables even cmdUpdate and cmdAdd; AddPythonPT enables cmdUpdate again right after
    // calling this, so only the Add PT button stays usable while adding.
    for (QPushButton* b : {cmdSave, cmdDelete, cmdAdd, cmdUpdate, cmdShowPython})
        b->setEnabled(!adding);
    mnu_edit_del->setEnabled(!adding);
    mnu_edit_add->setEnabled(!adding);
}

// ---- Lists

void frmPythonPartyTemp::FillPTTroopCombos() {
    // All six troop boxes get the same rows; their edit text is then emptied so that no box seems
    // to hold a troop before a template is shown.
    ShareRows({cmbPTTroops.begin(), cmbPTTroops.end()},
              PythonPTTroopRows(PyTroopLines, PyTroopMax));
    for (ComboBox* combo : cmbPTTroops)
        combo->setEditText(QString());
}

void frmPythonPartyTemp::FillPTList() {
    // m_ptRows pairs each list row with its table line (lines) and its text (texts);
    // UpdatePythonPT looks up the list row of an inserted line through lines.
    m_ptRows = BuildPythonEntryRows(PyPTLines, PyPTMax, PartyTemplateRows);
    lstPT->setRows(m_ptRows.texts);
    lblPartyTemplates->setText(QStringLiteral("List of party templates (") +
                               QString::number(m_ptRows.count()) + u')');
}

// ---- Showing a template

void frmPythonPartyTemp::lstPT_Click() {
    // A negative line means the clicked row holds no template; the checks below rely on that.
    CurPTLine =
        FindPythonEntryLine(m_ptRows, lstPT->listIndex(), PyPTLines, PartyTemplateRows.opener);
    // Clicking a row ends add mode, which abandons an add in progress, as the add prompt tells the
    // user.
    SetPTAddMode(false);
    ShowPythonPT();
    // Restores the caption that AddPythonPT changed to "Add PT".
    cmdUpdate->setText(QStringLiteral("Update PT"));
    frameAdd->setEnabled(true);
    framePython->setEnabled(true);
    frameEdit->setEnabled(true);
    // With nothing shown there is nothing to edit or update (a line that is
    // no template must never be written as one), but what was changed before
    // can still be saved.
    framePT->setEnabled(CurPTLine >= 0);
    // ShowPythonPT has just set m_ptReadable, so this must come after it: an incomplete template
    // is shown but cannot be updated.
    cmdUpdate->setEnabled(CurPTLine >= 0 && m_ptReadable);
}

void frmPythonPartyTemp::clearPTFields() {
    for (int i = 0; i < PythonPTMemberRows; ++i) {
        cmbPTTroops[i]->setCurrentIndex(-1);
        cmbPTTroops[i]->setEditText(QString());
        // A row without a member shows 0 in both number boxes.
        txtPTMin[i]->setText(QStringLiteral("0"));
        txtPTMax[i]->setText(QStringLiteral("0"));
        chkPTPrisoner[i]->setChecked(false);
    }
    txtFlag->clear();
    txtPers->clear();
    for (ComboBox* combo : {cmbFlags, cmbPers, cmbIcon})
        combo->setCurrentIndex(-1);
    lstFlags->clear();
    lstPers->clear();
    for (QLineEdit* box : {txtPTID, txtPTName, txtMenu, txtFaction})
        box->clear();
    // A default template has no computed fields, so this makes the name editable again, enables
    // the member rows and restores the "Members" caption.
    showComputedFields(PythonPT());
}

void frmPythonPartyTemp::ShowPythonPT() {
    // Every field is cleared first, so nothing of the template shown before
    // can slip into this one.
    clearPTFields();
    m_shownPT = PythonPT();
    m_ptReadable = false;
    // With no line, m_shownPT stays empty and m_ptReadable false, so an update is refused.
    if (CurPTLine < 0)
        return;
    const PythonPTParse parsed = ParsePythonPT(PyPTLines[CurPTLine]);
    m_shownPT = parsed.pt;
    m_ptReadable = parsed.complete;
    // An incomplete template is still shown as far as it was read, before the refusal names its
    // first fault.
    showPTFields(parsed.pt);
    if (!parsed.complete)
        RefuseIncompleteEntry(
            QStringLiteral("party template"), QStringLiteral("module_party_templates.py"),
            ToldAtLine(PyPTFileLine(CurPTLine) - 1, parsed.fault), parsed.pythonRefuses);
}

void frmPythonPartyTemp::showComputedFields(const PythonPT& pt) {
    // What Python computes is shown as written and cannot be changed here;
    // the tip holds it whole where there is no room for it.
    ShowReadOnly(txtPTName, pt.computedName,
                 pt.computedName ? ComputedFieldTip(pt.name) : QString());
    // A computed member list gives no member rows, so every direct child of Frame5 (troop boxes,
    // number boxes, Prisoner boxes, labels) is disabled together.
    const bool rows = pt.computedMembers.isEmpty();
    for (QWidget* control : Frame5->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setEnabled(rows);
    // The caption shows the list as written, as far as it fits.
    const QString caption = QStringLiteral("Members (read-only): ");
    const QFontMetrics metrics(Frame5->font());
    // The room left for the list is the frame width less the caption and a margin of 24: a frame
    // 250 wide with a 150 wide caption leaves 76 for the elided list.
    const int room = Frame5->width() - metrics.horizontalAdvance(caption) - 24;
    Frame5->setTitle(rows ? QStringLiteral("Members")
                          : caption + metrics.elidedText(pt.computedMembers, Qt::ElideRight, room));
    Frame5->setToolTip(rows ? QString() : ComputedFieldTip(pt.computedMembers));
}

void frmPythonPartyTemp::showPTFields(const PythonPT& pt) {
    txtPTID->setText(pt.id);
    txtPTName->setText(pt.name);
    showComputedFields(pt);
    lstFlags->setRows(pt.flags);
    txtMenu->setText(pt.menu);
    txtFaction->setText(pt.faction);
    lstPers->setRows(pt.personality);
    for (int i = 0; i < PythonPTMemberRows; ++i) {
        const PythonPTMember& m = pt.members[i];
        // A row with an empty troop holds no member and keeps the cleared 0 numbers and unticked
        // box; a row with "none" is shown as written.
        if (m.troop.isEmpty())
            continue;
        cmbPTTroops[i]->setEditText(m.troop);
        txtPTMin[i]->setText(m.minimum);
        txtPTMax[i]->setText(m.maximum);
        chkPTPrisoner[i]->setChecked(m.prisoner);
    }
}

// ---- Storing a template

PythonPT frmPythonPartyTemp::formPT() const {
    // What the form does not show (members' further elements, members past
    // the sixth, fields behind the member list, a comment) comes from the
    // template as read.
    PythonPT pt = m_shownPT;
    // The form overrides only the fields it shows.
    pt.id = txtPTID->text();
    // What Python computes goes back as it was read.
    if (!pt.computedName)
        pt.name = txtPTName->text();
    pt.flags = ListTexts(lstFlags);
    pt.menu = txtMenu->text();
    pt.faction = txtFaction->text();
    pt.personality = ListTexts(lstPers);
    // The loop condition stops it at once when the member list is computed, so the member rows of
    // m_shownPT go back untouched; each row's `more` is always left as read.
    for (int i = 0; i < PythonPTMemberRows && pt.computedMembers.isEmpty(); ++i) {
        PythonPTMember& m = pt.members[i];
        m.troop = cmbPTTroops[i]->currentText();
        m.minimum = txtPTMin[i]->text();
        m.maximum = txtPTMax[i]->text();
        m.prisoner = chkPTPrisoner[i]->isChecked();
    }
    return pt;
}

bool frmPythonPartyTemp::formAcceptable() {
    // The checks run in order and stop at the first refusal, each giving its own message.
    if (txtPTID->text().isEmpty()) {
        refusal(QStringLiteral("Please enter an ID for the party template!"));
        txtPTID->setFocus();
        return false;
    }
    // The used-id check runs only when adding; an update may keep any id, and an empty id cannot
    // reach here.
    if (PTAddMode &&
        CheckNewPythonPTId(PyPTLines, PyPTMax, txtPTID->text()) == PythonPTIdProblem::Used) {
        information(QStringLiteral("This Party Template ID is used by another item. Please change "
                                   "the ID!"));
        txtPTID->setFocus();
        txtPTID->setCursorPosition(int(txtPTID->text().size()));
        return false;
    }
    const PythonPT pt = formPT();
    // A typed id or name stays one Python string, read as typed.
    if (!RefuseChangedNotPlainString(
             {{"PT ID", pt.id, m_shownPT.id}, {"PT name", pt.name, m_shownPT.name}})
             .isEmpty())
        return false;
    if (!memberNumbersAcceptable(pt))
        return false;
    // Typed text must be the kind of Python its field takes, and the entry
    // built from the form must read back to the same fields.
    const QString file = QStringLiteral("module_party_templates.py");
    // Each of these checks compares with m_shownPT, so a field that reads as shown is not refused
    // for what it held when read.
    if (const auto unstorable = UnstorablePythonPTField(pt, m_shownPT, PyPTCoding())) {
        RefuseUnstorableChar(unstorable->field, unstorable->character, file);
        return false;
    }
    if (const auto mistyped = MistypedPythonPTField(pt, m_shownPT)) {
        RefuseMistypedField(*mistyped, file);
        return false;
    }
    // This check comes last because it builds the entry and reads it back.
    const QString field = PythonPTUnwritableField(pt);
    if (!field.isEmpty()) {
        RefuseUnreadableField(field, file);
        return false;
    }
    return true;
}

bool frmPythonPartyTemp::memberNumbersAcceptable(const PythonPT& pt) {
    // A number box takes digits only, however they came in (a paste, a drop),
    // and a member needs its maximum.
    for (int i = 0; i < PythonPTMemberRows; ++i) {
        // Only rows that hold a member are checked; the numbers of other rows are not written.
        if (!IsPythonPTMember(pt.members[i]))
            continue;
        const PythonPTMember& was = m_shownPT.members[i];
        // For index 1 this gives " of member 2", so a message names for instance "maximum of
        // member 2".
        const QString member = QStringLiteral(" of member ") + QString::number(i + 1);
        const std::tuple<InputBox*, const PythonFieldLabel&, const QString&> boxes[] = {
            {txtPTMin[i], PythonPTMinimumLabel, was.minimum},
            {txtPTMax[i], PythonPTMaximumLabel, was.maximum}};
        for (const auto& [box, label, read] : boxes) {
            const QString field = QLatin1String(label.caption) + member;
            // Text equal to what was read passes even where it breaks the digit rule; only changed
            // text must keep it. Only the maximum may not be empty.
            if (box->text() != read && !box->keepsKeyRule())
                RefuseDigitsOnly(field);
            else if (box == txtPTMax[i] && box->text().isEmpty())
                RefuseEmptyField(field, QLatin1String(label.example));
            else
                continue;
            box->setFocus();
            return false;
        }
    }
    return true;
}

bool frmPythonPartyTemp::UpdatePythonPT(bool showMessage) {
    // The ternary binds last: in add mode only a missing insert line refuses; otherwise no shown
    // line or an unreadable one does.
    if (PTAddMode ? InsertPTLine < 0 : CurPTLine < 0 || !m_ptReadable) {
        refusal(
            !PTAddMode && CurPTLine >= 0
                ? IncompleteEntryText(QStringLiteral("party template"), QStringLiteral("updated"))
                : QStringLiteral("Please select a party template first!"));
        return false;
    }
    // A blank dropped or put in by an input method goes the way of a typed one.
    for (auto [box, read] : {std::pair{txtPTID, m_shownPT.id}, {txtFaction, m_shownPT.faction}}) {
        // Only text that differs from what was read is ruled, so an id or faction as read is not
        // altered.
        if (box->text() != read)
            box->setText(box->ruledText());
    }
    // Nothing changed: the entry keeps its lines as read, and nothing is left to save.
    if (!PTAddMode && PythonPTUnchanged(formPT(), m_shownPT)) {
        if (showMessage)
            ShowEntryUnchanged(QStringLiteral("party template"),
                               QStringLiteral("module_party_templates.py"));
        return true;
    }
    if (!formAcceptable())
        return false;

    const QString id = txtPTID->text();
    const QString entry = BuildPythonPTEntry(formPT());
    if (PTAddMode) {
        // InsertPythonEntry gives the line the entry went to and may move PyPTLastEntry;
        // FillPTList then rebuilds the rows so that this line has a list row to select.
        InsertPTLine = InsertPythonEntry(PyPTLines, PyPTMax, InsertPTLine, entry, &PyPTLastEntry);
        FillPTList();
        // Showing the new row ends add mode.
        lstPT->setListIndex(int(m_ptRows.lines.indexOf(InsertPTLine)));
        SetPTAddMode(false);
        if (showMessage)
            showResult(QStringLiteral("Party Template added..."),
                       PythonEntryAddedText(QStringLiteral("Party Template"),
                                            PyPTFileLine(InsertPTLine), id),
                       PyPTLines[InsertPTLine]);
        // Cleared so that a later update in add mode refuses until AddPythonPT sets a new insert
        // line.
        InsertPTLine = -1;
    } else {
        ReplacePythonEntry(PyPTLines, CurPTLine, entry);
        // The stored entry is read back as the shown template, so the next unchanged check and
        // formPT work from what is now stored.
        m_shownPT = ParsePythonPT(entry).pt;
        const int r = lstPT->listIndex();
        // Only this row's text is rebuilt, from its 1-based number r + 1 and the new id.
        SetRowText(lstPT, m_ptRows.texts, r,
                   PythonEntryRow(PartyTemplateRows, r + 1, id, QString()));
        if (showMessage)
            showResult(QStringLiteral("PT updated..."),
                       PythonEntryUpdatedText(QStringLiteral("Party Template"), r, id),
                       PyPTLines[CurPTLine]);
    }
    // Set only after an entry was written; the unchanged path leaves it alone.
    UnsavedPT = true;
    return true;
}

// ---- Adding, deleting, rewriting

void frmPythonPartyTemp::AddPythonPT() {
    const int r = lstPT->listIndex();
    // Only a readable template that is not hardwired may serve as model; any other refusal means
    // no template is selected.
    switch (CheckPythonPTModel(CurPTLine, PyPTHardwired, r, m_ptReadable)) {
    case PythonPTRefusal::Hardwired:
        refusal(QStringLiteral("The selected party template is hardwired to the game, select "
                               "another party template!"));
        return;
    case PythonPTRefusal::Unreadable:
        refusal(IncompleteEntryText(QStringLiteral("party template"),
                                    QStringLiteral("used as a template")));
        return;
    case PythonPTRefusal::None:
        break;
    default:
        MsgBox(QStringLiteral("Please select a party template as template!"), MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("Add new party template..."));
        return;
    }
    const int choice = AskPythonNewEntry(
        QStringLiteral("Add new party template?"),
        PythonNewEntryText(QStringLiteral("party template"), r + 1,
                           QStringLiteral("Hit 'Add PT' in the party template editor to complete "
                                          "the process. Selecting a party template from the list "
                                          "will abort adding a party template.")));
    // 0 cancels; 1 puts the new entry at the end of the list; any other choice puts it right after
    // the shown template.
    if (choice == 0)
        return;
    InsertPTLine = choice == 1 ? PythonEndInsertLine(PyPTLines, PyPTMax, PyPTLastEntry,
                                                     PartyTemplateListFormat)
                               : CurPTLine + 1;
    KeepListIndex = r;
    SetPTAddMode(true);
    // The new entry is built from the model: members past the sixth, fields behind the member list
    // and the members' further elements come along, and only the id, the name and the remark
    // change.
    m_shownPT = NewPythonPT(m_shownPT);
    // computedName was cleared, so the name box becomes editable again; a computed member list
    // stays read-only.
    showComputedFields(m_shownPT);
    txtPTID->setText(NewPythonPTId);
    txtPTName->setText(NewPythonPTName);
    cmdUpdate->setText(QStringLiteral("Add PT"));
    // SetPTAddMode disabled this button, and it is the one way to finish the add.
    cmdUpdate->setEnabled(true);
}

void frmPythonPartyTemp::cmdDelete_Click() {
    const int r = lstPT->listIndex();
    // Besides hardwired templates, an entry that is not one joined element or shares its comma
    // with another is refused; any other refusal means nothing deletable is selected.
    switch (CheckPythonPTDelete(PyPTLines, CurPTLine, PyPTHardwired, r)) {
    case PythonPTRefusal::Hardwired:
        refusal(QStringLiteral("The selected party template is hardwired to the game, you can't "
                               "delete this party template!"));
        return;
    case PythonPTRefusal::NotOneElement:
        refusal(QStringLiteral("The entry of this party template spans lines that could not be "
                               "joined, so it can't be deleted here. Please delete it in "
                               "module_party_templates.py!"));
        return;
    case PythonPTRefusal::CommaShared:
        refusal(CommaSharedText(QStringLiteral("party template"),
                                QStringLiteral("module_party_templates.py")));
        return;
    case PythonPTRefusal::None:
        break;
    default:
        information(QStringLiteral("Select a party template to delete!"));
        return;
    }
    const QString text =
        QStringLiteral("WARNING!") + CrLf + CrLf +
        QStringLiteral("This will delete party templte # ") + QString::number(r + 1) +
        QStringLiteral(" - ") + txtPTID->text() + u'!' + CrLf +
        QStringLiteral("Also saved games may crash or the game won't load if you delete party "
                       "templates which are content of the current module. It's highly "
                       "recommended that you only delete your self created party templates!") +
        CrLf + CrLf + QStringLiteral("Do you want to continue?");
    if (MsgBox(text, MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Delete party template?")) !=
        MsgAnswer::Yes)
        return;
    // Kept so that DeletePythonPT can select the row that takes the deleted one's place.
    KeepListIndex = r;
    DeletePythonPT();
}

void frmPythonPartyTemp::DeletePythonPT() {
    // Only an element that is exactly one entry goes (cmdDelete_Click has said
    // why another one cannot).
    if (!DeletePythonEntry(PyPTLines, PyPTMax, CurPTLine, PartyTemplateRows.opener, &PyPTLastEntry))
        return;
    // The lines after the deleted one have moved, so no line stays shown.
    CurPTLine = -1;
    FillPTList();
    // The row that moved up into the deleted one's place, or the new last row;
    // none at all leaves nothing shown and nothing to update.
    lstPT->setListIndex(std::min(KeepListIndex, lstPT->count() - 1));
    UnsavedPT = true;
    information(QStringLiteral("Selected party template has been deleted!"));
}

void frmPythonPartyTemp::ScanPythonPT() {
    if (AskRewriteAll(QStringLiteral("Party Templates"), QStringLiteral("party template"),
                      QStringLiteral("module_party_templates.py"), QString()) != MsgAnswer::Yes)
        return;
    // The pass runs on the table itself; the window is brought up to date
    // once, at its end, by showing the last row as the pass leaves it.
    const PythonRewriteResult result = runBusy([this] {
        // Each element goes through RewrittenPythonPTEntry, which gives no text for an incomplete
        // template and the element itself when its rebuilt form reads back the same.
        return RewriteAllPythonEntries(
            PyPTLines, PyPTMax, m_ptRows.lines, PartyTemplateRows.opener,
            [](int, const QString& entry) { return RewrittenPythonPTEntry(entry); });
    });
    // The file is marked unsaved only when some entry was rewritten.
    if (result.rewritten > 0)
        UnsavedPT = true;
    if (lstPT->count() > 1)
        lstPT->setListIndex(lstPT->count() - 1);

    ShowRewriteAllDone(QStringLiteral("party templates"), QStringLiteral("party template"),
                       result.rewritten, result.unchanged, result.skipped);
}

// ---- Commands

void frmPythonPartyTemp::cmdShowPython_Click() {
    // It is given only the table lines and the shown line, so form edits not yet updated do not
    // appear.
    ShowStoredPythonEntry(QStringLiteral("party template"), PyPTLines, CurPTLine);
}

QWidget* ShowPythonPartyTemp() {
    // Every call opens a new window and gives it back to the caller.
    auto* window = new frmPythonPartyTemp;
    window->show();
    return window;
}
