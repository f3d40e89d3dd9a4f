#include "textfiles/modTextTroops.h"

#include "shell/modCore.h"
#include "shell/modMain.h"
#include "text_editors/troops/TroopRecord.h"
#include "textfiles/KeptRecords.h"
#include "textfiles/RecordFile.h"
#include "textfiles/modTextFiles.h"

#include <algorithm>
#include <climits>

int TroopMax = -1;
QStringList TroopLine;
QStringList TroopItemLine;
QStringList TroopAttribLine;
QStringList TroopProfLine;
QStringList TroopSkillLine;
QStringList TroopFaceLine;
QStringList TroopID;
QStringList TroopName;

namespace {
const TextFileFormat TroopsFormat = {QStringLiteral("troops.txt"),
                                     QStringLiteral("troopsfile version 2"),
                                     QStringLiteral("troops"), QStringLiteral("troop editor")};
} // namespace

// Named from the start, so that its words serve before any load.
FileHead TroopsHead(TroopsFormat);

namespace {

// A troop's first line holds its id, names, flags, faction and two upgrade
// paths, at least.
constexpr int TroopHeadWords = 10;

// The lines of a troop after its first, with the numbers the record reads
// from each (a line with fewer is another troop line shifted into its place;
// the inventory may hold any), and how the game writes them: the blanks
// before the first number and the numbers (for the inventory, pairs of item
// and modifier). A line written otherwise may still be the troop's own; the
// game's shape only tells where to look for a line put in.
struct TroopLineShape {
    TroopLineIndex line;
    QStringList* table;
    int numbers;
    int lead;
    int written; // 0: pairs, one at least
    const char* what;
};
const TroopLineShape TroopLineShapes[] = {
    {TroopItemsLine, &TroopItemLine, 0, 2, 0, "inventory"},
    {TroopAttribsLine, &TroopAttribLine, 5, 2, 5, "attributes"},
    {TroopProfsLine, &TroopProfLine, 7, 1, 7, "proficiencies"},
    {TroopSkillsLine, &TroopSkillLine, 5, 0, 6, "skills"},
    {TroopFacesLine, &TroopFaceLine, 8, 2, 8, "faces"},
};

bool NamesTroop(const QString& line) {
    // One character is found much faster than four, and no line of a troop
    // but its first holds it.
    return line.contains(u'_') && line.contains(QLatin1String("trp_"));
}

// "the first troop" or "the troop after trp_x": where a damaged line stands.
QString TroopAfter(int troopsBefore) {
    return troopsBefore == 0 ? QStringLiteral("the first troop")
                             : QStringLiteral("the troop after ") + TroopID.at(troopsBefore - 1);
}

QString Numbers(qsizetype count) {
    return count == 0   ? QStringLiteral("no number")
           : count == 1 ? QStringLiteral("1 number")
                        : QString::number(count) + QStringLiteral(" numbers");
}

QString Words(qsizetype count) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
}

// Whether `line` is a later line of a troop as the game writes it there: its
// leading blanks and as many words. A word of it that is no number is damage
// of the line itself (TroopLineFault), not of the place it stands in.
bool WrittenAsTheGameWrites(const TroopLineShape& shape, const QString& line) {
    const qsizetype words = QStringView(line).split(u' ', Qt::SkipEmptyParts).size();
    const bool lead =
        line.size() > shape.lead && line.at(shape.lead) != u' ' &&
        std::all_of(line.begin(), line.begin() + shape.lead, [](QChar c) { return c == u' '; });
    return lead && (shape.written > 0 ? words == shape.written : words >= 2 && words % 2 == 0);
}

// The first line of `lines` (the six of a troop, its first line as line 0)
// that the troop record cannot read, and what keeps it from reading it.
struct TroopLineRead {
    int line;
    TroopWordFault fault;
};
std::optional<TroopLineRead> FirstFault(const TroopLines& lines) {
    for (int line = TroopHeadLine; line <= TroopFacesLine; ++line) {
        const auto index = static_cast<TroopLineIndex>(line);
        if (std::optional<TroopWordFault> fault =
                TroopLineFault(index, lines[static_cast<std::size_t>(line)])) {
            return TroopLineRead{line, *fault};
        }
    }
    return std::nullopt;
}

// The words of a line that are whole numbers.
qsizetype NumbersIn(const QString& line) {
    const QList<QStringView> words = QStringView(line).split(u' ', Qt::SkipEmptyParts);
    return std::count_if(words.begin(), words.end(),
                         [](QStringView word) { return NumberWords(word) == 1; });
}

