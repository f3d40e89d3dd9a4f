/*
 * Builds the English sentences a load uses to tell the user what of a module-system list it could
 * not read, and why a file yields no list to edit. Lines arrive counted from 0 and Line turns each
 * into the 1-based number the user sees. An entry is named by the id PythonEntryId finds in its
 * first line, or as "the entry" when that id is empty. Sentences meant to stand behind another
 * one, ClosesListEarly and ListReadAsOpen, begin with a blank so the two can simply be joined.
 */
#include "module_system/PythonListDamage.h"

#include "module_system/PythonEntryLists.h"

namespace {

// Shifts a 0-based line to the 1-based number shown: Line(4) gives "5".
QString Line(int line) {
    return QString::number(line + 1);
}

QString EntryCalled(const QString& id) {
    // An empty id gives plain "the entry"; an id such as trp_x gives the entry "trp_x" with the id
    // in quotes.
    return id.isEmpty() ? QStringLiteral("the entry") : QStringLiteral("the entry \"") + id + u'"';
}

QString ListCalled(QStringView listLine) {
    // The list line is trimmed first, so "  troops = [  " is named as the list "troops = [".
    return QStringLiteral("the list \"") + listLine.trimmed().toString() + u'"';
}

// "troops", "party templates".
QString EntriesCalled(QStringView listName) {
    // Only underscores change, into blanks; letters and case are kept as given.
    return listName.toString().replace(u'_', u' ');
}

// "troop list", "party template list".
QString ListWords(QStringView listName) {
    // Drops just one trailing 's', so "party_templates" becomes "party template list". A name with
    // no final 's' keeps all its letters.
    QString words = EntriesCalled(listName);
    if (words.endsWith(u's'))
        words.chop(1);
    return words + QStringLiteral(" list");
}

} // namespace

QString ToldAtLine(int line, const QString& text) {
    return QStringLiteral("Line ") + Line(line) + QStringLiteral(": ") + text;
}

QString QuoteNotClosed() {
    return QStringLiteral("a quote is not closed.");
}

QString QuoteOpenToTheEnd() {
    return QStringLiteral("a quote opened here is not closed before the end of the file.");
}

QString BracketOpenBefore(int entry) {
    return QStringLiteral("a bracket opened here does not close before the entry on line ") +
           Line(entry) + u'.';
}

QString CommaBehindComma(int before) {
    return QStringLiteral("a comma stands here behind the comma that ends line ") + Line(before) +
           QStringLiteral(", with no entry between them. Python can't read two commas in a row "
                          "either: the module will not build until this is corrected.");
}

QString CommaBehindListBracket() {
    return QStringLiteral("a comma stands here behind the bracket that opens the list, with no "
                          "entry before it. Python can't read a list that begins with a comma "
                          "either: the module will not build until this is corrected.");
}

QString StatementInList(QStringView code) {
    // Code longer than 40 characters is cut to its first 40 and given " ..."; code of exactly 40
    // is shown whole.
    const QString shown =
        code.size() > 40 ? code.left(40).toString() + QStringLiteral(" ...") : code.toString();
    return QStringLiteral("a statement stands here inside the list: \"") + shown +
           QStringLiteral("\". Python can't read a statement inside a list either: the module "
                          "will not build until this is corrected.");
}

QString BracketMismatched(int at, QChar closer, QChar opener, int openedOn) {
    return QStringLiteral("a \"") + closer +
           QStringLiteral("\" stands here that does not match the \"") + opener +
           (openedOn == at ? QStringLiteral("\" opened before it on this line")
                           : QStringLiteral("\" opened on line ") + Line(openedOn)) +
           QStringLiteral(": a bracket was put in or left out. Python can't read this either: "
                          "the module will not build until this is corrected.");
}

QString ClosesListEarly(int at, int close, QStringView first, int entry) {
    const QString id = PythonEntryId(first);
    // A close on the reporting line itself reads "here". The entry's id in parentheses is left out
    // when PythonEntryId finds none.
    return QStringLiteral(" The editor reads the list as closing ") +
           (close == at ? QStringLiteral("here") : QStringLiteral("on line ") + Line(close)) +
           QStringLiteral(", so the entries behind it, from line ") + Line(entry) +
           (id.isEmpty() ? QString() : QStringLiteral(" (\"") + id + u'"' + u')') +
           QStringLiteral(" on, are not listed.");
}

QString EntryClosesEarly(QStringView first, int entry, int close) {
    return QStringLiteral("a closing bracket here ends ") + EntryCalled(PythonEntryId(first)) +
           QStringLiteral(" of line ") + Line(entry) +
           QStringLiteral(", but the lines behind it up to line ") + Line(close) +
           QStringLiteral(" read as the rest of an entry: the bracket may be one too many, or "
                          "those lines lost their entry's first line.");
}

