/*
 * Builds the item editor's list rows, runs the type filter over the table, and checks an entry
 * before it is deleted or used as a template. Entry numbers and rows both depend on
 * ItemRows.opener deciding which table elements hold an entry. The type filter parses each entry
 * and matches its flags against flagRows. Both checks begin with the shared tests in
 * CheckStoredEntry, then add their own.
 */
#include "ms_editors/items/PythonItemLists.h"

#include "module_system/PythonEntryTable.h"
#include "module_system/PythonText.h"
#include "ms_editors/items/PythonItemEntry.h"

#include <algorithm>

namespace {

// Clamps max to the table's last element; an empty table gives -1, so EntryNumbers returns an
// empty list.
int lastIndex(PythonListedLines lines, int max) {
    return std::min<int>(max, int(lines.size()) - 1);
}

// For each line of 0 to max, its entry's number among all entries from 1, or
// 0 when the line holds no entry.
QList<int> EntryNumbers(PythonListedLines lines, int max) {
    // Sized from lastIndex, so no element past the table's end is read even when max exceeds it.
    QList<int> numbers(lastIndex(lines, max) + 1, 0);
    int number = 0;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (lines.isEntry(i, ItemRows.opener))
            numbers[i] = ++number;
    }
    return numbers;
}

// The checks both refusals share, in the order the editor asks them.
PythonItemRefusal CheckStoredEntry(const QStringList& lines, int hardwired, int line) {
    // A line of -1 (nothing chosen) or past the end counts as not stored and falls through to
    // NoEntry.
    const bool stored = line >= 0 && line < lines.size();
    if (stored && line <= hardwired)
        return PythonItemRefusal::Hardwired;
    // The id stored in the table counts, not what the id box holds now.
    if (stored && PythonEntryId(lines[line]) == QStringLiteral("items_end"))
        return PythonItemRefusal::ItemsEnd;
    if (!stored || !IsPythonEntry(lines[line], ItemRows.opener))
        return PythonItemRefusal::NoEntry;
    return PythonItemRefusal::None;
}

} // namespace

PythonEntryRows BuildPythonItemRows(PythonListedLines lines, int max, const QString& lowerFilter) {
    // A filtered row keeps the number its entry has in the full list.
    return BuildPythonEntryRows(lines, max, ItemRows, lowerFilter, RowNumbers::FullList);
}

PythonItemTypeFilter FilterPythonItemsByType(PythonListedLines lines, int max, const QString& type,
                                             QStringList& flagRows) {
    PythonItemTypeFilter result;
    // Only the first PythonItemTypeCount rows are types; an unknown type gives -1, and no row
    // matches.
    const int typeRow = int(flagRows.mid(0, PythonItemTypeCount).indexOf(type));
    const QList<int> numbers = EntryNumbers(lines, max);
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        if (number == 0)
            continue;
        const PythonItemParse parsed = ParsePythonItem(lines[i]);
        if (!parsed.flagsFound)
            result.flagsNotFound.append(i);
        // May append flag names the rows lack to flagRows, even when the type matches nothing.
        const QList<int> chosen = SelectPythonItemNames(flagRows, parsed.item.flags);
        if (typeRow >= 0 && chosen.contains(typeRow))
            result.rows.append(PythonEntryRow(ItemRows, number, PythonEntryId(lines[i]),
                                              PythonEntryName(lines[i])),
                               i);
    }
    return result;
}

PythonItemRefusal CheckPythonItemDelete(const QStringList& lines, int hardwired, int line) {
    const PythonItemRefusal refusal = CheckStoredEntry(lines, hardwired, line);
    if (refusal != PythonItemRefusal::None)
        return refusal;
    // Only a delete needs the element to be exactly one entry; a template is only parsed.
    if (!IsOnePythonEntry(lines[line], ItemRows.opener))
        return PythonItemRefusal::NotWhole;
    return PythonEntryCommaShared(lines, line) ? PythonItemRefusal::CommaShared
                                               : PythonItemRefusal::None;
}

PythonItemRefusal CheckPythonItemTemplate(const QStringList& lines, int hardwired, int line) {
    const PythonItemRefusal refusal = CheckStoredEntry(lines, hardwired, line);
    // Parsing runs only when the shared checks pass, so the line is known to be stored.
    if (refusal == PythonItemRefusal::None && !ParsePythonItem(lines[line]).complete)
        return PythonItemRefusal::Unreadable;
    return refusal;
}