// Whether lines `at` to `at` + 4 are a troop's inventory (pairs of item and
// modifier), attribute, proficiency, skill and face lines: the lines a troop
// whose first line was emptied or lost leaves between the troops around it.
// The game writes no such lines outside a troop.
bool TroopTailAt(const QStringList& lines, qsizetype at) {
    const qsizetype items = NumberWords(lines.at(at));
    if (items < 2 || items % 2 != 0) {
        return false;
    }
    for (const TroopLineShape& shape : TroopLineShapes) {
        if (NumberWords(lines.at(at + shape.line - 1)) < shape.numbers) {
            return false;
        }
    }
    return true;
}

// Whether line `at` may follow a troop's last line: the empty line the game
// writes there, the next troop or the end of the file.
bool EndsTroopAt(const QStringList& lines, qsizetype at) {
    return at >= lines.size() || IsBlankLine(lines.at(at)) || NamesTroop(lines.at(at));
}

// Whether line `at` can be a troop's faces, its last line.
bool FacesAt(const QStringList& lines, qsizetype at) {
    return at < lines.size() && !IsBlankLine(lines.at(at)) && !NamesTroop(lines.at(at)) &&
           !TroopLineFault(TroopFacesLine, lines.at(at));
}

// The troop read from line `first` on without the lines `skip` (in line
// order): how many of its five later lines the game does not write as they
// stand (WrittenAsTheGameWrites), or nothing when the lines do not hold a
// troop as the record reads it.
std::optional<int> UnlikeWithout(const QStringList& lines, qsizetype first,
                                 const QList<qsizetype>& skip) {
    qsizetype at = first + 1;
    const auto next = [&] {
        while (skip.contains(at)) {
            ++at;
        }
        return at++;
    };
    int unlike = 0;
    for (const TroopLineShape& shape : TroopLineShapes) {
        const QString& line = lines.at(next());
        if (NamesTroop(line) || TroopLineFault(shape.line, line)) {
            return std::nullopt;
        }
        unlike += WrittenAsTheGameWrites(shape, line) ? 0 : 1;
    }
    return unlike;
}

// The ways of reading the troop whose first line is line `first` (counted
// from 0) without `count` of the lines up to its faces, which stand on line
// `first` + 5 + `count`, that are nearest to the way the game writes them:
// a file edited by hand writes every troop so, but a line put in stands
// otherwise than the line whose place it takes. Without any of them the
// troop would read whole.
QList<QList<qsizetype>> NearestReadings(const QStringList& lines, qsizetype first, int count) {
    const qsizetype faces = first + 5 + count;
    QList<QList<qsizetype>> nearest;
    int least = INT_MAX;
    const auto consider = [&](const QList<qsizetype>& skip) {
        const std::optional<int> unlike = UnlikeWithout(lines, first, skip);
        if (!unlike || *unlike > least) {
            return;
        }
        if (*unlike < least) {
            least = *unlike;
            nearest.clear();
        }
        nearest.append(skip);
    };
    for (qsizetype one = first + 1; one <= faces; ++one) {
        if (count == 1) {
            consider({one});
            continue;
        }
        for (qsizetype two = one + 1; two <= faces; ++two) {
            consider({one, two});
        }
    }
    return nearest;
}

// A first line of a troop (line `first`, counted from 0) followed by blank
// lines alone and another, which begins a troop that reads whole: either of
// them may have been put in, the lines after the second holding one troop.
std::optional<LinesPutIn> FirstLinePutIn(const QStringList& lines, qsizetype first) {
    qsizetype second = first + 1;
    while (second < lines.size() && IsBlankLine(lines.at(second))) {
        ++second;
    }
    if (second + 6 > lines.size() || !LineWord(lines.at(first), TroopHeadWords - 1) ||
        !NamesTroop(lines.at(second)) || lines.at(second) == lines.at(first) ||
        !LineWord(lines.at(second), TroopHeadWords - 1) || !EndsTroopAt(lines, second + 6) ||
        !UnlikeWithout(lines, second, {})) {
        return std::nullopt;
    }
    LinesPutIn found{{first, second}, {}, true};
    for (qsizetype at = first + 1; at <= second; ++at) {
        found.skip.append(at);
    }
    return found;
}

