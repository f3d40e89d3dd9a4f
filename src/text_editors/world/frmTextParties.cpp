/*
 * Edits the party records of parties.txt through one window. It holds a party list, fields for
 * names, faction, template, menu, icon, position and AI, the flag and personality group, and a
 * bank of member rows. Form load lists the fixed rows, loads the faction, template, party and
 * troop tables, then fills the combos from them. Choosing a party decodes its line into m_shown,
 * and fillControls writes the record out. The update builds a record from m_shown plus the
 * controls, checks it, encodes and stores a new line, and decodes that line back into m_shown. The
 * member scroll bar decides how many member rows are shown and read back.
 */
#include "text_editors/world/frmTextParties.h"

#include "platform/gui/Controls.h"
#include "platform/gui/Layout.h"
#include "platform/gui/SharedRows.h"
#include "platform/gui/ToggleList.h"
#include "shell/EditorFactories.h"
#include "shell/EditorMessages.h"
#include "shell/modMain.h"
#include "text_editors/troops/TroopTables.h"
#include "text_editors/world/MapIcons.h"
#include "text_editors/world/PartyTables.h"
#include "text_editors/world/WorldRecordShow.h"
#include "text_editors/world/frmPartyControls.h"
#include "textfiles/modTextFactions.h"
#include "textfiles/modTextParties.h"
#include "textfiles/modTextPartyTemp.h"
#include "textfiles/modTextTroops.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int FormWidth = 15270;
constexpr int FormHeight = 9165;
// The party list keeps this height whatever its font size.
constexpr int PartyListHeight = 7860;

// The text editors' switch entries, captioned as this editor's menu has
// always named them.
std::vector<EditorSwitchEntry> PartyEditorSwitch() {
    // Starts from the shared switch list and changes only the captions of the troops and
    // party-templates entries, matched by entry name. Every other entry stays as given.
    std::vector<EditorSwitchEntry> entries = TextEditorSwitch();
    for (EditorSwitchEntry& entry : entries) {
        if (entry.name == QLatin1String("mnu_select_troops"))
            entry.caption = QStringLiteral("&troops.txt");
        else if (entry.name == QLatin1String("mnu_select_pt"))
            entry.caption = QStringLiteral("part&y_templates.txt");
    }
    return entries;
}

} // namespace

frmTextParties::frmTextParties(QWidget* parent) : EditorWindow(parent) {
    build("frmTextParties");
}

void frmTextParties::buildControls() {
    content = Named(new QWidget(this), "frameContent");
    setCentralWidget(content);

    frameParties = AddFrame(content, "frameParties", QStringLiteral("Parties"));
    lblPartiesEditor = AddHeading(frameParties, "lblPartiesEditor", 120, 240, 7200, 600);
    lblParties =
        AddLabel(frameParties, "lblParties", QStringLiteral("List of Parties:"), 120, 960, 3720);
    lstParties = Named(new ListBox(frameParties), "lstParties");
    // frameEdit is parented to content, so placeDesign's coordinates for it are relative to
    // content, not to frameParties.
    frameEdit = AddUpdateSaveFrame(content, "cmdUpdateParties", QStringLiteral("Update Parties"),
                                   cmdUpdateParties, cmdSave);

    frameParty = AddFrame(frameParties, "frameParty", QStringLiteral("Party"));
    buildRecordFields();
    buildMembers();

    connect(lstParties, &ListBox::click, this, &frmTextParties::lstParties_Click);
    // The button goes straight to UpdateParty, which itself refuses an absent or incomplete read.
    connect(cmdUpdateParties, &QPushButton::clicked, this, &frmTextParties::UpdateParty);
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { saveFile(SaveTextParties, UnsavedParties); });
    connect(scrMember, &QScrollBar::valueChanged, this, &frmTextParties::scrMember_Change);
    // The label sizes exclude each other only when the user picks one: a
    // stored word holding two of them shows both.
    lstFlags->onUserToggle = [this](int current) {
        std::array<bool, PartyFlagCount> rows = flagControls().rows();
        ExclusiveLabelFlags(rows, current);
        lstFlags->setValues(QList<bool>(rows.begin(), rows.end()));
    };
    placeDesign();
}

