/*
 * Builds and runs the party-template editor window. buildControls creates the widgets and connects
 * the list click and the Update and Save buttons, then placeDesign positions them. formLoad loads
 * the template, faction and troop tables before filling the list and the combos. A click on the
 * list sets CurrentTemplate, and ShowPartyTemplate decodes that template's stored line into the
 * controls, keeping the decoded read in m_shown. UpdatePT starts from m_shown, lays the controls
 * over it, checks the text, encodes the record against the stored line and stores it, then decodes
 * the stored line again so that the next update starts from what was stored.
 */
#include "text_editors/world/frmTextPartyTemp.h"

#include "platform/gui/Controls.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/Layout.h"
#include "platform/gui/SharedRows.h"
#include "platform/gui/ToggleList.h"
#include "shell/EditorFactories.h"
#include "shell/EditorMessages.h"
#include "shell/modMain.h"
#include "text_editors/troops/TroopTables.h"
#include "text_editors/world/MapIcons.h"
#include "text_editors/world/PartyTemplateTables.h"
#include "text_editors/world/WorldRecordShow.h"
#include "text_editors/world/frmPartyControls.h"
#include "textfiles/modTextFactions.h"
#include "textfiles/modTextPartyTemp.h"
#include "textfiles/modTextTroops.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Sizes in the units Place uses; the list height is the fourth value of lstPT's entry in
// placeDesign.
constexpr int FormWidth = 15270;
constexpr int FormHeight = 8115;
constexpr int TemplateListHeight = 6885;

} // namespace

frmTextPartyTemp::frmTextPartyTemp(QWidget* parent) : EditorWindow(parent) {
    build("frmTextPartyTemp");
}

void frmTextPartyTemp::buildControls() {
    auto* content = Named(new QWidget(this), "framePartyTemplates");
    setCentralWidget(content);
    using Keys = InputBox::Keys;

    lblPartiyTemplatesEditor = AddHeading(content, "lblPartiyTemplatesEditor", 120, 60, 6840, 660);
    frameEdit = AddUpdateSaveFrame(content, "cmdUpdatePT", QStringLiteral("Update PT"), cmdUpdatePT,
                                   cmdSave);
    lblPartyTemplates = AddLabel(content, "lblPartyTemplates",
                                 QStringLiteral("List of Party Templates"), 120, 840, 3600);
    lstPT = Named(new ListBox(content), "lstPT");

    framePT = AddFrame(content, "framePT", QStringLiteral("Party Template"));
    AddLabel(framePT, "Label1", QStringLiteral("PT ID:"), 120, 330, 900);
    AddLabel(framePT, "Label2", QStringLiteral("PT name:"), 120, 720, 900);
    // The ID and name boxes use the BlankToUnderscore key rule, and UpdatePT reads them through
    // ruledText rather than text.
    txtPTID = AddInputBox(framePT, "txtPTID", Keys::BlankToUnderscore);
    txtPTName = AddInputBox(framePT, "txtPTName", Keys::BlankToUnderscore);

    frameIcon = AddFrame(framePT, "frameIcon", QStringLiteral("Icon Mask"));
    cmbIcon = Named(new ComboBox(frameIcon), "cmbIcon");
    frameFaction = AddFrame(framePT, "frameFaction", QStringLiteral("Faction"));
    cmbPTFactions = Named(new ComboBox(frameFaction), "cmbPTFactions");
    frameMenu = AddFrame(framePT, "frameMenu", QStringLiteral("Menu (deprecated)"));
    txtPTMenu = AddInputBox(frameMenu, "txtPTMenu");

    frameLoot = AddFrame(framePT, "frameLoot", QStringLiteral("Loot"));
    AddLabel(frameLoot, "Label3", QStringLiteral("Carry gold (value x20):"), 120, 330, 2280);
    AddLabel(frameLoot, "Label4", QStringLiteral("Carry goods (value):"), 120, 690, 2280);
    txtGold = AddInputBox(frameLoot, "txtGold", Keys::Digits);
    txtGoods = AddInputBox(frameLoot, "txtGoods", Keys::Digits);
    // Both loot boxes start at "0" and run capLoot when they lose focus, so a value that LootValue
    // reads as 255 is rewritten as "255" in the box itself before any update.
    for (InputBox* box : {txtGold, txtGoods}) {
        box->setText(QStringLiteral("0"));
        box->onLostFocus = [this, box] { capLoot(box); };
    }

    framePersonality = AddFrame(framePT, "framePersonality", QStringLiteral("Personality"));
    AddLabel(framePersonality, "Label5", QStringLiteral("Courage:"), 120, 330, 1260);
    AddLabel(framePersonality, "Label6", QStringLiteral("Aggressiveness:"), 120, 690, 1260);
    AddLabel(framePersonality, "Label7", QStringLiteral("( 8 = neutral)"), 2280, 330, 1260);
    cmbPTCourage = Named(new ComboBox(framePersonality), "cmbPTCourage");
    cmbPTAgressiveness = Named(new ComboBox(framePersonality), "cmbPTAgressiveness");
    chkPTBanditness =
        Named(new CheckBox(QStringLiteral("Banditness"), framePersonality), "chkPTBanditness");

    frameMembers = AddFrame(framePT, "frameMembers", QStringLiteral("Members"));
    // Each slot row sits 420 units below the one before it, starting at 300: slot 2 has its top at
    // 300 + 840 = 1140, and its Min. and Max. labels 30 lower, at 1170. Every slot's controls
    // share one object name per kind, so they are told apart only by their index in the arrays.
    for (std::size_t k = 0; k < TemplateSlotCount; ++k) {
        const int top = 300 + 420 * static_cast<int>(k);
        cmbPTTroops[k] = Named(new ComboBox(frameMembers), "cmbPTTroops");
        AddLabel(frameMembers, "", QStringLiteral("Min."), 3540, top + 30, 420);
        txtPTMin[k] = AddInputBox(frameMembers, "txtPTMin");
        AddLabel(frameMembers, "", QStringLiteral("Max."), 4740, top + 30, 450);
        txtPTMax[k] = AddInputBox(frameMembers, "txtPTMax");
        chkPTPrisoner[k] =
            Named(new CheckBox(QStringLiteral("Prisoner"), frameMembers), "chkPTPrisoner");
    }

    frameFlags = AddFrame(framePT, "frameFlags", QStringLiteral("Flags"));
    // Any combination of rows; the label sizes are not kept apart here.
    lstFlags = Named(new ToggleList(frameFlags), "lstFlags");

    connect(lstPT, &ListBox::click, this, &frmTextPartyTemp::lstPT_Click);
    connect(cmdUpdatePT, &QPushButton::clicked, this, &frmTextPartyTemp::UpdatePT);
    // Save passes saveFile the template save routine together with the window's unsaved flag.
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { saveFile(SaveTextPartyTemplates, UnsavedTemplates); });
    // Runs last, because it places the controls by the pointers set above.
    placeDesign();
}