// The lines put in among the lines of the troop whose first line is line
// `first` (counted from 0): a first line of a troop before it
// (FirstLinePutIn), or one or two lines, without which the lines after
// the first line hold the rest of the troop as the record reads it (the last
// of them its faces), an empty line, the next troop or the end of the file
// following them. Of the readings, those nearest to the way the game writes
// troops (NearestReadings); where several are as near, every line one of
// them is read without is named, and the line after the troop when it reads
// whole as it stands. Nothing when no line may go, or when only the line
// after the troop as read may (a line of no troop after it).
// `secondNamed`: whether the line after the first names a troop.
std::optional<LinesPutIn> TroopLinesPutIn(const QStringList& lines, qsizetype first,
                                          bool secondNamed) {
    // A troop's own first line is followed by its inventory.
    if (first + 1 < lines.size() && (secondNamed || IsBlankLine(lines.at(first + 1)))) {
        if (std::optional<LinesPutIn> found = FirstLinePutIn(lines, first)) {
            return found;
        }
    }
    // Most troops are followed by the empty line the game writes, where no
    // lines put in would have pushed their faces.
    if (first + 6 >= lines.size() || IsBlankLine(lines.at(first + 6))) {
        return std::nullopt;
    }
    for (int count = 1; count <= 2; ++count) {
        const qsizetype faces = first + 5 + count;
        if (!FacesAt(lines, faces) || !EndsTroopAt(lines, faces + 1)) {
            continue;
        }
        // The troop as read takes its six lines, and another after them.
        const bool asRead = UnlikeWithout(lines, first, {faces}).has_value();
        if (count == 2 && asRead) {
            return std::nullopt;
        }
        const QList<QList<qsizetype>> nearest = NearestReadings(lines, first, count);
        if (nearest.isEmpty() || (nearest.size() == 1 && nearest.first() == QList{faces})) {
            return std::nullopt;
        }
        LinesPutIn found;
        for (const QList<qsizetype>& skip : nearest) {
            found.named += skip;
        }
        // Whole as read, the troop leaves the line after it as the one put in
        // too, however a reading without another line is nearer the game's.
        if (asRead) {
            found.named.append(faces);
        }
        std::sort(found.named.begin(), found.named.end());
        found.named.erase(std::unique(found.named.begin(), found.named.end()), found.named.end());
        found.skip = nearest.first();
        return found;
    }
    return std::nullopt;
}

void RebuildTroop(int i, QStringList& lines) {
    lines.resize(6);
    lines[0] = TroopLine.value(i);
    lines[1] = TroopItemLine.value(i);
    lines[2] = TroopAttribLine.value(i);
    lines[3] = TroopProfLine.value(i);
    lines[4] = TroopSkillLine.value(i);
    lines[5] = TroopFaceLine.value(i);
}

void ClearTroopTables() {
    for (QStringList* table : {&TroopLine, &TroopItemLine, &TroopAttribLine, &TroopProfLine,
                               &TroopSkillLine, &TroopFaceLine, &TroopID, &TroopName}) {
        table->clear();
    }
    TroopMax = -1;
}

// Appends a troop of the first line `head` and the five lines from `at` on
// but those in `skip` (empty past the end of the file).
void AppendTroopLines(const QStringList& lines, const QString& head, qsizetype at,
                      const QList<qsizetype>& skip = {}) {
    TroopLine.append(head);
    for (const TroopLineShape& shape : TroopLineShapes) {
        while (skip.contains(at)) {
            ++at;
        }
        shape.table->append(lines.value(at++));
    }
    TroopID.append(LineWord(head, 0).value_or(QString()));
    TroopName.append(LineWord(head, 1).value_or(QString()));
}

// What the load tells of a troop whose lines are out of shape, the troop's
// first line being line `first` (counted from 0) of `lines`: the first line
// holds too few words (split in two),
QString SplitHeadNote(const LoadNotes& notes, const QStringList& lines, qsizetype first, int troop,
                      std::optional<qsizetype> end) {
    const QString& line = lines.at(first);
    return notes.line(first + 1) + QStringLiteral(" begins ") + TroopAfter(troop) +
           QStringLiteral(", but holds ") + Words(line.count(u' ') + 1) +
           QStringLiteral(" where a troop's first line holds ") + QString::number(TroopHeadWords) +
           QStringLiteral(":\r\n") + line +
           (end ? QStringLiteral("\r\nThe line may have been split, its end standing on line ") +
                      QString::number(*end + 1) + QStringLiteral(", which counts as a line of ") +
                      TroopID.last() +
                      QStringLiteral(", so that every later troop keeps its number;")
                : QStringLiteral("\r\nThe line may have been split, so the troop's six lines were "
                                 "read shifted;"));
}

