/*
 * Builds the texts of the boxes a load shows about a damaged module file and shows the boxes. A
 * LoadNotes gathers one note per damaged place while a file is read, and show() puts them in a
 * single box with any stray-line text, ending with a request to check the file before saving. The
 * note builders quote a line number the way LoadNotes words it and end in a ";" clause. StrayLines
 * counts every line that belongs to no record but quotes only the first NotesTold of them. Long
 * quoted lines are cut when the box is shown, not when a note is built.
 */
#include "textfiles/LoadNotes.h"

#include "platform/MessageBox.h"

#include <algorithm>

namespace {
QString CountSaysFound(const QString& fileName, const QString& said, int found,
                       const QString& kinds) {
    return QStringLiteral("Line 2 of your ") + fileName + QStringLiteral(" says there are ") +
           said + QLatin1Char(' ') + kinds + QStringLiteral(". After loading all lines, ") +
           QString::number(found) + QLatin1Char(' ') + kinds + QStringLiteral(" have been found!");
}

// The most damaged places one box tells; the rest are counted.
constexpr qsizetype NotesTold = 5;
} // namespace

namespace {
// The closing paragraph for a count that a save rewrites, starting with a blank line so it can be
// appended to any message.
QString CountCorrected(const QString& fileName, const QString& kind) {
    return QStringLiteral("\r\n\r\nThe editor will correct the ") + kind +
           QStringLiteral(" count (line 2) in your ") + fileName +
           QStringLiteral(" next time you hit the save button in the ") + kind +
           QStringLiteral(" editor.");
}
} // namespace

// `kind` is singular ("troop"); appending "s" gives the plural that CountSaysFound expects.
void ShowCountMismatch(const QString& fileName, int count, int found, const QString& kind) {
    MsgBox(CountSaysFound(fileName, QString::number(count), found, kind + QLatin1Char('s')) +
           CountCorrected(fileName, kind));
}

void ShowCountWords(const QString& fileName, const QString& countLine, qsizetype numbers, int found,
                    const QString& kind) {
    const QString kinds = kind + QLatin1Char('s');
    MsgBox(QStringLiteral("Line 2 of your ") + fileName +
           QStringLiteral(", which holds the number of ") + kinds + QStringLiteral(", holds ") +
           QString::number(numbers) + QStringLiteral(" numbers where the game writes one:\r\n") +
           CutLongLine(countLine) + QStringLiteral("\r\nAfter loading all lines, ") +
           QString::number(found) + QLatin1Char(' ') + kinds + QStringLiteral(" have been found!") +
           CountCorrected(fileName, kind));
}

// Unlike the other count messages, this one promises no correction: the count is below what was
// found, and the editor keeps only the first `count` records. An empty `cause` adds nothing before
// the message; otherwise it comes first, followed by a blank line.
void ShowCountTooSmall(const QString& fileName, int count, int found, const QString& kinds,
                       const QString& editor, const QString& cause) {
    MsgBox((cause.isEmpty() ? QString() : cause + QStringLiteral("\r\n\r\n")) +
           CountSaysFound(fileName, QString::number(count), found, kinds) +
           QStringLiteral("\r\n\r\nThe ") + editor + QStringLiteral(" lists the first ") +
           QString::number(count) +
           QStringLiteral(" only, and a save writes the others back as "
                          "they stand. Correct line 2 of your ") +
           fileName + QStringLiteral(" to edit them all."));
}

LoadNotes::LoadNotes(const QString& fileName, const QString& editor)
    : m_fileName(fileName), m_editor(editor) {}

// Notes are kept in the order they are added, and show() tells the first NotesTold of them in that
// order.
void LoadNotes::add(const QString& note) {
    m_notes.append(note);
}

// `number` is already counted from 1; callers add 1 to indexes counted from 0 before passing them.
QString LoadNotes::line(qsizetype number) const {
    return QStringLiteral("Line ") + QString::number(number) + QStringLiteral(" of your ") +
           m_fileName;
}

QString LoadNotes::lines(qsizetype first, qsizetype last) const {
    return QStringLiteral("Lines ") + QString::number(first) + QStringLiteral(" to ") +
           QString::number(last) + QStringLiteral(" of your ") + m_fileName;
}

QString LoadNotes::lineOr(qsizetype first, qsizetype second) const {
    return lineOr(QList<qsizetype>{first, second});
}

QString LoadNotes::lineOr(const QList<qsizetype>& numbers) const {
    QStringList told;
    for (const qsizetype number : numbers) {
        told.append((told.isEmpty() ? QStringLiteral("Line ") : QStringLiteral("line ")) +
                    QString::number(number));
    }
    const QString last = told.takeLast();
    return told.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last +
           QStringLiteral(" of your ") + m_fileName;
}

