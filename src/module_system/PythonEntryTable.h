#pragma once

#include "module_system/PythonEntryLists.h"
#include "module_system/modPythonFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Changes of a module-system table as a whole: inserting and deleting an
// entry with the table's markers kept current, where "at the end of the list"
// is, and the rewrite-all pass. Every module-system editor changes its table
// through these.

// In a list laid out comma first, a comma that leads a line (or stands on a
// line of its own) parts two entries; it is an element of its own, and the
// entries have no comma behind them. Inserting, replacing and deleting keep
// one comma between every two entries there too, without touching the lines
// of the entries around.

// Inserts `entry` (written with a comma behind it) at index `at` (max + 1
// appends) and returns the index it went to; max grows by 1, and so does the
// last-entry marker when the table has one (`lastEntry`), unless the entry
// goes behind it and becomes the last entry itself. Behind an entry whose
// comma stands on the next line, the entry goes in comma first: an element
// "," before it, no comma behind it, and max grows by 2.
int InsertPythonEntry(PythonLines& lines, int& max, int at, const QString& entry,
                      int* lastEntry = nullptr);

// Stores `entry` (written with a comma behind it) in place of the entry at
// `index`: without that comma where the entry had none and a comma leads the
// next line of code.
void ReplacePythonEntry(PythonLines& lines, int index, const QString& entry);

// Removes the entry at `index`; max falls by 1, and the last-entry marker
// when the entry lay at or before it. Of an entry whose comma stands on
// another line, the comma line goes along (max falls by 2). Refuses (returns
// false, changes nothing) an element that is not exactly one entry
// (IsOnePythonEntry): removing the first line of an entry the loader could not
// join would leave the rest of it behind, and removing a line of two entries
// would take the other one along; and an entry whose comma must go along
// but shares its line with other code (PythonEntryCommaShared).
bool DeletePythonEntry(PythonLines& lines, int& max, int index, QChar opener,
                       int* lastEntry = nullptr);

// Whether deleting the entry at `index` would have to take along a comma that
// leads a line of other code (", helper(...)" laid out comma first): only
// part of that line could go.
bool PythonEntryCommaShared(PythonListedLines lines, int index);

// Why the shown entry may not serve as the model of a new one or be deleted.
enum class PythonEntryRefusal {
    None,
    Hardwired,    // it lies at or above the hard-wired marker
    NoSelection,  // no row is selected or the row has no entry
    Unreadable,   // model only: it could not be read completely
    NotOneElement, // delete only: it is not exactly one entry (IsOnePythonEntry)
    CommaShared    // delete only: its comma must go along but shares a line (PythonEntryCommaShared)
};
// Whether the entry at table index `line` (-1: none shown), selected as list
// row `row` (-1: none) and read completely or not (`complete`), may be the
// model of a new one.
PythonEntryRefusal CheckPythonEntryModel(int line, int hardwired, int row, bool complete);
// Whether the entry at `line`, selected as `row`, may be deleted: deleting
// part of an entry would leave its other lines behind and break the file, and
// deleting a line of two entries would take the other one along.
PythonEntryRefusal CheckPythonEntryDelete(PythonListedLines lines, int line, int hardwired, int row,
                                          QChar opener);

// Where an entry added "at the end of the list" goes: behind the last entry,
// which is the element `marker` or, when that is no entry (after a delete,
// comment and blank lines may stand there), the nearest entry before it (the
// last entry of the table when none stands before it). In a list closed by an
// end entry (format.endId, "items_end"), directly before the last such entry
// at or before `marker` instead. -1 when the table holds no entry.
int PythonEndInsertLine(PythonListedLines lines, int max, int marker,
                        const PythonListFormat& format);

// One entry of a rewrite-all pass: given the entry's element, the text the
// editor stores after showing the entry and updating it unchanged, or nothing
// to leave it as it was (it cannot be read completely). A step gives the
// element itself back when the entry reads back with the fields it has, so
// that it keeps its lines as written. A step may change other elements (an
// upgrade line), never the number of elements.
using PythonRewriteStep = std::function<std::optional<QString>(int line, const QString& entry)>;

struct PythonRewriteResult {
    int rewritten = 0;
    int unchanged = 0; // read back with the same fields, left as they were
    int skipped = 0;   // could not be read completely, left as they were
};

// Runs `step` over the entries behind rows 1 to the last of a full list (row 0
// is left alone, as the editors' scans have always done) and stores what it
// gives. Rows whose element is no entry any more count as skipped.
PythonRewriteResult RewriteAllPythonEntries(PythonLines& lines, int max, const QList<int>& rowLines,
                                            QChar opener, const PythonRewriteStep& step);
