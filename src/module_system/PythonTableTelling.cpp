#include "module_system/PythonTableBuilder.h"

#include "module_system/PythonListDamage.h"
#include "module_system/PythonText.h"

#include <algorithm>

// What the table builder tells of a list it reads: damage Python refuses, and
// lines that stand where no entry of the list can.

bool PythonTableBuilder::tellLeadingComma(int i) {
    // No element stands between the comma and the comma or the bracket that
    // ends the code before it (a line that begins at the list's depth
    // behind a "[" begins the list's literal), and Python can't read that.
    QChar last;
    const int before = codeEndBefore(i, last);
    if (before >= 0 && last == u',')
        tell(i, CommaBehindComma(before));
    else if (before >= 0 && last == u'[')
        tell(i, CommaBehindListBracket());
    else
        return false;
    return true;
}

void PythonTableBuilder::tellStatementIn(int first, int last) {
    for (int k = first + 1; k <= last; ++k) {
        if (m_scan.source[size_t(k)].start.inString() || m_scan.source[size_t(k) - 1].joinsNext)
            continue;
        // Right inside the entry's own bracket, where no call's keyword
        // argument stands, an assignment is a statement too.
        const QStringView code = m_scan.code(k);
        if (IsStatementCode(code, m_scan.source[size_t(k)].start.depth == m_scan.depth + 1)) {
            tell(k, StatementInList(code));
            return;
        }
    }
}

bool PythonTableBuilder::entryBehindList(int i) const {
    // Behind the list, outside brackets and any block, an entry is one the
    // list closed too early above (a bracket too many): that is damage. One
    // in a function, a block or another list is code of its own.
    const PySourceLine& info = m_scan.source[size_t(i)];
    // A comma may lead it (laid out comma first): Python can't read that
    // behind the list either.
    return i > m_scan.start && !info.start.inString() && info.start.depth < m_scan.depth &&
           m_scan.opensEntry(i, true) && !m_scan.inBlockBody(i);
}

void PythonTableBuilder::tellMismatch() {
    m_mismatchTold = true;
    const BracketMismatch& at = m_mismatch;
    QString text = BracketMismatched(at.line, at.closer, at.opener, at.openedOn);
    const int block = m_scan.blockOf(at.line);
    const int close = block >= 0 ? m_scan.blocks[size_t(block)].close : -1;
    if (block >= 0 && close < 0) {
        text += ListReadAsOpen(openingText(m_scan.blocks[size_t(block)].start));
        m_toldOpen = true;
    }
    for (int k = close + 1; close >= 0 && k < m_file.count(); ++k) {
        if (m_scan.inList(k) || m_scan.lines[size_t(k)].opening)
            break;
        if (entryBehindList(k)) {
            // What stands between the bracket and where the list then closes
            // is the rest of its entry, no element of the list.
            text += ClosesListEarly(at.line, close, entryAt(k), k);
            m_behindTold = true;
            m_piecesFrom = at.line;
            m_piecesTo = close;
            break;
        }
    }
    // Where the bracket it closes was told as left open, that says it all.
    if (m_piecesTo < 0 && !m_toldOpen &&
        std::find(m_openTold.begin(), m_openTold.end(), at.openedOn) != m_openTold.end())
        return;
    tell(at.line, text);
}

QString PythonTableBuilder::openingText(int start) const {
    const int first = start == m_scan.start ? m_scan.statement : start;
    QString text;
    for (int k = first; k <= start; ++k) {
        QStringView code = TrimPythonEnd(TrimPythonStart(line(k)));
        if (k < start && code.endsWith(u'\\'))
            code = TrimPythonEnd(code.chopped(1));
        text += code;
        if (k < start)
            text += u' ';
    }
    return text;
}

