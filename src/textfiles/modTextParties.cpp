#include "textfiles/modTextParties.h"

#include "shell/modMain.h"
#include "text_editors/world/PartyRecord.h"
#include "textfiles/modTextFiles.h"

namespace {
const TextFileFormat PartiesFormat = {QStringLiteral("parties.txt"),
                                      QStringLiteral("partiesfile version 1"),
                                      QStringLiteral("parties"), QStringLiteral("party editor")};
} // namespace

int PartyCount = 0;
QStringList PartyLine;
QStringList PartyLine2;
QList<IdNamePair> PartyIDs;
bool PartiesComplete = false;
bool PartiesShifted = false;
bool PartiesToldDamaged = false;
QStringList PartiesTail;
LineEnds PartiesLineEnds;
FileHead PartiesHead(PartiesFormat);

namespace {

bool BeginsParty(const QString& line) {
    return LineWord(line, 4).value_or(QString()).startsWith(QLatin1String("p_"));
}

// The game writes the number of parties twice on line 2; the party editor
// reads the second. Two that disagree are told, and line 2 is kept as read.
void NoteCountsDisagreeing(CountedFile& file) {
    const std::optional<QString> first = LineWord(PartiesHead.countLine, 0);
    const std::optional<QString> second = LineWord(PartiesHead.countLine, 1);
    if (!second || !CountValue(*second) || CountValue(*first) == CountValue(*second))
        return;
    file.noteRecord(2, QStringLiteral(", which holds the number of parties twice, holds two that "
                                      "disagree; the party editor lists the ") +
                           *second +
                           QStringLiteral(" parties the second announces, and a save keeps "
                                          "line 2 as it was read"));
}

// The game writes a party's bearing alone on the party's second line, and
// reads any number there.
bool IsBearingLine(const QString& line) {
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    return words.size() == 1 && DecimalWord(words.first());
}

// Notes what is wrong with party i, whose first line is line `first`: the
// first of its lines that cannot be the line the party has there (a line lost
// or put in shifts every party after it by one line), and what of its first
// line cannot be read (`fewWords`: it lacks its id or name), unless that line
// is where the shift begins (CountedFile::noteRecord).
void NoteParty(CountedFile& file, int i, qsizetype first, bool fewWords) {
    const QString record = QStringLiteral(" of party ") + QString::number(i);
    if (!BeginsParty(PartyLine.last())) {
        file.noteShifted(first, QStringLiteral(", the first line") + record +
                                    QStringLiteral(", holds no party id (p_...) as its word 4 "
                                                   "(counting from 0)"));
    } else if (!IsBearingLine(PartyLine2.last())) {
        file.noteShifted(first + 1, QStringLiteral(", the second line") + record +
                                        QStringLiteral(", holds no bearing (one number, as the "
                                                       "game writes it)"));
    }
    if (fewWords) {
        file.noteRecord(first, QStringLiteral(", the first line") + record +
                                   QStringLiteral(", holds fewer words than a party's first line, "
                                                  "whose words 4 and 5 (counting from 0) are the "
                                                  "party's id and name"));
        return;
    }
    PendingFailure shape;
    const PartyRead read = DecodeParty(PartyLine.last(), shape);
    if (read.complete)
        return;
    file.noteUnreadable(
        first,
        QStringLiteral(", the first line") + record +
            UnreadableWordNote(read.unreadable,
                               QStringLiteral(", is not as the game writes it (a number where the "
                                              "party editor reads one, and after word 22, the "
                                              "member count, four whole numbers for each "
                                              "member): a word may have been lost or put in")),
        QStringLiteral("party"), i);
}

QString StrayPartyLines(const CountedFile& file) {
    QStringList ids;
    for (int i = 0; i < PartyCount; ++i)
        ids.append(PartyIDs.at(i).Id);
    return StrayLinesAfter(PartiesFormat.fileName, QStringLiteral("party"), file.lineNumber() + 1,
                           file.rest(), ids);
}

} // namespace

bool LoadTextParties() {
    PendingFailure failure;
    CountedFile file(PartiesFormat, failure);
    PartiesHead = file.head();
    // Line 2 holds two numbers; the second is the number of parties.
    const int count = file.recordCount(LineWord(PartiesHead.countLine, 1));
    NoteCountsDisagreeing(file);
    PartyLine.clear();
    PartyLine2.clear();
    PartyIDs.clear();
    for (int i = 0; i < count && file.startRecord(); ++i) {
        const QString line = file.next();
        const qsizetype lineNumber = file.lineNumber();
        PartyLine.append(line);
        PartyLine2.append(file.next());
        PendingFailure words;
        PartyIDs.append({WordAt(line, 4, words), WordAt(line, 5, words)});
        if (!file.complete())
            break; // the end of the file cut it: told so
        NoteParty(file, i, lineNumber, words.pending());
    }
    PartyCount = RecordsHeld(count, int(PartyLine.size()));
    // One element more than there are parties, as the party editor expects.
    PartyLine.resize(PartyCount + 1);
    PartyLine2.resize(PartyCount + 1);
    PartyIDs.resize(PartyCount + 1);
    PartiesTail = file.rest();
    PartiesComplete = file.complete();
    PartiesShifted = file.shifted();
    PartiesToldDamaged = file.toldDamaged();
    PartiesLineEnds = file.lineEnds();
    file.tellDamage(BeginsParty,
                    PartiesComplete && !PartiesShifted ? StrayPartyLines(file) : QString());
    ReportPending(failure, QStringLiteral("LoadTextParties"));
    return PartiesComplete && !PartiesShifted;
}

bool SaveTextParties() {
    if (!MaySaveCountedFile(PartiesHead, PartiesComplete, PartiesShifted)) {
        return false;
    }
    QStringList lines;
    lines.reserve(2 + 2 * PartyCount + PartiesTail.size());
    lines << PartiesHead.header << PartiesHead.countLine;
    for (int i = 0; i < PartyCount; ++i)
        lines << PartyLine.at(i) << PartyLine2.at(i);
    lines << PartiesTail;
    // "saved saved" is how the file has always announced a save without backup.
    return SaveModuleTextFile(PartiesFormat.fileName, lines, QStringLiteral("Parties saved..."),
                              QStringLiteral("SaveTextParties"),
                              QStringLiteral("Parties saved saved..."), PartiesLineEnds);
}
