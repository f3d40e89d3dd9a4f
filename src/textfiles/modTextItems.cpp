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
QList<QList<QStringList>> ItemGapLines;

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
// may be damaged, a line naming an item starts one. The lines to skip (in
// line order) are read past as if they were not there: the item's lines
// without the lines put in.
class LineReader {
public:
    LineReader(const QStringList& lines, qsizetype start, const QList<qsizetype>& skip = {})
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
    // The line next() would return, unless the file ends or an item begins
    // first; null where there is none.
    const QString* peekInItem() const {
        return atEnd() || StartsItem(m_lines.at(m_next)) ? nullptr : &m_lines.at(m_next);
    }
    // The next line that holds more than blanks, the blank lines before it
    // going to `skipped` (their indexes, from 0, to `at` when given); nothing,
    // and the blank lines left unread, when the file ends or an item begins
    // first.
    std::optional<QString> nextNonBlank(QStringList& skipped, QList<qsizetype>* at = nullptr) {
        skipped.clear();
        qsizetype line = m_next;
        const qsizetype blanks = at ? at->size() : 0;
        while (line < m_lines.size() && IsBlankLine(m_lines.at(line))) {
            skipped.append(m_lines.at(line));
            if (at) {
                at->append(line);
            }
            line = past(line + 1);
        }
        if (line >= m_lines.size() || StartsItem(m_lines.at(line))) {
            skipped.clear();
            if (at) {
                at->resize(blanks);
            }
            return std::nullopt;
        }
        m_last = line;
        m_next = past(line + 1);
        return m_lines.at(line);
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
    qsizetype past(qsizetype at) const {
        while (m_skip.contains(at)) {
            ++at;
        }
        return at;
    }

    const QStringList& m_lines;
    QList<qsizetype> m_skip;
    qsizetype m_next;
    qsizetype m_last; // the line the last next() returned
};

// The game writes every item line as a blank and the item's id.
bool BeginsItem(const QString& line) {
    return line.startsWith(QLatin1String(" itm_"));
}

void RebuildItem(int i, QStringList& lines) {
    // Every item of every load is rebuilt once: no list is built on the way.
    static const QList<QStringList> none;
    const QList<QStringList>& gaps = i < ItemGapLines.size() ? ItemGapLines.at(i) : none;
    qsizetype k = 0; // the line after the first
    const auto put = [&](const QString& line) {
        if (k < gaps.size()) {
            lines << gaps.at(k);
        }
        ++k;
        lines.append(line);
    };
    const QString factionCount = ItemFactionCountLine.value(i);
    const QString triggerCount = ItemTriggerCountLine.value(i);
    lines.clear();
    lines.reserve(5 + ItemTriggerLines.value(i).size());
    lines.append(ItemLine.value(i));
    put(factionCount);
    if (ItemFactionLineFollows(factionCount)) {
        put(ItemFactionLine.value(i));
    }
    put(triggerCount);
    if (ItemTriggerLinesAnnounced(triggerCount) >= 1) {
        for (const QString& trigger : ItemTriggerLines.value(i)) {
            put(trigger);
        }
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

// and, after any of these, the empty lines read past inside it (`empty`,
// counted from 0), one of which may be a line of it emptied,
QString EmptiedNote(const QList<qsizetype>& empty) {
    QStringList numbers;
    for (const qsizetype at : empty) {
        numbers.append(QString::number(at + 1));
    }
    const QString last = numbers.takeLast();
    return (numbers.isEmpty()
                ? QStringLiteral(" its empty line ") + last
                : QStringLiteral(" one of its empty lines ") + numbers.join(QStringLiteral(", ")) +
                      QStringLiteral(" and ") + last) +
           QStringLiteral(" may be a line of it emptied;");
}

// a count of it (on line `number`) that holds more than one number, which no
// count of the game does (or a line read as the count, its lines shifted),
QString CountWordsNote(const LoadNotes& notes, qsizetype number, const QString& what,
                       const QString& text) {
    return notes.line(number) + QStringLiteral(", the ") + what + QStringLiteral(" of ") +
           ItemID.last() + QStringLiteral(", holds ") + QString::number(NumberWords(text)) +
           QStringLiteral(" numbers where the game writes one:\r\n") + text +
           QStringLiteral("\r\nThe line may have been damaged, or a line of the item lost, "
                          "emptied or put in, so its lines were read shifted;");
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
        // After the faction count and the empty lines that stand before each.
        const QList<QStringList>& gaps = ItemGapLines.last();
        return UnreadableWordNote(notes, first + 3 + gaps.value(0).size() + gaps.value(1).size(),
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

// Whether `line` holds a word after its first, between blanks.
bool HoldsTwoWords(QStringView line) {
    qsizetype k = 0;
    for (const bool blank : {true, false, true}) {
        while (k < line.size() && (line.at(k) == u' ') == blank) {
            ++k;
        }
    }
    return k < line.size();
}

// The lines from where `in` stands that begin as trigger lines, read.
QStringList LinesBeginningAsTriggers(LineReader& in) {
    QStringList triggers;
    while (const QString* trigger = in.peekInItem()) {
        if (TriggerLineStart(*trigger) == TriggerStart::None) {
            break;
        }
        triggers.append(in.next());
    }
    return triggers;
}

// Reads the lines of the item just begun on line `first` (from 0) after its
// first line, from where `in` stands, into the tables. The empty lines before
// each of them are the item's: the game reads its numbers past them. Returns
// what is out of shape in them, told for the item; empty when nothing is.
QString ReadItemLines(LineReader& in, const QStringList& lines, qsizetype first,
                      const LoadNotes& notes) {
    // The first damage found, told for it.
    QString damage;
    QList<qsizetype> empty; // the empty lines inside the item
    const auto damaged = [&](const QString& note) {
        if (damage.isEmpty()) {
            damage = note + (empty.isEmpty() ? QString() : EmptiedNote(empty));
        }
    };
    const auto count = [&](const QString& what, const QString& text) {
        if (!ItemCountValue(text)) {
            damaged(NoNumberNote(notes, in.lineNumber(), what, text));
        } else if (HoldsTwoWords(text)) {
            damaged(CountWordsNote(notes, in.lineNumber(), what, text));
        }
    };
    // The blank lines before each line after the first, up to the last that
    // has any: most items have none.
    QList<QStringList> gaps;
    qsizetype read = 0;
    const auto nextLine = [&]() {
        QStringList gap;
        const std::optional<QString> line = in.nextNonBlank(gap, &empty);
        if (!gap.isEmpty()) {
            gaps.resize(read);
            gaps.append(gap);
        }
        ++read;
        return line;
    };
    // A line the item lacks: the end of the file or the next item stands
    // where it should. Of the empty lines before it, all but the one the game
    // writes after an item may be the line emptied.
    const auto missing = [&](const QString& what) {
        const qsizetype there = in.blocking();
        for (qsizetype at = in.nextIndex(); damage.isEmpty() && at + 1 < there; ++at) {
            empty.append(at);
        }
        damaged(MissingLineNote(notes, lines, first, there, what));
    };

    const std::optional<QString> factionCount = nextLine();
    if (!factionCount) {
        missing(QStringLiteral("faction count"));
    } else {
        count(QStringLiteral("faction count"), *factionCount);
        if (ItemCountValue(*factionCount).value_or(0) < 0) {
            damaged(NegativeCountNote(notes, in.lineNumber(), false, *factionCount, 0));
        }
    }
    ItemFactionCountLine.append(factionCount.value_or(QString()));
    const std::optional<QString> factionLine =
        ItemFactionLineFollows(ItemFactionCountLine.last()) ? nextLine() : QString();
    ItemFactionLine.append(factionLine.value_or(QString()));
    std::optional<QString> triggerCount;
    if (!factionLine) {
        missing(QStringLiteral("faction line"));
    } else if (factionCount) {
        triggerCount = nextLine();
    }
    const qsizetype countNumber = in.lineNumber();
    // A count below 0 announces no line; the lines after it that begin as
    // trigger lines are the item's all the same. (A count beyond what the
    // editor reads is a number the build may write, kept as read.)
    QStringList triggers;
    if (!triggerCount) {
        missing(QStringLiteral("trigger count"));
    } else if (ItemCountValue(*triggerCount).value_or(0) < 0) {
        triggers = LinesBeginningAsTriggers(in);
        damaged(NegativeCountNote(notes, countNumber, true, *triggerCount, triggers.size()));
    } else {
        count(QStringLiteral("trigger count"), *triggerCount);
    }
    ItemTriggerCountLine.append(triggerCount.value_or(QString()));
    // Every trigger line the count announces stays with the item, so the
    // count line written back always agrees with the lines after it; those
    // the file lacks are held as empty lines.
    const int announced = ItemTriggerLinesAnnounced(ItemTriggerCountLine.last());
    for (int k = 1; k <= announced; ++k) {
        const std::optional<QString> trigger = nextLine();
        if (!trigger) {
            missing(QStringLiteral("trigger line ") + QString::number(k));
        }
        triggers.append(trigger.value_or(QString()));
    }
    ItemTriggerLines.append(triggers);
    ItemGapLines.append(gaps);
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
    // after the first line it skips; empty when it read none.
    QString watched;
};
// The walk from line `at` (counted from 0), past the lines `skip` (in line
// order).
ItemLinesWalked WalkItemLines(const QStringList& lines, qsizetype at,
                              const QList<qsizetype>& skip = {}) {
    LineReader in(lines, at, skip);
    ItemLinesWalked walked;
    QStringList gap;
    // The expected line is named only where a line is skipped (trigger line
    // k for k above 0): every item of every load is walked.
    const auto read = [&](const char* slot, int k = 0) {
        const std::optional<QString> line = in.nextNonBlank(gap);
        walked.at = line ? in.lineNumber() - 1 : in.blocking();
        if (line && walked.watched.isEmpty() && !skip.isEmpty() && walked.at > skip.first()) {
            walked.watched = QLatin1String(slot) + (k > 0 ? u' ' + QString::number(k) : QString());
        }
        return line;
    };
    const auto count = [&](const std::optional<QString>& line, bool lead) {
        const std::optional<int> read = LoneCount(line);
        walked.unlike += read && !WrittenAsCounts(*line, lead) ? 1 : 0;
        return read;
    };
    const std::optional<int> factions = count(read("faction count"), true);
    if (!factions) {
        return walked;
    }
    if (*factions >= 1) {
        const std::optional<QString> factionLine = read("faction line");
        if (!factionLine || NumberWords(*factionLine) != *factions) {
            return walked;
        }
        walked.unlike += WrittenAsCounts(*factionLine, true, *factions) ? 0 : 1;
    }
    const std::optional<QString> triggerCount = read("trigger count");
    if (!count(triggerCount, false)) {
        return walked;
    }
    const int triggers = ItemTriggerLinesAnnounced(*triggerCount);
    for (int k = 1; k <= triggers; ++k) {
        const std::optional<QString> trigger = read("trigger line", k);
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

// Lines put in among the lines of an item after its first: the line, or the
// lines one of which it is where they cannot be told apart, or two of which
// are (in line order); those the item is read without, and the line of the
// item expected where the first of them stands. `firstLines` when the line
// named with the item's first line begins an item too, either of them put in.
struct ItemPutIn {
    QList<qsizetype> lines;
    QList<qsizetype> skip;
    QString slot;
    bool firstLines = false;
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

// The first line from `at` on, past blank lines and `skip`, that holds more
// than blanks, when it begins no item: a line of no item after an item.
std::optional<qsizetype> LineOfNoItem(const QStringList& lines, qsizetype at,
                                      const QList<qsizetype>& skip = {}) {
    while (at < lines.size() && (IsBlankLine(lines.at(at)) || skip.contains(at))) {
        ++at;
    }
    // The game begins an item line with a blank and its id, found at once.
    return at < lines.size() && !BeginsItem(lines.at(at)) && !StartsItem(lines.at(at))
               ? std::optional(at)
               : std::nullopt;
}

// The readings of the item whose first line is line `first` (counted from 0)
// without some of its lines that are nearest to the way the game writes
// items (ItemLinesWalked::unlike).
class PutInReadings {
public:
    PutInReadings(const QStringList& lines, qsizetype first, int least)
        : m_lines(lines), m_first(first), m_least(least) {}
    // Reads the item without `skip`: the reading counts when the lines fit,
    // what follows them may follow an item, and, with `clean`, no line of no
    // item stands after them before the next item. Without a line that
    // begins an item, the lines must stand as the game writes them: the
    // lines of the next item after an item that lost a line are no item's
    // lines put in.
    void consider(const QList<qsizetype>& skip, bool clean) {
        const ItemLinesWalked walked = WalkItemLines(m_lines, m_first + 1, skip);
        if (!walked.fits || !EndsItemAt(m_lines, walked.at) || walked.unlike > m_least ||
            (clean && LineOfNoItem(m_lines, walked.at, skip))) {
            return;
        }
        if (walked.unlike > 0 && std::any_of(skip.begin(), skip.end(), [this](qsizetype at) {
                return StartsItem(m_lines.at(at));
            })) {
            return;
        }
        if (walked.unlike < m_least || m_found.skip.isEmpty()) {
            m_least = walked.unlike;
            m_found = ItemPutIn{{}, skip, walked.watched, false};
            m_end = walked.at;
        }
        m_found.lines += skip;
    }
    bool found() const { return !m_found.skip.isEmpty(); }
    // The readings found, each of their lines named once; nothing when none
    // was.
    std::optional<ItemPutIn> result() {
        if (!found()) {
            return std::nullopt;
        }
        ItemPutIn found = m_found;
        std::sort(found.lines.begin(), found.lines.end());
        found.lines.erase(std::unique(found.lines.begin(), found.lines.end()), found.lines.end());
        return found;
    }
    // The line after the item read without the first reading found.
    qsizetype end() const { return m_end; }

private:
    const QStringList& m_lines;
    qsizetype m_first;
    int m_least;
    ItemPutIn m_found;
    qsizetype m_end = 0;
};

// The most lines the search for two lines put in among an item's lines
// looks through: every pair of them is read.
constexpr qsizetype PairSearchLines = 16;

// The lines put in among the lines of the item whose first line is line
// `first` (counted from 0): of the lines up to the first that cannot stand
// where it does (or the line after them, where no empty line, item or end of
// the file follows them; a line beginning an item among them too), the one
// without which they read whole, followed by those, and nearest to the way
// the game writes them (ItemLinesWalked::unlike): a file edited by hand
// writes every item so, but a line put in stands otherwise than the line
// whose place it takes. Where several are as near, each of them. When the
// item reads whole with a line of no item after it, that line may be the
// item's own and a line before it put in: each line without which no line
// of no item is left is weighed so. When no one line may go, two lines.
// Nothing when the lines read whole as they stand, as near to the game's way
// as without any line, or when only the line after them (what follows the
// item) may go.
std::optional<ItemPutIn> ItemLinePutIn(const QStringList& lines, qsizetype first) {
    const ItemLinesWalked asRead = WalkItemLines(lines, first + 1);
    const bool whole = asRead.fits && EndsItemAt(lines, asRead.at);
    // The lines an item that lost its first line leaves are that item's.
    std::optional<qsizetype> after =
        whole ? LineOfNoItem(lines, asRead.at) : std::optional<qsizetype>();
    if (after && WalkItemLines(lines, *after).fits) {
        after.reset();
    }
    if (whole && asRead.unlike == 0 && !after) {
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
    // The lines as they stand win a tie, but for a line of no item after them.
    PutInReadings readings(lines, first, whole && !after ? asRead.unlike - 1 : INT_MAX);
    const qsizetype last = after ? *after : std::min(asRead.at, whole ? next - 1 : next);
    for (qsizetype at = first + 1; at <= last && at < lines.size(); ++at) {
        readings.consider({at}, after.has_value());
    }
    std::optional<ItemPutIn> found = readings.result();
    if (found && after && found->lines == QList{*after}) {
        return std::nullopt;
    }
    if (!found && !whole && next - first <= PairSearchLines) {
        for (qsizetype one = first + 1; one < next; ++one) {
            for (qsizetype two = one + 1; two < next; ++two) {
                readings.consider({one, two}, false);
            }
        }
        return readings.result();
    }
    if (!found) {
        return std::nullopt;
    }
    // A line beginning an item after the first line, blank lines alone
    // between them: either may begin the item.
    const qsizetype second = found->lines.first();
    if (found->lines.size() == 1 && StartsItem(lines.at(second)) &&
        lines.at(second) != lines.at(first) &&
        std::all_of(lines.begin() + first + 1, lines.begin() + second, IsBlankLine)) {
        found->lines.prepend(first);
        found->firstLines = true;
        return found;
    }
    AddLinesAlike(lines, first, after ? *after + 1 : next, found->lines);
    // Every line named is one the item takes, read without the one it skips.
    const qsizetype end = readings.end();
    found->lines.erase(std::remove_if(found->lines.begin(), found->lines.end(),
                                      [end](qsizetype at) { return at >= end; }),
                       found->lines.end());
    return found;
}

// What an item out of shape, read up to line `end` (counted from 0) and told
// by `note`, takes after its lines: the lines of no item
// before the next item or the end of the file, when none of them begins the
// lines of an item that lost its first line, as they may be its own, pushed
// out by lines put in among them or read cut short by a count damaged
// (LinesTakenNote). The line after the lines taken, and the note.
RecordRead WithLinesTaken(const QStringList& lines, qsizetype end, const QString& note) {
    if (!LineOfNoItem(lines, end)) {
        return {end, note};
    }
    qsizetype next = end;
    qsizetype last = end; // the line after the last that holds more than blanks
    for (; next < lines.size() && !StartsItem(lines.at(next)); ++next) {
        if (IsBlankLine(lines.at(next))) {
            continue;
        }
        if (WalkItemLines(lines, next).fits) {
            return {end, note};
        }
        last = next + 1;
    }
    const QString bound = next >= lines.size()
                              ? QStringLiteral("the end of the file")
                              : LineWord(lines.at(next), 1).value_or(QString()) +
                                    QStringLiteral(" on line ") + QString::number(next + 1);
    return {last, note + LinesTakenNote(end, last, bound, ItemID.last(), QStringLiteral("item"))};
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
        const QString kind = QStringLiteral("item");
        // A line put in right after the item's last line is the item's too.
        return {std::max(in.lineNumber(), putIn->skip.last() + 1),
                putIn->skip.size() == 2 ? PutInTwoLinesNote(notes, lines, putIn->lines, id, kind)
                : putIn->firstLines
                    ? PutInFirstLinesNote(notes, lines, first, putIn->lines.last(), id, kind)
                : putIn->lines.size() == 1 ? PutInLineNote(notes, lines, putIn->skip.first(),
                                                           QStringLiteral("the ") + putIn->slot +
                                                               QStringLiteral(" of ") + id,
                                                           id, kind)
                                           : PutInLinesNote(notes, lines, putIn->lines, id, kind)};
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
        return WithLinesTaken(lines, in.lineNumber(), later);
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
