/*
 * Implements the text helpers declared in PythonText.h on top of ScanPythonLine. Each helper scans
 * its text from a fresh state, at depth 0 and outside strings, through ScanText. A visitor lambda
 * looks at the runs of code, string or comment and returns false to stop once it has what it
 * needs. Helpers that scan only a suffix, text.mid(open), add `open` back so their results index
 * the caller's text. The entry helpers combine EntryOpening, PythonBracketEnd and IsEntryTrailer,
 * and no state is kept between calls.
 */
#include "module_system/PythonText.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsClosing(QChar c) {
    return c == u')' || c == u']' || c == u'}';
}

// Scans a text on its own, from a state outside strings and brackets.
template <typename Visit> PySourceLine ScanText(QStringView text, Visit&& visit) {
    PySourceState state;
    PySourceLine info;
    ScanPythonLine(text, state, info, visit);
    // ScanPythonLine leaves the line-end state in `state`; copying it into info.end lets callers
    // ask whether a string is still open at the end of the text.
    info.end = state;
    return info;
}

PySourceLine ScanText(QStringView text) {
    return ScanText(text, PyQuietScan());
}

// Whether what follows an entry's closing bracket lets the entry stand alone
// in its element: blanks, at most one comma, and a comment.
bool IsEntryTrailer(QStringView rest) {
    // The comment is cut first, so commas inside it never count: "], # a, b" leaves "], ", which
    // is empty after its one comma (true), while "],," keeps a second comma (false).
    QStringView code = TrimPythonStart(CutPythonComment(rest));
    if (code.startsWith(u','))
        code = TrimPythonStart(code.mid(1));
    return code.isEmpty();
}

// Where an entry's opening bracket stands: behind blanks and tabs; -1 when
// another character stands there.
qsizetype EntryOpening(QStringView entry, QChar opener) {
    // `open` counts the leading blanks and tabs: "  [1]" with opener '[' gives 2, while "x[1]"
    // gives -1 because entry[0] is 'x'.
    const qsizetype open = entry.size() - TrimPythonStart(entry).size();
    return open < entry.size() && entry[open] == opener ? open : -1;
}

bool HasLineBreak(QStringView text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

QStringView TrimPythonStart(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsPythonBlank(text[i]))
        ++i;
    return text.mid(i);
}

QStringView TrimPythonEnd(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && IsPythonBlank(text[n - 1]))
        --n;
    return text.left(n);
}

QVector<PySourceLine> ScanPythonSource(const QStringList& lines) {
    QVector<PySourceLine> scan(lines.size());
    PySourceState state;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PySourceLine& info = scan[i];
        // The state carries over from line to line, so each line records how it begins, for
        // example inside a triple-quoted string or an open bracket from a line above.
        info.start = state;
        ScanPythonLine(lines[i], state, info, PyQuietScan());
        info.end = state;
    }
    return scan;
}

bool ClosesItsStrings(QStringView text) {
    const PySourceLine info = ScanText(text);
    return !info.broken && !info.end.inString();
}

bool BreaksAString(QStringView text) {
    return ScanText(text).broken;
}

qsizetype PythonStringEnd(QStringView text, qsizetype open) {
    qsizetype end = -1;
    // Because the scan starts at the opening quote, the first run is the string itself and the
    // visitor stops after it. `to` is one past the closing quote: for "x = 'ab'" with open 4, the
    // run is [0, 4) and end is 4 + 3 = 7. An OpenString run leaves end at -1.
    ScanText(text.mid(open), [&](qsizetype, qsizetype to, PyPart part, int) {
        if (part == PyPart::String)
            end = open + to - 1;
        return false; // the first run is the string
    });
    return end;
}

qsizetype PythonBracketEnd(QStringView text, qsizetype open) {
    qsizetype found = -1;
    const QStringView rest = text.mid(open);
    ScanText(rest, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
        // The scan starts on the opening bracket, which from > 0 skips. Brackets are one-character
        // runs at the depth outside them, so only the matching closer appears at depth 0: in
        // "(a(b))" the ')' at 4 is at depth 1, and the one at 5 at depth 0.
        if (from > 0 && part == PyPart::Code && to == from + 1 && depth == 0 &&
            IsClosing(rest[from]))
            found = open + from;
        return found < 0;
    });
    return found;
}

