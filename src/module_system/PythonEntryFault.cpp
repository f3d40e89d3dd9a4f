/*
 * Builds the sentences that tell what is wrong with an entry of a module-system list, each written
 * as "the entry "id" " followed by a reason. UnsplitEntryWhy tests an entry that did not split in
 * a fixed order and returns the first reason that applies, marking the ones Python can't read
 * either. The field-place checks share FindMisplaced, which judges a field by its first character
 * and by whether a bracket or string spans the whole field. MisplacedFieldWhy turns that result
 * into words, and PythonFieldFits only asks whether a wrong kind was found. KeepFirstFault writes
 * only into an empty fault, so the first reason a parser reports is the one kept.
 */
#include "module_system/PythonEntryFault.h"

#include "module_system/PythonEntryLists.h"
#include "module_system/PythonFieldKind.h"
#include "module_system/PythonText.h"

namespace {

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString Field(const QString& caption) {
    return u'\'' + caption + u'\'';
}

// The kind `field` is written as that cannot stand in `place` ("a list"), and
// what belongs there instead; none where it can stand.
struct Misplaced {
    const char* found = nullptr;
    const char* wanted = nullptr;
};
// A null `found` means the field may stand: an empty field, or a name, call or sum that is neither
// a whole list, a number nor a string. `wanted` is set even then, so callers test `found` alone.
Misplaced FindMisplaced(QStringView field, PyFieldPlace place) {
    const QStringView text = TrimPythonEnd(TrimPythonStart(field));
    if (text.isEmpty())
        return {};
    // Most fields are names and numbers: their first character tells most.
    const QChar first = text.front();
    // A bracket or string counts only when it ends on the last character, so "[1] + x" is no list:
    // its bracket ends at index 2, not at 6.
    const auto whole = [&](qsizetype end) { return end == text.size() - 1; };
    const bool list = first == u'[' && whole(PythonBracketEnd(text, 0));
    // The cheap first-character test runs before IsPythonOfKind, and as a lambda it runs only in
    // the places that ask for a number.
    const auto number = [&] {
        return (first.isDigit() || first == u'-' || first == u'+' || first == u'.') &&
               IsPythonOfKind(text, PyFieldKind::Number);
    };
    const auto string = [&] {
        return (first == u'"' || first == u'\'') && whole(PythonStringEnd(text, 0));
    };
    switch (place) {
    case PyFieldPlace::String:
        // Where a string belongs, a list is told first; a quoted string or any other expression
        // gives no fault.
        return {list ? "a list" : number() ? "a number" : nullptr, "a string"};
    case PyFieldPlace::OneValue:
        return {list ? "a list" : nullptr, "a single value"};
    case PyFieldPlace::List:
        // Where a list belongs, a whole list fits, and so does anything that is neither a number
        // nor a string, such as a name the module computes.
        return {list ? nullptr : number() ? "a number" : string() ? "a string" : nullptr, "a list"};
    }
    return {};
}

} // namespace

// An entry whose first string is missing or empty is named "the entry" alone; for ["trp_a", ...]
// and why "x." the sentence reads: the entry "trp_a" x.
QString PythonEntryFault(QStringView entry, const QString& why) {
    const QString id = PythonEntryId(entry);
    return (id.isEmpty() ? QStringLiteral("the entry")
                         : QStringLiteral("the entry ") + Quoted(id)) +
           u' ' + why;
}

// Once a fault is held, neither output changes, so `pythonRefuses` always belongs to the kept
// fault.
void KeepFirstFault(QString& fault, bool& pythonRefuses, QStringView entry,
                    const PythonEntryWhy& why) {
    if (!fault.isEmpty() || why.text.isEmpty())
        return;
    fault = PythonEntryFault(entry, why.text);
    pythonRefuses = why.pythonRefuses;
}