// Creates the fields of one party record. placeDesign places the fields, while the caption labels
// keep the coordinates given here.
void frmTextParties::buildRecordFields() {
    using Keys = InputBox::Keys;
    frameNames = AddFrame(frameParty, "frameNames", QStringLiteral("Names"));
    AddLabel(frameNames, "", QStringLiteral("Party ID:"), 120, 300, 900);
    AddLabel(frameNames, "", QStringLiteral("Name:"), 120, 690, 900);
    txtPartiesID = AddInputBox(frameNames, "txtPartiesID", Keys::BlankToUnderscore);
    txtPartiesName = AddInputBox(frameNames, "txtPartiesName", Keys::BlankToUnderscore);

    frameFaction = AddFrame(frameParty, "frameFaction", QStringLiteral("Faction"));
    cmbFactions = Named(new ComboBox(frameFaction), "cmbFactions");
    frameTemplate = AddFrame(frameParty, "frameTemplate", QStringLiteral("Party Template"));
    cmbTemplates = Named(new ComboBox(frameTemplate), "cmbTemplates");
    // The menu box has no key rule; its text is judged only at update time, by RefuseUnstorable
    // and PartyProblem.
    frameMenu = AddFrame(frameParty, "frameMenu", QStringLiteral("Menu (deprecated)"));
    txtMenu = AddInputBox(frameMenu, "txtMenu");
    frameIcon = AddFrame(frameParty, "frameIcon", QStringLiteral("Icon Mask"));
    cmbIcon = Named(new ComboBox(frameIcon), "cmbIcon");

    framePosition = AddFrame(frameParty, "framePosition", QStringLiteral("Position"));
    AddLabel(framePosition, "", QStringLiteral("Pos X:"), 120, 285, 600);
    AddLabel(framePosition, "", QStringLiteral("Pos Y:"), 2700, 285, 600);
    txtPosX = AddInputBox(framePosition, "txtPosX");
    txtPosY = AddInputBox(framePosition, "txtPosY");

    frameAI = AddFrame(frameParty, "frameAI", QStringLiteral("AI  (won't affect anything)"));
    cmbAI = Named(new ComboBox(frameAI), "cmbAI");
    AddLabel(frameAI, "", QStringLiteral("Target Party:"), 120, 690, 1200);
    cmbTarget = Named(new ComboBox(frameAI), "cmbTarget");

    frameFlags = AddFrame(frameParty, "frameFlags", QStringLiteral("Flags"));
    lstFlags = Named(new ToggleList(frameFlags), "lstFlags");

    framePersonality = AddFrame(frameParty, "framePersonality", QStringLiteral("Personality"));
    AddLabel(framePersonality, "", QStringLiteral("Courage:"), 120, 300, 1260);
    AddLabel(framePersonality, "", QStringLiteral("Aggressiveness:"), 120, 690, 1260);
    AddLabel(framePersonality, "", QStringLiteral("( 8 = neutral)"), 120, 1050, 2280);
    cmbPTCourage = Named(new ComboBox(framePersonality), "cmbPTCourage");
    cmbPTAgressiveness = Named(new ComboBox(framePersonality), "cmbPTAgressiveness");
    chkPTBanditness =
        Named(new CheckBox(QStringLiteral("Banditness"), framePersonality), "chkPTBanditness");
}

// Creates a troop combo, a caption, a count box and a prisoner box for each entry of cmbTroops.
// The controls of all rows share object names, so they are reached through the arrays, not by
// name.
void frmTextParties::buildMembers() {
    frameMembers = AddFrame(frameParty, "frameMembers",
                            QStringLiteral("Target party list (only an optical effect, the units "
                                           "won't do anything without scripting) :"));
    scrMember = Named(new QScrollBar(Qt::Vertical, frameMembers), "scrMember");
    // The bar's value is the number of member rows shown, from 0 to PartyShownMembers. A page step
    // of 1 makes a click beside the thumb change the count by one.
    scrMember->setRange(0, PartyShownMembers);
    scrMember->setPageStep(1);
    lblMember = AddLabel(frameMembers, "lblMember", QStringLiteral("0"));
    lblMsg = AddLabel(frameMembers, "lblMsg",
                      QStringLiteral("Use the Scrollbar to change the number of party members!"));
    for (std::size_t k = 0; k < cmbTroops.size(); ++k) {
        cmbTroops[k] = Named(new ComboBox(frameMembers), "cmbTroops");
        lblCount[k] = AddLabel(frameMembers, "lblCount", QStringLiteral("Count:"));
        txtPTMin[k] = AddInputBox(frameMembers, "txtPTMin");
        chkPTPrisoner[k] =
            Named(new CheckBox(QStringLiteral("Prisoner"), frameMembers), "chkPTPrisoner");
    }
}

