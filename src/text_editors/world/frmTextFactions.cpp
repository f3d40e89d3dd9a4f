/*
 * Edits the faction records of factions.txt: a faction list, ID and name boxes, a flag box, three
 * colour bars and a relations list. Choosing a faction decodes its record line and relation line
 * into m_shown and fills the controls. The bars rewrite the colour word as they move, and relation
 * edits collect in FactionRel. The update button rebuilds both lines from m_shown's record plus
 * the controls, stores them, then shows the faction again. Row 0 is never shown or updated.
 */
#include "text_editors/world/frmTextFactions.h"

#include "platform/MessageBox.h"
#include "platform/gui/Controls.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/Layout.h"
#include "shell/EditorFactories.h"
#include "shell/EditorMessages.h"
#include "shell/modMain.h"
#include "text_editors/world/FactionTables.h"
#include "text_editors/world/WorldRecordShow.h"
#include "text_editors/world/WorldWords.h"
#include "text_editors/world/frmPartyControls.h"
#include "textfiles/modTextFactions.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The design size, used both for the outer frame's placement and for the view's layout so the two
// agree.
constexpr int FormWidth = 15270;
constexpr int FormHeight = 8100;
constexpr int FactionListHeight = 6690;

} // namespace

frmTextFactions::frmTextFactions(QWidget* parent) : EditorWindow(parent) {
    build("frmTextFactions");
}

// Creates every control and wires its handler. Labels created here keep the coordinates given
// here, because placeDesign moves only the controls it lists.
void frmTextFactions::buildControls() {
    auto* content = Named(new QWidget(this), "frameContent");
    setCentralWidget(content);
    using Keys = InputBox::Keys;

    // The caption says "Parties", as it always has, though the frame holds the factions.
    frameParties = AddFrame(content, "frameParties", QStringLiteral("Parties"));
    lblFactionsEditor = AddHeading(frameParties, "lblFactionsEditor", 120, 240, 6840, 660);
    frameEdit = AddUpdateSaveFrame(frameParties, "cmdUpdate", QStringLiteral("Update Factions"),
                                   cmdUpdate, cmdSave);
    lblFactions =
        AddLabel(frameParties, "lblFactions", QStringLiteral("List of Factions"), 120, 1020, 3600);
    lstFactions = Named(new ListBox(frameParties), "lstFactions");

    frameFaction = AddFrame(frameParties, "frameFaction", QStringLiteral("Faction"));
    frameNames = AddFrame(frameFaction, "frameNames", QStringLiteral("Names"));
    AddLabel(frameNames, "Label1", QStringLiteral("Faction ID:"), 120, 330, 1080);
    AddLabel(frameNames, "Label2", QStringLiteral("Name:"), 120, 720, 1080);
    // The ID and name are single words of the faction line, so the update reads them back with
    // ruledText rather than the raw text.
    txtFacID = AddInputBox(frameNames, "txtFacID", Keys::BlankToUnderscore);
    txtFacName = AddInputBox(frameNames, "txtFacName", Keys::BlankToUnderscore);

    frameFlags = AddFrame(frameFaction, "frameFlags", QStringLiteral("Flags"));
    chkLabel = Named(new CheckBox(QStringLiteral("always hide label"), frameFlags), "chkLabel");

    frameColor = AddFrame(frameFaction, "frameColor", QStringLiteral("Color"));
    const std::pair<QScrollBar**, const char*> bars[] = {
        {&ScrollBarR, "ScrollBarR"}, {&ScrollBarG, "ScrollBarG"}, {&ScrollBarB, "ScrollBarB"}};
    const char* barCaptions[] = {"Red", "Green", "Blue"};
    // Each bar is created, given the range 0 to 255, hooked to ScrollBar_Change and stored in its
    // member through the pointer in bars. The three members stay null until this loop has run.
    for (int i = 0; i < 3; ++i) {
        // Captions stack 360 units apart from 330 (330, 690, 1050), matching the bar tops
        // placeDesign sets from 300 in the same steps.
        AddLabel(frameColor, "", QLatin1String(barCaptions[i]), 120, 330 + 360 * i, 720);
        QScrollBar* bar = Named(new QScrollBar(Qt::Horizontal, frameColor), bars[i].second);
        bar->setRange(0, 255);
        // A scroll bar turns its keys round by default (Right would lower the
        // value); a colour bar raises it to the right, as it is drawn.
        bar->setInvertedControls(false);
        connect(bar, &QScrollBar::valueChanged, this, &frmTextFactions::ScrollBar_Change);
        *bars[i].first = bar;
    }
    shapeColor = Named(new QFrame(frameColor), "shapeColor");
    shapeColor->setFrameShape(QFrame::Box);
    shapeColor->setAutoFillBackground(true);
    // Black matches the bars' starting value of 0 and the "RGB(0,0,0)" caption until a faction is
    // shown.
    shapeColor->setPalette(QPalette(Qt::black, Qt::black));
    Label5 = AddLabel(frameColor, "Label5", QStringLiteral("RGB(0,0,0)"), 2280, 1500, 2040);
    lblHex = AddLabel(frameColor, "lblHex", QStringLiteral("Hex: 0"), 2280, 1860, 2040);
    AddLabel(frameColor, "Label6", QStringLiteral("Color ID:"), 2280, 2400, 2040);
    // The colour word follows the bars; typing into it is not taken.
    txtFacColor = Named(new QLineEdit(frameColor), "txtFacColor");
    ShowReadOnly(txtFacColor, true);

    frameRelations = AddFrame(frameFaction, "frameRelations", QStringLiteral("Relations"));
    lstRelations = Named(new ListBox(frameRelations), "lstRelations");
    AddLabel(frameRelations, "Label7", QStringLiteral("Value:"), 120, 5340, 600);
    txtRel = AddInputBox(frameRelations, "txtRel");
    // The starting text shows the form a relation takes; ShowFaction clears it.
    txtRel->setText(QStringLiteral("0.0000000"));
    cmdUpdRel = AddButton(frameRelations, "cmdUpdRel", QStringLiteral("Update relation value"));
    lblMsg = AddLabel(frameRelations, "lblMsg", QString(), 120, 5790, 5790, 720);
    lblMsg->setWordWrap(true);

    connect(lstFactions, &ListBox::click, this, &frmTextFactions::lstFactions_Click);
    connect(lstRelations, &ListBox::click, this, &frmTextFactions::lstRelations_Click);
    connect(cmdUpdRel, &QPushButton::clicked, this, &frmTextFactions::cmdUpdRel_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmTextFactions::cmdUpdate_Click);
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { saveFile(SaveTextFactions, UnsavedFactions); });
    // Runs last, since placeDesign moves controls that must all exist by then.
    placeDesign();
}