void frmTextPartyTemp::buildMenus() {
    addFileMenu(QStringLiteral("mnu_file_main"), QStringLiteral("mnu_file_blank1"));
    m_view.addMenu(false);
    addEditorSwitchMenu("mnu_select", QStringLiteral("&Select editor"), TextEditorSwitch(),
                        ShowTextPartyTemp);
    addHelpMenu();
}

void frmTextPartyTemp::placeDesign() {
    // Each entry is x, y, width and height within the control's own parent frame. For example,
    // frameEdit ends at 9345 + 5880 = 15225, inside FormWidth 15270, and cmdUpdatePT sits at 120,
    // 300 inside frameEdit.
    Place({
        {frameEdit, 9345, 0, 5880, 780},
        {cmdUpdatePT, 120, 300, 2940, 375},
        {cmdSave, 3180, 300, 2580, 375},
        {lstPT, 120, 1110, 3705, TemplateListHeight},

        {framePT, 3945, 840, 11205, 7155},
        {txtPTID, 1020, 300, 2700, 315},
        {txtPTName, 1020, 690, 2700, 315},
        {frameIcon, 120, 1110, 3600, 660},
        {cmbIcon, 120, 240, 3360, 315},
        {frameFaction, 120, 1830, 3600, 660},
        {cmbPTFactions, 120, 240, 3360, 315},
        {frameMenu, 120, 2550, 3600, 660},
        {txtPTMenu, 120, 240, 3360, 315},
        {frameLoot, 120, 3270, 3600, 1080},
        {txtGold, 2460, 300, 1020, 315},
        {txtGoods, 2460, 660, 1020, 315},
        {framePersonality, 120, 4470, 3600, 1440},
        {cmbPTCourage, 1380, 300, 780, 315},
        {cmbPTAgressiveness, 1380, 660, 780, 315},
        {chkPTBanditness, 120, 1050, 2000, 255},

        {frameMembers, 3840, 180, 7245, 2880},
        {frameFlags, 3840, 3180, 7245, 3855},
        {lstFlags, 120, 240, 7005, 3495},
    });
    // Uses the same 420-unit step as buildControls so that each row lines up with its Min. and
    // Max. labels; the checkbox is set 30 lower, level with those labels.
    for (std::size_t k = 0; k < TemplateSlotCount; ++k) {
        const int top = 300 + 420 * static_cast<int>(k);
        Place(cmbPTTroops[k], 120, top, 3300, 315);
        Place(txtPTMin[k], 3960, top, 660, 315);
        Place(txtPTMax[k], 5190, top, 660, 315);
        Place(chkPTPrisoner[k], 5970, top + 30, 1140, 255);
    }

    m_view.setLists({lstPT});
    m_view.setLayout(centralWidget(), FormWidth, FormWidth, FormHeight, {});
}