QString EntryLineRepeated(QStringView first, int last) {
    return QStringLiteral("this line repeats line ") + Line(last) + QStringLiteral(", where ") +
           EntryCalled(PythonEntryId(first)) +
           QStringLiteral(" ends: it may have been put in twice.");
}

QString EntryWithoutFirstLine(int close) {
    return QStringLiteral("the lines from here up to line ") + Line(close) +
           QStringLiteral(" read as the rest of an entry without its first line.");
}

QString ListReadAsOpen(QStringView listLine) {
    return QStringLiteral(" The editor reads ") + ListCalled(listLine) +
           QStringLiteral(" as not closing before the end of the file.");
}

QString EntryNotJoined(QStringView first, Unjoined why, int at) {
    const QString entry = EntryCalled(PythonEntryId(first));
    // FileEnds breaks out of the switch to the last return, which also serves any value the switch
    // does not name. For that case `at` is never read.
    switch (why) {
    case Unjoined::BrokenQuote:
        return entry + QStringLiteral(" cannot be read: a quote on line ") + Line(at) +
               QStringLiteral(" is not closed.");
    case Unjoined::NextEntryBegins:
        return entry + QStringLiteral(" does not close before the next entry on line ") + Line(at) +
               QStringLiteral("; a closing bracket is missing.");
    case Unjoined::FileEnds:
        break;
    }
    return entry + QStringLiteral(" does not close before the end of the file.");
}

QString EntriesBehindList(QStringView first, int entry, int close) {
    // A bracket too many, or one that closes the list above its last entries:
    // the file may still be sound Python, yet the list misses those entries.
    const QString id = PythonEntryId(first);
    return QStringLiteral("the list closes here, but entries follow it, the first on line ") +
           Line(entry) + (id.isEmpty() ? QString() : QStringLiteral(" (\"") + id + u'"' + u')') +
           QStringLiteral("; only the entries up to line ") + Line(close) +
           QStringLiteral(" are listed.");
}

QString ListNotClosed(QStringView listLine, const QString* lastEntry) {
    // Stays empty when no last entry is given, so the sentence then blames only the list's closing
    // bracket.
    QString last;
    if (lastEntry) {
        const QString id = PythonEntryId(*lastEntry);
        // With an empty id the clause still reads ", or its last entry misses one", naming no
        // entry.
        last = QStringLiteral(", or its last entry") +
               (id.isEmpty() ? QString() : QStringLiteral(" \"") + id + u'"') +
               QStringLiteral(" misses one");
    }
    return ListCalled(listLine) +
           QStringLiteral(" does not close before the end of the file: its closing bracket is "
                          "missing") +
           last + u'.';
}

QString ListNotClosedNotSaved(QStringView listLine, int start) {
    return ListCalled(listLine) + QStringLiteral(" on line ") + Line(start) +
           QStringLiteral(" does not close before the end of the file");
}

QString NoListDefined(QStringView listName, const QStringList& imports) {
    QString text = QStringLiteral("defines no ") + ListWords(listName) +
                   QStringLiteral(" of its own: no line of it assigns \"") + listName.toString() +
                   QStringLiteral(" = [\".");
    if (!imports.isEmpty())
        text += QStringLiteral(" Its ") + EntriesCalled(listName) +
                QStringLiteral(" seem to come from ") + imports.join(QStringLiteral(" or ")) + u'.';
    return text;
}

QString ListInString(QStringView listName, int assigned, int opened, int closed) {
    QString text =
        QStringLiteral("defines no ") + ListWords(listName) + QStringLiteral(": its line ") +
        Line(assigned) + QStringLiteral(", \"") + listName.toString() +
        QStringLiteral(" = [\", stands inside a string that opens on line ") + Line(opened);
    // A closing line of 0 or more means the string ends and Python reads the assignment as text.
    // -1 means the string runs to the end of the file, which Python cannot read at all.
    if (closed >= 0)
        return text + QStringLiteral(" and closes on line ") + Line(closed) +
               QStringLiteral(", so Python reads it as text.");
    return text + QStringLiteral(" and does not close before the end of the file. Python can't "
                                 "read the file either: the module will not build until this "
                                 "is corrected.");
}

QString ImportAtLine(int line, QStringView code) {
    // Lowercase "line" because the text is embedded in NoListDefined's sentence rather than
    // starting a report line.
    return QStringLiteral("line ") + Line(line) + QStringLiteral(": \"") + code.toString() + u'"';
}

QString NoListNothingToSave(QStringView listName) {
    return QStringLiteral("defines no ") + ListWords(listName) + QStringLiteral(" of its own");
}

QString NoListNothingListed(QStringView listName, const QString& fileName) {
    // The file name is used exactly as given, and the plural list name comes from EntriesCalled.
    return QStringLiteral("The editor lists no ") + EntriesCalled(listName) +
           QStringLiteral(" and saves nothing to ") + fileName + u'.';
}