void frmTextFactions::buildMenus() {
    addFileMenu(QStringLiteral("mnu_file_main"), QStringLiteral("mnu_file_blank1"));
    m_view.addMenu(false);
    // Switching asks about unsaved factions and closes this editor before the
    // other one opens: the other editor reloads the faction tables from disk.
    addEditorSwitchMenu("mnu_select", QStringLiteral("&Select editor"), TextEditorSwitch(),
                        ShowTextFactions);
    addHelpMenu();
}

// Places the controls in design units. The view then lays out the whole window from FormWidth by
// FormHeight and is handed lstFactions as its list.
void frmTextFactions::placeDesign() {
    Place(frameParties, 0, 0, FormWidth, FormHeight);
    Place(frameEdit, 9150, 120, 5880, 780);
    Place(cmdUpdate, 120, 300, 2940, 375);
    Place(cmdSave, 3180, 300, 2580, 375);
    Place(lstFactions, 120, 1290, 4080, FactionListHeight);

    Place(frameFaction, 4320, 960, 10830, 7020);
    Place(frameNames, 120, 240, 4440, 1140);
    Place(txtFacID, 1200, 300, 3120, 315);
    Place(txtFacName, 1200, 690, 3120, 315);
    Place(frameFlags, 120, 1440, 4440, 660);
    Place(chkLabel, 120, 270, 4200, 255);
    Place(frameColor, 120, 2160, 4440, 4740);
    int barTop = 300;
    // Bar tops come out at 300, 660 and 1020, each 30 units above its caption.
    for (QScrollBar* bar : {ScrollBarR, ScrollBarG, ScrollBarB}) {
        Place(bar, 840, barTop, 3480, 255);
        barTop += 360;
    }
    Place(shapeColor, 120, 1440, 2040, 3120);
    Place(txtFacColor, 2280, 2670, 2040, 315);
    Place(frameRelations, 4680, 240, 6030, 6660);
    Place(lstRelations, 120, 270, 5790, 4920);
    Place(txtRel, 780, 5310, 1800, 315);
    Place(cmdUpdRel, 2700, 5280, 3210, 375);

    m_view.setLists({lstFactions});
    // The same width is passed twice, so one design serves either screen width.
    m_view.setLayout(centralWidget(), FormWidth, FormWidth, FormHeight, {});
}

