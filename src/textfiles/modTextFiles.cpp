#include "textfiles/modTextFiles.h"

#include "platform/Backup.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "shell/modCore.h"
#include "shell/modMain.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// The largest count the game's 16-bit count words can hold.
constexpr int MaxRecordCount16 = 32767;
} // namespace

// Words are parted by single blanks, so two blanks in a row hold an empty word, and the last word
// runs to the line's end. Example: "a b c" at index 1 gives "b", "a  b" at index 1 gives "", and
// "a b" at index 2 gives nullopt because only one blank stands in it.
std::optional<QString> LineWord(const QString& line, int index) {
    qsizetype start = 0;
    for (int k = 0; k < index; ++k) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '), start);
        if (blank < 0) {
            return std::nullopt;
        }
        start = blank + 1;
    }
    const qsizetype end = line.indexOf(QLatin1Char(' '), start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

// A missing word raises SubscriptOutOfRange on the caller's pending failure and yields an empty
// string, so the caller goes on and the failure is reported later with the others.
QString WordAt(const QString& line, int index, PendingFailure& failure) {
    std::optional<QString> word = LineWord(line, index);
    if (!word) {
        failure.raise(Err::SubscriptOutOfRange);
        return QString();
    }
    return *word;
}

// An empty line counts as blank too, since all_of holds over no characters.
bool IsBlankLine(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' '; });
}

// Returns how many blank-parted numbers the line holds: 0 for an empty or all-blank line, or -1 as
// soon as one word is no number. A word may begin with one minus and, with `fractions`, hold one
// point, but it needs a digit. So "-" or "." alone gives -1, while "-1.5 2" gives 2 with fractions
// and -1 without.
qsizetype NumberWords(QStringView line, bool fractions) {
    // Read in one pass, without a list of the words: the item loader asks it
    // of the lines of every item.
    const qsizetype size = line.size();
    qsizetype numbers = 0;
    for (qsizetype k = 0;;) {
        while (k < size && line[k] == u' ') {
            ++k;
        }
        if (k == size) {
            return numbers;
        }
        if (line[k] == u'-') {
            ++k;
        }
        bool digit = false;
        bool point = false;
        for (; k < size && line[k] != u' '; ++k) {
            const QChar c = line[k];
            if (c >= u'0' && c <= u'9') {
                digit = true;
            } else if (c == u'.' && fractions && !point) {
                point = true;
            } else {
                return -1;
            }
        }
        if (!digit) {
            return -1;
        }
        ++numbers;
    }
}

// Blanks are skipped wherever they stand, so "1 2 " reads as 12. At most nine digits are summed
// directly, which stays within int. A tenth digit or any other character ends the quick path and
// hands the line to ToInt32, with its blanks removed first if it holds any.
std::optional<int> CountValue(const QString& line) {
    // The game's count lines are digits and blanks, read here without a copy;
    // any other text is read as the conversion reads it.
    int digits = 0;
    int plain = 0;
    for (const QChar c : line) {
        if (c == u' ') {
            continue;
        }
        // The increment runs only for a digit, because the range test is checked first; zeroing
        // digits marks the quick read as abandoned.
        if (c < u'0' || c > u'9' || ++digits > 9) {
            digits = 0;
            break;
        }
        plain = plain * 10 + (c.unicode() - u'0');
    }
    // An empty or all-blank line also goes on to the conversion, as digits stays 0 for it.
    if (digits > 0) {
        return plain;
    }
    const bool blanks = line.contains(QLatin1Char(' '));
    const std::optional<std::int32_t> value = blanks ? ToInt32(RemoveSpaces(line)) : ToInt32(line);
    if (!value) {
        return std::nullopt;
    }
    return int(*value);
}

// A count that cannot be read or exceeds 32767 becomes 0, so callers list no records rather than
// more than the game's count word can hold.
int CountOrZero(const QString& line) {
    const std::optional<int> count = CountValue(line);
    return count && *count <= MaxRecordCount16 ? *count : 0;
}

// The number of records kept in memory: the announced count capped at 32767, but never fewer than
// were actually read. Example: count 40000 with 10 read gives 32767; count 5 with 7 read gives 7.
// LoadTextFactions takes one less as FactionMax.
int RecordsHeld(int count, int read) {
    return std::max(read, std::min(count, MaxRecordCount16));
}

