#include "textfiles/ItemLineWalk.h"

#include "text_editors/items/ItemRecord.h"

#include <algorithm>
#include <climits>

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

namespace {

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

} // namespace

ItemLinesWalked WalkItemLines(const QStringList& lines, qsizetype at,
                              const QList<qsizetype>& skip) {
    ItemLineReader in(lines, at, skip);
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

namespace {

// Whether line `at` (counted from 0) may follow the last line of an item: the
// empty line the game writes there, the next item or the end of the file.
bool EndsItemAt(const QStringList& lines, qsizetype at) {
    return at >= lines.size() || IsBlankLine(lines.at(at)) || StartsItem(lines.at(at));
}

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

} // namespace

std::optional<qsizetype> LineOfNoItem(const QStringList& lines, qsizetype at,
                                      const QList<qsizetype>& skip) {
    while (at < lines.size() && (IsBlankLine(lines.at(at)) || skip.contains(at))) {
        ++at;
    }
    // The game begins an item line with a blank and its id, found at once.
    return at < lines.size() && !BeginsItem(lines.at(at)) && !StartsItem(lines.at(at))
               ? std::optional(at)
               : std::nullopt;
}

namespace {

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
            m_found = ItemPutIn{{{}, skip, false}, walked.watched};
            m_end = walked.at;
        }
        m_found.named += skip;
    }
    bool found() const { return !m_found.skip.isEmpty(); }
    // The readings found, each of their lines named once; nothing when none
    // was.
    std::optional<ItemPutIn> result() {
        if (!found()) {
            return std::nullopt;
        }
        ItemPutIn found = m_found;
        std::sort(found.named.begin(), found.named.end());
        found.named.erase(std::unique(found.named.begin(), found.named.end()), found.named.end());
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

} // namespace

std::optional<ItemPutIn> ItemLinePutIn(const QStringList& lines, qsizetype first) {
    const ItemLinesWalked asRead = WalkItemLines(lines, first + 1);
    const bool whole = asRead.fits && EndsItemAt(lines, asRead.at);
    // The lines an item that lost its first line leaves are that item's.
    // (Set once, in one expression: GCC's optimizer warns of a later read of
    // an optional that is reset.)
    const std::optional<qsizetype> after = [&]() -> std::optional<qsizetype> {
        const std::optional<qsizetype> line = whole ? LineOfNoItem(lines, asRead.at) : std::nullopt;
        return line && !WalkItemLines(lines, *line).fits ? line : std::nullopt;
    }();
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
    if (found && after && found->named == QList{*after}) {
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
    const qsizetype second = found->named.first();
    if (found->named.size() == 1 && StartsItem(lines.at(second)) &&
        lines.at(second) != lines.at(first) &&
        std::all_of(lines.begin() + first + 1, lines.begin() + second, IsBlankLine)) {
        found->named.prepend(first);
        found->heads = true;
        return found;
    }
    AddLinesAlike(lines, first, after ? *after + 1 : next, found->named);
    // Every line named is one the item takes, read without the one it skips.
    const qsizetype end = readings.end();
    found->named.erase(std::remove_if(found->named.begin(), found->named.end(),
                                      [end](qsizetype at) { return at >= end; }),
                       found->named.end());
    return found;
}
