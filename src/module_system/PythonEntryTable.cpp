#include "module_system/PythonEntryTable.h"

#include "module_system/PythonEntryLists.h"
#include "module_system/PythonListScan.h"
#include "module_system/PythonText.h"

#include <algorithm>

namespace {

// A list laid out comma first parts its entries by commas that lead the
// lines ("\n , [\"b\", ...]" or a comma on a line of its own), each read as
// an element of its own; its entries have no comma behind them. An entry
// that goes or comes must take such a comma along or bring one, or Python
// reads two commas in a row, or none between two entries.

QStringView CodeOf(QStringView element) {
    return TrimPythonEnd(TrimPythonStart(CutPythonComment(element)));
}

bool LeadsWithComma(QStringView element) {
    return CodeOf(element).startsWith(u',');
}

// A comma alone on its line, or with the backslash that joins the next line.
bool IsLoneComma(QStringView element) {
    QStringView code = CodeOf(element);
    if (code.endsWith(u'\\'))
        code = TrimPythonEnd(code.chopped(1));
    return code == u",";
}

// The nearest element before `index` that holds code (comment and blank
// lines hold none), -1 if none does.
int CodeBefore(PythonListedLines lines, int index) {
    for (int i = index - 1; i >= 0; --i) {
        if (!CodeOf(lines[i]).isEmpty())
            return i;
    }
    return -1;
}

// The nearest element at or behind `from` that holds code, -1 if none does.
int CodeFrom(PythonListedLines lines, int from) {
    for (int i = from; i < lines.size(); ++i) {
        if (!CodeOf(lines[i]).isEmpty())
            return i;
    }
    return -1;
}

// Whether the element that holds code next at or behind `from` begins with
// a comma: the comma that parts what stands before it from what follows.
bool CommaLeadsFrom(PythonListedLines lines, int from) {
    const int next = CodeFrom(lines, from);
    return next >= 0 && LeadsWithComma(lines[next]);
}

// The element that holds the comma that must go with the entry at `index`:
// of an entry that has no comma behind it but a comma behind it on another
// line, the comma line before it, else (the list's first entry) the one
// behind it; of the last entry of a literal, a comma line before it. -1 when
// no comma must go along; -2 when the comma that must go shares its line
// with other code.
int CommaGoingWith(PythonListedLines lines, int index) {
    const int before = CodeBefore(lines, index);
    const bool commaBefore = before >= 0 && IsLoneComma(lines[before]);
    const int next = CodeFrom(lines, index + 1);
    if (next < 0 || !LeadsWithComma(lines[next])) {
        // Only where the literal closes behind it, no entry follows.
        const bool last = next < 0 || IsClosingBracket(CodeOf(lines[next]).front());
        return commaBefore && last ? before : -1;
    }
    if (CodeOf(lines[index]).endsWith(u','))
        return -1;
    if (commaBefore)
        return before;
    return IsLoneComma(lines[next]) ? next : -2;
}

// Whether the element at `index` is an entry without a comma behind it: of
// a list laid out comma first, one that deletes have left last.
bool LacksItsComma(const PythonLines& lines, int index) {
    const QStringView code = CodeOf(lines[index]);
    return !lines.outsideList(index) && (code.endsWith(u']') || code.endsWith(u')'));
}

} // namespace

bool PythonEntryCommaShared(PythonListedLines lines, int index) {
    return CommaGoingWith(lines, index) == -2;
}

namespace {

void Remove(PythonLines& lines, int& max, int index, int* lastEntry) {
    lines.removeAt(index);
    --max;
    if (lastEntry && index <= *lastEntry)
        --*lastEntry;
}

} // namespace

int InsertPythonEntry(PythonLines& lines, int& max, int at, const QString& entry, int* lastEntry) {
    at = std::clamp<int>(at, 0, int(lines.size()));
    // Behind an entry whose comma stands on a line of its own, or that has
    // none (it was last of a list laid out comma first), the new entry comes
    // comma first too: a comma of its own before it, none behind it.
    // Behind such a comma line (before the list's end entry), the two go in
    // before that line, so that the line stays with what it leads.
    const int before = CodeBefore(lines, at);
    const int beforeComma =
        before >= 0 && IsLoneComma(lines[before]) ? CodeBefore(lines, before) : -1;
    int commaAt = -1;
    if (beforeComma >= 0 && !CodeOf(lines[beforeComma]).endsWith(u','))
        commaAt = before;
    else if (before >= 0 && (CommaLeadsFrom(lines, at) || LacksItsComma(lines, before)))
        commaAt = at;
    if (commaAt < 0) {
        lines.insert(at, entry);
        ++max;
        if (lastEntry)
            *lastEntry = std::max(*lastEntry + 1, at);
        return at;
    }
    QString text = entry;
    RemoveTrailingComma(text);
    lines.insert(commaAt, text);
    // The comma stands where the entry's bracket stands.
    lines.insert(commaAt, entry.left(PythonIndentWidth(entry)) + u',');
    max += 2;
    if (lastEntry)
        *lastEntry = commaAt <= *lastEntry ? *lastEntry + 2 : commaAt + 1;
    return commaAt + 1;
}

