#include "textfiles/modTextItems.h"

#include "shell/modCore.h"
#include "shell/modMain.h"
#include "text_editors/items/ItemRecord.h"
#include "textfiles/KeptRecords.h"
#include "textfiles/RecordFile.h"
#include "textfiles/modTextFiles.h"

#include <algorithm>
#include <climits>

int ItemMax = -1;
QStringList ItemLine;
QStringList ItemFactionCountLine;
QStringList ItemFactionLine;
QStringList ItemTriggerCountLine;
QList<QStringList> ItemTriggerLines;
QStringList ItemID;
QStringList ItemName;
QStringList ItemMeshCount;
QList<ItemMeshRow> ItemMeshes;
QList<ItemMeshRow> ItemMeshData;
QList<QStringList> ItemGapLines;

namespace {
const TextFileFormat ItemsFormat = {QStringLiteral("item_kinds1.txt"),
                                    QStringLiteral("itemsfile version 3"), QStringLiteral("items"),
                                    QStringLiteral("item editor")};
} // namespace

// Named from the start, so that its words serve before any load.
FileHead ItemsHead(ItemsFormat);

namespace {

void ClearItemTables() {
    for (QStringList* table : {&ItemLine, &ItemFactionCountLine, &ItemFactionLine,
                               &ItemTriggerCountLine, &ItemID, &ItemName, &ItemMeshCount}) {
        table->clear();
    }
    ItemTriggerLines.clear();
    ItemGapLines.clear();
    ItemMeshes.clear();
    ItemMeshData.clear();
    ItemMax = -1;
}

bool StartsItem(const QString& line) {
    // One character is found much faster than four, and trigger lines, long
    // as they are, hold none.
    return line.contains(u'_') && line.contains(QLatin1String("itm_"));
}

// Walks the lines of the file. The lines an item reads past blank lines, or
// as many as a count announces, end at a line that begins an item: a count
// may be damaged, a line naming an item starts one. A line to skip is read
// past as if it were not there: the item's lines without a line put in.
class LineReader {
public:
    LineReader(const QStringList& lines, qsizetype start, qsizetype skip = -1)
        : m_lines(lines), m_skip(skip), m_next(past(start)), m_last(start - 1) {}
    bool atEnd() const { return m_next >= m_lines.size(); }
    // The line number (from 1) of the line the last next() returned, which
    // is also the index (from 0) of the line after it.
    qsizetype lineNumber() const { return m_last + 1; }
    // The index (from 0) of the line next() would read.
    qsizetype nextIndex() const { return m_next; }
    QString next() {
        if (atEnd()) {
            return QString();
        }
        m_last = m_next;
        m_next = past(m_next + 1);
        return m_lines.at(m_last);
    }
    // The next line, unless the file ends or an item begins first.
    std::optional<QString> nextInItem() {
        if (!peekInItem()) {
            return std::nullopt;
        }
        return next();
    }
    // The line nextInItem() would return, not read yet; null where it
    // returns none.
    const QString* peekInItem() const {
        return atEnd() || StartsItem(m_lines.at(m_next)) ? nullptr : &m_lines.at(m_next);
    }
    // The next line that holds more than blanks, the blank lines before it
    // going to `skipped`; nothing, and the blank lines left unread, when the
    // file ends or an item begins first.
    std::optional<QString> nextNonBlank(QStringList& skipped) {
        skipped.clear();
        qsizetype at = m_next;
        while (at < m_lines.size() && IsBlankLine(m_lines.at(at))) {
            skipped.append(m_lines.at(at));
            at = past(at + 1);
        }
        if (at >= m_lines.size() || StartsItem(m_lines.at(at))) {
            skipped.clear();
            return std::nullopt;
        }
        m_last = at;
        m_next = past(at + 1);
        return m_lines.at(at);
    }
    // The index (from 0) of what stands where a missing line of an item
    // should: the line that begins the next item after any blank lines, or
    // the end of the file.
    qsizetype blocking() const {
        qsizetype at = m_next;
        while (at < m_lines.size() && IsBlankLine(m_lines.at(at))) {
            at = past(at + 1);
        }
        return at;
    }

private:
    qsizetype past(qsizetype at) const { return at == m_skip ? at + 1 : at; }