void frmTextParties::buildMenus() {
    addFileMenu(QStringLiteral("mnu_file_main"), QStringLiteral("mnu_file_blank1"));
    m_view.addMenu(false);
    addEditorSwitchMenu("mnu_select", QStringLiteral("&Select editor"), PartyEditorSwitch(),
                        ShowTextParties);
    addHelpMenu();
}

void frmTextParties::placeDesign() {
    Place({
        {frameParties, 0, 0, FormWidth, FormHeight},
        {lstParties, 120, 1230, 3720, PartyListHeight},
        {frameEdit, 8880, 120, 6270, 780},
        {cmdUpdateParties, 120, 300, 3000, 375},
        {cmdSave, 3240, 300, 2910, 375},

        {frameParty, 3960, 960, 11190, 8130},
        {frameNames, 120, 240, 5340, 1080},
        {txtPartiesID, 1080, 270, 4080, 315},
        {txtPartiesName, 1080, 660, 4080, 315},
        {frameFaction, 120, 1380, 5340, 660},
        {cmbFactions, 120, 255, 5100, 315},
        {frameTemplate, 120, 2100, 5340, 660},
        {cmbTemplates, 120, 255, 5100, 315},
        {frameMenu, 120, 2820, 2580, 660},
        {txtMenu, 120, 255, 2340, 315},
        {frameIcon, 2820, 2820, 2640, 660},
        {cmbIcon, 120, 255, 2400, 315},
        {framePosition, 120, 3540, 5340, 660},
        {txtPosX, 720, 255, 1800, 315},
        {txtPosY, 3300, 255, 1800, 315},
        {frameAI, 120, 4260, 5340, 1080},
        {cmbAI, 120, 255, 5100, 315},
        {cmbTarget, 1320, 660, 3900, 315},

        {frameFlags, 5580, 240, 2880, 5100},
        {lstFlags, 120, 255, 2640, 4710},
        {framePersonality, 8580, 240, 2490, 1740},
        {cmbPTCourage, 1440, 255, 900, 315},
        {cmbPTAgressiveness, 1440, 645, 900, 315},
        {chkPTBanditness, 120, 1380, 2160, 255},

        {frameMembers, 120, 5400, 10950, 2610},
        {scrMember, 120, 255, 255, 2235},
        {lblMember, 480, 300, 420, 255},
        {lblMsg, 1080, 300, 6000, 255},
    });
    for (std::size_t k = 0; k < cmbTroops.size(); ++k) {
        // Each member row sits 465 units below the last, starting at 255: row 0 at 255, row 1 at
        // 720, row 2 at 1185. The caption and check box sit 30 lower to line up with the taller
        // boxes.
        const int top = 255 + 465 * static_cast<int>(k);
        Place(cmbTroops[k], 1080, top, 5400, 315);
        Place(lblCount[k], 6660, top + 30, 660, 255);
        Place(txtPTMin[k], 7320, top, 1200, 315);
        Place(chkPTPrisoner[k], 8700, top + 30, 1200, 255);
    }

    m_view.setLists({lstParties});
    // One layout serves both screen widths.
    m_view.setLayout(content, FormWidth, FormWidth, FormHeight, {});
}