void frmTextPartyTemp::formLoad() {
    setWindowTitle(WindowCaption(QStringLiteral("  - Party Templates Editor")));
    m_view.setScreenWidth(ScreenWidth);
    SetListFontSize(ListFontSize);
    lblPartiyTemplatesEditor->setText(QStringLiteral("Party Templates Editor \n") + ModuleFolder +
                                      QStringLiteral("party_templates.txt"));
    // Both frames stay disabled until a row of the list is clicked, so nothing can be updated or
    // saved before a template is shown.
    framePT->setEnabled(false);
    frameEdit->setEnabled(false);

    // The flag rows and the icon rows are filled before any template is shown, since showing
    // selects among those rows.
    flagControls().fillRows();
    cmbIcon->setRows(BuiltInIconRows());

    // The three tables are loaded before the faction combo, the troop combos and the template list
    // are filled.
    LoadTextPartyTemplates();
    LoadTextFactions();
    LoadTextTroops();
    FillFactionCombo();
    FillTemplateTroopCombos();
    FillTemplateList();
}

void frmTextPartyTemp::FillTemplateList() {
    lstPT->setRows(TemplateListRows());
}

void frmTextPartyTemp::FillTemplateTroopCombos() {
    // Every member combo receives the same set of troop rows.
    ShareRows({cmbPTTroops.begin(), cmbPTTroops.end()}, TemplateTroopRows());
}

void frmTextPartyTemp::FillFactionCombo() {
    cmbPTFactions->setRows(FactionComboRows());
}

void frmTextPartyTemp::lstPT_Click() {
    // A click that selects no row (an index below 0) leaves the shown template and the frames as
    // they were.
    if (lstPT->listIndex() < 0)
        return;
    CurrentTemplate = lstPT->listIndex();
    ShowPartyTemplate();
    cmdUpdatePT->setText(QStringLiteral("Update PT # ") + QString::number(CurrentTemplate));
    framePT->setEnabled(true);
    frameEdit->setEnabled(true);
}

void frmTextPartyTemp::ShowPartyTemplate() {
    // failure collects the decode error, and EndRecordShow receives it below.
    PendingFailure failure;
    const PartyTemplateRead read =
        DecodePartyTemplate(PartyTempLine.value(CurrentTemplate), failure);
    // The read is kept even when it is incomplete, so that UpdatePT can see read.complete and
    // refuse it.
    m_shown = read;
    const PartyTemplateRecord& r = read.record;
    txtPTID->setText(r.id);
    txtPTName->setText(r.name);
    txtPTMenu->setText(r.menu);
    ShowStoredRow(cmbPTFactions, r.faction);

    // The flag rows and the personality go through one control bundle, the same one UpdatePT reads
    // back.
    flagControls().show(r.flags.rows, r.personality);
    // The fixed list names the game's own icons, 0 to 188.
    ShowStoredRow(cmbIcon, r.flags.icon);
    txtGold->setText(QString::number(r.gold));
    txtGoods->setText(QString::number(r.goods));

    // Slots the line's shape did not let us read show empty, never the
    // members of the template shown before.
    for (std::size_t k = 0; k < TemplateSlotCount; ++k) {
        const TemplateSlot& slot = r.members[k];
        ShowStoredRow(cmbPTTroops[k], slot.troop);
        txtPTMin[k]->setText(slot.min);
        txtPTMax[k]->setText(slot.max);
        chkPTPrisoner[k]->setValue(slot.prisoner);
    }
    // EndRecordShow receives the file name, the record kind, the routine name for reports, the
    // told flag and the file's save counts, along with read.complete and the failure. Its result
    // enables or disables Update.
    cmdUpdatePT->setEnabled(
        EndRecordShow({QStringLiteral("party_templates.txt"), QStringLiteral("Party template"),
                       QStringLiteral("ShowPartyTemplate"), &PartyTempsTold,
                       CountedFileSaves(PartyTempsHead, PartyTempsComplete, PartyTempsShifted)},
                      CurrentTemplate, read.complete, failure));
}