QStringList SplitPythonTopLevel(QStringView text, QChar separator) {
    QStringList parts;
    qsizetype start = 0;
    // Only code at depth 0 is split, so separators inside strings, brackets or the comment stay in
    // their part: "a,(b,c),'d,e'" gives "a", "(b,c)" and "'d,e'".
    ScanText(text, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
        if (part != PyPart::Code || depth != 0)
            return true;
        for (qsizetype i = from; i < to; ++i) {
            if (text[i] == separator) {
                parts.append(text.mid(start, i - start).toString());
                start = i + 1;
            }
        }
        return true;
    });
    parts.append(text.mid(start).toString());
    return parts;
}

qsizetype PythonFieldEnd(QStringView text, qsizetype from) {
    qsizetype end = text.size();
    const QStringView rest = text.mid(from);
    ScanText(rest, [&](qsizetype start, qsizetype to, PyPart part, int depth) {
        if (part != PyPart::Code || depth > 0)
            return true;
        // A bracket that closes one opened before `from` is a run at depth -1: for "f(a, b)" from
        // 5 the scan sees "b)", and the field ends at 6.
        if (depth < 0) {
            end = from + start; // the bracket that closes one opened before the field
            return false;
        }
        const qsizetype comma = rest.mid(start, to - start).indexOf(u',');
        if (comma >= 0)
            end = from + start + comma;
        return comma < 0;
    });
    return end;
}

bool PythonRunsTogether(QChar before, QChar after) {
    const bool beforeJoins = IsPythonWordChar(before) || PyScan::IsQuote(before.unicode());
    return beforeJoins && (IsPythonWordChar(after) || PyScan::IsQuote(after.unicode()));
}

void AppendCompactPython(QString& out, QStringView text) {
    // Written straight into the text's end, a run at a time: the loader runs
    // this over every continuation line of a file.
    qsizetype n = out.size();
    // Blanks are only dropped, and at most one blank is added beyond the text's own characters (at
    // the line end between out and text), so text.size() + 1 is enough room; truncate trims the
    // rest.
    out.resize(n + text.size() + 1);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* t = text.utf16();
    // Text already in `out` counts as ending in a blank, so appending "b" to "a" keeps "a b" and
    // never makes "ab".
    bool blank = n > 0;
    ScanText(text, [&](qsizetype from, qsizetype to, PyPart part, int) {
        // Blanks go only in code; strings and a comment go over whole.
        const bool code = part == PyPart::Code;
        for (qsizetype i = from; i < to;) {
            if (code && (t[i] == u' ' || t[i] == u'\t')) {
                blank = true;
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < to && (!code || (t[end] != u' ' && t[end] != u'\t')))
                ++end;
            // A blank is kept only before a comment or between characters that would run together:
            // "x" followed by "  if y" keeps "x if", while "(a , b)" becomes "(a,b)".
            if (blank && n > 0 && (part == PyPart::Comment || PythonRunsTogether(o[n - 1], t[i])))
                o[n++] = u' ';
            blank = false;
            std::memcpy(o + n, t + i, size_t(end - i) * sizeof(char16_t));
            n += end - i;
            i = end;
        }
        return true;
    });
    out.truncate(n);
}

QString CompactPythonBlanks(QStringView text) {
    // Most fields of a joined entry hold no blank: they are compact already.
    if (std::none_of(text.begin(), text.end(), IsPythonBlank))
        return text.toString();
    QString out;
    // The extra character matches the room AppendCompactPython resizes to.
    out.reserve(text.size() + 1);
    AppendCompactPython(out, text);
    return out;
}

bool IsBarTerm(QStringView term) {
    bool plain = true;
    const PySourceLine info =
        ScanText(term, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
            if (part != PyPart::Code || depth != 0)
                return true;
            // Outside brackets and strings, any blank (keyword operators such as "and" need one)
            // or comparison, assignment or lambda sign makes the term not plain. "x == 1" fails,
            // but "(a and b)" passes because it sits inside brackets. Returning false stops the
            // scan.
            for (qsizetype i = from; i < to && plain; ++i) {
                const QChar c = term[i];
                // Keyword operators need a blank beside them; the rest are these signs.
                plain = !(IsPythonBlank(c) || c == u'<' || c == u'>' || c == u'=' || c == u'!' ||
                          c == u':');
            }
            return plain;
        });
    return plain && !info.broken && !info.end.inString();
}

QStringView CutPythonComment(QStringView text) {
    const PySourceLine info = ScanText(text);
    // commentAt comes from the scanner, so a "#" inside a string is never taken for a comment.
    return info.commentAt < 0 ? text : text.left(info.commentAt);
}

QString CutComment(const QString& text) {
    return CutPythonComment(text).toString();
}