// The fixed rows (flags, levels, AI behaviours and map icons) are listed before the tables load.
// The record combos are filled only after all four tables are loaded. scrMember_Change runs last,
// so the member rows match the bar's starting value of 0 before any party is chosen.
void frmTextParties::formLoad() {
    setWindowTitle(WindowCaption(QStringLiteral("  - Parties Editor")));
    m_view.setScreenWidth(ScreenWidth);
    SetListFontSize(ListFontSize);
    lblPartiesEditor->setText(QStringLiteral("Parties Editor\n") + ModuleFolder +
                              QStringLiteral("parties.txt"));
    CurParty = 0;
    frameParty->setEnabled(false);
    frameEdit->setEnabled(false);
    show();

    flagControls().fillRows();
    QStringList aiRows;
    for (const char* row : AiBehaviourRows)
        aiRows.append(QLatin1String(row));
    cmbAI->setRows(aiRows);
    cmbAI->setListIndex(0);
    // With no icons listed, every stored icon index shows no row, as ShowStoredRow allows.
    cmbIcon->setRows(LoadMapIcons());

    LoadTextFactions();
    LoadTextPartyTemplates();
    LoadTextParties();
    LoadTextTroops();

    cmbFactions->setRows(FactionComboRows());
    lstParties->setRows(PartyListRows());
    cmbTarget->setRows(TargetComboRows());
    lblParties->setText(PartyListCaption());
    cmbTemplates->setRows(TemplateComboRows());
    // Every member combo gets the same troop rows in one call.
    ShareRows({cmbTroops.begin(), cmbTroops.end()}, TroopListRows());
    scrMember_Change();
}

// CurParty is set before ShowParty, which decodes PartyLine at that index.
void frmTextParties::lstParties_Click() {
    if (lstParties->listIndex() < 0)
        return;
    CurParty = lstParties->listIndex();
    ShowParty();
    cmdUpdateParties->setText(QStringLiteral("Update Party # ") + QString::number(CurParty));
    frameParty->setEnabled(true);
    frameEdit->setEnabled(true);
    // A line that could not be read whole is never rebuilt; saving what the
    // other updates changed stays possible.
    cmdUpdateParties->setEnabled(m_shown && m_shown->complete);
}

// Shows member rows 0 to n - 1 and hides the rest, so n = 2 shows rows 0 and 1. The hint shows
// only when no member row is shown.
void frmTextParties::scrMember_Change() {
    const int n = scrMember->value();
    lblMember->setText(QString::number(n));
    for (std::size_t k = 0; k < cmbTroops.size(); ++k) {
        const bool shown = static_cast<int>(k) < n;
        for (QWidget* control :
             {static_cast<QWidget*>(cmbTroops[k]), static_cast<QWidget*>(lblCount[k]),
              static_cast<QWidget*>(txtPTMin[k]), static_cast<QWidget*>(chkPTPrisoner[k])})
            control->setVisible(shown);
    }
    lblMsg->setVisible(n == 0);
}

// Decodes the party's line and fills the controls. m_shown keeps the read for the update, and
// EndRecordShow gets the decode's completeness and its failure.
void frmTextParties::ShowParty() {
    PendingFailure failure;
    const PartyRead read = DecodeParty(PartyLine.value(CurParty), failure);
    fillControls(read.record);
    m_shown = read;
    EndRecordShow({QStringLiteral("parties.txt"), QStringLiteral("Party"),
                   QStringLiteral("ShowParty"), &PartiesTold,
                   CountedFileSaves(PartiesHead, PartiesComplete, PartiesShifted)},
                  CurParty, read.complete, failure);
}

void frmTextParties::fillControls(const PartyRecord& r) {
    txtPartiesID->setText(r.id);
    txtPartiesName->setText(r.name);
    // Each stored index goes through ShowStoredRow, so an index no row stands for leaves its combo
    // with no row chosen.
    ShowStoredRow(cmbFactions, r.faction);
    txtMenu->setText(r.menu);
    ShowStoredRow(cmbTemplates, r.partyTemplate);
    ShowStoredRow(cmbAI, r.aiBehaviour);
    ShowStoredRow(cmbTarget, r.aiTarget);
    txtPosX->setText(r.posX);
    txtPosY->setText(r.posY);

    flagControls().show(r.flags.rows, r.personality);
    ShowStoredRow(cmbIcon, r.flags.icon);

    // The bar's own signal stays silent when the value does not change, yet the
    // member rows and the count must be those of this party.
    const int members = static_cast<int>(std::min<qsizetype>(r.members.size(), PartyShownMembers));
    {
        // Blocking the signal and then calling scrMember_Change once also avoids a second run when
        // the value does change.
        const QSignalBlocker quiet(scrMember);
        scrMember->setValue(members);
    }
    scrMember_Change();
    // The rows are filled after scrMember_Change has shown them. Rows beyond the member count keep
    // their earlier text but stay hidden.
    for (int m = 0; m < members; ++m) {
        const PartyMember& member = r.members.at(m);
        const auto k = static_cast<std::size_t>(m);
        ShowStoredRow(cmbTroops[k], member.troop);
        txtPTMin[k]->setText(member.count);
        chkPTPrisoner[k]->setValue(member.prisoner);
    }
}

