#include "module_system/PythonListScan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

QString TrimListLine(QStringView line, const PySourceLine& info) {
    QStringView text = info.start.inString() ? line : TrimPythonStart(line);
    if (!info.end.inString())
        text = TrimPythonEnd(text);
    return text.toString();
}

void AppendJoined(QString& entry, QStringView piece) {
    if (!entry.isEmpty() && !piece.isEmpty() && PythonRunsTogether(entry.back(), piece.front()))
        entry += u' ';
    entry += piece;
}

void AppendIndented(QString& entry, QStringView text) {
    const QStringView rest = TrimPythonStart(text);
    entry += QString(text.size() - rest.size(), u' ');
    AppendJoined(entry, rest);
}

namespace {

// Where the code of an entry ends: behind its last character that is no
// blank outside strings, before its comment; 0 for none.
qsizetype CodeEnd(const QString& entry) {
    qsizetype codeEnd = 0;
    PySourceState state;
    PySourceLine info;
    ScanPythonLine(entry, state, info, [&](qsizetype from, qsizetype to, PyPart part, int) {
        if (part == PyPart::Comment)
            return false;
        for (qsizetype i = to; i > from && codeEnd < i; --i) {
            if (part != PyPart::Code || !IsPythonBlank(entry[i - 1]))
                codeEnd = i;
        }
        return true;
    });
    return codeEnd;
}

} // namespace

bool AddTrailingComma(QString& entry) {
    const qsizetype codeEnd = CodeEnd(entry);
    if (codeEnd == 0 || entry[codeEnd - 1] == u',')
        return false;
    entry.insert(codeEnd, u',');
    return true;
}

bool RemoveTrailingComma(QString& entry) {
    const qsizetype codeEnd = CodeEnd(entry);
    if (codeEnd == 0 || entry[codeEnd - 1] != u',')
        return false;
    entry.remove(codeEnd - 1, 1);
    return true;
}

bool HasForWord(QStringView code) {
    for (qsizetype k = code.indexOf(u"for"); k >= 0; k = code.indexOf(u"for", k + 1)) {
        if ((k == 0 || !IsPythonWordChar(code[k - 1])) &&
            (k + 3 == code.size() || !IsPythonWordChar(code[k + 3])))
            return true;
    }
    return false;
}

bool IsStatementCode(QStringView code, bool assignments) {
    qsizetype end = 0;
    while (end < code.size() && IsPythonWordChar(code[end]))
        ++end;
    if (end == 0 || code[0].isDigit())
        return false;
    const QStringView word = code.left(end);
    static const QStringList statements{
        QStringLiteral("def"),    QStringLiteral("class"),  QStringLiteral("import"),
        QStringLiteral("from"),   QStringLiteral("return"), QStringLiteral("pass"),
        QStringLiteral("del"),    QStringLiteral("raise"),  QStringLiteral("global"),
        QStringLiteral("assert"), QStringLiteral("break"),  QStringLiteral("continue"),
        QStringLiteral("try"),    QStringLiteral("except"), QStringLiteral("finally"),
        QStringLiteral("while"),  QStringLiteral("with"),   QStringLiteral("elif")};
    static const QStringList headers{QStringLiteral("if"), QStringLiteral("else"),
                                     QStringLiteral("for")};
    if (statements.contains(word))
        return true;
    if (headers.contains(word))
        return TrimPythonEnd(code).endsWith(u':');
    if (!assignments)
        return false;
    // An assignment: a name, with its attributes, and "=" or an operator's
    // "+=", but no "==" (a walrus ":=" Python 3 reads in a list).
    qsizetype at = end;
    const auto skipBlanks = [&] {
        while (at < code.size() && IsPythonBlank(code[at]))
            ++at;
    };
    for (skipBlanks(); at + 1 < code.size() && code[at] == u'.'; skipBlanks()) {
        ++at;
        skipBlanks();
        const qsizetype name = at;
        while (at < code.size() && IsPythonWordChar(code[at]))
            ++at;
        if (at == name)
            return false;
    }
    const QStringView rest = code.mid(at);
    static const QStringList operators{QStringLiteral("+"),
                                       QStringLiteral("-"),
                                       QStringLiteral("*"),
                                       QStringLiteral("/"),
                                       QStringLiteral("%"),
                                       QStringLiteral("&"),
                                       QStringLiteral("|"),
                                       QStringLiteral("^"),
                                       QStringLiteral("//"),
                                       QStringLiteral("**"),
                                       QStringLiteral(">>"),
                                       QStringLiteral("<<"),
                                       QString()};
    for (const QString& op : operators) {
        if (rest.startsWith(op) && rest.mid(op.size()).startsWith(u'=') &&
            !rest.mid(op.size() + 1).startsWith(u'='))
            return true;
    }
    return false;
}