QString LoadNotes::lineAnd(qsizetype first, qsizetype second) const {
    return QStringLiteral("Line ") + QString::number(first) + QStringLiteral(" and line ") +
           QString::number(second) + QStringLiteral(" of your ") + m_fileName;
}

QString LoadNotes::twoOf(const QList<qsizetype>& numbers) const {
    QStringList told;
    for (const qsizetype number : numbers) {
        told.append(QString::number(number));
    }
    const QString last = told.takeLast();
    return QStringLiteral("Two of lines ") + told.join(QStringLiteral(", ")) +
           QStringLiteral(" and ") + last + QStringLiteral(" of your ") + m_fileName;
}

namespace {
// A damaged line is quoted so that the user can find it, not to be read whole:
// a line of many thousand characters would make a box no screen can show.
constexpr qsizetype QuotedLineMax = 1000;
// A cut line keeps its first 200 characters, so a line only just over 1000 still shrinks to about
// a fifth of its length.
constexpr qsizetype QuotedLineCut = 200;

// Cuts each "\r\n"-separated line of a whole message on its own. Notes put a quoted file line on a
// line by itself, so only that line is cut and the surrounding sentences stay whole.
QString WithLongLinesCut(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        line = CutLongLine(line);
    }
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

// A line of up to 1000 characters is returned unchanged. A line of 5000 characters becomes its
// first 200 followed by " ... (5000 characters)".
QString CutLongLine(const QString& line) {
    if (line.size() <= QuotedLineMax) {
        return line;
    }
    return line.left(QuotedLineCut) + QStringLiteral(" ... (") + QString::number(line.size()) +
           QStringLiteral(" characters)");
}

// Does nothing only when there are no notes and `stray` is empty. In every other case the box
// closes with the request to check the file before saving in m_editor.
void LoadNotes::show(const QString& stray) const {
    if (m_notes.isEmpty() && stray.isEmpty()) {
        return;
    }
    QString text = m_notes.mid(0, NotesTold).join(QStringLiteral("\r\n\r\n"));
    // With 8 notes, 5 are shown and "3 more places ... are damaged like these." is added; the
    // "more" sentence is singular when exactly one note is left out.
    const qsizetype more = m_notes.size() - NotesTold;
    if (more > 0) {
        text += QStringLiteral("\r\n\r\n") + QString::number(more) +
                (more == 1 ? QStringLiteral(" more place of your ") + m_fileName +
                                 QStringLiteral(" is damaged like these.")
                           : QStringLiteral(" more places of your ") + m_fileName +
                                 QStringLiteral(" are damaged like these."));
    }
    if (!stray.isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + stray;
    }
    text += QStringLiteral("\r\n\r\nPlease check your ") + m_fileName +
            QStringLiteral(" before you hit the save button in the ") + m_editor + QLatin1Char('.');
    // The cut runs over the finished text, so the notes and `stray` can quote lines in full.
    MsgBox(WithLongLinesCut(text), MsgButtons::Ok, MsgIcon::Exclamation);
}

StrayLines::StrayLines(const QString& fileName, const QString& kind)
    : m_fileName(fileName), m_kind(kind) {}

// Every call adds to the count, but only the first NotesTold lines are quoted. `idsBefore` holds
// the ids of the records read before this line, and its size gives the position.
void StrayLines::add(qsizetype number, const QString& text, const QStringList& idsBefore) {
    if (m_first.size() < NotesTold) {
        // A record held without its first line has no id to name.
        const qsizetype before = idsBefore.size();
        // With no records before the line it stands "before the first" record. If the last record
        // has an empty id (it was held without its first line), it is named by its index instead:
        // {"itm_a", ""} gives "after item # 1". Otherwise the last id is used.
        const QString where = before == 0 ? QStringLiteral("before the first ") + m_kind
                              : idsBefore.last().isEmpty()
                                  ? QStringLiteral("after ") + m_kind + QStringLiteral(" # ") +
                                        QString::number(before - 1)
                                  : QStringLiteral("after ") + idsBefore.last();
        m_first.append(QStringLiteral("Line ") + QString::number(number) + QStringLiteral(", ") +
                       where + QStringLiteral(": ") + text);
    }
    ++m_count;
}

// Lines holding only spaces, or nothing, are passed over but still take up a line number, so line
// k is told as number firstNumber + k. Returns an empty string when every line is blank.
QString StrayLinesAfter(const QString& fileName, const QString& kind, qsizetype firstNumber,
                        const QStringList& lines, const QStringList& idsBefore) {
    StrayLines stray(fileName, kind);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString& line = lines.at(k);
        if (std::any_of(line.begin(), line.end(), [](QChar c) { return c != u' '; }))
            stray.add(firstNumber + k, line, idsBefore);
    }
    return stray.told();
}