PythonEntryWhy UnsplitEntryWhy(QStringView entry, QChar opener) {
    const QStringView code = TrimPythonStart(entry);
    if (!code.startsWith(opener))
        return QStringLiteral("does not open with \"") + opener + QStringLiteral("\".");
    // The opener's index in `entry`, past the leading blanks that TrimPythonStart skipped.
    const qsizetype open = entry.size() - code.size();
    const qsizetype close = PythonBracketEnd(entry, open);
    // A string continued by a backslash, or in three quotes, is Python's own.
    if (close < 0 && BreaksAString(entry))
        return {QStringLiteral("has a string that is not closed on its line, which Python can't "
                               "read either."),
                true};
    if (close < 0 && !ClosesItsStrings(entry))
        return QStringLiteral("has a string that does not close on its first line, so its lines "
                              "could not be joined into one entry.");
    if (close < 0)
        return QStringLiteral("could not be joined into one entry: its closing bracket was not "
                              "found (is it missing, or does a string in it go on over more than "
                              "one line?).");
    // The closing bracket was found, so a line break inside the entry can only stand in a string.
    if (entry.contains(u'\n') || entry.contains(u'\r'))
        return QStringLiteral("has a string that goes on over more than one line.");
    // For `[...] , ,  # note` this is ", ,": the comment is cut and the blanks at both ends
    // trimmed.
    const QString after =
        TrimPythonEnd(TrimPythonStart(CutPythonComment(entry.mid(close + 1)))).toString();
    PythonEntryWhy why(QStringLiteral("is followed by ") + Quoted(after) +
                       QStringLiteral(" behind its closing bracket, where only a comma may "
                                      "stand."));
    // Inside a list two commas in a row are a syntax error.
    why.pythonRefuses =
        after.startsWith(u',') && TrimPythonStart(QStringView(after).mid(1)).startsWith(u',');
    if (why.pythonRefuses)
        why.text += QStringLiteral(" Python can't read two commas in a row either: the module "
                                   "will not build until this is corrected.");
    return why;
}

// For (2, 3, "a troop"): "holds 2 fields, where a troop holds at least 3."; a single field is
// written in the singular.
QString TooFewFieldsWhy(qsizetype found, int needed, const QString& aKind) {
    return QStringLiteral("holds ") + QString::number(found) +
           (found == 1 ? QStringLiteral(" field") : QStringLiteral(" fields")) +
           QStringLiteral(", where ") + aKind + QStringLiteral(" holds at least ") +
           QString::number(needed) + u'.';
}

// With an empty caption the parentheses are left out: (4) gives "has an empty field 4: two commas
// follow each other, ...".
PythonEntryWhy EmptyFieldWhy(int number, const QString& caption) {
    return {QStringLiteral("has an empty field ") + QString::number(number) +
                (caption.isEmpty() ? QString() : QStringLiteral(" (") + Field(caption) + u')') +
                QStringLiteral(": two commas follow each other, which Python can't read either."),
            true};
}

QString NoStringWhy(const QString& caption) {
    return QStringLiteral("has no string as its ") + Field(caption) + u'.';
}

QString NoBarTermWhy(const QString& caption, const QString& term) {
    return QStringLiteral("has ") + Field(caption) +
           QStringLiteral(" that the editor can't take apart into terms joined by \"|\" (") +
           Quoted(term) + QStringLiteral(").");
}

QString NoListWhy(const QString& caption) {
    return QStringLiteral("has no list the editor can read as its ") + Field(caption) + u'.';
}

// Empty where the field can stand; fail() then keeps nothing, because KeepFirstFault treats an
// empty why as no fault.
QString MisplacedFieldWhy(const QString& caption, QStringView field, PyFieldPlace place) {
    const Misplaced misplaced = FindMisplaced(field, place);
    if (!misplaced.found)
        return QString();
    return QStringLiteral("has ") + QLatin1String(misplaced.found) + QStringLiteral(" as its ") +
           Field(caption) + QStringLiteral(", where ") + QLatin1String(misplaced.wanted) +
           QStringLiteral(" belongs: is a field missing before it, or one too many?");
}

bool PythonFieldFits(QStringView field, PyFieldPlace place) {
    return !FindMisplaced(field, place).found;
}