void ReplacePythonEntry(PythonLines& lines, int index, const QString& entry) {
    QString text = entry;
    if (!CodeOf(lines[index]).endsWith(u',') && CommaLeadsFrom(lines, index + 1))
        RemoveTrailingComma(text);
    lines[index] = std::move(text);
}

bool DeletePythonEntry(PythonLines& lines, int& max, int index, QChar opener, int* lastEntry) {
    if (index < 0 || index >= lines.size() || !IsOnePythonEntry(lines[index], opener))
        return false;
    const int comma = CommaGoingWith(lines, index);
    if (comma == -2)
        return false;
    // The later one first, so that the other keeps its index.
    if (comma > index)
        Remove(lines, max, comma, lastEntry);
    Remove(lines, max, index, lastEntry);
    if (comma >= 0 && comma < index)
        Remove(lines, max, comma, lastEntry);
    return true;
}

namespace {

PythonEntryRefusal commonRefusal(int line, int hardwired, int row) {
    if (line >= 0 && line <= hardwired)
        return PythonEntryRefusal::Hardwired;
    if (line < 0 || row < 0)
        return PythonEntryRefusal::NoSelection;
    return PythonEntryRefusal::None;
}

} // namespace

PythonEntryRefusal CheckPythonEntryModel(int line, int hardwired, int row, bool complete) {
    const PythonEntryRefusal refusal = commonRefusal(line, hardwired, row);
    if (refusal != PythonEntryRefusal::None)
        return refusal;
    return complete ? PythonEntryRefusal::None : PythonEntryRefusal::Unreadable;
}

PythonEntryRefusal CheckPythonEntryDelete(PythonListedLines lines, int line, int hardwired, int row,
                                          QChar opener) {
    const PythonEntryRefusal refusal = commonRefusal(line, hardwired, row);
    if (refusal != PythonEntryRefusal::None)
        return refusal;
    if (line >= lines.size() || !lines.isEntry(line, opener))
        return PythonEntryRefusal::NoSelection;
    if (!IsOnePythonEntry(lines[line], opener))
        return PythonEntryRefusal::NotOneElement;
    return PythonEntryCommaShared(lines, line) ? PythonEntryRefusal::CommaShared
                                               : PythonEntryRefusal::None;
}

int PythonEndInsertLine(PythonListedLines lines, int max, int marker,
                        const PythonListFormat& format) {
    const int from = std::min({marker, max, int(lines.size()) - 1});
    if (!format.endId.isEmpty()) {
        for (int i = from; i >= 0; --i) {
            if (lines.isEntry(i, format.opener) && PythonEntryId(lines[i]) == format.endId)
                return i;
        }
    }
    // A marker before every entry (a table that failed to load, a stale one)
    // must not send the new entry into the header.
    int last = LastPythonEntry(lines, from, format.opener);
    if (last < 0)
        last = LastPythonEntry(lines, max, format.opener);
    return last >= 0 ? last + 1 : -1;
}

PythonRewriteResult RewriteAllPythonEntries(PythonLines& lines, int max, const QList<int>& rowLines,
                                            QChar opener, const PythonRewriteStep& step) {
    PythonRewriteResult result;
    const int last = std::min<int>(max, int(lines.size()) - 1);
    for (qsizetype k = 1; k < rowLines.size(); ++k) {
        const int line = rowLines[k];
        if (line < 0 || line > last || !IsPythonEntry(lines[line], opener)) {
            ++result.skipped;
            continue;
        }
        const auto text = step(line, lines[line]);
        if (!text) {
            ++result.skipped;
            continue;
        }
        const QString before = lines[line];
        ReplacePythonEntry(lines, line, *text);
        if (lines[line] == before)
            ++result.unchanged;
        else
            ++result.rewritten;
    }
    return result;
}