namespace {

// Where a character of ListCode stands on its line, and its bracket depth.
struct CodeChar {
    int depth;
    qsizetype at;
};

// A line's code as the list's opening is looked for in it: without blanks,
// every character of a string as \1, comments left out.
QString ListCode(QStringView line, PySourceState state, std::vector<CodeChar>* seen = nullptr) {
    QString code;
    PySourceLine info;
    ScanPythonLine(line, state, info, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
        if (part == PyPart::Comment)
            return false;
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = part == PyPart::Code ? line[i] : QChar(1);
            if (part == PyPart::Code && IsPythonBlank(c))
                continue;
            if (seen)
                seen->push_back({depth, i});
            code += c;
        }
        return true;
    });
    return code;
}

} // namespace

QString JoinedListCode(QStringView line, PySourceState state) {
    QString code = ListCode(line, state);
    if (code.endsWith(u'\\'))
        code.chop(1); // the backslash that joins the next line
    return code;
}

std::optional<ListOpening> FindListOpening(QStringView line, PySourceState state,
                                           const QString& listStart, QStringView joined) {
    std::vector<CodeChar> seen;
    const QString code = joined.toString() + ListCode(line, state, &seen);
    const qsizetype before = joined.size();
    for (qsizetype k = code.indexOf(listStart); k >= 0; k = code.indexOf(listStart, k + 1)) {
        const qsizetype bracket = k + listStart.size() - 1;
        if ((k > 0 && IsPythonWordChar(code[k - 1])) || bracket < before)
            continue;
        // The list's bracket stands outside the list; what it holds is one deeper.
        const CodeChar& at = seen[size_t(bracket - before)];
        return ListOpening{at.depth + 1, at.at};
    }
    return std::nullopt;
}

namespace {

// What a character is to the join of a compact list's line: most are plain
// (names, numbers, operators, and every character above ASCII).
enum CharKind : unsigned char { Plain, Blank, Opens, Closes, Remark, Scanner };
constexpr auto CharKinds = [] {
    std::array<unsigned char, 128> kinds{};
    kinds[' '] = kinds['\t'] = Blank;
    kinds['('] = kinds['['] = kinds['{'] = Opens;
    kinds[')'] = kinds[']'] = kinds['}'] = Closes;
    kinds['#'] = Remark;
    kinds['"'] = kinds['\''] = kinds['\\'] = Scanner; // strings and line joins
    return kinds;
}();

// Follows a line of a list that is not compacted for elements behind a comma.
// Not inlined into the scan's loop over the lines: the loop over the
// characters runs faster on its own.
Q_NEVER_INLINE void WatchLine(QStringView text, PySourceState& state, PySourceLine& info,
                              ElementWatch& watch) {
    const int listDepth = watch.listDepth;
    ScanPythonLine(text, state, info, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
        if (part == PyPart::String || part == PyPart::OpenString)
            watch.string(depth);
        else if (part == PyPart::Code && depth == listDepth)
            for (qsizetype k = from; k < to; ++k)
                watch.code(text[k], depth);
        return true;
    });
}

} // namespace

