#include "textfiles/FileHead.h"

#include "platform/MessageBox.h"
#include "textfiles/LoadNotes.h"
#include "textfiles/modTextFiles.h"

namespace {

// A line quoted inside a sentence, cut as a damaged line is.
QString Quoted(const QString& line) {
    return QLatin1Char('\'') + CutLongLine(line) + QLatin1Char('\'');
}

// "line 1 reads 'troopsfile version 1', and the editor reads 'troopsfile
// version 2' only", or what lines 1 and 2 hold where the editor expects a
// count on line 2.
QString HeadNamed(const FileHead& head) {
    const QString& expected = head.format.versionLine;
    if (head.read == FileHead::Read::OtherVersion) {
        return QStringLiteral("line 1 reads ") + Quoted(head.header) +
               QStringLiteral(", and the editor reads '") + expected + QStringLiteral("' only");
    }
    // The comparison uses simplified text, so a header that differs only in spacing is said to
    // match.
    return QStringLiteral("line 1 reads ") + Quoted(head.header) +
           (head.header.simplified() == expected ? QStringLiteral(", as the editor expects,")
                                                 : QStringLiteral(", where the editor expects '") +
                                                       expected + QStringLiteral("',")) +
           QStringLiteral(" and line 2 reads ") + Quoted(head.countLine) +
           QStringLiteral(", where it expects the number of ") + head.format.kinds;
}

} // namespace

FileHead ReadVersionHead(const TextFileFormat& format, const QString& header,
                         const QString& countLine) {
    FileHead head(format);
    head.header = header;
    head.countLine = countLine;
    // simplified trims the ends and collapses runs of whitespace, so "troopsfile  version 1 "
    // compares equal to "troopsfile version 1".
    const QString read = header.simplified();
    const QString& expected = format.versionLine;
    // "version" counts only as a whole word, with case ignored: "Version" counts, "versions" does
    // not.
    const bool namesVersion =
        read.split(u' ').contains(QLatin1String("version"), Qt::CaseInsensitive);
    // With no expected version line, a header without the word, or a matching header, the head
    // keeps the read it was constructed with.
    if (!expected.isEmpty() && namesVersion && read != expected) {
        head.read = FileHead::Read::OtherVersion;
    }
    return head;
}

FileHead ReadCountHead(const TextFileFormat& format, const QString& header,
                       const QString& countLine) {
    FileHead head = ReadVersionHead(format, header, countLine);
    // The count is tested only when the version test left the head reading as the file's own, so
    // an OtherVersion head keeps that reason rather than NoCount.
    if (head.readsAsOwn() && !CountValue(countLine)) {
        head.read = FileHead::Read::NoCount;
    }
    return head;
}

namespace {
// A count line as the game writes one: whole numbers only (a bearing, 0.000000,
// is none).
bool HoldsCount(const QString& line) {
    return NumberWords(line) > 0;
}
} // namespace

QString HeadOffByOneSentence(const FileHead& head, const QString& lineThree) {
    const QString& version = head.format.versionLine;
    const bool oneIsVersion = head.header.simplified() == version;
    const bool threeCounts = HoldsCount(lineThree);
    if (head.countLine.simplified() == version && threeCounts) {
        const QString one = oneIsVersion ? QString()
                            : head.header.isEmpty()
                                ? QStringLiteral(", an empty line,")
                                : QStringLiteral(", ") + Quoted(head.header) + QLatin1Char(',');
        return (oneIsVersion ? QStringLiteral(" Line 1 reads the same, and line 3 reads ")
                             : QStringLiteral(" That is the version line the game writes as "
                                              "line 1, and line 3 reads ")) +
               Quoted(lineThree) + QStringLiteral(", where the count belongs: ") +
               (oneIsVersion
                    ? QStringLiteral("the version line may have been put in twice")
                    : QStringLiteral("line 1") + one + QStringLiteral(" may have been put in")) +
               QStringLiteral(", so that every line stands one line lower.");
    }
    if (HoldsCount(head.countLine))
        return QString();
    if (oneIsVersion && threeCounts) {
        return QStringLiteral(" Line 3 reads ") + Quoted(lineThree) +
               QStringLiteral(", where the count belongs: line 2 may have been put in, so that "
                              "every line after line 1 stands one line lower.");
    }
    if (HoldsCount(head.header)) {
        return QStringLiteral(" Line 1 reads ") + Quoted(head.header) +
               QStringLiteral(", a count where the version line belongs: the version line may "
                              "have been lost in an edit, so that every line stands one line "
                              "higher.");
    }
    return QString();
}