    const QStringList& m_lines;
    qsizetype m_skip;
    qsizetype m_next;
    qsizetype m_last; // the line the last next() returned
};

// The game writes every item line as a blank and the item's id.
bool BeginsItem(const QString& line) {
    return line.startsWith(QLatin1String(" itm_"));
}

void RebuildItem(int i, QStringList& lines) {
    lines.clear();
    lines << ItemLine.value(i) << ItemFactionCountLine.value(i) << ItemGapLines.value(i);
    if (ItemFactionLineFollows(ItemFactionCountLine.value(i))) {
        lines << ItemFactionLine.value(i);
    }
    lines << ItemTriggerCountLine.value(i);
    if (ItemTriggerLinesAnnounced(ItemTriggerCountLine.value(i)) >= 1) {
        lines << ItemTriggerLines.value(i);
    }
}

void AppendItemLine(const QString& line) {
    ItemLine.append(line);
    ItemID.append(LineWord(line, 1).value_or(QString()));
    ItemName.append(LineWord(line, 2).value_or(QString()));
}

// What the load tells of an item whose lines are out of shape: a count of it
// that holds no number (`text`, on line `number` counted from 1),
QString NoNumberNote(const LoadNotes& notes, qsizetype number, const QString& what,
                     const QString& text) {
    return notes.line(number) + QStringLiteral(", the ") + what + QStringLiteral(" of ") +
           ItemID.last() + QStringLiteral(", holds no number:\r\n") + text +
           QStringLiteral("\r\nA line of the item may have been lost, emptied or put in, so its "
                          "lines were read shifted;");
}

// a faction or trigger count (on line `number`) below 0, which counts no
// line, the `taken` lines after a trigger count that begin as trigger lines
// counted as the item's own,
QString NegativeCountNote(const LoadNotes& notes, qsizetype number, bool triggers,
                          const QString& text, qsizetype taken) {
    const QString& id = ItemID.last();
    return notes.line(number) +
           (triggers ? QStringLiteral(", the trigger count of ")
                     : QStringLiteral(", the faction count of ")) +
           id + QStringLiteral(", holds the negative number ") + RemoveSpaces(text) +
           (triggers ? QStringLiteral(", which counts no trigger line:\r\n")
                     : QStringLiteral(", which counts no faction:\r\n")) +
           text + QStringLiteral("\r\nThe line may have been damaged") +
           (taken == 0   ? QString()
            : taken == 1 ? QStringLiteral("; the line after it, which begins as a trigger line, "
                                          "counts as a line of ") +
                               id
                         : QStringLiteral("; the ") + QString::number(taken) +
                               QStringLiteral(" lines after it, which begin as trigger lines, "
                                              "count as lines of ") +
                               id) +
           QLatin1Char(';');
}

// a line of it that the next item (on line `there`, counted from 0) or the
// end of the file stands in the place of, the item beginning on line `first`,
QString MissingLineNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                        qsizetype there, const QString& what) {
    const QString& id = ItemID.last();
    if (there < lines.size()) {
        return notes.line(there + 1) + QStringLiteral(" begins an item where the ") + what +
               QStringLiteral(" of ") + id + QStringLiteral(" should stand:\r\n") +
               lines.at(there) + QStringLiteral("\r\nA line of ") + id +
               QStringLiteral(" may have been lost or a count damaged;");
    }
    return QStringLiteral("Your ") + ItemsFormat.fileName + QStringLiteral(" ends on line ") +
           QString::number(lines.size()) + QStringLiteral(", inside ") + id +
           QStringLiteral(" (from line ") + QString::number(first + 1) +
           QStringLiteral("), where its ") + what +
           QStringLiteral(" should stand. The file may have been cut short;");
}

// trigger line `k` of the `announced` that is empty (line `number`),
QString EmptyTriggerNote(const LoadNotes& notes, qsizetype number, int k, int announced) {
    return notes.line(number) + QStringLiteral(", trigger line ") + QString::number(k) +
           QStringLiteral(" of the ") + QString::number(announced) +
           QStringLiteral(" that the trigger count of ") + ItemID.last() +
           QStringLiteral(" announces, is empty.\r\nA trigger line may have been lost or "
                          "emptied;");
}