bool CompactPlainLine(QStringView text, PySourceState& state, PySourceLine& info, char16_t* out,
                      qsizetype& length, ElementWatch& watch) {
    if (state.inString())
        return false;
    const char16_t* const t = text.utf16();
    const qsizetype lineStart = length;
    char16_t* o = out + length;
    int depth = state.depth;
    int minDepth = depth;
    bool blank = false;
    ElementWatch fast = watch;
    const char16_t* p = t;
    const char16_t* const end = t + text.size();
    for (; p < end; ++p) {
        const char16_t c = *p;
        const unsigned char kind = c < 128 ? CharKinds[c] : static_cast<unsigned char>(Plain);
        if (kind == Plain) {
            if (depth == fast.listDepth)
                fast.code(c, depth);
            if (blank) {
                if (o > out + lineStart && PythonRunsTogether(o[-1], c))
                    *o++ = u' ';
                blank = false;
            }
            *o++ = c;
            continue;
        }
        if (kind == Blank) {
            blank = true;
            continue;
        }
        if (kind == Remark || kind == Scanner)
            break;
        if (kind == Opens) {
            if (depth == fast.listDepth)
                fast.code(c, depth);
            ++depth;
        } else
            minDepth = std::min(minDepth, --depth);
        blank = false;
        *o++ = c;
    }
    if (p < end && *p != u'#')
        return false; // a string or a backslash: the scanner's
    if (p < end)
        info.commentAt = int(p - t);
    info.minDepth = minDepth;
    state.depth = depth;
    length = o - out;
    watch = fast;
    return true;
}

void CompactScannedLine(QStringView text, PySourceState& state, PySourceLine& info, char16_t* out,
                        qsizetype& length, ElementWatch& watch) {
    const char16_t* const t = text.utf16();
    const qsizetype lineStart = length;
    bool blank = false;
    ScanPythonLine(text, state, info, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
        if (part == PyPart::Comment)
            return true;
        if (part != PyPart::Code)
            watch.string(depth);
        else if (depth == watch.listDepth)
            for (qsizetype k = from; k < to; ++k)
                watch.code(t[k], depth);
        // Kept in registers for the loop over the characters.
        qsizetype n = length;
        bool b = blank;
        const auto keep = [&](char16_t c) {
            if (b && n > lineStart && PythonRunsTogether(out[n - 1], c))
                out[n++] = u' ';
            b = false;
        };
        if (part != PyPart::Code) {
            keep(t[from]); // strings go over whole
            std::memcpy(out + n, t + from, size_t(to - from) * sizeof(char16_t));
            n += to - from;
        } else {
            for (qsizetype k = from; k < to;) {
                if (t[k] == u' ' || t[k] == u'\t') {
                    b = true;
                    ++k;
                    continue;
                }
                if (b)
                    keep(t[k]);
                // The run up to the next blank, tab or control character.
                do
                    out[n++] = t[k++];
                while (k < to && t[k] > u' ');
            }
        }
        length = n;
        blank = b;
        return true;
    });
}

void PythonListScan::reset() {
    const size_t n = size_t(m_file.count());
    source.assign(n, PySourceLine());
    lines.assign(n, ListLine());
    literals.clear();
    operands.clear();
    blocks.clear();
    start = -1;
    statement = -1;
    depth = 0;
    closeLine = -1;
    openString = -1;
    brokenInList = false;
    entryInsideEntry = false;
    m_expr = Expr::InLiteral;
    m_open = false;
}