QString CountLineFor(int count, const QString& asRead, bool blankAfter) {
    const std::optional<int> read = CountValue(asRead);
    if (read == count) {
        return asRead;
    }
    const bool blank = read ? asRead.endsWith(u' ') : blankAfter;
    return QString::number(count) + (blank ? QStringLiteral(" ") : QString());
}

bool ReadModuleTextFile(const QString& fileName, QStringList& lines, PendingFailure& failure,
                        LineEnds* ends) {
    // The name is taken relative to ModuleFolder; `ends`, when given, receives the file's line
    // endings, which CountedFile keeps for a later save.
    return ReadTextLines(ModuleFolder + fileName, lines, failure, ends);
}

// The head check comes first and shows its own reasons. The message here is shown only when
// CountedFileSaves refuses, and it names an incomplete read before a shifted one when both hold.
bool MaySaveCountedFile(const FileHead& head, bool complete, bool shifted) {
    if (!MaySaveFileHead(head)) {
        return false;
    }
    if (CountedFileSaves(head, complete, shifted)) {
        return true;
    }
    MsgBox(QStringLiteral("Your ") + head.format.fileName +
               (!complete ? QStringLiteral(" was not read completely when the editor opened (the "
                                           "file is missing, line 2 is no number, or the file "
                                           "ends before the last record line 2 announces). "
                                           "Saving would cut the file short")
                          : QStringLiteral(" was read shifted when the editor opened (a line is "
                                           "missing or one too many, so lines stand where "
                                           "others belong). Saving would write records over "
                                           "the wrong lines")) +
               QStringLiteral(", so nothing has been saved."),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Not saved..."));
    return false;
}

bool SaveModuleTextFile(const QString& fileName, const QStringList& lines,
                        const QString& savedTitle, const QString& procName,
                        const QString& savedTitleNoBackup, const LineEnds& ends) {
    PendingFailure failure;
    const QString path = ModuleFolder + fileName;
    const QFileInfo name(fileName);
    // When MayOverwriteChangedFile refuses, nothing is asked and nothing is written.
    if (!MayOverwriteChangedFile(path)) {
        return false;
    }

    const MsgAnswer backup =
        MsgBox(QStringLiteral("Do you want to create a time stamped backup of '") + fileName +
                   QStringLiteral("' before saving your data?"),
               MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Create backup...?"));
    BackupResult copy;
    if (backup == MsgAnswer::Yes) {
        // The backup is made in ModuleFolder from the file's base name followed by an underscore,
        // with the dot and the file's suffix passed as its ending.
        copy =
            CreateTimeStampedBackup(path, ModuleFolder + name.completeBaseName() + QLatin1Char('_'),
                                    QLatin1Char('.') + name.suffix());
        // A failed copy does not stop the save; it is reported at the end.
        if (!copy.ok) {
            failure.raise(copy.failure);
        }
    }

    const bool saved = SaveTextLines(path, lines, failure, ends);
    if (saved) {
        const QString done = QStringLiteral("Changes have been saved to ") + fileName +
                             QStringLiteral(" in your module directory.");
        if (copy.ok) {
            MsgBox(QStringLiteral("Backup created of old ") + fileName + QStringLiteral(" to ") +
                       copy.path + QStringLiteral("\r\n\r\n") + done,
                   MsgButtons::Ok, MsgIcon::Information, savedTitle);
        } else {
            // The alternative title is used only when the user declined the backup. A backup that
            // was asked for but failed keeps savedTitle, and its failure is reported below.
            const bool noBackupTitle = backup != MsgAnswer::Yes && !savedTitleNoBackup.isEmpty();
            MsgBox(done, MsgButtons::Ok, MsgIcon::Information,
                   noBackupTitle ? savedTitleNoBackup : savedTitle);
        }
    }
    // Any pending failure, a failed backup included, is reported even after a successful save.
    ReportPending(failure, procName);
    return saved;
}

// A record lacks when no startRecord reached it. For a file of another version nothing counts as
// lacking, since why gives the version as the reason.
bool RecordsTold::lacks(int record) const {
    return !m_otherVersion && record >= m_firstLines.size();
}

// The reasons are tried in a fixed order and the first that holds is given; an empty string means
// nothing was told of the record.
QString RecordsTold::why(int record) const {
    if (m_otherVersion)
        return QStringLiteral("the file is of another version than the editor reads");
    if (lacks(record))
        return QStringLiteral("the file ends before it");
    if (record + 1 == m_firstLines.size() && m_lastCut)
        return QStringLiteral("the file ends before its last line");
    if (const auto noted = m_noted.constFind(record); noted != m_noted.cend())
        return QStringLiteral("line ") + QString::number(*noted) +
               QStringLiteral(" is not as the game writes it");
    const qsizetype last =
        record + 1 < m_firstLines.size() ? m_firstLines.at(record + 1) - 1 : m_lastLine;
    if (m_shiftedFrom > 0 && last >= m_shiftedFrom)
        return QStringLiteral("it stands where the file was read shifted, from line ") +
               QString::number(m_shiftedFrom) +
               QStringLiteral(" on (a line is missing or one too many)");
    return QString();
}

CountedFile::CountedFile(const TextFileFormat& format, PendingFailure& failure)
    : m_head(format), m_notes(format.fileName, format.editor) {
    m_readable = ReadModuleTextFile(format.fileName, m_lines, failure, &m_ends);
    QString header;
    QString countLine;
    if (m_readable) {
        header = next();
        countLine = next();
    }
    m_head = ReadVersionHead(format, header, countLine);
    // A line put in before the version line is no version of this file.
    if (!m_head.readsAsOwn() && countLine.simplified() == format.versionLine &&
        NumberWords(m_lines.value(2)) > 0)
        m_head.read = FileHead::Read::Own;
}

namespace {
// What line 2 holding `words` numbers, where the game writes `countWords`, is
// read as: the `count` of their digits joined, or (of two) the second word's.
QString CountWordsNote(const TextFileFormat& format, qsizetype words, qsizetype countWords,
                       int count) {
    const QString held = QString::number(words) + QStringLiteral(" numbers where the game writes ");
    const QString read =
        countWords == 1
            ? QStringLiteral(", holds ") + held + QStringLiteral("one; the ") + format.editor +
                  QStringLiteral(" reads them as one number, ") + QString::number(count) +
                  QStringLiteral(", the blanks between them removed")
            : QStringLiteral(" twice, holds ") + held + QStringLiteral("two; the ") +
                  format.editor + QStringLiteral(" lists the ") + QString::number(count) +
                  QLatin1Char(' ') + format.kinds + QStringLiteral(" its second word announces");
    return QStringLiteral(", which holds the number of ") + format.kinds + read;
}
} // namespace

int CountedFile::recordCount(const std::optional<QString>& text, qsizetype countWords) {
    if (!m_readable) {
        return 0;
    }
    m_headOff = HeadOffByOneSentence(m_head, m_lines.value(2));
    const std::optional<int> count = text && m_headOff.isEmpty() ? CountValue(*text) : std::nullopt;
    m_countOk = count && *count >= 0;
    m_count = m_countOk ? *count : 0;
    // The count is read with every blank removed: numbers parted by a blank
    // are read as one, which the user is told.
    const qsizetype words = NumberWords(m_head.countLine);
    if (m_countOk && words > countWords)
        noteRecord(2, CountWordsNote(m_head.format, words, countWords, m_count));
    return m_count;
}

// m_next is the 0-based index of the line about to be read, so m_next + 1 is the record's first
// line counted from 1. At the end of the file no record starts, and m_pastEnd is set.
bool CountedFile::startRecord() {
    if (m_next < m_lines.size()) {
        ++m_started;
        m_told.m_firstLines.append(m_next + 1);
        return true;
    }
    m_pastEnd = true;
    return false;
}

// Past the end it returns an empty line. If a record had begun, the last record is marked cut, and
// tellDamage counts it as not whole.
QString CountedFile::next() {
    if (m_next < m_lines.size()) {
        return m_lines.at(m_next++);
    }
    m_pastEnd = true;
    m_recordCut = m_started > 0;
    return QString();
}

// Line numbers count from 1; orLine 0 names a single line, otherwise both lines and their text are
// shown as the two candidates.
QString CountedFile::placed(qsizetype line, qsizetype orLine, const QString& note) const {
    if (orLine == 0)
        return m_notes.line(line) + note + QStringLiteral(":\r\n") + m_lines.value(line - 1);
    return m_notes.lineOr(line, orLine) + note + QStringLiteral(":\r\n") + m_lines.value(line - 1) +
           QStringLiteral("\r\n") + m_lines.value(orLine - 1);
}

// A note with a record index also lets RecordsTold::why name its line; -1 ties the note to no
// record.
void CountedFile::noteRecord(qsizetype line, const QString& note, int record, qsizetype orLine) {
    if (!m_head.readsAsOwn()) {
        return; // its records are of another layout: the version is told
    }
    if (m_shifted && line >= m_told.m_shiftedFrom) {
        return; // read from the wrong lines: the shift is told
    }
    m_notes.add(placed(line, orLine, note));
    if (record >= 0)
        m_told.m_noted.insert(record, line);
}

// Unlike noteRecord, a whole-file sentence is kept even after a shift or for a file of another
// version.
void CountedFile::noteFile(const QString& sentence) {
    m_notes.add(sentence);
}

void CountedFile::noteUnreadable(qsizetype line, const QString& note, const QString& kind,
                                 int record) {
    noteRecord(line,
               note + QStringLiteral(", so the ") + m_head.format.editor +
                   QStringLiteral(" shows ") + kind + QStringLiteral(" # ") +
                   QString::number(record) +
                   QStringLiteral(" as unreadable and does not update it"),
               record);
}

// Only the first shift is told, and none once reading has run past the end, where the cut file is
// told instead.
void CountedFile::noteShifted(qsizetype line, const QString& note, qsizetype orLine) {
    if (m_shifted || m_pastEnd) {
        return;
    }
    // A line put in twice stands where the line after the first belongs; which
    // of the two was put in, their shape cannot tell.
    const QString& before = m_lines.value(line - 2);
    const bool repeats =
        orLine == 0 && line > 2 && !IsBlankLine(before) && m_lines.value(line - 1) == before;
    // The shift is kept even for a file of another version, so its save is refused; only the note
    // is left out.
    m_shifted = true;
    m_told.m_shiftedFrom = repeats ? line - 1 : line;
    if (!m_head.readsAsOwn()) {
        return;
    }
    const TextFileFormat& format = m_head.format;
    m_notes.add(
        (repeats ? repeated(line) + QStringLiteral(":\r\n") + before : placed(line, orLine, note)) +
        QStringLiteral("\r\nA line may be missing or one too many, so the ") + format.kinds +
        QStringLiteral(" from here on were read shifted; the ") + format.editor +
        QStringLiteral(" will not save this file, as that would write them over the "
                       "wrong lines."));
}

QString CountedFile::repeated(qsizetype line) const {
    return m_notes.lineOr(line - 1, line) +
           QStringLiteral(" may have been put in twice: the two are the same line");
}

QString CountedFile::repeatedLine() const {
    // A record line put in twice makes one record more than line 2 announces;
    // no two neighbouring lines of the game's files are the same.
    for (qsizetype k = 3; k < m_lines.size(); ++k) {
        if (m_lines.at(k) == m_lines.at(k - 1) && !IsBlankLine(m_lines.at(k)))
            return repeated(k + 1) + QLatin1Char('.');
    }
    return QString();
}

// Reads the id of every record first line read and of every later line that begins a record, and
// reports only the first id named twice. QHash::value gives 0 for an id not yet seen, which no
// line number counted from 1 can be. A duplicate among the lines read names both lines; one past
// the counted records is told as standing after them.
QString CountedFile::copiedRecord(bool (*beginsRecord)(const QString& line),
                                  QString (*recordId)(const QString& line)) const {
    if (recordId == nullptr)
        return QString();
    // A record's first line pasted in makes one record more than line 2
    // announces; no two records of the game's files name one id.
    QList<qsizetype> firsts = m_told.m_firstLines;
    for (qsizetype k = m_next; k < m_lines.size(); ++k) {
        if (beginsRecord(m_lines.at(k)))
            firsts.append(k + 1);
    }
    QHash<QString, qsizetype> named;
    for (const qsizetype line : firsts) {
        const QString id = recordId(m_lines.value(line - 1));
        if (id.isEmpty())
            continue;
        const qsizetype earlier = named.value(id);
        if (earlier == 0) {
            named.insert(id, line);
            continue;
        }
        const TextFileFormat& format = m_head.format;
        if (line <= m_next) {
            return m_notes.lineOr(earlier, line) +
                   QStringLiteral(" may have been put in: both name ") + id + QLatin1Char('.');
        }
        return m_notes.line(line) + QStringLiteral(" names ") + id + QStringLiteral(", as line ") +
               QString::number(earlier) + QStringLiteral(" does, and stands after the ") +
               QString::number(m_count) + QLatin1Char(' ') + format.kinds +
               QStringLiteral(" its line 2 announces: it may have been put in.");
    }
    return QString();
}

void CountedFile::tellDamage(bool (*beginsRecord)(const QString& line), const QString& stray,
                             QString (*recordId)(const QString& line)) {
    // These snapshots need the loader's last read done: m_next is then the number of lines read,
    // which is also the last line number read.
    m_told.m_lastLine = m_next;
    m_told.m_lastCut = m_recordCut;
    m_told.m_otherVersion = !m_head.readsAsOwn();
    if (!m_readable) {
        return; // the failure report names the file that could not be read
    }
    if (!m_head.readsAsOwn()) {
        ShowOtherHead(m_head);
        return;
    }
    const TextFileFormat& format = m_head.format;
    const QString wontSave =
        QStringLiteral(" will not save this file, as that would cut it short.");
    QString strayTold; // the lines of no record, unless records follow the counted ones
    // Only one of the file-wide cases is told, in this order. Stray lines reach show only when the
    // count was read, the file did not end early, no shift was noted, and no record begins after
    // the counted ones.
    if (!m_countOk) {
        const QString said =
            m_lines.size() < 2 ? QStringLiteral(" is missing")
                               : QStringLiteral(" reads '") + m_head.countLine + QLatin1Char('\'');
        m_notes.add(m_notes.line(2) + QStringLiteral(", which holds the number of ") +
                    format.kinds + QLatin1Char(',') + said + QLatin1Char('.') + m_headOff +
                    (m_headOff.isEmpty() && m_head.header.simplified() == format.versionLine &&
                             beginsRecord(m_head.countLine)
                         ? QStringLiteral(" That is the first line of a record: the count line "
                                          "may have been lost, so that every line after line 1 "
                                          "stands one line higher.")
                         : QString()) +
                    QStringLiteral(" No record is listed, and the ") + format.editor + wontSave);
    } else if (m_pastEnd) {
        // Only whole records are counted, leaving out a cut last record. Example: 4 started, the
        // last one cut, of 10 announced, tells 3 of the 10.
        m_notes.add(QStringLiteral("Your ") + format.fileName + QStringLiteral(" ends after ") +
                    QString::number(m_started - (m_recordCut ? 1 : 0)) +
                    QStringLiteral(" of the ") + QString::number(m_count) + QLatin1Char(' ') +
                    format.kinds +
                    QStringLiteral(" its line 2 announces. The missing ones are listed empty, "
                                   "and the ") +
                    format.editor + wontSave);
    } else if (!m_shifted) { // records read shifted are not counted
        const QStringList left = rest();
        const qsizetype uncounted = std::count_if(left.begin(), left.end(), beginsRecord);
        if (uncounted > 0) {
            // A line put in twice is taken as the explanation first; a pasted record with a
            // repeated id is looked for only when there is none.
            const QString repeated = repeatedLine();
            ShowCountTooSmall(format.fileName, m_count, m_count + int(uncounted), format.kinds,
                              format.editor,
                              repeated.isEmpty() ? copiedRecord(beginsRecord, recordId) : repeated);
        } else {
            strayTold = stray;
        }
    }
    m_notes.show(strayTold);
}