void PythonTableBuilder::tellEntriesBehind(int i) {
    const int close = m_scan.closedBefore(i);
    const int end = m_lastEntryEnd;
    // Where the list closes behind code of its own line ("wp(70)],") and
    // pieces of an entry stand between the last entry and there, an entry
    // lost its first line, or the last one closed too early by a bracket too
    // many.
    int piece = -1;
    for (size_t k = m_elementsToldFrom; k < m_uneditable.size(); ++k) {
        const int at = m_uneditable[k].line;
        if (at > end && at <= close && (piece < 0 || at < piece))
            piece = at;
    }
    const QStringView closing = m_scan.code(close);
    if (piece < 0 || closing.isEmpty() || IsClosingBracket(closing.front())) {
        tell(close, EntriesBehindList(entryAt(i), i, close));
        return;
    }
    // Right behind the entry, the two cannot be told apart, unless the line
    // behind it is a copy of its last line.
    const bool behindEntry = end >= 0 && end + 1 == piece;
    const bool repeated = behindEntry && m_scan.code(piece) == m_scan.code(end);
    const int at = behindEntry && !repeated ? end : piece;
    const QStringView entry = behindEntry ? line(m_lastEntryFirst) : QStringView();
    tell(at, (repeated      ? EntryLineRepeated(entry, end)
              : behindEntry ? EntryClosesEarly(entry, m_lastEntryFirst, close)
                            : EntryWithoutFirstLine(close)) +
                 ClosesListEarly(at, close, entryAt(i), i));
    m_piecesFrom = at;
    m_piecesTo = close;
}

void PythonTableBuilder::addOutside(int i) {
    add(line(i).toString(), i, i);
    if (entryBehindList(i)) {
        if (!m_behindTold)
            tellEntriesBehind(i);
        m_behindTold = true;
    } else if (!m_scan.source[size_t(i)].start.inString() && m_scan.opensEntry(i)) {
        m_outside.push_back(i);
    }
}

void PythonTableBuilder::tellUnjoined(int first) {
    const ListAhead& from = m_scan.ahead[size_t(first)];
    const int close = from.close;
    const int resync = m_scan.ahead[size_t(first) + 1].resync;
    const int broken = from.broken;
    // How far the damaged entry reaches: to the next entry, or to its end.
    const int reach = resync >= 0 && (close < 0 || resync <= close) ? resync - 1 : close;
    if (broken >= 0 && (reach < 0 || broken <= reach))
        tell(first, EntryNotJoined(line(first), Unjoined::BrokenQuote, broken));
    else if (reach >= 0 && reach != close)
        tell(first, EntryNotJoined(line(first), Unjoined::NextEntryBegins, resync));
    else if (close < 0)
        tell(first, EntryNotJoined(line(first), Unjoined::FileEnds));
    else
        return; // a string over several lines: sound, but not joined
    m_toldUpTo = reach < 0 ? m_file.count() : reach;
}

void PythonTableBuilder::tellListOpen() {
    const int start = m_scan.blocks.back().start;
    if (m_scan.openString >= 0)
        tell(m_scan.openString, QuoteOpenToTheEnd());
    const bool hasLast = m_table.lastEntry > start;
    const QString opening = openingText(start);
    const int statement = start == m_scan.start ? m_scan.statement : start;
    // A bracket that closes another kind was told as what leaves it open.
    if (!m_toldOpen)
        tell(statement, ListNotClosed(opening, hasLast ? &m_out[m_table.lastEntry] : nullptr));
    m_table.source.notSaved = ListNotClosedNotSaved(opening, statement);
}

void PythonTableBuilder::tellNoList() {
    // The list of such a file comes from a module it imports (from
    // module_troops_parts import *): the imports that name the list, other
    // than the game's headers and its id files.
    const QStringView name = QStringView(m_format.listStart).chopped(2);
    QStringList imports;
    for (int i = 0; i < m_file.count(); ++i) {
        const PySourceLine& info = m_scan.source[size_t(i)];
        if (info.start.inString() || info.start.depth > 0 ||
            (i > 0 && m_scan.source[size_t(i) - 1].joinsNext))
            continue;
        const QStringView code = m_scan.code(i);
        const QStringList words = code.toString().split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 2 || (words[0] != u"from" && words[0] != u"import"))
            continue;
        const QString& module = words[1];
        if (module.contains(name) && !module.startsWith(QStringLiteral("header_")) &&
            !module.startsWith(QStringLiteral("ID_")))
            imports.append(ImportAtLine(i, code));
    }
    m_table.noList = NoListDefined(name, imports);
    m_table.source.nothingToSave = NoListNothingToSave(name);
    // Where a string runs over the lines, the list's assignment may stand in
    // it: a quote left open above it, often "'''".
    int opened = -1;
    int closed = -1;
    const int assigned = m_scan.listInString(opened, closed);
    if (assigned >= 0)
        m_table.noList = ListInString(name, assigned, opened, closed);
}