void PythonListScan::scan(bool resync) {
    reset();
    // Lines of an entry of a compact list lose their blanks and comments when
    // joined; they lose them here, on the one pass over every character.
    // Compaction never makes a line longer (a blank goes in only where blanks
    // went out), so the file's whole text is room enough for the compacted
    // lines of the list; each line is checked against it.
    char16_t* out = nullptr;
    if (m_format.compactEntries) {
        m_compact.resize(m_file.text.size());
        out = reinterpret_cast<char16_t*>(m_compact.data());
    }
    qsizetype length = 0;
    PySourceState state;
    int opener = -1;          // the last line of the list that left a bracket open
    bool commaJoined = false; // the line before ends with a comma and a backslash
    for (int i = 0; i < m_file.count(); ++i) {
        const QStringView text = m_file.line(i);
        PySourceLine& info = source[size_t(i)];
        ListLine& line = lines[size_t(i)];
        const bool inList = m_open;
        if (inList && m_expr == Expr::InLiteral && !state.inString() && state.depth > depth &&
            (resync || !entryInsideEntry) && opensEntry(i)) {
            entryInsideEntry = true;
            if (resync) {
                // An entry begins while the one before is still open: that
                // one misses a closing bracket (or a quote). The list is read
                // on as if it had closed, so that one damaged entry does not
                // swallow every entry behind it.
                line.resync = opener >= 0 ? opener : i;
                state.depth = depth;
            }
        }
        info.start = state;
        line.compactFrom = length;
        ElementWatch watch{depth, commaJoined && inList};
        if (out && inList)
            ScanAndCompact(text, state, info, out, length, watch);
        else if (inList)
            WatchLine(text, state, info, watch);
        else
            ScanPythonLine(text, state, info, PyQuietScan());
        Q_ASSERT_X(length - line.compactFrom <= text.size(), "PythonListScan::scan",
                   "a compacted line must not be longer than the line");
        line.compactTo = length;
        info.end = state;
        commaJoined = inList && info.joinsNext && watch.trailing && watch.element;
        if (inList) {
            line.block = int(blocks.size()) - 1;
            line.more = watch.more;
            if (m_expr == Expr::InLiteral)
                line.literal = int(literals.size()) - 1;
            // Only a line that leaves a literal, begins outside one, or may hold
            // a comprehension's "for" at the literal's own depth is read again.
            if (m_expr != Expr::InLiteral || info.minDepth < depth ||
                (info.minDepth == depth && !literals.back().comprehension && text.contains(u"for")))
                follow(i, 0);
        }
        if (info.end.inString() && !info.start.inString())
            openString = i;
        if (start >= 0 && !info.start.inString() && info.start.depth == depth &&
            info.end.depth > depth)
            opener = i;
        // Also on the file's first line: a file that opens its list there has
        // one, and the note on a file without one would not be true.
        if (start < 0 && !info.start.inString())
            findStart(i);
        else if (start >= 0 && !inList && !m_open)
            findBlock(i);
        if (info.broken && (inList || m_open || i == start || line.opening))
            brokenInList = true;
    }
    if (!state.inString())
        openString = -1;
    findAhead();
}

void PythonListScan::findStart(int i) {
    // The assignment may begin on lines that a backslash joins to this one
    // ("troops = \\" and "[" below it).
    int first = i;
    while (first > 0 && source[size_t(first) - 1].joinsNext &&
           !source[size_t(first) - 1].start.inString())
        --first;
    QString joined;
    for (int k = first; k < i; ++k)
        joined += JoinedListCode(m_file.line(k), source[size_t(k)].start);
    if (const auto opening =
            FindListOpening(m_file.line(i), source[size_t(i)].start, m_format.listStart, joined)) {
        start = i;
        statement = first;
        depth = opening->depth;
        openBlock(i, opening->bracket);
    }
}

void PythonListScan::findBlock(int i) {
    // A statement of its own at the level of the list's assignment, not
    // indented: one in the body of a def, a class or an if may never run.
    const PySourceLine& info = source[size_t(i)];
    if (info.start.inString() || info.start.depth != depth - 1 ||
        (i > 0 && source[size_t(i) - 1].joinsNext))
        return;
    const QStringView text = m_file.line(i);
    const QStringView name = QStringView(m_format.listStart).chopped(2);
    if (!text.startsWith(name))
        return;
    const QStringView plus = TrimPythonStart(text.mid(name.size()));
    if (!plus.startsWith(u"+="))
        return;
    const QStringView literal = TrimPythonStart(plus.mid(2));
    if (!literal.startsWith(u'['))
        return;
    // Its entries stand on lines of their own, as the list's do: an entry on
    // the opening line would be read as none.
    const qsizetype bracket = text.size() - literal.size();
    const QStringView rest = info.commentAt >= 0 ? text.left(info.commentAt) : text;
    if (!TrimPythonEnd(rest.mid(bracket + 1)).isEmpty())
        return;
    lines[size_t(i)].opening = true;
    openBlock(i, bracket);
}

void PythonListScan::openBlock(int i, qsizetype bracket) {
    blocks.push_back({i, -1});
    m_open = true;
    m_expr = Expr::InLiteral;
    literals.push_back({i, bracket});
    follow(i, bracket + 1);
}