// a first line (`line`, line `first` counted from 0) that does not begin as
// the game writes it,
QString ItemLineNote(const LoadNotes& notes, const QString& line, qsizetype first, int item) {
    return notes.line(first + 1) + QStringLiteral(" begins item # ") + QString::number(item) +
           QStringLiteral(", but not with a blank and the item's id (itm_...), as the game "
                          "writes an item's first line:\r\n") +
           line + QStringLiteral("\r\nThe line may have been damaged;");
}

// a first line whose words do not take the shape of an item's (`shape`):
// split in two, or a word lost,
QString ItemWordsNote(const LoadNotes& notes, const QString& line, qsizetype first, int item,
                      const ItemLineShape& shape) {
    QString what;
    if (shape.fault == ItemLineShape::Fault::NoMeshCount) {
        what = QStringLiteral("its mesh count (the fourth word) holds no number");
    } else {
        what = QStringLiteral("holds ") + QString::number(shape.words) +
               (shape.words == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
        what += shape.needed > 0
                    ? QStringLiteral(" where the first line of an item of ") +
                          QString::number(shape.meshes) +
                          (shape.meshes == 1 ? QStringLiteral(" mesh holds ")
                                             : QStringLiteral(" meshes holds ")) +
                          QString::number(shape.needed)
                    : QStringLiteral(", too few for an item's first line (21 and two for each "
                                     "mesh)");
    }
    return notes.line(first + 1) + QStringLiteral(" begins item # ") + QString::number(item) +
           QStringLiteral(", but ") + what + QStringLiteral(":\r\n") + line +
           QStringLiteral("\r\nThe line may have been split in two or have lost a word, so the "
                          "item's words were read shifted;");
}

// or a line of no item (`line`, line `at` counted from 0) right after it,
// which a count of it announcing fewer lines than it has leaves: a line of
// numbers, as its faction and trigger lines are. Nothing for another line.
QString CountTooSmallNote(const LoadNotes& notes, qsizetype at, const QString& line) {
    if (NumberWords(line, true) < 1) {
        return QString();
    }
    return notes.line(at + 1) + QStringLiteral(" stands where the item after ") + ItemID.last() +
           QStringLiteral(" should begin:\r\n") + line +
           QStringLiteral("\r\nA faction or trigger count of ") + ItemID.last() +
           QStringLiteral(" may be damaged, so its lines were read cut short;");
}

// or, read whole, a word it reads as a number that the item editor cannot
// read, or a mesh count below 1: the editor shows items of one mesh or more.
QString UnreadableNote(const LoadNotes& notes, qsizetype first, const ItemLineShape& shape) {
    const QString& id = ItemID.last();
    if (shape.fault == ItemLineShape::Fault::NoMesh) {
        return notes.line(first + 1) + QStringLiteral(", the first line of ") + id +
               QStringLiteral(", holds the mesh count ") + QString::number(shape.meshes) +
               QStringLiteral(" (its fourth word), where an item has one mesh or more:\r\n") +
               ItemLine.last() + QStringLiteral("\r\nThe line may have been damaged;");
    }
    const ItemLines read = {ItemLine.last(), ItemFactionCountLine.last(), ItemFactionLine.last(),
                            ItemTriggerCountLine.last(), ItemTriggerLines.last()};
    // No faction has a row: a faction beyond them is held, never refused.
    const std::optional<ItemWordFault> unread = FirstUnreadableItemWord(read, 1);
    if (!unread) {
        return QString();
    }
    const ItemWordFault& fault = *unread;
    if (fault.factionLine) {
        // After the faction count and the empty lines the game leaves there.
        return UnreadableWordNote(notes, first + 3 + ItemGapLines.last().size(),
                                  QStringLiteral("the faction line of ") + id, fault.word,
                                  fault.field, ItemFactionLine.last());
    }
    return UnreadableWordNote(notes, first + 1, QStringLiteral("the first line of ") + id,
                              fault.word, fault.field, ItemLine.last());
}

// How a trigger line begins: with its interval, a number, or not; the game
// writes it with a point and no blank before it. The words after it are the
// trigger's own: a word of them that is no number keeps none of the item's
// lines from standing where they do.
enum class TriggerStart { None, Interval, AsWritten };
TriggerStart TriggerLineStart(QStringView line) {
    const bool lead = line.startsWith(u' ');
    while (line.startsWith(u' ')) {
        line = line.sliced(1);
    }
    const qsizetype blank = line.indexOf(u' ');
    QStringView interval = blank < 0 ? line : line.left(blank);
    if (interval.startsWith(u'-')) {
        interval = interval.sliced(1);
    }
    bool digit = false;
    bool point = false;
    for (const QChar c : interval) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return TriggerStart::None;
        }
    }
    return !digit           ? TriggerStart::None
           : point && !lead ? TriggerStart::AsWritten
                            : TriggerStart::Interval;
}

