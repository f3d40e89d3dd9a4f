#include "textfiles/modTextFactions.h"

#include "shell/modMain.h"
#include "text_editors/world/FactionRecord.h"
#include "text_editors/world/WorldWords.h"
#include "textfiles/modTextFiles.h"

#include <algorithm>

namespace {
const TextFileFormat FactionsFormat = {
    QStringLiteral("factions.txt"), QStringLiteral("factionsfile version 1"),
    QStringLiteral("factions"), QStringLiteral("faction editor")};
} // namespace

int FactionMax = -1;
int FactionsRead = 0;
QStringList FactionLine;
QStringList FactionRelLine;
QStringList FactionID;
QStringList FactionName;
QStringList FactionRankLine;
bool FactionsComplete = false;
bool FactionsShifted = false;
RecordsTold FactionsTold;
QStringList FactionsTail;
LineEnds FactionsLineEnds;
FileHead FactionsHead(FactionsFormat);

namespace {

const QLatin1String FactionIdPrefix("fac_");

// A faction line with a lead word begins with a one-character word and a
// blank; the id is cut from character 3 to the next blank and the name is the
// word after it. A first word of another length therefore shifts id and name,
// which the faction editor relies on reading back the way it was written. A
// line without a lead word begins with the id.
void SplitFactionLine(const QString& line, QString& id, QString& name) {
    const qsizetype idStart = FactionLineHasLeadWord(line) ? 2 : 0;
    const qsizetype idEnd = line.indexOf(QLatin1Char(' '), idStart);
    if (idEnd >= 0) {
        id = line.mid(idStart, idEnd - idStart);
    }
    const qsizetype nameStart = idEnd < 0 ? 0 : idEnd + 1;
    const qsizetype nameEnd = line.indexOf(QLatin1Char(' '), nameStart);
    if (nameEnd >= 0) {
        // Without an id the name is what stands before the first blank.
        name = line.mid(nameStart, nameEnd - nameStart);
    }
}

bool BeginsFaction(const QString& line) {
    return !FactionLineHasLeadWord(line) ||
           LineWord(line, 1).value_or(QString()).startsWith(FactionIdPrefix);
}

// The id a faction's first line names, for lines that begin a faction.
QString FactionId(const QString& line) {
    if (!BeginsFaction(line))
        return QString();
    QString id;
    QString name;
    SplitFactionLine(line, id, name);
    return id;
}

// A rank word on a line of its own: a count, and maybe the blank after it.
bool IsLoneRankLine(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    return end > 0 && std::all_of(line.begin(), line.begin() + end,
                                  [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The game and the faction editor write the relations as a blank and each
// value followed by a blank.
bool IsRelationLine(const QString& line) {
    return line.startsWith(QLatin1Char(' ')) && !BeginsFaction(line);
}

} // namespace

bool FactionLineHasLeadWord(const QString& line) {
    return !line.startsWith(FactionIdPrefix);
}

namespace {

// What the load tells of faction i (its first line being line `first`, from 1)
// when its lines do not read whole as the faction editor reads them.
void NoteUnreadableFaction(CountedFile& file, int i, qsizetype first) {
    PendingFailure ignored;
    const FactionRead read =
        DecodeFaction(FactionLine.at(i), FactionRelLine.at(i), FactionsRead, ignored);
    if (read.complete)
        return;
    const QString record = QStringLiteral(" of faction ") + QString::number(i);
    const QString faction = QStringLiteral("faction");
    if (!read.firstLineWhole) {
        file.noteUnreadable(
            first,
            QStringLiteral(", the first line") + record +
                UnreadableWordNote(read.unreadable,
                                   QStringLiteral(", is not as the game writes it (a lead word "
                                                  "where the game writes one, the id, the name, "
                                                  "the flag word and the colour, each followed "
                                                  "by a blank): a word may have been lost")),
            faction, i);
    } else {
        file.noteUnreadable(first + 1,
                            QStringLiteral(", the relation line") + record +
                                QStringLiteral(", does not hold a relation to each of the ") +
                                QString::number(FactionsRead) +
                                QStringLiteral(" factions (a blank, then each relation followed "
                                               "by a blank): a word may have been lost"),
                            faction, i);
    }
}

// The closing line as the game writes it: the count and one blank ("0 ").
bool IsGamesRankLine(const QString& line) {
    return IsLoneRankLine(line) && line.endsWith(u' ') && !line.endsWith(QLatin1String("  "));
}

// Where among `rest`, the lines after the last faction, the game's closing
// line stands: the last faction's rank count ("0 "), wherever a line put in
// stands before it. Of several, the one in the game's form; where the form
// cannot tell, the first two (`orAt`). -1 when the file lacks it.
qsizetype ClosingLineAt(const QStringList& rest, qsizetype& orAt) {
    QList<qsizetype> lone;
    QList<qsizetype> games;
    for (qsizetype k = 0; k < rest.size(); ++k) {
        if (IsLoneRankLine(rest.at(k)))
            lone.append(k);
        if (IsGamesRankLine(rest.at(k)))
            games.append(k);
    }
    const QList<qsizetype>& closing = games.isEmpty() ? lone : games;
    orAt = closing.size() > 1 ? closing.at(1) : -1;
    if (!closing.isEmpty())
        return closing.first();
    const auto text = std::find_if(rest.begin(), rest.end(),
                                   [](const QString& line) { return !IsBlankLine(line); });
    if (text != rest.end() && IsWholeNumber(LineWord(*text, 0).value_or(QString())))
        return text - rest.begin();
    return -1;
}

// The lines after the last faction that belong to none, unless factions follow
// the counted ones (told as such). The game's closing line is none of them; a
// file without it is told, two that may close it are.
QString StrayFactionLines(CountedFile& file) {
    QStringList rest = file.rest();
    if (std::any_of(rest.begin(), rest.end(), BeginsFaction))
        return QString();
    const qsizetype first = file.lineNumber() + 1;
    qsizetype orAt = -1;
    const qsizetype closing = ClosingLineAt(rest, orAt);
    if (closing < 0 && !FactionLine.isEmpty()) {
        file.noteFile(QStringLiteral("Your factions.txt lacks its closing line, the rank count "
                                     "of its last faction (\"0 \") that the game writes after "
                                     "the last relation line; a save keeps the file as it is, "
                                     "without that line."));
    } else if (orAt >= 0) {
        file.noteRecord(first + closing,
                        QStringLiteral(" may have been put in: both hold a rank count, and the "
                                       "game closes the file with one, that of the last faction; "
                                       "a save keeps both lines where they stand"),
                        -1, first + orAt);
        rest[orAt].clear();
    }
    if (closing >= 0)
        rest[closing].clear(); // the closing line is no line of no faction
    return StrayLinesAfter(FactionsFormat.fileName, QStringLiteral("faction"), first, rest,
                           FactionID);
}

// Two faction lines stand where faction i (its first line being line `first`)
// has one: one of them was put in, or the first is faction i and its relation
// line was lost. The game writes the first faction's line with the id first,
// and every later one after the rank word of the faction before it (its
// `lead`), unless that word stands on a line of its own; where the relation
// line follows, a line not so written is the one told.
void NoteTwoFactionLines(CountedFile& file, int i, qsizetype first, bool last) {
    const bool lead = i > 0 && FactionRankLine.at(i - 1).isEmpty();
    const bool firstGames = FactionLineHasLeadWord(FactionLine.last()) == lead;
    const bool secondGames = FactionLineHasLeadWord(FactionRelLine.last()) == lead;
    const QString faction = QStringLiteral("faction ") + QString::number(i);
    // After the first faction's line, one written as the game writes a later
    // faction's line may be faction 1's, the relation line between lost.
    if (i == 0 && !last && firstGames && !secondGames) {
        file.noteShifted(first + 1,
                         QStringLiteral(", after the first line of faction 0, may have been put "
                                        "in, or the relation line of faction 0 lost before it: "
                                        "it is written as the game writes the first line of a "
                                        "later faction (0 fac_...)"));
        return;
    }
    if (firstGames != secondGames && IsRelationLine(file.peek())) {
        const QString form =
            lead ? QStringLiteral("after the rank word of the faction before it (0 fac_...)")
                 : QStringLiteral("with its id first (fac_...)");
        const QString place = firstGames
                                  ? QStringLiteral(", between the first line of ") + faction +
                                        QStringLiteral(" and its relation line on line ") +
                                        QString::number(first + 2)
                                  : QStringLiteral(", before the first line of ") + faction +
                                        QStringLiteral(" on line ") + QString::number(first + 1);
        file.noteShifted(firstGames ? first + 1 : first,
                         place +
                             QStringLiteral(", may have been put in: a faction has one "
                                            "first line, and the game writes that of ") +
                             faction + QLatin1Char(' ') + form);
        return;
    }
    const QString lost = last ? QString()
                              : QStringLiteral(", or the relation line of ") + faction +
                                    QStringLiteral(" lost between them");
    file.noteShifted(first,
                     QStringLiteral(" may have been put in") + lost +
                         QStringLiteral(": both are a faction's first line, and ") + faction +
                         QStringLiteral(" has one"),
                     first + 1);
}

// Notes the first line of faction i (its first line being line `first`) that
// cannot be the line the faction has there: a line lost or put in shifts every
// faction after it by one line, so relation lines stand where faction lines
// belong, or the other way. Of two relation lines in a row, the one with
// fewer values was put in; where both hold as many, either may have been, or
// the next faction's first line (unless faction i is the `last`) lost.
void NoteFactionOutOfPlace(CountedFile& file, int i, qsizetype first, bool last) {
    const QString record = QStringLiteral(" of faction ") + QString::number(i);
    const QString& relations = FactionRelLine.last();
    if (!BeginsFaction(FactionLine.last())) {
        file.noteShifted(first, QStringLiteral(", the first line") + record +
                                    QStringLiteral(", holds no faction id (fac_...) as its first "
                                                   "or second word"));
    } else if (BeginsFaction(relations) && relations != FactionLine.last()) {
        NoteTwoFactionLines(file, i, first, last);
    } else if (i > 0 && FactionRankLine.at(i - 1).isEmpty() && IsLoneRankLine(relations) &&
               BeginsFaction(file.peek())) {
        // A file that writes the rank words on lines of their own: the line
        // before one stands where the rank word of faction i - 1 belongs.
        file.noteShifted(first, QStringLiteral(", between the relation line of faction ") +
                                    QString::number(i - 1) +
                                    QStringLiteral(" and the rank word on line ") +
                                    QString::number(first + 1) +
                                    QStringLiteral(", which stands on a line of its own before a "
                                                   "faction line, may have been put in: a "
                                                   "faction's rank word follows its relation "
                                                   "line"));
    } else if (!IsRelationLine(relations)) {
        file.noteShifted(first + 1, QStringLiteral(", the relation line") + record +
                                        QStringLiteral(", is no line of relation values"));
    } else if (IsRelationLine(file.peek())) {
        // One with more values after it stands where the next faction's line
        // belongs and is told there.
        const qsizetype values = NumberWords(relations, true);
        const qsizetype next = NumberWords(file.peek(), true);
        if (values < next) {
            file.noteShifted(first + 1, QStringLiteral(", the relation line") + record +
                                            QStringLiteral(", holds fewer relation values than "
                                                           "line ") +
                                            QString::number(first + 2) +
                                            QStringLiteral(" after it, which stands where no "
                                                           "relation line belongs"));
        } else if (values == next) {
            const QString lost = last ? QString()
                                      : QStringLiteral(", or the first line of faction ") +
                                            QString::number(i + 1) +
                                            QStringLiteral(" lost between them");
            file.noteShifted(first + 1,
                             QStringLiteral(" may have been put in") + lost +
                                 QStringLiteral(": both are relation lines, and faction ") +
                                 QString::number(i) + QStringLiteral(" has one"),
                             first + 2);
        }
    }
}

// The rank word of faction i (not the last) when it stands on a line of its
// own after the relation line; empty when it does not. The lone line is taken
// unless the next line is a faction's line that begins with a rank word of its
// own and its relation line follows (then the lone one is one too many; a
// faction line after the lone one was put in). Of two lone ones in a row, one
// was put in, which their shape cannot tell.
QString ReadRankLine(CountedFile& file, int i) {
    if (!IsLoneRankLine(file.peek()) ||
        (BeginsFaction(file.peek(1)) && FactionLineHasLeadWord(file.peek(1)) &&
         !BeginsFaction(file.peek(2))))
        return QString();
    const QString rank = file.next();
    if (IsLoneRankLine(file.peek())) {
        const qsizetype line = file.lineNumber();
        const QString note = QStringLiteral(" may have been put in: both hold a rank word on a "
                                            "line of its own, and faction ") +
                             QString::number(i) + QStringLiteral(" has one");
        if (file.peek() == rank)
            file.noteShifted(line + 1, note); // told as a line put in twice
        else
            file.noteShifted(line, note, line + 1);
    }
    return rank;
}

} // namespace

bool LoadTextFactions() {
    PendingFailure failure;
    CountedFile file(FactionsFormat, failure);
    FactionsHead = file.head();
    const int count = file.recordCount(FactionsHead.countLine);
    FactionLine.clear();
    FactionRelLine.clear();
    FactionRankLine.clear();
    QList<qsizetype> firstLines;
    int whole = 0; // the factions read before the file ended, if it ended early
    for (int i = 0; i < count && file.startRecord(); ++i) {
        FactionLine.append(file.next());
        firstLines.append(file.lineNumber());
        FactionRelLine.append(file.next());
        if (file.complete())
            ++whole;
        NoteFactionOutOfPlace(file, i, firstLines.last(), i + 1 == count);
        FactionRankLine.append(i + 1 < count ? ReadRankLine(file, i) : QString());
    }
    const int read = int(FactionLine.size());
    FactionsRead = whole;
    FactionMax = RecordsHeld(count, read) - 1;
    FactionLine.resize(FactionMax + 1);
    FactionRelLine.resize(FactionMax + 1);
    FactionRankLine.resize(FactionMax + 1);
    FactionID = QStringList(FactionMax + 1, QString());
    FactionName = FactionID;
    // Only the factions read have an id; the empty ones a short file lacks,
    // and the one the end of the file cut, are no further damage. A faction
    // the editor cannot read whole is damage in the file, told as such, not a
    // fault of the program; from where a file was read shifted, the shift is.
    for (int i = 0; i < read; ++i) {
        if (i > 0)
            SplitFactionLine(FactionLine.at(i), FactionID[i], FactionName[i]);
        if (i < whole)
            NoteUnreadableFaction(file, i, firstLines.at(i));
    }
    FactionsTail = file.rest();
    FactionsComplete = file.complete();
    FactionsShifted = file.shifted();
    FactionsLineEnds = file.lineEnds();
    file.tellDamage(BeginsFaction,
                    FactionsComplete && !FactionsShifted ? StrayFactionLines(file) : QString(),
                    FactionId);
    FactionsTold = file.told();
    ReportPending(failure, QStringLiteral("LoadTextFactions"));
    return FactionsComplete && !FactionsShifted;
}

bool SaveTextFactions() {
    if (!MaySaveCountedFile(FactionsHead, FactionsComplete, FactionsShifted)) {
        return false;
    }
    QStringList lines;
    lines.reserve(2 + 3 * (FactionMax + 1) + 1 + FactionsTail.size());
    lines << FactionsHead.header << FactionsHead.countLine;
    for (int i = 0; i <= FactionMax; ++i) {
        lines << FactionLine.at(i) << FactionRelLine.at(i);
        if (!FactionRankLine.at(i).isEmpty())
            lines << FactionRankLine.at(i);
    }
    // The game's closing line is among the tail; a file that lacks it was told
    // so when it was read, and is kept as it is.
    lines << FactionsTail;
    return SaveModuleTextFile(FactionsFormat.fileName, lines, QStringLiteral("Factions saved..."),
                              QStringLiteral("SaveTextFactions"), QString(), FactionsLineEnds);
}