int PythonListScan::blockOf(int i) const {
    if (lines[size_t(i)].block >= 0)
        return lines[size_t(i)].block;
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].start == i)
            return int(b);
    }
    return -1;
}

int PythonListScan::blockEnd(int i) const {
    const int b = blockOf(i);
    if (b < 0)
        return i;
    const int close = blocks[size_t(b)].close;
    return close >= 0 ? close : int(lines.size()) - 1;
}

int PythonListScan::closedBefore(int i) const {
    int closed = -1;
    for (const ListBlock& block : blocks) {
        if (block.close >= 0 && block.close < i)
            closed = block.close;
    }
    return closed;
}

bool PythonListScan::inBlockBody(int i) const {
    const auto indent = [this](int k) { return PythonIndentWidth(m_file.line(k)); };
    const qsizetype own = indent(i);
    for (int k = i - 1; k >= 0 && own > 0; --k) {
        const PySourceLine& info = source[size_t(k)];
        // Only a line on which a statement begins tells the indentation.
        if (info.start.inString() || info.start.depth > 0 ||
            (k > 0 && source[size_t(k) - 1].joinsNext) || code(k).isEmpty() || indent(k) >= own)
            continue;
        // Its header may run over several lines, up to where its brackets close.
        int last = k;
        while (last + 1 < i &&
               (source[size_t(last)].end.depth > 0 || source[size_t(last)].end.inString() ||
                source[size_t(last)].joinsNext))
            ++last;
        return code(last).endsWith(u':');
    }
    return false;
}

void PythonListScan::follow(int i, qsizetype from) {
    const QStringView text = m_file.line(i);
    PySourceState state = source[size_t(i)].start;
    PySourceLine info;
    const int outer = depth - 1; // where the literals' own brackets stand
    const auto operand = [&](qsizetype at) {
        operands.push_back({i, at});
        m_expr = Expr::InOperand;
    };
    ScanPythonLine(text, state, info, [&](qsizetype begin, qsizetype to, PyPart part, int at) {
        if (part == PyPart::Comment || m_expr == Expr::Done)
            return false;
        if (to <= from)
            return true;
        begin = std::max(begin, from);
        if (m_expr == Expr::InLiteral) {
            if (part != PyPart::Code)
                return true;
            if (at < depth)
                m_expr = Expr::AfterLiteral; // its closing bracket
            else if (at == depth && HasForWord(text.mid(begin, to - begin)))
                literals.back().comprehension = true;
            return true;
        }
        if (at > outer)
            return true; // inside an operand's brackets
        if (at < outer || (part != PyPart::Code && m_expr == Expr::AfterLiteral)) {
            m_expr = Expr::Done; // the statement goes on in a way that is no sum of lists
            return false;
        }
        if (part != PyPart::Code) {
            if (m_expr == Expr::AfterPlus)
                operand(begin);
            return true;
        }
        for (qsizetype k = begin; k < to && m_expr != Expr::Done; ++k) {
            const QChar c = text[k];
            if (IsPythonBlank(c) || c == u'\\')
                continue; // a backslash outside strings joins the next line
            if (m_expr == Expr::AfterLiteral) {
                m_expr = c == u'+' ? Expr::AfterPlus : Expr::Done;
            } else if (m_expr == Expr::AfterPlus) {
                if (c == u'[') {
                    literals.push_back({i, k});
                    m_expr = Expr::InLiteral;
                    return true;
                }
                operand(k);
            } else if (c == u'+') {
                m_expr = Expr::AfterPlus;
            }
        }
        return m_expr != Expr::Done;
    });
    // A line end ends the statement outside brackets, unless a backslash joins the next line.
    if (m_expr != Expr::InLiteral && !info.joinsNext && state.depth <= outer && !state.inString())
        m_expr = Expr::Done;
    if (m_expr == Expr::Done && m_open) {
        blocks.back().close = i;
        m_open = false;
        if (blocks.size() == 1)
            closeLine = i;
    }
}

