#pragma once

#include "textfiles/modTextFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where the lines of an item stand in item_kinds1.txt: read past the blank
// lines among them, walked in the shape the game writes them, and searched
// for lines put in among them. The item loader reads an item's lines into its
// tables and tells the damage; these only find where the lines are, so they
// live apart from it and hold no table.

// Whether `line` names an item, wherever it stands in the line.
inline bool StartsItem(const QString& line) {
    // One character is found much faster than four, and trigger lines, long
    // as they are, hold none.
    return line.contains(u'_') && line.contains(QLatin1String("itm_"));
}

// The game writes every item line as a blank and the item's id.
inline bool BeginsItem(const QString& line) {
    return line.startsWith(QLatin1String(" itm_"));
}

// Walks the lines of the file. The lines an item reads past blank lines, or
// as many as a count announces, end at a line that begins an item: a count
// may be damaged, a line naming an item starts one. The lines to skip (in
// line order) are read past as if they were not there: the item's lines
// without the lines put in.
class ItemLineReader {
public:
    ItemLineReader(const QStringList& lines, qsizetype start, const QList<qsizetype>& skip = {})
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

// How a trigger line begins: with its interval, a number, or not; the game
// writes it with a point and no blank before it. The words after it are the
// trigger's own: a word of them that is no number keeps none of the item's
// lines from standing where they do.
enum class TriggerStart { None, Interval, AsWritten };
TriggerStart TriggerLineStart(QStringView line);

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
                              const QList<qsizetype>& skip = {});

// The first line from `at` on, past blank lines and `skip`, that holds more
// than blanks, when it begins no item: a line of no item after an item.
std::optional<qsizetype> LineOfNoItem(const QStringList& lines, qsizetype at,
                                      const QList<qsizetype>& skip = {});

// Lines put in among the lines of an item after its first (LinesPutIn): the
// line named, or the lines one of which it is where they cannot be told
// apart, or two of which are; those the item is read without, and the line of
// the item expected where the first of them stands (`slot`). `heads` when the
// line named with the item's first line begins an item too, either of them
// put in.
struct ItemPutIn : LinesPutIn {
    QString slot;
};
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
std::optional<ItemPutIn> ItemLinePutIn(const QStringList& lines, qsizetype first);