// Reads the lines of the item just begun on line `first` (from 0) after its
// first line, from where `in` stands, into the tables. Returns what is out of
// shape in them, told for the item; empty when nothing is.
QString ReadItemLines(LineReader& in, const QStringList& lines, qsizetype first,
                      const LoadNotes& notes) {
    // The first damage found, told for it.
    QString damage;
    const auto damaged = [&](const QString& note) {
        if (damage.isEmpty()) {
            damage = note;
        }
    };
    const auto noNumber = [&](const QString& what, const QString& text) {
        if (!ItemCountValue(text)) {
            damaged(NoNumberNote(notes, in.lineNumber(), what, text));
        }
    };
    // A line the item lacks: the end of the file or the next item stands
    // where it should.
    const auto missing = [&](const QString& what) {
        damaged(MissingLineNote(notes, lines, first, in.blocking(), what));
    };

    // The line after the item line is its faction count, whatever it holds.
    QString factionCount;
    if (in.atEnd()) {
        missing(QStringLiteral("faction count"));
    } else {
        factionCount = in.next();
        noNumber(QStringLiteral("faction count"), factionCount);
        if (ItemCountValue(factionCount).value_or(0) < 0) {
            damaged(NegativeCountNote(notes, in.lineNumber(), false, factionCount, 0));
        }
    }
    ItemFactionCountLine.append(factionCount);
    // The game writes an empty line after some faction counts; it is kept
    // where it stood, so that an unchanged item goes back as read.
    QStringList gap;
    std::optional<QString> triggerCount;
    if (ItemFactionLineFollows(factionCount)) {
        const std::optional<QString> factions = in.nextNonBlank(gap);
        ItemFactionLine.append(factions.value_or(QString()));
        if (factions) {
            triggerCount = in.nextInItem();
        } else {
            missing(QStringLiteral("faction line"));
        }
    } else {
        ItemFactionLine.append(QString());
        triggerCount = in.nextNonBlank(gap);
    }
    ItemGapLines.append(gap);
    const qsizetype countNumber = in.lineNumber();
    // A count below 0 announces no line; the lines after it that begin as
    // trigger lines are the item's all the same. (A count beyond what the
    // editor reads is a number the build may write, kept as read.)
    QStringList triggers;
    if (!triggerCount) {
        missing(QStringLiteral("trigger count"));
    } else if (ItemCountValue(*triggerCount).value_or(0) < 0) {
        while (const QString* trigger = in.peekInItem()) {
            if (TriggerLineStart(*trigger) == TriggerStart::None) {
                break;
            }
            triggers.append(in.next());
        }
        damaged(NegativeCountNote(notes, countNumber, true, *triggerCount, triggers.size()));
    } else {
        noNumber(QStringLiteral("trigger count"), *triggerCount);
    }
    ItemTriggerCountLine.append(triggerCount.value_or(QString()));
    // Every trigger line the count announces stays with the item, so the
    // count line written back always agrees with the lines after it; those
    // the file lacks are held as empty lines.
    const int announced = ItemTriggerLinesAnnounced(ItemTriggerCountLine.last());
    for (int k = 1; k <= announced; ++k) {
        const std::optional<QString> trigger = in.nextInItem();
        if (!trigger) {
            missing(QStringLiteral("trigger line ") + QString::number(k));
        } else if (IsBlankLine(*trigger)) {
            damaged(EmptyTriggerNote(notes, in.lineNumber(), k, announced));
        }
        triggers.append(trigger.value_or(QString()));
    }
    ItemTriggerLines.append(triggers);
    return damage;
}