// a later line `k` begins a troop (a line of this one lost),
QString LostLineNote(const LoadNotes& notes, const QStringList& lines, qsizetype k) {
    const QString& id = TroopID.last();
    return notes.line(k + 1) + QStringLiteral(" begins a troop, but ") + id +
           QStringLiteral(" before it takes it as one of its six lines:\r\n") + lines.at(k) +
           QStringLiteral("\r\nA line of ") + id +
           QStringLiteral(" may have been lost, so the troops after it were read shifted;");
}

// the file ends inside it,
QString CutShortNote(const QStringList& lines, qsizetype first) {
    return QStringLiteral("Your ") + TroopsFormat.fileName + QStringLiteral(" ends on line ") +
           QString::number(lines.size()) + QStringLiteral(", inside ") + TroopID.last() +
           QStringLiteral(", whose six lines begin on line ") + QString::number(first + 1) +
           QStringLiteral(". The file may have been cut short;");
}

// "line 5 of trp_x (its skills)": where a line of the troop just read stands.
QString LineOfTroop(int line) {
    return line == TroopHeadLine
               ? QStringLiteral("the first line of ") + TroopID.last()
               : QStringLiteral("line ") + QString::number(line + 1) + QStringLiteral(" of ") +
                     TroopID.last() + QStringLiteral(" (its ") +
                     QLatin1String(TroopLineShapes[line - 1].what) + QLatin1Char(')');
}

// a later line holds fewer words than the record reads from it (a line lost
// or an empty line put in), or a word the record cannot read as the number it
// reads there,
QString LineFaultNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                      const TroopLineRead& read) {
    const qsizetype number = first + read.line + 1;
    const QString& text = lines.at(number - 1);
    if (read.fault.word >= 0) {
        return UnreadableWordNote(notes, number, LineOfTroop(read.line), read.fault.text,
                                  QLatin1String(read.fault.field), text);
    }
    return notes.line(number) + QStringLiteral(", ") + LineOfTroop(read.line) +
           QStringLiteral(", holds ") + Numbers(NumbersIn(text)) +
           QStringLiteral(" where that line holds ") +
           QString::number(TroopLineShapes[read.line - 1].numbers) + QStringLiteral(":\r\n") +
           text +
           QStringLiteral("\r\nA line of the troop may have been lost or an empty line put in, "
                          "so its lines were read shifted;");
}

// or lines put in among its lines, which it takes (PutInNote),
QString TroopPutInNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                       const LinesPutIn& putIn) {
    const auto place = [first](qsizetype at) { return LineOfTroop(int(at - first)); };
    return PutInNote(notes, lines, first, putIn, place, TroopID.last(), QStringLiteral("troop"));
}

// The line after the lines of no troop right after the troop read from line
// `first` (counted from 0), up to the next empty line, troop or the end of the
// file: a troop out of shape may have lost them to lines put in among its own
// (LinesTakenNote). Nothing when there are none, or when the lines of a troop
// that lost its first line begin among them.
std::optional<qsizetype> TakenLinesEnd(const QStringList& lines, qsizetype first) {
    qsizetype end = first + 6;
    while (!EndsTroopAt(lines, end)) {
        ++end;
    }
    if (end <= first + 6) {
        return std::nullopt;
    }
    for (qsizetype at = first + 6; at + 5 <= end; ++at) {
        if (TroopTailAt(lines, at)) {
            return std::nullopt;
        }
    }
    return end;
}

// What a troop out of shape takes after its six lines from line `first`:
// its note, and the line after the lines taken.
RecordRead WithLinesTaken(const QStringList& lines, qsizetype first, const QString& note) {
    const std::optional<qsizetype> end = TakenLinesEnd(lines, first);
    if (!end) {
        return {first + 6, note};
    }
    const QString bound =
        *end >= lines.size() ? QStringLiteral("the end of the file")
        : IsBlankLine(lines.at(*end))
            ? QStringLiteral("the empty line on line ") + QString::number(*end + 1)
            : LineWord(lines.at(*end), 0).value_or(QString()) + QStringLiteral(" on line ") +
                  QString::number(*end + 1);
    return {*end,
            note + LinesTakenNote(first + 6, *end, bound, TroopID.last(), QStringLiteral("troop"))};
}