// Copies the shown record so words without a control stay as decoded, then overwrites each field
// from its control. Only the first scrMember->value() member rows are read, and SetShownMembers
// puts them into the record.
PartyRecord frmTextParties::readControls(const PartyRecord& shown) const {
    PartyRecord r = shown;
    r.id = txtPartiesID->ruledText();
    r.name = txtPartiesName->ruledText();
    r.flags.rows = flagControls().rows();
    r.flags.icon = cmbIcon->listIndex();
    r.menu = txtMenu->text();
    r.partyTemplate = cmbTemplates->listIndex();
    r.faction = cmbFactions->listIndex();
    r.personality = flagControls().personality();
    r.aiBehaviour = cmbAI->listIndex();
    r.aiTarget = cmbTarget->listIndex();
    r.posX = txtPosX->text();
    r.posY = txtPosY->text();
    QList<PartyMember> members;
    for (int m = 0; m < scrMember->value(); ++m) {
        const auto k = static_cast<std::size_t>(m);
        // A member is its troop row, its count text as typed and its prisoner mark.
        members.append({cmbTroops[k]->listIndex(), txtPTMin[k]->text(), chkPTPrisoner[k]->value()});
    }
    SetShownMembers(r, members);
    return r;
}

// Refuses in order: no complete read, then an ID, name or menu the file's coding cannot store,
// then a PartyProblem judged against the shown record. Only after all three is the new line
// encoded from the old one and stored.
void frmTextParties::UpdateParty() {
    if (!m_shown || !m_shown->complete)
        return;
    const PartyRecord record = readControls(m_shown->record);
    if (RefuseUnstorable({{QStringLiteral("Party ID"), record.id},
                          {QStringLiteral("Name"), record.name},
                          {QStringLiteral("Menu"), record.menu}},
                         QStringLiteral("parties.txt"), PartiesLineEnds.coding))
        return;
    if (const QString problem = PartyProblem(record, m_shown->record); !problem.isEmpty()) {
        RefuseInput(problem);
        return;
    }
    PendingFailure failure;
    // No value means the encoder failed. Its failure number is reported and nothing is stored.
    const std::optional<QString> line = EncodeParty(record, PartyLine.at(CurParty), failure);
    if (!line) {
        ReportError(failure.number(), QStringLiteral("UpdateParty"));
        return;
    }
    StoreParty(CurParty, *line);
    // The next update compares with what is stored now.
    PendingFailure shownAgain;
    // A failure raised while decoding the stored line again is collected in shownAgain and not
    // reported.
    m_shown = DecodeParty(*line, shownAgain);
    // The party's list row and its row in the target combo are both indexed by CurParty, and both
    // take the new text.
    lstParties->item(CurParty)->setText(UpdatedPartyRow(CurParty));
    cmbTarget->setItemText(CurParty, TargetComboRow(CurParty));
    ShowResult(QStringLiteral("Party updated..."),
               QStringLiteral("Party # ") + QString::number(CurParty) + QStringLiteral(" - '") +
                   PartyIDs.at(CurParty).Id +
                   QStringLiteral("' has been updated. This is the updated entry:"),
               *line + QStringLiteral("\r\n") + PartyLine2.at(CurParty));
    UnsavedParties = true;
}

// Built afresh on each call from the window's four controls. The group holds only pointers, so
// every copy acts on the same widgets.
PartyFlagControls frmTextParties::flagControls() const {
    return {lstFlags, cmbPTCourage, cmbPTAgressiveness, chkPTBanditness};
}

// Creates the window with no parent, shows it and hands it to the caller.
QWidget* ShowTextParties() {
    auto* window = new frmTextParties;
    window->show();
    return window;
}
