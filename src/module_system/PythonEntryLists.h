#pragma once

#include "module_system/PythonLines.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The entries of a module-system table as the editors list them: which
// elements are entries, their ids and names, the rows of a list and the way
// back from a row to its element. Every editor lists its entries through these.

// How the entries of one file are told and listed.
struct PythonRowFormat {
    QChar opener;   // an entry opens with this bracket and a double quote
    QString prefix; // written before the id in a row ("trp_", "itm_"), or none
    bool withName;  // rows end in " (name)"
};

// "n. trp_id (name)", "n. itm_id (name)" and "n. id".
extern const PythonRowFormat TroopRows;
extern const PythonRowFormat ItemRows;
extern const PythonRowFormat PartyTemplateRows;

// The rows of a list of entries and, for each row, the table index of the
// entry behind it, so a selected row always finds its own entry, also among
// entries that share an id.
struct PythonEntryRows {
    QStringList texts;
    QList<int> lines;

    int count() const { return int(texts.size()); }
    void append(const QString& text, int line) {
        texts.append(text);
        lines.append(line);
    }
    // `count` elements inserted into the table at `line` move the entries
    // from there on as many indexes down; the rows follow them.
    void elementInserted(int line, int count = 1) {
        for (int& l : lines) {
            if (l >= line)
                l += count;
        }
    }
};

// Whether a table element is a list entry: blanks and tabs, the entry's
// opening bracket, blanks and tabs, then a double quote.
bool IsPythonEntry(QStringView element, QChar opener);

// The elements of a table as the lists read them, for the length of a call:
// their texts and, of a table read from a file, which of them were read as no
// entry of the list (PythonLines::outsideList). Such an element is never
// listed, whatever its text: a line that looks like an entry in a function
// behind the list, in another list or before the list is none that Python
// builds into it. Plain texts are read by their texts alone.
class PythonListedLines {
public:
    PythonListedLines(const QStringList& texts) : m_texts(texts) {}
    PythonListedLines(const PythonLines& lines) : m_texts(lines.texts()), m_lines(&lines) {}

    qsizetype size() const { return m_texts.size(); }
    const QString& operator[](qsizetype i) const { return m_texts[i]; }
    // Whether element i is an entry of the list: read as one, and IsPythonEntry.
    bool isEntry(qsizetype i, QChar opener) const {
        return !(m_lines && m_lines->outsideList(i)) && IsPythonEntry(m_texts[i], opener);
    }

private:
    const QStringList& m_texts;
    const PythonLines* m_lines = nullptr;
};

// The id and the name of an entry: its first and second string.
QString PythonEntryId(QStringView element);
QString PythonEntryName(const QString& element);

// A row in `format`: "<n>. <prefix><id>" and, with names, " (<name>)".
QString PythonEntryRow(const PythonRowFormat& format, int number, const QString& id,
                       const QString& name);

// How the rows of a filtered list are numbered: by their place in the
// filtered list, or by the number the entry has in the full list.
enum class RowNumbers { ListPlace, FullList };

// One row per entry of lines 0 to max, numbered from 1. With a filter, only
// the entries whose id or name contains it, case ignored (the filter is
// expected in lower case).
PythonEntryRows BuildPythonEntryRows(PythonListedLines lines, int max,
                                     const PythonRowFormat& format,
                                     const QString& lowerFilter = QString(),
                                     RowNumbers numbers = RowNumbers::ListPlace);

// What an id box keeps of the text typed into it: lower case, without the
// `prefix` a row writes before the id ("trp_").
QString TypedPythonId(const QString& typed, const QString& prefix);

// The ids of every entry of lines 0 to max, in table order, duplicates kept.
QStringList PythonEntryIds(PythonListedLines lines, int max, QChar opener);
// Whether an entry of lines 0 to max has exactly this id (the whole id, not a part of it).
bool PythonIdUsed(PythonListedLines lines, int max, const QString& id, QChar opener);

// The table index of the entry behind a row; -1 when the row does not exist
// or its element is no entry any more.
int FindPythonEntryLine(const PythonEntryRows& rows, int row, PythonListedLines lines,
                        QChar opener);

// Table index of the last entry of lines 0 to max, or -1 when there is none.
int LastPythonEntry(PythonListedLines lines, int max, QChar opener);