void PythonListScan::findAhead() {
    const int n = m_file.count();
    ahead.assign(size_t(n) + 1, ListAhead());
    for (int i = n - 1; i >= 0; --i) {
        const PySourceLine& info = source[size_t(i)];
        const ListAhead& after = ahead[size_t(i) + 1];
        ListAhead& at = ahead[size_t(i)];
        at.close =
            info.end.depth <= depth && !info.end.inString() && !info.joinsNext ? i : after.close;
        at.broken = info.broken ? i : after.broken;
        at.inString = info.start.inString() ? i : after.inString;
        at.resync = lines[size_t(i)].resync >= 0 ? i : after.resync;
        at.more = lines[size_t(i)].more ? i : after.more;
        at.dip = i > start && info.minDepth < depth ? i : after.dip;
    }
}

BracketMismatch PythonListScan::findMismatch() const {
    BracketMismatch found;
    if (start < 0)
        return found;
    const int last = blockEnd(blocks.back().start);
    struct Open {
        char16_t bracket; // 0: opened before the list, of a kind not read
        int line;
    };
    std::vector<Open> open(size_t(std::max(0, source[size_t(start)].start.depth)), Open{0, start});
    for (int k = start; k <= last && found.line < 0; ++k) {
        const PySourceLine& line = source[size_t(k)];
        const QStringView text = m_file.line(k);
        const char16_t* const t = text.utf16();
        PySourceState state = line.start;
        PySourceLine info;
        ScanPythonLine(text, state, info, [&](qsizetype from, qsizetype to, PyPart part, int) {
            if (part == PyPart::Comment || part == PyPart::OpenString)
                return false;
            // The scanner gives every bracket as a code part of its own.
            if (part != PyPart::Code || to != from + 1)
                return true;
            const char16_t c = t[from];
            if (c == u'(' || c == u'[' || c == u'{') {
                open.push_back({c, k});
            } else if (IsClosingBracket(c) && !open.empty()) {
                const char16_t o = open.back().bracket;
                if (o != 0 && !((o == u'(' && c == u')') || (o == u'[' && c == u']') ||
                                (o == u'{' && c == u'}'))) {
                    found = {k, QChar(c), QChar(o), open.back().line};
                    return false;
                }
                open.pop_back();
            }
            return true;
        });
        if (line.broken)
            break;
    }
    return found;
}

int PythonListScan::listInString(int& opened, int& closed) const {
    opened = -1;
    for (int i = 0; i < m_file.count(); ++i) {
        const PySourceLine& info = source[size_t(i)];
        if (!info.start.inString()) {
            opened = info.end.inString() ? i : -1;
            continue;
        }
        if (opened < 0 || !FindListOpening(m_file.line(i), PySourceState(), m_format.listStart))
            continue;
        closed = i;
        while (closed < m_file.count() && source[size_t(closed)].end.inString())
            ++closed;
        if (closed == m_file.count())
            closed = -1;
        return i;
    }
    return -1;
}

bool PythonListScan::opensEntry(int i, bool behindComma) const {
    // IsPythonEntry, with the bracket alone on its line (a formatter's
    // layout) too: then the id stands on the next line that holds code.
    QStringView opened = TrimPythonStart(m_file.line(i));
    if (behindComma && opened.startsWith(u','))
        opened = TrimPythonStart(opened.mid(1));
    if (!opened.startsWith(m_format.opener))
        return false;
    const QStringView rest = TrimPythonStart(opened.mid(1));
    if (rest.startsWith(u'"'))
        return true;
    if (!rest.isEmpty() && !rest.startsWith(u'#'))
        return false;
    for (int k = i + 1; k < m_file.count(); ++k) {
        const QStringView next = TrimPythonStart(m_file.line(k));
        if (!next.isEmpty() && !next.startsWith(u'#'))
            return next.startsWith(u'"');
    }
    return false;
}

int PythonListScan::entryEnd(int first) const {
    const ListAhead& from = ahead[size_t(first)];
    const ListAhead& behind = ahead[size_t(first) + 1];
    int last = from.close;
    // Where the list's literal closes, the entry ends at the latest.
    if (from.dip >= 0 && (last < 0 || from.dip < last))
        last = from.dip;
    if (last < 0)
        return -1;
    const auto within = [last](int next) { return next >= 0 && next <= last; };
    if (within(from.broken) || within(behind.inString) || within(behind.resync))
        return -1;
    return last;
}
