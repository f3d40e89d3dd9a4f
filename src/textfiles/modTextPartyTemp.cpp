/*
 * Reads party_templates.txt into per-template tables, one line per template, and writes them back.
 * LoadTextPartyTemplates takes the head and count through CountedFile, then one line per template,
 * noting each line that cannot be a template's, lacks words or cannot be decoded. It then keeps
 * the tail, line ends and what was told. SaveTextPartyTemplates passes the head and the two flags
 * of the last load to MaySaveCountedFile before writing anything, so a load must come first.
 */
#include "textfiles/modTextPartyTemp.h"

#include "shell/modMain.h"
#include "text_editors/world/PartyTemplateRecord.h"
#include "textfiles/modTextFiles.h"

namespace {
const TextFileFormat PartyTempsFormat = {
    QStringLiteral("party_templates.txt"), QStringLiteral("partytemplatesfile version 1"),
    QStringLiteral("party templates"), QStringLiteral("party template editor")};
} // namespace

int PartyTempCount = 0;
QStringList PartyTempLine;
QList<IdNamePair> PartyTempIDs;
bool PartyTempsComplete = false;
bool PartyTempsShifted = false;
RecordsTold PartyTempsTold;
QStringList PartyTempsTail;
LineEnds PartyTempsLineEnds;
FileHead PartyTempsHead(PartyTempsFormat);

namespace {

// A template's id is the first word of its line, so only a line starting with "pt_" and no blank
// before it begins a template.
bool BeginsTemplate(const QString& line) {
    return line.startsWith(QLatin1String("pt_"));
}

// Gives the id of a line that begins a template, and empty text for any other line.
QString TemplateId(const QString& line) {
    return BeginsTemplate(line) ? *LineWord(line, 0) : QString();
}

// Notes what is wrong with template i, the line last read: that it cannot be a
// template's line at all (a line put in shifts every template after it by one
// line), or what of it cannot be read (`fewWords`: it lacks its id or name).
void NoteTemplate(CountedFile& file, int i, bool fewWords) {
    const QString record = QStringLiteral(", the line of template ") + QString::number(i);
    const QString& line = PartyTempLine.last();
    // The shift check comes first: a line that is not a template's says nothing useful about its
    // words.
    if (!BeginsTemplate(line)) {
        file.noteShifted(file.lineNumber(),
                         record + QStringLiteral(", begins with no template id (pt_...)"));
        return;
    }
    // A short line is not decoded; the missing id or name is what gets told.
    if (fewWords) {
        file.noteRecord(file.lineNumber(),
                        record + QStringLiteral(", holds fewer words than a template's line, "
                                                "which begins with the template's id and name"),
                        i);
        return;
    }
    PendingFailure shape;
    const PartyTemplateRead read = DecodePartyTemplate(line, shape);
    if (read.complete)
        return;
    file.noteUnreadable(
        file.lineNumber(),
        record + UnreadableWordNote(
                     read.unreadable,
                     QStringLiteral(", is not as the game writes it (the id, the name, the flag "
                                    "word, the menu, the faction and the personality, then six "
                                    "member slots, each -1 or the troop, the minimum, the maximum "
                                    "and the member flags): a word may have been lost or put in")),
        QStringLiteral("party template"), i);
}

// Builds the note on lines after the last template, numbered from the line after the last one read
// and checked against the ids read.
QString StrayTemplateLines(const CountedFile& file) {
    QStringList ids;
    for (int i = 0; i < PartyTempCount; ++i)
        ids.append(PartyTempIDs.at(i).Id);
    return StrayLinesAfter(PartyTempsFormat.fileName, QStringLiteral("party template"),
                           file.lineNumber() + 1, file.rest(), ids);
}

} // namespace

bool LoadTextPartyTemplates() {
    PendingFailure failure;
    CountedFile file(PartyTempsFormat, failure);
    PartyTempsHead = file.head();
    const int count = file.recordCount(PartyTempsHead.countLine);
    PartyTempLine.clear();
    PartyTempIDs.clear();
    // When startRecord fails, the loop stops early, so the tables may hold fewer lines than count;
    // RecordsHeld settles PartyTempCount from both.
    for (int i = 0; i < count && file.startRecord(); ++i) {
        const QString line = file.next();
        PartyTempLine.append(line);
        PendingFailure words;
        PartyTempIDs.append({WordAt(line, 0, words), WordAt(line, 1, words)});
        NoteTemplate(file, i, words.pending());
    }
    PartyTempCount = RecordsHeld(count, int(PartyTempLine.size()));
    // One element more than there are templates, as the template editor expects.
    PartyTempLine.resize(PartyTempCount + 1);
    PartyTempIDs.resize(PartyTempCount + 1);
    PartyTempsTail = file.rest();
    PartyTempsComplete = file.complete();
    PartyTempsShifted = file.shifted();
    PartyTempsLineEnds = file.lineEnds();
    // Stray lines after the templates are listed only when the file was read whole and unshifted.
    file.tellDamage(BeginsTemplate,
                    PartyTempsComplete && !PartyTempsShifted ? StrayTemplateLines(file) : QString(),
                    TemplateId);
    PartyTempsTold = file.told();
    ReportPending(failure, QStringLiteral("LoadTextPartyTemplates"));
    return PartyTempsComplete && !PartyTempsShifted;
}

bool SaveTextPartyTemplates() {
    if (!MaySaveCountedFile(PartyTempsHead, PartyTempsComplete, PartyTempsShifted)) {
        return false;
    }
    QStringList lines;
    lines.reserve(2 + PartyTempCount + PartyTempsTail.size());
    // mid leaves out the extra empty element the tables carry.
    lines << PartyTempsHead.header << PartyTempsHead.countLine
          << PartyTempLine.mid(0, PartyTempCount) << PartyTempsTail;
    // An empty no-backup message is passed where the party save passes its own.
    return SaveModuleTextFile(
        PartyTempsFormat.fileName, lines, QStringLiteral("Party templates saved..."),
        QStringLiteral("SaveTextPartyTemplates"), QString(), PartyTempsLineEnds);
}