// `first` and `at` are counted from 0, while `end` is used as it stands as the 1-based number of
// the last line. There are two cases. In the first, a line stands before the parts at `at` and
// does not name the record, so it is quoted. In the second, no such line stands there (first ==
// at) and the parts are named by their line range.
QString HeldRecordNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                       qsizetype at, qsizetype end, int record, const HeldRecordWords& words) {
    const QString number = words.kind + QStringLiteral(" # ") + QString::number(record);
    return (first < at
                ? notes.line(first + 1) + QStringLiteral(" stands where the first line of ") +
                      number + QStringLiteral(" belongs, before its ") + words.parts +
                      QStringLiteral(" on lines ") + QString::number(at + 1) +
                      QStringLiteral(" to ") + QString::number(end) +
                      QStringLiteral(", but it names no ") + words.kind + QStringLiteral(" (") +
                      words.prefix + QStringLiteral("...):\r\n") + lines.at(first)
                : notes.lines(at + 1, end) + QStringLiteral(" hold the ") + words.parts +
                      QStringLiteral(" of ") + number +
                      QStringLiteral(", but no first line naming it (") + words.prefix +
                      QStringLiteral("...) stands before them.")) +
           QStringLiteral("\r\nIts first line may have been emptied or lost. The lines stay "
                          "where they stand and count as ") +
           number + QStringLiteral(", so that every later ") + words.kind +
           QStringLiteral(" keeps its number;");
}

namespace {
// The lines `at` (counted from 0), each quoted by its number, the first few.
QString QuotedLines(const QStringList& lines, const QList<qsizetype>& at) {
    // Quotes at most NotesTold lines, each numbered from 1, and adds "..." after them when there
    // are more.
    QString text;
    for (const qsizetype line : at.mid(0, NotesTold)) {
        text += QStringLiteral("\r\nLine ") + QString::number(line + 1) + QStringLiteral(": ") +
                lines.at(line);
    }
    return at.size() > NotesTold ? text + QStringLiteral("\r\n...") : text;
}

// Turns indexes counted from 0 into line numbers counted from 1, for the LoadNotes wording
// methods.
QList<qsizetype> Numbers(const QList<qsizetype>& at) {
    QList<qsizetype> numbers;
    for (const qsizetype line : at) {
        numbers.append(line + 1);
    }
    return numbers;
}

QString KeptAsLinesOf(const QString& id, const QString& kind) {
    return QStringLiteral("They stay where they stand and count as lines of ") + id +
           QStringLiteral(", so that every later ") + kind + QStringLiteral(" keeps its number;");
}
} // namespace

QString LinePutInKept(const QString& id, const QString& kind) {
    return QStringLiteral("\r\nThe line may have been put in. It stays where it stands and counts "
                          "as a line of ") +
           id + QStringLiteral(", so that every later ") + kind +
           QStringLiteral(" keeps its number;");
}

// For a single line put in. `at` is counted from 0, and `place` names the line the record expects
// at that position.
QString PutInLineNote(const LoadNotes& notes, const QStringList& lines, qsizetype at,
                      const QString& place, const QString& id, const QString& kind) {
    return notes.line(at + 1) + QStringLiteral(" stands where ") + place +
           QStringLiteral(" belongs, but cannot be that line, while the lines after it hold the "
                          "rest of ") +
           id + QStringLiteral(":\r\n") + lines.at(at) + LinePutInKept(id, kind);
}

QString PutInLinesNote(const LoadNotes& notes, const QStringList& lines, const QList<qsizetype>& at,
                       const QString& id, const QString& kind) {
    return notes.lineOr(Numbers(at)) + QStringLiteral(" may have been put in among the lines of ") +
           id + QStringLiteral(": without any one of them, the lines of ") + id +
           QStringLiteral(" hold the rest of it, so the editor cannot tell which:") +
           QuotedLines(lines, at) + QStringLiteral("\r\n") + KeptAsLinesOf(id, kind);
}

QString PutInTwoLinesNote(const LoadNotes& notes, const QStringList& lines,
                          const QList<qsizetype>& at, const QString& id, const QString& kind) {
    // When exactly two lines are named, those two are the ones put in. When more are named, only
    // the claim that two of them were put in can be made, and they are named through twoOf.
    const QString told =
        at.size() == 2
            ? notes.lineAnd(at.at(0) + 1, at.at(1) + 1) +
                  QStringLiteral(" stand among the lines of ") + id +
                  QStringLiteral(", but cannot be lines of it, while the lines around them hold "
                                 "the rest of ") +
                  id + QLatin1Char(':') + QuotedLines(lines, at) +
                  QStringLiteral("\r\nThe lines may have been put in. ")
            : notes.twoOf(Numbers(at)) +
                  QStringLiteral(" may have been put in among the lines of ") + id +
                  QStringLiteral(": without two of them, the lines of ") + id +
                  QStringLiteral(" hold the rest of it, so the editor cannot tell which two:") +
                  QuotedLines(lines, at) + QStringLiteral("\r\n");
    return told + KeptAsLinesOf(id, kind);
}

