/*
 * Checks the troop form and shows the editor's refusal messages for it, for using a troop as a
 * template and for deleting one. CheckPythonTroopForm runs its checks in a fixed order and stops
 * at the first problem. RefusePythonTroopForm turns that problem into a message, using the field
 * captions and examples from PythonTroopEntry. The remaining functions build the note about
 * upgrade paths left behind, choose an item by its typed number, form inventory rows and show the
 * help texts, which share the strings at the top.
 */
#include "ms_editors/troops/PythonTroopForm.h"

#include "module_system/PythonEntryLists.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "shell/EditorMessages.h"

namespace {

// Joins the parts of the help texts into lines and paragraphs.
const QString CrLf = QStringLiteral("\r\n");
const QString TroopsFile = QStringLiteral("module_troops.py");

// Shared closing paragraph of the skills and attributes help, so both texts end alike.
const QString StatsHelpTail =
    QStringLiteral("If you have done this, you can set your own constants instead of each single "
                   "value. There are also a few existing constants at this time.") +
    CrLf + CrLf +
    QStringLiteral("You also can delete the standard values, and adding single values. But this is "
                   "not recommended!");

} // namespace

// Each check returns at once, so the order sets which problem is reported: a troop with no id and
// an empty scene gets NoId, not EmptyField.
std::optional<PythonTroopFormProblem> CheckPythonTroopForm(const PythonTroop& troop,
                                                           const PythonUpgrade& paths,
                                                           const PythonTroop& shown,
                                                           const PythonUpgrade& shownPaths) {
    using F = PythonTroopField;
    using Fault = PythonTroopFormFault;
    if (troop.id.isEmpty())
        return PythonTroopFormProblem{Fault::NoId, F::Id};
    // The pairs refer to the troop's own strings. Blanks alone count as empty, since the text is
    // trimmed: a scene of "  " gives EmptyField for Scene.
    const std::pair<F, const QString&> required[] = {{F::Scene, troop.scene},
                                                     {F::Reserved, troop.reserved},
                                                     {F::Faction, troop.faction},
                                                     {F::Proficiencies, troop.proficiencies}};
    for (const auto& [field, text] : required) {
        if (text.trimmed().isEmpty())
            return PythonTroopFormProblem{Fault::EmptyField, field};
    }
    // What was read from the file goes back as it was; typed text must not end
    // the string early or break the line.
    const struct {
        F field;
        // 0 for a field of the troop, 1 or 2 for an upgrade target. PythonTroopField has no
        // upgrade member, so targets carry Entry as their field and are told apart by this number.
        int path;
        const QString& text;
        const QString& read;
    } strings[] = {{F::Id, 0, troop.id, shown.id},
                   {F::Name, 0, troop.name, shown.name},
                   {F::NamePl, 0, troop.namePl, shown.namePl},
                   {F::Entry, 1, paths.target1, shownPaths.target1},
                   {F::Entry, 2, paths.target2, shownPaths.target2}};
    for (const auto& s : strings) {
        // Text equal to what was read is skipped even if it is not a plain string, so a name read
        // from the file goes back unchanged.
        if (s.text != s.read && !IsPlainPythonString(s.text))
            return PythonTroopFormProblem{Fault::NotPlainString, s.field, s.path};
    }
    // Typed text must be the kind of Python its field takes, each field must
    // stand as one field, and the entry built from the form must read back to
    // the same fields: otherwise the troop or the file would break.
    if (const auto mistyped = MistypedPythonTroopField(troop, shown))
        return PythonTroopFormProblem{Fault::Mistyped, mistyped->field, 0, mistyped->kind};
    // Unreadability is tested only when every field stands as one field, so the entry is read back
    // only when it is built from fields that fit.
    auto broken = BrokenPythonTroopField(troop);
    if (!broken)
        broken = UnreadablePythonTroopField(troop);
    if (broken)
        return PythonTroopFormProblem{Fault::Unreadable, *broken};
    return std::nullopt;
}

void RefusePythonTroopForm(const PythonTroopFormProblem& problem) {
    switch (problem.fault) {
    case PythonTroopFormFault::NoId:
        RefuseInput(QStringLiteral("Please enter an ID for the troop!"));
        break;
    case PythonTroopFormFault::EmptyField:
        RefuseEmptyField(PythonTroopFieldCaption(problem.field),
                         PythonTroopFieldExample(problem.field));
        break;
    case PythonTroopFormFault::NotPlainString:
        // A target is named by its path number, for example "upgrade path 2", since its field,
        // Entry, has no caption of its own.
        RefuseNotPlainString(problem.upgradePath > 0 ? QStringLiteral("upgrade path ") +
                                                           QString::number(problem.upgradePath)
                                                     : PythonTroopFieldCaption(problem.field));
        break;
    case PythonTroopFormFault::Mistyped:
        RefuseMistypedField({PythonTroopFieldCaption(problem.field), problem.kind,
                             PythonTroopFieldExample(problem.field)},
                            TroopsFile);
        break;
    case PythonTroopFormFault::Unreadable:
        RefuseUnreadableField(PythonTroopFieldCaption(problem.field), TroopsFile);
        break;
    }
}

