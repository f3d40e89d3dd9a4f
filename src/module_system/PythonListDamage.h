#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The sentences in which a load tells what of a module-system list it could
// not read (PythonTable::damage) and what of it no editor can edit. They name
// the file's lines counted from 1; the lines are given here counted from 0.

// "Line <n>: " and `text`, as each damage and each part no editor can edit is told.
QString ToldAtLine(int line, const QString& text);

// A one-line string that runs into the end of its line.
QString QuoteNotClosed();
// A string that is still open at the end of the file.
QString QuoteOpenToTheEnd();
// What left a bracket open before the entry on line `entry` is no entry.
QString BracketOpenBefore(int entry);

// A comma that leads its line behind the comma that ends line `before`: two
// commas in a row, which Python can't read.
QString CommaBehindComma(int before);
// A comma that stands behind the bracket that opens the list, before any entry.
QString CommaBehindListBracket();

// A statement (`code`: "x = 1", "def f():") that stands inside the list,
// between its entries or inside one, which Python can't read.
QString StatementInList(QStringView code);

// A closing bracket `closer` on line `at` that does not match the bracket
// `opener` opened on line `openedOn`, which Python can't read. What the
// editor then makes of the list is told behind it: ClosesListEarly, or
// ListReadAsOpen.
QString BracketMismatched(int at, QChar closer, QChar opener, int openedOn);
// Behind BracketMismatched, EntryClosesEarly or EntryWithoutFirstLine on
// line `at`: the list reads as closing on line `close`, and the entries from
// line `entry` (`first`) on are behind it.
QString ClosesListEarly(int at, int close, QStringView first, int entry);
// The entry (`first`, on line `entry`) that ends on this line may close too
// early: the lines right behind it up to line `close`, where the list then
// closes, read as the rest of an entry. ClosesListEarly follows it.
QString EntryClosesEarly(QStringView first, int entry, int close);
// This line repeats line `last`, the last line of the entry (`first`).
// ClosesListEarly follows it.
QString EntryLineRepeated(QStringView first, int last);
// The lines from this one up to line `close`, where the list then closes,
// read as the rest of an entry without its first line. ClosesListEarly
// follows it.
QString EntryWithoutFirstLine(int close);
// Behind BracketMismatched: the list `listLine` reads as not closing.
QString ListReadAsOpen(QStringView listLine);

// Why an entry, whose first line is `first`, could not be joined: a quote on
// line `at` is not closed; the next entry begins on line `at` before it
// closes; it does not close before the end of the file.
enum class Unjoined { BrokenQuote, NextEntryBegins, FileEnds };
QString EntryNotJoined(QStringView first, Unjoined why, int at = 0);

// The list closes on line `close`, yet the entry on line `entry` (`first`)
// follows it.
QString EntriesBehindList(QStringView first, int entry, int close);

// The list opened on `listLine` does not close before the end of the file;
// `lastEntry`, when given, is its last entry.
QString ListNotClosed(QStringView listLine, const QString* lastEntry);
// Why a save must not write over such a file (PythonSource::notSaved).
QString ListNotClosedNotSaved(QStringView listLine, int start);

// Behind a file's name: it defines no list `listName` ("troops",
// "party_templates") of its own; `imports` (ImportAtLine each) seem to bring it.
QString NoListDefined(QStringView listName, const QStringList& imports);
// Behind a file's name: its line `assigned` would assign the list
// `listName`, but stands inside a string opened on line `opened` that closes
// on line `closed` (-1: not before the end of the file).
QString ListInString(QStringView listName, int assigned, int opened, int closed);
// An import statement on line `line`, as NoListDefined names it.
QString ImportAtLine(int line, QStringView code);
// What the editor then does with the file `fileName`.
QString NoListNothingListed(QStringView listName, const QString& fileName);
// Behind a file's name: why a save of it has nothing to write.
QString NoListNothingToSave(QStringView listName);