// The window is shown with the faction and update frames disabled until a faction is chosen. The
// list is filled only after LoadTextFactions, so it lists what was just loaded.
void frmTextFactions::formLoad() {
    setWindowTitle(WindowCaption(QStringLiteral("  - Faction Editor")));
    m_view.setScreenWidth(ScreenWidth);
    SetListFontSize(ListFontSize);
    lblFactionsEditor->setText(QStringLiteral("Factions Editor\n") + ModuleFolder +
                               QStringLiteral("factions.txt"));
    show();
    frameEdit->setEnabled(false);
    frameFaction->setEnabled(false);
    LoadTextFactions();
    FillFactionList();
    lblMsg->setText(QStringLiteral("Set a value between 1.0 and -1.0\nAlso keep the zeros! Ingame, "
                                   "this value is multiplied with 100."));
}

void frmTextFactions::FillFactionList() {
    lstFactions->setRows(FactionListRows());
}

// A click with no chosen row does nothing. Row 0 is refused after CurFaction is already set to 0,
// which is why cmdUpdate_Click checks CurFaction again.
void frmTextFactions::lstFactions_Click() {
    if (lstFactions->listIndex() < 0)
        return;
    CurFaction = lstFactions->listIndex();
    if (CurFaction == 0) {
        // The controls keep the faction shown before; the update leaves it alone.
        ShowInformation(QStringLiteral("First entry of factions is not editable!"));
        return;
    }
    ShowFaction();
    frameFaction->setEnabled(true);
    frameEdit->setEnabled(true);
}

// Decodes the faction's record line and relation line together, passing FactionsRead, the same
// count UpdateFactions cuts the relations to. The read is kept in m_shown, which UpdateFactions
// later starts from, so words the controls do not show stay as read.
void frmTextFactions::ShowFaction() {
    PendingFailure failure;
    // No relation row is chosen in the refilled list, so the value box is emptied.
    txtRel->clear();
    const FactionRead read = DecodeFaction(FactionLine.value(CurFaction),
                                           FactionRelLine.value(CurFaction), FactionsRead, failure);
    // m_shown is set before the bars move, because each bar change runs UpdateColor, which builds
    // the colour word from m_shown's stored word. Set later, a change would use the previous
    // faction's word.
    m_shown = read;
    const FactionRecord& r = read.record;
    txtFacID->setText(r.id);
    txtFacName->setText(r.name);
    txtFacColor->setText(read.colourWord);
    chkLabel->setValue(r.hideLabel);
    ScrollBarR->setValue(r.red);
    ScrollBarG->setValue(r.green);
    ScrollBarB->setValue(r.blue);
    // A bar that keeps its value runs no change, so the colour word is
    // written here for every faction, from its own stored word.
    txtFacColor->setText(ColourWord(read.colourWord, r.red, r.green, r.blue));
    lstRelations->setRows(RelationRows());
    // Relation row r is read as FactionRel[r + 1]. Padding to FactionMax + 1 entries therefore
    // covers row indexes up to FactionMax - 1.
    FactionRel = r.relations;
    // A short relation line still gives every relation row a value to edit;
    // such a faction is not updated.
    while (FactionRel.size() < FactionMax + 1)
        FactionRel.append(QString());
    cmdUpdate->setText(QStringLiteral("Update Faction # ") + QString::number(CurFaction));
    // The button's state comes from EndRecordShow, given whether the decode was complete and the
    // failure it raised. UpdateFactions also refuses an incomplete m_shown, so the button is not
    // the only guard.
    cmdUpdate->setEnabled(EndRecordShow(
        {QStringLiteral("factions.txt"), QStringLiteral("Faction"), QStringLiteral("ShowFaction"),
         &FactionsTold, CountedFileSaves(FactionsHead, FactionsComplete, FactionsShifted)},
        CurFaction, read.complete, failure));
}

// Row r shows FactionRel[r + 1]; value() gives an empty text for an index FactionRel does not
// hold.
void frmTextFactions::lstRelations_Click() {
    const int row = lstRelations->listIndex();
    if (row >= 0)
        txtRel->setText(FactionRel.value(row + 1));
}