// A record starts at any line naming a troop id and takes the five lines
// after it, whatever they hold, and the lines put in among them.
RecordRead ReadTroop(const QStringList& lines, qsizetype first, const LoadNotes& notes) {
    const int troop = int(TroopLine.size());
    const QString& line = lines.at(first);
    const qsizetype end = std::min(first + 6, lines.size());
    // The first of the five lines after it that names a troop: a line of
    // this troop lost, or a first line put in.
    qsizetype named = first + 1;
    while (named < end && !NamesTroop(lines.at(named))) {
        ++named;
    }
    // A first line split in two puts its end in as a line of its own.
    const std::optional<LinesPutIn> putIn = TroopLinesPutIn(lines, first, named == first + 1);
    const QList<qsizetype> skip = putIn ? putIn->skip : QList<qsizetype>();
    AppendTroopLines(lines, line, first + 1, skip);
    const qsizetype taken = first + 6 + skip.size();
    if (!LineWord(line, TroopHeadWords - 1)) {
        return {putIn ? taken : end,
                SplitHeadNote(notes, lines, first, troop,
                              putIn ? std::optional(putIn->named.first()) : std::nullopt)};
    }
    if (putIn) {
        return {taken, TroopPutInNote(notes, lines, first, *putIn)};
    }
    if (named < end) {
        return {end, LostLineNote(notes, lines, named)};
    }
    if (first + 6 > lines.size()) {
        return {end, CutShortNote(lines, first)};
    }
    const TroopLines read = {line,
                             lines.at(first + 1),
                             lines.at(first + 2),
                             lines.at(first + 3),
                             lines.at(first + 4),
                             lines.at(first + 5)};
    if (const std::optional<TroopLineRead> fault = FirstFault(read)) {
        return WithLinesTaken(lines, first, LineFaultNote(notes, lines, first, *fault));
    }
    return {end, QString()};
}

std::optional<qsizetype> TroopTailEnd(const QStringList& lines, qsizetype at, qsizetype to) {
    return at + 5 <= to && TroopTailAt(lines, at) ? std::optional(at + 5) : std::nullopt;
}

void HoldTroop(const QStringList& lines, qsizetype first, qsizetype at, const LoadNotes&) {
    AppendTroopLines(lines, first < at ? lines.at(first) : QString(), at);
}

void TroopsLoaded(int found) {
    TroopMax = found - 1;
}

// The file as last read, which a save gives back wherever nothing changed; an
// empty line stands before every troop but the first.
KeptRecords TroopsKept(KeptRecords::Layout::Before, RebuildTroop);

const RecordFile TroopsFile = {
    .format = TroopsFormat,
    .words = {QStringLiteral("troop"), QStringLiteral("trp_"),
              QStringLiteral("inventory, attributes, proficiencies, skills and faces")},
    .loadProc = QStringLiteral("LoadTextTroops"),
    .saveProc = QStringLiteral("SaveTextTroops"),
    .savedTitle = QStringLiteral("Troops saved..."),
    .gameLimit = 5001, // troops 0 to 5000
    .countBlankAfter = true,
    .head = &TroopsHead,
    .kept = &TroopsKept,
    .ids = &TroopID,
    .clearTables = ClearTroopTables,
    .beginsRecord = NamesTroop,
    .readRecord = ReadTroop,
    .tailEnd = TroopTailEnd,
    .holdRecord = HoldTroop,
    .cutShortNote = nullptr,
    .loaded = TroopsLoaded,
};

} // namespace

bool TroopHasSoundShape(int i) {
    if (i < 0 || i > TroopMax || !TroopsHead.readsAsOwn() || !TroopsKept.sound(i) ||
        !NamesTroop(TroopLine.at(i)) || !LineWord(TroopLine.at(i), TroopHeadWords - 1)) {
        return false;
    }
    // A troop's lines, unlike an item's, show their shape as they stand: a
    // change since the load may have put another troop's line among them.
    TroopLines lines = {TroopLine.at(i)};
    for (const TroopLineShape& shape : TroopLineShapes) {
        lines[shape.line] = shape.table->at(i);
        if (NamesTroop(lines[shape.line])) {
            return false;
        }
    }
    return !FirstFault(lines);
}

bool LoadTextTroops() {
    return LoadRecordFile(TroopsFile);
}

bool SaveTextTroops() {
    return SaveRecordFile(TroopsFile, TroopMax + 1);
}

QString TroopsCount() {
    return RecordCountLine(TroopsFile, TroopMax + 1);
}

TextCoding TroopsCoding() {
    return TroopsKept.coding();
}

void KeepTroopInserted(int i) {
    TroopsKept.insert(i);
}

void KeepTroopRemoved(int i) {
    TroopsKept.remove(i);
}
