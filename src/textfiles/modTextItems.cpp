#include "textfiles/modTextItems.h"

#include "shell/modCore.h"
#include "shell/modMain.h"
#include "text_editors/items/ItemRecord.h"
#include "textfiles/ItemLineWalk.h"
#include "textfiles/KeptRecords.h"
#include "textfiles/RecordFile.h"
#include "textfiles/modTextFiles.h"

#include <algorithm>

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

// or a line put in right behind its last line (line `at`, counted from 0),
// where what follows an item belongs: no line of it stands after that line.
QString PutInAfterItemNote(const LoadNotes& notes, const QStringList& lines, qsizetype at) {
    const QString& id = ItemID.last();
    return notes.line(at + 1) + QStringLiteral(" stands right behind the lines of ") + id +
           QStringLiteral(", where the next item or an empty line belongs, but begins no "
                          "item:\r\n") +
           lines.at(at) + LinePutInKept(id, QStringLiteral("item"));
}

// or, read whole, a word it reads as a number that the item editor cannot
// read, or a mesh count below 1: the editor shows items of one mesh or more.
// `words` are those of its first line (ItemWords), of shape `shape`.
QString UnreadableNote(const LoadNotes& notes, qsizetype first, const QList<QStringView>& words,
                       const ItemLineShape& shape) {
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
    const std::optional<ItemWordFault> unread = FirstUnreadableItemWord(words, read, 1);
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
QStringList LinesBeginningAsTriggers(ItemLineReader& in) {
    QStringList triggers;
    while (const QString* trigger = in.peekInItem()) {
        if (TriggerLineStart(*trigger) == TriggerStart::None) {
            break;
        }
        triggers.append(in.next());
    }
    return triggers;
}

// The blank lines before each line of an item after its first (ItemGapLines),
// gathered while its lines are read: up to the last line that has any, as
// most items have none.
class ItemGaps {
public:
    // The next line of the item from where `in` stands, past the blank lines
    // before it, which stand there in the item (their indexes, from 0, going to
    // `empty`); nothing where the file ends or an item begins first.
    std::optional<QString> next(ItemLineReader& in, QList<qsizetype>& empty) {
        QStringList gap;
        const std::optional<QString> line = in.nextNonBlank(gap, &empty);
        if (!gap.isEmpty()) {
            m_gaps.resize(m_read);
            m_gaps.append(gap);
        }
        ++m_read;
        return line;
    }
    const QList<QStringList>& taken() const { return m_gaps; }

private:
    QList<QStringList> m_gaps;
    qsizetype m_read = 0; // the lines read
};

// Reads the lines of the item just begun on line `first` (from 0) after its
// first line, from where `in` stands, into the tables. The empty lines before
// each of them are the item's: the game reads its numbers past them. Returns
// what is out of shape in them, told for the item; empty when nothing is.
QString ReadItemLines(ItemLineReader& in, const QStringList& lines, qsizetype first,
                      const LoadNotes& notes) {
    // The first damage found, told for it.
    QString damage;
    QList<qsizetype> empty; // the empty lines inside the item
    const auto damaged = [&](const QString& note) {
        if (damage.isEmpty()) {
            damage = note + (empty.isEmpty() ? QString() : EmptiedNote(empty));
        }
    };
    // A count line (`text`) holding `value` (ItemCountValue), read once.
    const auto count = [&](const QString& what, const QString& text,
                           const std::optional<int>& value) {
        if (!value) {
            damaged(NoNumberNote(notes, in.lineNumber(), what, text));
        } else if (HoldsTwoWords(text)) {
            damaged(CountWordsNote(notes, in.lineNumber(), what, text));
        }
    };
    ItemGaps gaps;
    const auto nextLine = [&]() { return gaps.next(in, empty); };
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
    const std::optional<int> factions = factionCount ? ItemCountValue(*factionCount) : std::nullopt;
    if (!factionCount) {
        missing(QStringLiteral("faction count"));
    } else {
        count(QStringLiteral("faction count"), *factionCount, factions);
        if (factions.value_or(0) < 0) {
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
    const std::optional<int> triggerValue =
        triggerCount ? ItemCountValue(*triggerCount) : std::nullopt;
    if (!triggerCount) {
        missing(QStringLiteral("trigger count"));
    } else if (triggerValue.value_or(0) < 0) {
        triggers = LinesBeginningAsTriggers(in);
        damaged(NegativeCountNote(notes, countNumber, true, *triggerCount, triggers.size()));
    } else {
        count(QStringLiteral("trigger count"), *triggerCount, triggerValue);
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
    ItemGapLines.append(gaps.taken());
    return damage;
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
    const QList<QStringView> words = ItemWords(line);
    const ItemLineShape shape = ShapeOfItemWords(words);
    const bool lastLine = first + 1 >= lines.size();
    const bool headSound =
        BeginsItem(line) && (lastLine || (shape.fault != ItemLineShape::Fault::NoMeshCount &&
                                          shape.fault != ItemLineShape::Fault::TooFewWords));
    if (const std::optional<ItemPutIn> putIn =
            headSound ? ItemLinePutIn(lines, first) : std::nullopt) {
        // Read without it, so that the tables hold the item's own lines.
        ItemLineReader in(lines, first + 1, putIn->skip);
        ReadItemLines(in, lines, first, notes);
        const QString& id = ItemID.last();
        const auto place = [&](qsizetype) {
            return QStringLiteral("the ") + putIn->slot + QStringLiteral(" of ") + id;
        };
        // A line put in right after the item's last line is the item's too.
        const qsizetype end = std::max(in.lineNumber(), putIn->skip.last() + 1);
        if (putIn->slot.isEmpty() && putIn->named.size() == 1 && putIn->skip.size() == 1) {
            return {end, PutInAfterItemNote(notes, lines, putIn->skip.first())};
        }
        return {end, PutInNote(notes, lines, first, *putIn, place, id, QStringLiteral("item"))};
    }
    ItemLineReader in(lines, first + 1);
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
    return {in.lineNumber(), UnreadableNote(notes, first, words, shape)};
}

void HoldItem(const QStringList& lines, qsizetype first, qsizetype at, const LoadNotes& notes) {
    AppendItemLine(first < at ? lines.at(first) : QString());
    ItemLineReader tail(lines, at);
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