void frmTextFactions::cmdUpdRel_Click() {
    const int row = lstRelations->listIndex();
    // A row with no entry in FactionRel is taken as no faction being chosen.
    if (row < 0 || row + 1 >= FactionRel.size()) {
        ShowInformation(QStringLiteral("No faction selected!"));
        return;
    }
    // A value that would shift the relation line, or that is no relation the
    // game can read, is refused where it is typed, not only at the next update.
    if (const QString problem = RelationProblem(row + 1, txtRel->text()); !problem.isEmpty()) {
        RefuseInput(problem);
        return;
    }
    // Only the shown relations change; the record takes them at the next update.
    FactionRel[row + 1] = txtRel->text();
    // Confirms only the change in FactionRel; it names the faction by FactionID and the target by
    // the row's caption.
    MsgBox(QStringLiteral("Relation from   ") + FactionID.value(CurFaction) +
               QStringLiteral("   to   ") + lstRelations->item(row)->text() +
               QStringLiteral("   changed to ") + txtRel->text(),
           MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Value changed...."));
}

void frmTextFactions::cmdUpdate_Click() {
    // Row 0 is never updated, even while its controls still hold a faction shown earlier.
    if (CurFaction != 0)
        UpdateFactions();
}

// Starts from m_shown's record so fields without a control stay as decoded, and rebuilds only a
// complete read. The checks run in order: unstorable characters in the ID and name, then
// FactionProblem on the whole record, and only then EncodeFaction. A refused edit leaves the
// stored lines untouched.
void frmTextFactions::UpdateFactions() {
    if (!m_shown || !m_shown->complete)
        return;
    FactionRecord record = m_shown->record;
    record.id = txtFacID->ruledText();
    record.name = txtFacName->ruledText();
    if (RefuseUnstorable(
            {{QStringLiteral("Faction ID"), record.id}, {QStringLiteral("Name"), record.name}},
            QStringLiteral("factions.txt"), FactionsLineEnds.coding))
        return;
    record.hideLabel = chkLabel->value();
    record.red = ScrollBarR->value();
    record.green = ScrollBarG->value();
    record.blue = ScrollBarB->value();
    // The relations to factions a short file lacks have no place in the line.
    record.relations = FactionRel.mid(0, FactionsRead);
    if (const QString problem = FactionProblem(record); !problem.isEmpty()) {
        RefuseInput(problem);
        return;
    }
    PendingFailure failure;
    const auto lines = EncodeFaction(record, FactionLine.value(CurFaction),
                                     FactionRelLine.value(CurFaction), FactionsRead, failure);
    // No value means the encoder failed. Its failure number is reported and nothing is stored.
    if (!lines) {
        ReportError(failure.number(), QStringLiteral("UpdateFactions"));
        return;
    }
    const int k = CurFaction;
    // Stores the lines, renames the list row, then shows the faction again. ShowFaction decodes
    // the stored lines anew, so m_shown matches them for the next update.
    StoreFaction(k, lines->first, lines->second, record.id, record.name);
    lstFactions->item(k)->setText(FactionRowText(k));
    ShowFaction();
    ShowResult(QStringLiteral("Faction updated..."),
               QStringLiteral("Facion # ") + QString::number(k) + QStringLiteral(" - '") +
                   record.id + QStringLiteral("' has been updated. This is the updated entry:"),
               lines->first + QStringLiteral("\r\n") + lines->second);
    // Raised only after a successful store. The save button hands this flag to saveFile.
    UnsavedFactions = true;
}

// Runs on every bar change, including the changes ShowFaction makes. It repaints the swatch and
// the caption, then UpdateColor rewrites the hex label and the colour word.
void frmTextFactions::ScrollBar_Change() {
    const int red = ScrollBarR->value();
    const int green = ScrollBarG->value();
    const int blue = ScrollBarB->value();
    shapeColor->setPalette(QPalette(QColor(red, green, blue), QColor(red, green, blue)));
    Label5->setText(QStringLiteral("RGB (%1,%2,%3)").arg(red).arg(green).arg(blue));
    UpdateColor();
}

// Before any faction is shown, m_shown is empty and the colour word is built from an empty stored
// word.
void frmTextFactions::UpdateColor() {
    const int red = ScrollBarR->value();
    const int green = ScrollBarG->value();
    const int blue = ScrollBarB->value();
    lblHex->setText(QStringLiteral("Hex: ") + ColourHex(red, green, blue));
    // The bits above the colour and the stored word's own digits stay.
    txtFacColor->setText(ColourWord(m_shown ? m_shown->colourWord : QString(), red, green, blue));
}

// Creates the window with no parent, shows it and hands it to the caller.
QWidget* ShowTextFactions() {
    auto* window = new frmTextFactions;
    window->show();
    return window;
}