void ShowOtherHead(const FileHead& head, OtherHeadRecords records) {
    const QString& fileName = head.format.fileName;
    // The second half of each message depends on whether the records could only be listed by id or
    // were shown as far as they were read.
    const QString listed =
        head.format.kinds +
        (records == OtherHeadRecords::Listed
             ? QStringLiteral(" are listed by the ids the editor finds, but none is shown or "
                              "updated, and the ")
             : QStringLiteral(" are listed and shown only as far as the editor reads them, and "
                              "the ")) +
        head.format.editor + QStringLiteral(" will not save this file");
    // A head of another version gets its own message and title and returns here, without the
    // lost-line guess or the request to mend the file.
    if (head.read == FileHead::Read::OtherVersion) {
        MsgBox(QStringLiteral("Your ") + fileName +
                   QStringLiteral(" is a file of another version than the editor reads: its ") +
                   HeadNamed(head) +
                   QStringLiteral(". Files of another version lay their records out otherwise, "
                                  "so the ") +
                   listed + QLatin1Char('.'),
               MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Other version..."));
        return;
    }
    // A count on line 1 is what is left when the version line was lost.
    const QString lost = CountValue(head.header)
                             ? QStringLiteral(" Line 1 may have been lost in an edit, so that "
                                              "every line stands one line higher.")
                             : QString();
    MsgBox(QStringLiteral("Your ") + fileName +
               QStringLiteral(" does not begin as the editor reads it: its ") + HeadNamed(head) +
               QLatin1Char('.') + lost + QStringLiteral(" The ") + listed +
               QStringLiteral(", so that no line of it is written over.\r\n\r\nPlease mend your ") +
               fileName + QStringLiteral(" and open the editor again."),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Damaged file..."));
}

bool MaySaveFileHead(const FileHead& head) {
    // A head read as the file's own allows the save without any message. Any other head is
    // explained and the save is refused.
    if (head.readsAsOwn()) {
        return true;
    }
    MsgBox(QStringLiteral("Your ") + head.format.fileName +
               (head.read == FileHead::Read::OtherVersion
                    ? QStringLiteral(" is a file of another version than the editor reads (its ") +
                          HeadNamed(head) +
                          QStringLiteral("). Saving could write its records over lines of "
                                         "another layout")
                    : QStringLiteral(" does not begin as the editor reads it (its ") +
                          HeadNamed(head) +
                          QStringLiteral("). Saving would write the count over line 2")) +
               QStringLiteral(", so nothing has been saved."),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Not saved..."));
    return false;
}

QString UnreadableRecordText(const QString& record, const FileHead& head, const QString& lines) {
    const QString& fileName = head.format.fileName;
    // When the head itself was not read as the file's own, the record is blamed on the head and
    // the lines argument is not used.
    if (!head.readsAsOwn()) {
        return record + QStringLiteral(" cannot be read: your ") + fileName +
               (head.read == FileHead::Read::OtherVersion
                    ? QStringLiteral(" is a file of another version (its ")
                    : QStringLiteral(" does not begin as the editor reads it (its ")) +
               HeadNamed(head) + QStringLiteral("). It is not shown and cannot be updated.");
    }
    // lines names the record's lines that are out of shape. The text tells the user that a save
    // writes them back unchanged.
    return record + QStringLiteral(" cannot be read: its ") + lines + QStringLiteral(" in ") +
           fileName +
           QStringLiteral(" are out of shape (a line split in two, lost, emptied or put in, or a "
                          "word the editor cannot read). It is not shown and cannot be updated; "
                          "a save writes its lines back as they were read.\r\n\r\nPlease mend "
                          "your ") +
           fileName + QStringLiteral(" and open the editor again.");
}