void frmTextPartyTemp::UpdatePT() {
    // Without a shown read, or with one that was not read whole, there is nothing safe to build a
    // line from.
    if (!m_shown || !m_shown->complete)
        return;
    // Starts from a copy of the last read, so any field the window does not overwrite below keeps
    // its stored value.
    PartyTemplateRecord r = m_shown->record;
    r.id = txtPTID->ruledText();
    r.name = txtPTName->ruledText();
    r.menu = txtPTMenu->text();
    r.faction = cmbPTFactions->listIndex();
    r.flags.rows = flagControls().rows();
    r.flags.icon = cmbIcon->listIndex();
    r.personality = flagControls().personality();
    for (std::size_t k = 0; k < TemplateSlotCount; ++k)
        r.members[k] = {cmbPTTroops[k]->listIndex(), txtPTMin[k]->text(), txtPTMax[k]->text(),
                        chkPTPrisoner[k]->value()};
    // Text that the file's coding or line shape cannot hold is refused before the numbers are
    // checked; nothing is stored.
    if (RefuseUnstorable({{QStringLiteral("PT ID"), r.id},
                          {QStringLiteral("PT name"), r.name},
                          {QStringLiteral("Menu"), r.menu}},
                         QStringLiteral("party_templates.txt"), PartyTempsLineEnds.coding))
        return;
    // The key rule holds for pasted and dropped text too.
    for (const auto& [box, field] : {std::pair{txtGold, "Carry gold"}, {txtGoods, "Carry goods"}}) {
        if (!box->keepsKeyRule()) {
            RefuseDigitsOnly(QLatin1String(field));
            return;
        }
    }
    // Checks that span more than one field compare the edited record with the one that was shown,
    // using the raw loot text.
    if (const QString problem =
            PartyTemplateProblem(r, m_shown->record, txtGold->text(), txtGoods->text());
        !problem.isEmpty()) {
        RefuseInput(problem);
        return;
    }
    // A number above 255 that never left its box counts as 255, not as its low byte.
    r.gold = LootValue(txtGold->text()).value_or(0);
    r.goods = LootValue(txtGoods->text()).value_or(0);

    // Encodes against the line that is currently stored. If encoding fails, the error is reported
    // under "UpdatePT" and neither the tables, the list nor m_shown change.
    PendingFailure failure;
    const std::optional<QString> line =
        EncodePartyTemplate(r, PartyTempLine.value(CurrentTemplate), failure);
    if (!line) {
        ReportError(failure.number(), QStringLiteral("UpdatePT"));
        return;
    }
    const int k = CurrentTemplate;
    // The loot boxes are then rewritten with the stored numbers, so a typed 300 now reads 255.
    StoreTemplate(k, *line, r.id, r.name);
    txtGold->setText(QString::number(r.gold));
    txtGoods->setText(QString::number(r.goods));
    // The next update starts from the line now stored.
    PendingFailure ignored;
    m_shown = DecodePartyTemplate(*line, ignored);
    // The list row is rebuilt, because the ID or name shown in it may have changed.
    lstPT->item(k)->setText(UpdatedTemplateRow(k));
    ShowResult(QStringLiteral("Party template updated..."),
               QStringLiteral("Party template # ") + QString::number(k) + QStringLiteral(" - '") +
                   r.id + QStringLiteral("' has been updated. This is the updated entry:"),
               *line);
    // The window is marked unsaved only after a line has been stored.
    UnsavedTemplates = true;
}

void frmTextPartyTemp::capLoot(InputBox* box) {
    // Only a value read as exactly 255 rewrites the box. Empty or unreadable text gives no value,
    // the comparison with an empty optional is false, and the box keeps what was typed.
    const std::optional<int> value = LootValue(box->text());
    if (value == 255)
        box->setText(QStringLiteral("255"));
}

PartyFlagControls frmTextPartyTemp::flagControls() const {
    // Built fresh on each call from the window's control pointers, so show, rows and personality
    // always act on the same four controls.
    return {lstFlags, cmbPTCourage, cmbPTAgressiveness, chkPTBanditness};
}

// Each call opens a new window with no parent, whose fields start from their default values.
QWidget* ShowTextPartyTemp() {
    auto* window = new frmTextPartyTemp;
    window->show();
    return window;
}
