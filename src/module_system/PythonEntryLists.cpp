/*
 * Tells which elements of a table are entries and builds the numbered rows that editors show, each
 * paired with the index of its element. Every scan stops at lastIndex, the smaller of `max` and
 * the last element, so a `max` past the end reads no element that is not there. PythonEntryRow
 * writes a row into one string sized in advance. BuildPythonEntryRows filters and numbers the
 * rows, and FindPythonEntryLine maps a row back, checking again that its element is still an
 * entry.
 */
#include "module_system/PythonEntryLists.h"

#include "module_system/PythonText.h"

#include <algorithm>

const PythonRowFormat TroopRows{QLatin1Char('['), QStringLiteral("trp_"), true};
const PythonRowFormat ItemRows{QLatin1Char('['), QStringLiteral("itm_"), true};
const PythonRowFormat PartyTemplateRows{QLatin1Char('('), QString(), false};

namespace {

// With `max` 10 and 4 elements this gives 3; a negative `max` gives a negative index, and the
// loops below then run no step.
int lastIndex(PythonListedLines lines, int max) {
    return std::min<int>(max, int(lines.size()) - 1);
}

} // namespace

bool IsPythonEntry(QStringView element, QChar opener) {
    const QStringView opened = TrimPythonStart(element);
    // Blanks are allowed on both sides of the bracket, so `  [ "a"` is an entry and `[x, "a"]` is
    // not.
    return opened.startsWith(opener) && TrimPythonStart(opened.mid(1)).startsWith(u'"');
}

QString PythonEntryId(QStringView element) {
    return PythonStringLiterals(element, 1).value(0);
}

QString PythonEntryName(const QString& element) {
    return PythonStringLiterals(element, 2).value(1);
}

QString PythonEntryRow(const PythonRowFormat& format, int number, const QString& id,
                       const QString& name) {
    // Written straight into its place: a list of thousands of rows is built
    // on every opening.
    char digits[12];
    int n = 0;
    // Digits are gathered least significant first; the loop runs at least once, so 0 is written as
    // "0", and a negative number is written as 0.
    for (unsigned v = unsigned(std::max(number, 0));; v /= 10) {
        digits[n++] = char('0' + v % 10);
        if (v < 10)
            break;
    }
    // The exact length: n digits, ". ", the prefix, the id and, with names, " (" and ")". For 12,
    // "trp_", "a", "B": 2+2+4+1+(1+3) = 13, "12. trp_a (B)".
    const qsizetype size =
        n + 2 + format.prefix.size() + id.size() + (format.withName ? name.size() + 3 : 0);
    QString row(size, Qt::Uninitialized);
    QChar* out = row.data();
    const auto put = [&out](QStringView text) {
        std::copy(text.begin(), text.end(), out);
        out += text.size();
    };
    // The digits come out reversed here, most significant first.
    while (n > 0)
        *out++ = QLatin1Char(digits[--n]);
    put(u". ");
    put(format.prefix);
    put(id);
    if (format.withName) {
        put(u" (");
        put(name);
        *out++ = u')';
    }
    return row;
}

PythonEntryRows BuildPythonEntryRows(PythonListedLines lines, int max,
                                     const PythonRowFormat& format, const QString& lowerFilter,
                                     RowNumbers numbers) {
    PythonEntryRows rows;
    const int last = lastIndex(lines, max);
    int entries = 0;
    for (int i = 0; i <= last; ++i) {
        if (!lines.isEntry(i, format.opener))
            continue;
        ++entries;
        const QStringList strings = PythonStringLiterals(lines[i], format.withName ? 2 : 1);
        const QString id = strings.value(0);
        const QString name = strings.value(1);
        // An empty filter keeps every entry; otherwise the id or the name, lowered, must contain
        // the filter.
        if (!lowerFilter.isEmpty() && !id.toLower().contains(lowerFilter) &&
            !name.toLower().contains(lowerFilter))
            continue;
        // With FullList the number counts every entry, filtered or not: the third entry, first to
        // match, reads "3."; with ListPlace it reads "1.".
        const int number = numbers == RowNumbers::FullList ? entries : rows.count() + 1;
        rows.append(PythonEntryRow(format, number, id, name), i);
    }
    return rows;
}

QStringList PythonEntryIds(PythonListedLines lines, int max, QChar opener) {
    QStringList ids;
    const int last = lastIndex(lines, max);
    for (int i = 0; i <= last; ++i) {
        if (lines.isEntry(i, opener))
            ids.append(PythonEntryId(lines[i]));
    }
    return ids;
}

// Compares whole ids, so "a" does not match an entry whose id is "ab".
bool PythonIdUsed(PythonListedLines lines, int max, const QString& id, QChar opener) {
    return PythonEntryIds(lines, max, opener).contains(id);
}

int FindPythonEntryLine(const PythonEntryRows& rows, int row, PythonListedLines lines,
                        QChar opener) {
    if (row < 0 || row >= rows.count())
        return -1;
    const int line = rows.lines[row];
    // The table may have changed since the rows were built: a row whose index is out of range or
    // no longer an entry gives -1.
    if (line < 0 || line >= lines.size() || !lines.isEntry(line, opener))
        return -1;
    return line;
}

int LastPythonEntry(PythonListedLines lines, int max, QChar opener) {
    for (int i = lastIndex(lines, max); i >= 0; --i) {
        if (lines.isEntry(i, opener))
            return i;
    }
    return -1;
}

QString TypedPythonId(const QString& typed, const QString& prefix) {
    QString id = typed.toLower();
    // "TRP_Bob" with "trp_" gives "bob"; the prefix is removed only at the start and only once.
    if (!prefix.isEmpty() && id.startsWith(prefix))
        id.remove(0, prefix.size());
    return id;
}