QStringList PythonStringLiterals(QStringView text, int count) {
    QStringList found;
    if (count <= 0)
        return found;
    ScanText(text, [&](qsizetype from, qsizetype to, PyPart part, int) {
        if (part == PyPart::Code)
            return true;
        // The scan stops at a comment or an unclosed string, so fewer than `count` literals may
        // come back.
        if (part != PyPart::String)
            return false; // a comment, or a string that never closes
        // A literal whose second character is its quote again, and which does
        // not end there, opened with three quotes.
        const qsizetype quotes = to - from > 2 && text[from + 1] == text[from] ? 3 : 1;
        found.append(text.mid(from + quotes, to - from - 2 * quotes).toString());
        return found.size() < count;
    });
    return found;
}

bool ReadPythonString(QStringView text, QString& content, bool singleQuotes) {
    // The first string must end on the last character, so nothing may follow it: for "\"a\" \"b\""
    // the first string ends at 2, not 6, and the text is refused.
    if (text.size() < 2 || PythonStringEnd(text, 0) != text.size() - 1)
        return false;
    // A triple-quoted string may hold what a one-quote string cannot.
    if (text.size() > 2 && text[1] == text[0])
        return false;
    const QStringView inner = text.mid(1, text.size() - 2);
    if (text.front() == u'\'') {
        // Written back between double quotes: an unescaped double quote
        // inside would end the string there.
        if (!singleQuotes)
            return false;
        // An escaped character is skipped, so \" inside the single quotes is allowed and only a
        // bare double quote refuses the text.
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] == u'\\')
                ++i;
            else if (inner[i] == u'"')
                return false;
        }
    } else if (text.front() != u'"') {
        return false;
    }
    content = inner.toString();
    return true;
}

PythonEntryFields SplitPythonEntry(QStringView entry, QChar opener) {
    PythonEntryFields result;
    const qsizetype open = EntryOpening(entry, opener);
    if (open < 0)
        return result;

    const qsizetype close = PythonBracketEnd(entry, open);
    // When the bracket never closes, everything up to the end is split, and the last field, where
    // the entry breaks off, is dropped.
    const qsizetype innerEnd = close >= 0 ? close : entry.size();
    result.fields = SplitPythonTopLevel(entry.mid(open + 1, innerEnd - open - 1), u',');
    if (close < 0) {
        result.fields.removeLast(); // cut off where the entry breaks
    } else {
        const QStringView rest = entry.mid(close + 1);
        result.complete = IsEntryTrailer(rest) && !HasLineBreak(entry);
        const QStringView code = CutPythonComment(rest);
        // `comma` is the index of the first non-blank character of the code behind the bracket.
        // For "[a, b], # c", rest is ", # c", the comma is at 0, and the trailer is " # c".
        const qsizetype comma = code.size() - TrimPythonStart(code).size();
        result.comma = comma < code.size() && code[comma] == u',';
        const QStringView trailer = rest.mid(result.comma ? comma + 1 : 0);
        if (!TrimPythonStart(trailer).isEmpty())
            result.trailer = trailer.toString();
    }
    if (!result.fields.isEmpty() && result.fields.last().trimmed().isEmpty())
        result.fields.removeLast();
    return result;
}

bool IsOnePythonEntry(QStringView element, QChar opener) {
    const qsizetype open = EntryOpening(element, opener);
    if (open < 0 || HasLineBreak(element))
        return false;
    const qsizetype close = PythonBracketEnd(element, open);
    // A one-quote string broken at the line end lets the scanner go on as if it had ended, so the
    // bracket can still be found; ClosesItsStrings rejects such a text.
    return close >= 0 && IsEntryTrailer(element.mid(close + 1)) && ClosesItsStrings(element);
}

bool IsOnePythonField(QStringView text) {
    if (HasLineBreak(text))
        return false;
    bool sound = true;
    const PySourceLine info =
        ScanText(text, [&](qsizetype from, qsizetype to, PyPart part, int depth) {
            // A bracket that closes one the text never opened is a code run at depth -1. A
            // comment, a comma at depth 0 or a backslash in code also spoils the field. "f(a, b)"
            // passes, while "a, b" and "a)" fail.
            if (part == PyPart::Comment || (part == PyPart::Code && depth < 0))
                sound = false;
            for (qsizetype i = from; i < to && sound && part == PyPart::Code; ++i)
                sound = !(depth == 0 && text[i] == u',') && text[i] != u'\\';
            return sound;
        });
    // An end depth of 0 requires every bracket the text opens to close within it.
    return sound && info.end.depth == 0 && !info.broken && !info.end.inString();
}
