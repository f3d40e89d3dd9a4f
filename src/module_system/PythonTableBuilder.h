#pragma once

#include "module_system/PythonListDamage.h"
#include "module_system/PythonListScan.h"
#include "module_system/PythonTable.h"

#include <QStringMatcher>

#include <vector>

// The builder behind BuildPythonTable. Its reading and its telling of damage
// live in two files (PythonTable.cpp, PythonTableTelling.cpp); nothing else
// includes this.

// Builds the table from the scan of a file's lines (PythonListScan).
class PythonTableBuilder {
public:
    PythonTableBuilder(const QByteArray& bytes, const PythonListFormat& format,
                       const PythonCoding& coding)
        : m_bytes(bytes), m_file(SplitPythonFileLines(bytes, coding)), m_format(format),
          m_scan(m_file, format), m_hardwiredText(format.hardwiredId), m_endText(format.endId) {}

    PythonTable build();

private:
    using At = ListPlace;

    // The list's lines from its opening line on, and what follows the list.
    PythonTable readList();
    // Adds a block's opening line, with what is spliced to it before the
    // block's first literal of entries; returns the next line to read.
    int readOpening(int opening);
    // Tells the elements that begin behind the bracket of the literal that
    // opens at column `col` of line `opening`; returns the last line that
    // what they hold reaches.
    int tellOpeningElements(int opening, qsizetype col);
    // Tells the elements behind the brackets of the literals (no "for") that
    // open on lines first to last; returns the last line they reach, at
    // least `last`.
    int tellLiteralsOn(int first, int last);
    // Adds what line i of the list begins: an entry, a line that is none, the
    // literal's closing bracket with what is spliced behind it, or several
    // elements; returns the next line to read.
    int readListLine(int i);
    // Adds the entry that opens on line i and ends on line `last` (-1: it
    // cannot be joined); returns the next line to read.
    int readEntry(int i, int last);
    // The line before line i (which begins at the list's depth) on which the
    // code before line i ends, -1 if none does; `last` gets its last character.
    int codeEndBefore(int i, QChar& last) const;
    // Tells a comma that leads line i behind a comma or the list's bracket,
    // which Python can't read; returns whether it told one.
    bool tellLeadingComma(int i);
    // Ends the table at the end entry of a list that never closes, on line `last`.
    void endAtEndEntry(int last);
    QString joinEntry(int first, int last) const { return joinPart({first, 0}, {last, -1}); }
    // The text of an element that runs from `from` to `to` (a column of -1:
    // the line's end), joined as an entry's lines are.
    QString joinPart(At from, At to) const;
    // Adds the elements that lines first to last hold, several of them or
    // one that the list's literal closes behind; returns the next line to read.
    int addShared(int first, int last);
    // Where each element on lines first to last begins, and where the
    // literal closes on them ({-1, -1} if it does not); whether every element
    // begins on the line of the comma before it.
    bool findElements(int first, int last, std::vector<At>& starts, At& close) const;
    // Scans line k on from `state` and from column `from`, and calls
    // visit(column, isComma) at each character of code at the list's depth
    // that is no blank (and at the first of each string there); returns the
    // column at which the literal closes on the line, -1 if it does not.
    template <typename Visit>
    qsizetype visitListDepth(int k, PySourceState& state, qsizetype from, Visit&& visit) const;
    // The last line of what is spliced to the list behind a literal that
    // closes on line i: up to the line before the next list literal's lines.
    int spliceEnd(int i) const;
    // The text of lines first to last, from column `col` of the first, for an
    // element that no editor reads: each line trimmed, one line break between.
    QString spliceText(int first, qsizetype col, int last) const;
    // Readies the last entry of a literal that has closed for entries added behind it.
    void finishLiteral();
    QStringView line(int i) const { return m_file.line(i); }
    // Whether `element` holds an entry with the id `wanted`, found by `text`.
    bool idIs(int element, const QString& wanted, const QStringMatcher& text) const;
    // Adds an element read from lines first to last.
    void add(const QString& element, int first, int last);
    // Adds an element that stands on no line of the file.
    void addMadeUp(const QString& element);
    // Adds lines first to last, if any, to the last element (spliceText's form).
    void extendLast(int first, int last);
    // Tells why the entry on line `first` could not be joined, if it is damaged.
    void tellUnjoined(int first);
    void tell(int line, const QString& text) { m_table.damage.append(ToldAtLine(line, text)); }
    // Tells a part of the list that no editor can edit, from where it begins;
    // a comma that leads its lines is none.
    void tellUneditable(At at) {
        if (!line(at.line).mid(at.col).startsWith(u','))
            m_uneditable.push_back(at);
    }
    // Tells the first line of the entry on lines first to last that holds a
    // statement ("def f():"), which no entry can hold.
    void tellStatementIn(int first, int last);
    // Tells the bracket that does not match the one it closes, and what the
    // editor makes of the list with it.
    void tellMismatch();
    // Whether line i, outside the list's blocks, opens an entry that the
    // list closed too early above (a bracket too many).
    bool entryBehindList(int i) const;
    // The statement that opens the block on line `start`, on one line.
    QString openingText(int start) const;
    // The entry that line i opens, without a comma that leads it.
    QStringView entryAt(int i) const {
        const QStringView text = TrimPythonStart(line(i));
        return text.startsWith(u',') ? text.mid(1) : text;
    }
    // Tells the entries behind the list, from the one on line i on, and why
    // the list closed above them.
    void tellEntriesBehind(int i);
    // Adds line i, which lies outside the list, as it stands; one that looks
    // like an entry is told as none of the list's.
    void addOutside(int i);
    QString headAt(At at) const;
    PythonTable finish(qsizetype tailFrom);
    // The line end that lines a save adds take: what most lines end with.
    QByteArray usualLineEnd() const;
    // Tells a list that does not close before the end of the file.
    void tellListOpen();
    // Tells a file that defines no list, and where its list seems to come from.
    void tellNoList();

    // The last entry of the literal being read, which gets a comma once the
    // literal closes.
    struct LastEntry {
        int element = -1; // -1 if none
        int line = -1;    // its last line
        size_t span = 0;
        bool endsLines = true; // the entry ends its span's lines
    };

    const QByteArray& m_bytes;
    const PythonFileLines m_file;
    const PythonListFormat& m_format;
    PythonListScan m_scan;
    // Every entry is searched for the marked ids' texts: the searches are
    // prepared once.
    const QStringMatcher m_hardwiredText;
    const QStringMatcher m_endText;
    std::vector<At> m_uneditable;
    std::vector<int> m_outside; // lines outside the list that open an entry, in file order
    std::vector<int> m_entries; // the elements read as entries of the list, in table order
    LastEntry m_last;
    int m_toldUpTo = -1; // lines up to here belong to a damaged entry already told
    bool m_behindTold = false;
    BracketMismatch m_mismatch;
    bool m_mismatchTold = false;
    bool m_toldOpen = false;     // the mismatch was told with the list that does not close
    std::vector<int> m_openTold; // lines told as leaving a bracket open (BracketOpenBefore)
    // The lines behind a bracket that closed an entry too early, up to where
    // the list then closes: pieces of that entry, no elements of the list.
    int m_piecesFrom = -1;
    int m_piecesTo = -1;
    int m_lastEntryFirst = -1; // the first and the last line of the last entry read
    int m_lastEntryEnd = -1;
    size_t m_elementsToldFrom = 0; // m_uneditable from here on: elements of the list's lines
    qsizetype m_tailFrom = -1; // where the end entry of a list that never closes ended the table

    PythonTable m_table;
    QStringList m_out;
    std::vector<PythonSource::Span> m_spans;
};
