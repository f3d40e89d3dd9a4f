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
RecordsTold PartiesTold;
QStringList PartiesTail;
LineEnds PartiesLineEnds;
FileHead PartiesHead(PartiesFormat);

namespace {

bool BeginsParty(const QString& line) {
    return LineWord(line, 4).value_or(QString()).startsWith(QLatin1String("p_"));
}

QString PartyId(const QString& line) {
    return BeginsParty(line) ? *LineWord(line, 4) : QString();
}

// The game writes the number of parties twice on line 2; the party editor
// reads the second. Two that disagree are told, and line 2 is kept as read;
// a line 2 of more numbers is told as such (CountedFile::recordCount).
void NoteCountsDisagreeing(CountedFile& file) {
    const std::optional<QString> first = LineWord(PartiesHead.countLine, 0);
    const std::optional<QString> second = LineWord(PartiesHead.countLine, 1);
    if (!second || !CountValue(*second) || CountValue(*first) == CountValue(*second) ||
        NumberWords(PartiesHead.countLine) > 2 || !file.countRead())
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

// The game writes a bearing as C's "%f" does: a number with six decimals.
bool IsGameBearing(const QString& line) {
    const qsizetype point = line.indexOf(u'.');
    return IsBearingLine(line) && !line.contains(u' ') && point > 0 && line.size() - point == 7;
}

// A party has one bearing. Two lines of one number each after party i's first
// line (line `first`) mean that one of them was put in, or that the next
// party's first line was lost between them. A line put in before the bearing
// is told when the game's form of a bearing singles the bearing out, both
// lines where it cannot; one put in after a bearing stands where the next
// party's first line belongs, or after the last party, and is told there.
// After the `last` party no party is read shifted, and a save keeps both lines.
// Returns whether the line after the party's second line was told.
bool NoteTwoBearings(CountedFile& file, int i, qsizetype first, bool last) {
    const bool firstIsGames = IsGameBearing(PartyLine2.last());
    const bool secondIsGames = IsGameBearing(file.peek());
    if (firstIsGames && !secondIsGames)
        return false;
    const bool firstPutIn = secondIsGames && !firstIsGames;
    const QString party = QStringLiteral("party ") + QString::number(i);
    const QString kept =
        last ? QStringLiteral("; a save keeps both lines where they stand") : QString();
    const QString note =
        firstPutIn
            ? QStringLiteral(", between the first line of ") + party +
                  QStringLiteral(" and its bearing on line ") + QString::number(first + 2) +
                  QStringLiteral(", may have been put in: a party has one bearing, and this line "
                                 "is not written as the game writes one (0.000000)") +
                  kept
            : QStringLiteral(" may have been put in") +
                  (last ? QString()
                        : QStringLiteral(", or the first line of party ") + QString::number(i + 1) +
                              QStringLiteral(" lost between them")) +
                  QStringLiteral(": both hold a bearing (one number), and ") + party +
                  QStringLiteral(" has one") + kept;
    const qsizetype orLine = firstPutIn ? 0 : first + 2;
    if (last)
        file.noteRecord(first + 1, note, -1, orLine);
    else
        file.noteShifted(first + 1, note, orLine);
    return true;
}

// Notes what is wrong with party i, whose first line is line `first`: the
// first of its lines that cannot be the line the party has there (a line lost
// or put in shifts every party after it by one line), and what of its first
// line cannot be read (`fewWords`: it lacks its id or name), unless that line
// is where the shift begins (CountedFile::noteRecord). Returns whether the
// line after the party's second line was told (NoteTwoBearings).
bool NoteParty(CountedFile& file, int i, qsizetype first, bool fewWords, bool last) {
    const QString record = QStringLiteral(" of party ") + QString::number(i);
    bool nextTold = false;
    if (!BeginsParty(PartyLine.last())) {
        file.noteShifted(first, QStringLiteral(", the first line") + record +
                                    QStringLiteral(", holds no party id (p_...) as its word 4 "
                                                   "(counting from 0)"));
    } else if (BeginsParty(PartyLine2.last()) && PartyLine2.last() != PartyLine.last()) {
        // Which of two first lines was put in, their shape cannot tell; or
        // the first of them is party i, and its bearing was lost.
        const QString lost = last ? QString()
                                  : QStringLiteral(", or the bearing of party ") +
                                        QString::number(i) + QStringLiteral(" lost between them");
        file.noteShifted(first,
                         QStringLiteral(" may have been put in") + lost +
                             QStringLiteral(": both are a party's first line, and party ") +
                             QString::number(i) + QStringLiteral(" has one"),
                         first + 1);
    } else if (!IsBearingLine(PartyLine2.last())) {
        file.noteShifted(first + 1, QStringLiteral(", the second line") + record +
                                        QStringLiteral(", holds no bearing (one number, as the "
                                                       "game writes it)"));
    } else if (IsBearingLine(file.peek())) {
        nextTold = NoteTwoBearings(file, i, first, last);
    }
    if (fewWords) {
        file.noteRecord(first,
                        QStringLiteral(", the first line") + record +
                            QStringLiteral(", holds fewer words than a party's first line, "
                                           "whose words 4 and 5 (counting from 0) are the "
                                           "party's id and name"),
                        i);
        return nextTold;
    }
    PendingFailure shape;
    const PartyRead read = DecodeParty(PartyLine.last(), shape);
    if (read.complete)
        return nextTold;
    file.noteUnreadable(
        first,
        QStringLiteral(", the first line") + record +
            UnreadableWordNote(read.unreadable,
                               QStringLiteral(", is not as the game writes it (a number where the "
                                              "party editor reads one, and after word 22, the "
                                              "member count, four whole numbers for each "
                                              "member): a word may have been lost or put in")),
        QStringLiteral("party"), i);
    return nextTold;
}

// The lines after the last party, but for the first when it was told with the
// last party's bearing (`firstTold`).
QString StrayPartyLines(const CountedFile& file, bool firstTold) {
    QStringList ids;
    for (int i = 0; i < PartyCount; ++i)
        ids.append(PartyIDs.at(i).Id);
    QStringList rest = file.rest();
    if (firstTold && !rest.isEmpty())
        rest.first().clear();
    return StrayLinesAfter(PartiesFormat.fileName, QStringLiteral("party"), file.lineNumber() + 1,
                           rest, ids);
}

} // namespace

bool LoadTextParties() {
    PendingFailure failure;
    CountedFile file(PartiesFormat, failure);
    PartiesHead = file.head();
    // Line 2 holds two numbers; the second is the number of parties. A
    // party's first line there announces none (the count line was lost).
    const QString& countLine = PartiesHead.countLine;
    const int count =
        file.recordCount(BeginsParty(countLine) ? std::nullopt : LineWord(countLine, 1), 2);
    NoteCountsDisagreeing(file);
    PartyLine.clear();
    PartyLine2.clear();
    PartyIDs.clear();
    bool bearingAfterLastTold = false;
    for (int i = 0; i < count && file.startRecord(); ++i) {
        const QString line = file.next();
        const qsizetype lineNumber = file.lineNumber();
        PartyLine.append(line);
        PartyLine2.append(file.next());
        PendingFailure words;
        PartyIDs.append({WordAt(line, 4, words), WordAt(line, 5, words)});
        if (!file.complete())
            break; // the end of the file cut it: told so
        bearingAfterLastTold = NoteParty(file, i, lineNumber, words.pending(), i + 1 == count);
    }
    PartyCount = RecordsHeld(count, int(PartyLine.size()));
    // One element more than there are parties, as the party editor expects.
    PartyLine.resize(PartyCount + 1);
    PartyLine2.resize(PartyCount + 1);
    PartyIDs.resize(PartyCount + 1);
    PartiesTail = file.rest();
    PartiesComplete = file.complete();
    PartiesShifted = file.shifted();
    PartiesLineEnds = file.lineEnds();
    file.tellDamage(BeginsParty,
                    PartiesComplete && !PartiesShifted ? StrayPartyLines(file, bearingAfterLastTold)
                                                       : QString(),
                    PartyId);
    PartiesTold = file.told();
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