// The count a line of an item holds when it holds one number of 0 or more
// and no more, read as ReadItemLines reads it (a count beyond an int's range
// announces a faction line all the same).
std::optional<int> LoneCount(const std::optional<QString>& line) {
    if (!line || NumberWords(*line) != 1) {
        return std::nullopt;
    }
    const std::optional<int> count = ItemCountValue(*line);
    return count && *count >= 0 ? count : std::nullopt;
}

// Whether `words` are whole numbers of 0 or more, `count` of them, one blank
// before each, as the game writes a count (" %d") and the faction line; with
// no blank before the first (`lead` false) as it writes the trigger count
// ("%d"). Blanks may end the line. Every item of every load is read so: no
// word is cut out.
bool WrittenAsCounts(QStringView words, bool lead, qsizetype count = 1) {
    while (words.endsWith(u' ')) {
        words.chop(1);
    }
    qsizetype k = 0;
    if (lead && (words.isEmpty() || words.at(k++) != u' ')) {
        return false;
    }
    for (qsizetype read = 1;; ++read) {
        const qsizetype start = k;
        while (k < words.size() && words.at(k) >= u'0' && words.at(k) <= u'9') {
            ++k;
        }
        if (k == start) {
            return false;
        }
        if (k == words.size()) {
            return read == count;
        }
        if (words.at(k++) != u' ') {
            return false;
        }
    }
}

// The lines of an item after its first, walked as ReadItemLines reads them:
// a faction count, as many factions on the faction line, a trigger count and
// as many trigger lines, each beginning with its interval.
struct ItemLinesWalked {
    bool fits = false;
    // The line after them when they fit, else the first one that cannot be
    // the line expected there (or what stands in the place of a line missing).
    qsizetype at = 0;
    // How many of the lines read are not written as the game writes them
    // (WrittenAsCounts, TriggerLineStart): a file edited by hand may write
    // every count so, a line put in is one more.
    int unlike = 0;
    // The line expected ("faction count") where the walk read its first line
    // after `skip`; empty when it read none.
    QString watched;
};
// The walk from line `at` (counted from 0), past line `skip`.
ItemLinesWalked WalkItemLines(const QStringList& lines, qsizetype at, qsizetype skip = -1) {
    LineReader in(lines, at, skip);
    ItemLinesWalked walked;
    // The expected line is named only where a line is skipped (trigger line
    // k for k above 0): every item of every load is walked.
    const auto read = [&](const char* slot, std::optional<QString> line, int k = 0) {
        walked.at = line ? in.lineNumber() - 1 : in.blocking();
        if (line && walked.watched.isEmpty() && skip >= 0 && walked.at > skip) {
            walked.watched = QLatin1String(slot) + (k > 0 ? u' ' + QString::number(k) : QString());
        }
        return line;
    };
    const auto count = [&](const std::optional<QString>& line, bool lead) {
        const std::optional<int> read = LoneCount(line);
        walked.unlike += read && !WrittenAsCounts(*line, lead) ? 1 : 0;
        return read;
    };
    const std::optional<int> factions = count(read("faction count", in.nextInItem()), true);
    if (!factions) {
        return walked;
    }
    QStringList gap;
    std::optional<QString> triggerCount;
    if (*factions >= 1) {
        const std::optional<QString> factionLine = read("faction line", in.nextNonBlank(gap));
        if (!factionLine || NumberWords(*factionLine) != *factions) {
            return walked;
        }
        walked.unlike += WrittenAsCounts(*factionLine, true, *factions) ? 0 : 1;
        triggerCount = read("trigger count", in.nextInItem());
    } else {
        triggerCount = read("trigger count", in.nextNonBlank(gap));
    }
    if (!count(triggerCount, false)) {
        return walked;
    }
    const int triggers = ItemTriggerLinesAnnounced(*triggerCount);
    for (int k = 1; k <= triggers; ++k) {
        const std::optional<QString> trigger = read("trigger line", in.nextInItem(), k);
        const TriggerStart start = trigger ? TriggerLineStart(*trigger) : TriggerStart::None;
        if (start == TriggerStart::None) {
            return walked;
        }
        walked.unlike += start == TriggerStart::AsWritten ? 0 : 1;
    }
    walked.fits = true;
    walked.at = in.nextIndex();
    return walked;
}