// Returns false only for None, so the caller goes on; true means a message was shown. The default
// covers every other refusal, such as no troop being selected.
bool RefusePythonTroopModel(PythonEntryRefusal refusal) {
    switch (refusal) {
    case PythonEntryRefusal::None:
        return false;
    case PythonEntryRefusal::Hardwired:
        RefuseInput(QStringLiteral("The selected troop is hardwired to the game, select another "
                                   "troop as template!"));
        break;
    case PythonEntryRefusal::Unreadable:
        RefuseInput(
            IncompleteEntryText(QStringLiteral("troop"), QStringLiteral("used as a template")));
        break;
    default:
        MsgBox(QStringLiteral("Please select an troop as template!"), MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("Add new troop..."));
        break;
    }
    return true;
}

// Follows the same pattern as RefusePythonTroopModel, adding messages for an entry that shares its
// line and for one that shares a comma.
bool RefusePythonTroopDelete(PythonEntryRefusal refusal) {
    switch (refusal) {
    case PythonEntryRefusal::None:
        return false;
    case PythonEntryRefusal::Hardwired:
        RefuseInput(QStringLiteral("The selected troop is hardwired to the game, you can't "
                                   "delete this troop!"));
        break;
    case PythonEntryRefusal::NotOneElement:
        RefuseInput(QStringLiteral("The entry of this troop does not stand alone in "
                                   "module_troops.py (its lines could not be joined, or another "
                                   "entry shares its line), so deleting it here would damage the "
                                   "file. Please delete it in module_troops.py itself!"));
        break;
    case PythonEntryRefusal::CommaShared:
        RefuseInput(CommaSharedText(QStringLiteral("troop"), TroopsFile));
        break;
    default:
        ShowInformation(QStringLiteral("Select a troop to delete!"));
        break;
    }
    return true;
}

// A count of zero or less gives the empty text. For example, a count of 2 with oldId "knight"
// gives "2 upgrade paths of other troops still lead to 'knight', which no longer exists: please
// change them. ", including the trailing space.
QString UpgradePathsLeftNote(int leading, const QString& oldId) {
    if (leading <= 0)
        return QString();
    const bool one = leading == 1;
    return QString::number(leading) +
           (one ? QStringLiteral(" upgrade path of another troop still leads to '")
                : QStringLiteral(" upgrade paths of other troops still lead to '")) +
           oldId + QStringLiteral("', which no longer exists: please change ") +
           (one ? QStringLiteral("it. ") : QStringLiteral("them. "));
}

// The typed number is 1-based and the result is 0-based. With a count of 5, "3" gives index 2; "0"
// gives -1 with "Value must be >0 and <=5 !"; text that ToInt16 cannot read gives -1 with the
// between-1-and-5 message.
ItemNumberChoice ChooseItemByNumber(const QString& typed, int count) {
    const auto k = ToInt16(typed);
    if (!k)
        return {-1,
                QStringLiteral("Value must be a number between 1 and ") + QString::number(count)};
    if (*k < 1 || *k > count)
        return {-1, QStringLiteral("Value must be >0 and <=") + QString::number(count) +
                        QStringLiteral(" !")};
    return {*k - 1, QString()};
}

// The row is "itm_" followed by the item entry's id as PythonEntryId reads it: an entry with the
// id "sword" gives "itm_sword".
QString InventoryItemRow(const QString& itemEntry) {
    return QStringLiteral("itm_") + PythonEntryId(itemEntry);
}

// Explains how the proficiency combo is used: pick a declaration, then edit the value in its round
// brackets.
void ShowProficiencyHelp() {
    ShowInformation(QStringLiteral("Choose a declaration of the weapon proficiencies from this "
                                   "combo box, then exchange the value (100) in the round "
                                   "bracket.") +
                    CrLf +
                    QStringLiteral("You find the declarations of the weapon proficiencies above "
                                   "the troops in the file module_troops.py, and you can also "
                                   "change it there."));
}

// The skills text, followed by the shared StatsHelpTail paragraph.
void ShowSkillsHelp() {
    ShowInformation(QStringLiteral("The easiest way to set the skills of your troops is declaring "
                                   "a few constants above the troops in module_troops.py!") +
                    CrLf + StatsHelpTail);
}

// Differs from the skills help only in its first sentence.
void ShowAttributesHelp() {
    ShowInformation(QStringLiteral("The easiest way to set the attributes of your troops is "
                                   "declaring a few constants above the troops in "
                                   "module_troops.py!") +
                    CrLf + StatsHelpTail);
}