QString PutInFirstLinesNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                            qsizetype second, const QString& id, const QString& kind) {
    // The article follows the first letter of `kind`: "item" gets "an", "troop" gets "a".
    const bool vowel = QStringLiteral("aeiou").contains(kind.left(1));
    return notes.lineOr(first + 1, second + 1) +
           QStringLiteral(" may have been put in: each begins ") +
           (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + kind +
           QStringLiteral(", while the lines after them hold the rest of one ") + kind +
           QStringLiteral(" only, so the editor cannot tell which:") +
           QuotedLines(lines, {first, second}) + QStringLiteral("\r\n") + KeptAsLinesOf(id, kind);
}

// The checks go in a set order. A `heads` result is tested first because it names the record's
// first line together with `named.last()`, and that pair must not be read as alternatives. A skip
// of two lines comes next, whatever number of lines is named. Then several named lines, each of
// which could be the one put in. Only a single named line gets the wording built from `place`.
QString PutInNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                  const LinesPutIn& putIn, const std::function<QString(qsizetype at)>& place,
                  const QString& id, const QString& kind) {
    if (putIn.heads) {
        return PutInFirstLinesNote(notes, lines, first, putIn.named.last(), id, kind);
    }
    if (putIn.skip.size() == 2) {
        return PutInTwoLinesNote(notes, lines, putIn.named, id, kind);
    }
    if (putIn.named.size() != 1) {
        return PutInLinesNote(notes, lines, putIn.named, id, kind);
    }
    const qsizetype at = putIn.skip.first();
    return PutInLineNote(notes, lines, at, place(at), id, kind);
}

QString LinesTakenNote(qsizetype from, qsizetype to, const QString& bound, const QString& id,
                       const QString& kind) {
    const bool one = to - from == 1;
    return (one ? QStringLiteral(" line ") + QString::number(from + 1)
                : QStringLiteral(" lines ") + QString::number(from + 1) +
                      (to - from == 2 ? QStringLiteral(" and ") : QStringLiteral(" to ")) +
                      QString::number(to)) +
           QStringLiteral(", after its lines and before ") + bound +
           (one ? QStringLiteral(", may be a line of ") : QStringLiteral(", may be lines of ")) +
           id +
           (one ? QStringLiteral(" too: it counts as one of its lines, so that every later ")
                : QStringLiteral(" too: they count as its lines, so that every later ")) +
           kind + QStringLiteral(" keeps its number;");
}

QString UnreadableWordNote(const LoadNotes& notes, qsizetype number, const QString& place,
                           const QString& word, const QString& field, const QString& line) {
    // A word counts as negative only when it is a "-" followed by digits alone: "-5" is negative,
    // while "-" and "-5a" take the "no number" wording.
    const bool negative =
        word.size() > 1 && word.startsWith(u'-') &&
        std::all_of(word.begin() + 1, word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const QString held =
        negative ? QStringLiteral("the negative number ") + word + QStringLiteral(" as ") + field +
                       QStringLiteral(", which no control shows")
        : word.isEmpty()
            ? QStringLiteral("an empty word (two blanks in a row, or a blank at its "
                             "end) as ") +
                  field
            : word + QStringLiteral(" as ") + field + QStringLiteral(", which is no number");
    return notes.line(number) + QStringLiteral(", ") + place + QStringLiteral(", holds ") + held +
           QStringLiteral(":\r\n") + line + QStringLiteral("\r\nThe line may have been damaged;");
}

// Returns an empty string when no line was added, so a caller can pass the result to
// LoadNotes::show as `stray` without checking it first. The header agrees in number with the
// count, and the tail gives the number of lines counted but not quoted.
QString StrayLines::told() const {
    if (m_count == 0) {
        return QString();
    }
    const bool one = m_count == 1;
    QString text =
        QString::number(m_count) +
        (one ? QStringLiteral(" line of your ") : QStringLiteral(" lines of your ")) + m_fileName +
        (one ? QStringLiteral(" belongs to no ") : QStringLiteral(" belong to no ")) + m_kind +
        (one ? QStringLiteral("; a save keeps it where it stands:")
             : QStringLiteral("; a save keeps them where they stand:"));
    text += QStringLiteral("\r\n") + m_first.join(QStringLiteral("\r\n"));
    const qsizetype more = m_count - m_first.size();
    if (more > 0) {
        text += QStringLiteral("\r\n... and ") + QString::number(more) +
                (more == 1 ? QStringLiteral(" more line.") : QStringLiteral(" more lines."));
    }
    return text;
}