// Whether line `at` (counted from 0) may follow the last line of an item: the
// empty line the game writes there, the next item or the end of the file.
bool EndsItemAt(const QStringList& lines, qsizetype at) {
    return at >= lines.size() || IsBlankLine(lines.at(at)) || StartsItem(lines.at(at));
}

// The line after the lines of an item after its first line, when those from
// `at` on take the shape the game writes them in (WalkItemLines). These are
// what an item whose first line was emptied or lost leaves between the items
// around it; the game writes no such lines outside an item.
std::optional<qsizetype> ItemTailEnd(const QStringList& lines, qsizetype at, qsizetype) {
    // Another version lays its items out otherwise: no lines are an item's.
    if (!ItemsHead.readsAsOwn()) {
        return std::nullopt;
    }
    const ItemLinesWalked walked = WalkItemLines(lines, at);
    return walked.fits ? std::optional(walked.at) : std::nullopt;
}

// A line put in among the lines of an item after its first: the line, or the
// lines one of which it is where they cannot be told apart (in line order);
// the one the item is read without, and the line of the item expected where
// it stands.
struct ItemPutIn {
    QList<qsizetype> lines;
    qsizetype skip = -1;
    QString slot;
};
// Adds to `found` (lines of the item whose first line is line `first`, before
// line `next`, without any one of which it reads whole) the lines that read
// as one of them, next to it: without either the same lines are left, so no
// reading can tell which of them was put in.
void AddLinesAlike(const QStringList& lines, qsizetype first, qsizetype next,
                   QList<qsizetype>& found) {
    const QList<qsizetype> read = found;
    for (const qsizetype at : read) {
        for (qsizetype k = at - 1; k > first && lines.at(k) == lines.at(at); --k) {
            found.append(k);
        }
        for (qsizetype k = at + 1; k < next && lines.at(k) == lines.at(at); ++k) {
            found.append(k);
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}
// The line put in among the lines of the item whose first line is line
// `first` (counted from 0): of the lines up to the first that cannot stand
// where it does (or the line after them, where no empty line, item or end of
// the file follows them), the one without which they read whole, followed by
// those, and nearest to the way the game writes them (ItemLinesWalked::unlike):
// a file edited by hand writes every item so, but a line put in stands
// otherwise than the line whose place it takes. Where several are as near,
// each of them. Nothing when the lines read whole as they stand, as near to
// the game's way as without any line, or when only the line after them
// (what follows the item) may go.
std::optional<ItemPutIn> ItemLinePutIn(const QStringList& lines, qsizetype first) {
    const ItemLinesWalked asRead = WalkItemLines(lines, first + 1);
    bool whole = asRead.fits && EndsItemAt(lines, asRead.at);
    if (whole && asRead.unlike == 0) {
        return std::nullopt;
    }
    // The next item, or the end of the file. A copy of the first line right
    // after it begins no item: it may be put in too.
    qsizetype next = first + 1;
    if (next < lines.size() && lines.at(next) == lines.at(first)) {
        ++next;
    }
    while (next < lines.size() && !StartsItem(lines.at(next))) {
        ++next;
    }
    int nearest = whole ? asRead.unlike : INT_MAX;
    ItemPutIn found;
    qsizetype end = 0; // the line after the item read without found.skip
    for (qsizetype at = first + 1; at <= std::min(asRead.at, next - 1); ++at) {
        const ItemLinesWalked walked = WalkItemLines(lines, first + 1, at);
        // The lines as they stand win a tie.
        if (!walked.fits || !EndsItemAt(lines, walked.at) || walked.unlike > nearest ||
            (walked.unlike == nearest && whole)) {
            continue;
        }
        if (walked.unlike < nearest) {
            nearest = walked.unlike;
            whole = false;
            found = ItemPutIn();
        }
        found.lines.append(at);
        if (found.slot.isEmpty()) {
            found.skip = at;
            found.slot = walked.watched;
            end = walked.at;
        }
    }
    if (found.slot.isEmpty()) {
        return std::nullopt;
    }
    AddLinesAlike(lines, first, next, found.lines);
    // Every line named is one the item takes, read without the one it skips.
    found.lines.erase(std::remove_if(found.lines.begin(), found.lines.end(),
                                     [end](qsizetype at) { return at >= end; }),
                      found.lines.end());
    return found;
}

// An item begins at any line naming an item id.
RecordRead ReadItem(const QStringList& lines, qsizetype first, const LoadNotes& notes) {
    const int item = int(ItemLine.size());
    const QString& line = lines.at(first);
    AppendItemLine(line);
    // A first line that ends the file was cut short with it, which the lines
    // the item lacks tell.
    const ItemLineShape shape = ShapeOfItemLine(line);
    const bool lastLine = first + 1 >= lines.size();
    const bool headSound =
        BeginsItem(line) && (lastLine || (shape.fault != ItemLineShape::Fault::NoMeshCount &&
                                          shape.fault != ItemLineShape::Fault::TooFewWords));
    if (const std::optional<ItemPutIn> putIn =
            headSound ? ItemLinePutIn(lines, first) : std::nullopt) {
        // Read without it, so that the tables hold the item's own lines.
        LineReader in(lines, first + 1, putIn->skip);
        ReadItemLines(in, lines, first, notes);
        const QString& id = ItemID.last();
        return {
            in.lineNumber(),
            putIn->lines.size() == 1
                ? PutInLineNote(notes, lines, putIn->skip,
                                QStringLiteral("the ") + putIn->slot + QStringLiteral(" of ") + id,
                                id, QStringLiteral("item"))
                : PutInLinesNote(notes, lines, putIn->lines, id, QStringLiteral("item"))};
    }
    LineReader in(lines, first + 1);
    const QString later = ReadItemLines(in, lines, first, notes);
    if (!BeginsItem(line)) {
        return {in.lineNumber(), ItemLineNote(notes, line, first, item)};
    }
    if (!headSound) {
        return {in.lineNumber(), ItemWordsNote(notes, line, first, item, shape)};
    }
    if (!later.isEmpty()) {
        return {in.lineNumber(), later};
    }
    return {in.lineNumber(), UnreadableNote(notes, first, shape)};
}

void HoldItem(const QStringList& lines, qsizetype first, qsizetype at, const LoadNotes& notes) {
    AppendItemLine(first < at ? lines.at(first) : QString());
    LineReader tail(lines, at);
    ReadItemLines(tail, lines, first, notes); // in shape, as ItemTailEnd found
}

void ItemsLoaded(int found) {
    ItemMax = found - 1;
    ItemMeshCount = QStringList(found, QString());
    ItemMeshes = QList<ItemMeshRow>(found, ItemMeshRow(ItemMeshSlots));
    ItemMeshData = ItemMeshes;
}

// The file as last read, which a save gives back wherever nothing changed; an
// empty line stands after every item.
KeptRecords ItemsKept(KeptRecords::Layout::After, RebuildItem);

const RecordFile ItemsFile = {
    .format = ItemsFormat,
    .words = {QStringLiteral("item"), QStringLiteral("itm_"),
              QStringLiteral("faction and trigger lines")},
    .loadProc = QStringLiteral("LoadTextItems"),
    .saveProc = QStringLiteral("SaveTextItems"),
    .savedTitle = QStringLiteral("Items saved..."),
    .gameLimit = 0,
    .countBlankAfter = false,
    .head = &ItemsHead,
    .kept = &ItemsKept,
    .ids = &ItemID,
    .clearTables = ClearItemTables,
    .beginsRecord = StartsItem,
    .readRecord = ReadItem,
    .tailEnd = ItemTailEnd,
    .holdRecord = HoldItem,
    .cutShortNote = CountTooSmallNote,
    .loaded = ItemsLoaded,
};

} // namespace

bool ItemHasSoundShape(int i) {
    return i >= 0 && i <= ItemMax && ItemsHead.readsAsOwn() && ItemsKept.sound(i);
}

bool LoadTextItems() {
    return LoadRecordFile(ItemsFile);
}

bool SaveTextItems() {
    return SaveRecordFile(ItemsFile, ItemMax + 1);
}

QString ItemsCount() {
    return RecordCountLine(ItemsFile, ItemMax + 1);
}

TextCoding ItemsCoding() {
    return ItemsKept.coding();
}

void KeepItemInserted(int at) {
    ItemsKept.insert(at);
}

void KeepItemRemoved(int at) {
    ItemsKept.remove(at);
}
