#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the loaders of the compiled module files tell the user of the damage
// they found in a file: one box after the load, and the count line's messages.

// Tells the user that the `count` line 2 of `fileName` holds disagrees with
// the `found` records of `kind` ("troop", "item"); no failure, as the next
// save corrects it.
void ShowCountMismatch(const QString& fileName, int count, int found, const QString& kind);
// Tells the user that `countLine`, line 2 of `fileName`, holds `numbers`
// numbers (two or more), where it holds the number of the records of `kind`
// ("troop"), of which `found` were read; no failure, as the next save
// corrects it.
void ShowCountWords(const QString& fileName, const QString& countLine, qsizetype numbers, int found,
                    const QString& kind);
// Tells the user that line 2 of `fileName` announces `count` records of
// `kinds` ("factions", "parties") while `found` follow it: the `editor` lists
// the announced ones only, and a save writes the others back as they stand.
// `cause`, when not empty, is a sentence told before it.
void ShowCountTooSmall(const QString& fileName, int count, int found, const QString& kinds,
                       const QString& editor, const QString& cause = QString());

// What a loader found damaged in a file, told after the load in one box of
// its own, beside the failure report: which line and which record, and what
// a save will do with it. The user can mend the file before saving.
class LoadNotes {
public:
    // `editor` names the editor that saves the file ("troop editor").
    LoadNotes(const QString& fileName, const QString& editor);
    // One damaged place, in a sentence or two; the first few are told.
    void add(const QString& note);
    bool isEmpty() const { return m_notes.isEmpty(); }
    // "Line 14 of your troops.txt" (lines counted from 1).
    QString line(qsizetype number) const;
    // "Lines 14 to 18 of your troops.txt".
    QString lines(qsizetype first, qsizetype last) const;
    // "Line 14 or line 15 of your troops.txt": one of two lines that their
    // shape cannot tell apart.
    QString lineOr(qsizetype first, qsizetype second) const;
    // "Line 14, line 15 or line 16 of your troops.txt": one of these lines
    // (two or more, counted from 1).
    QString lineOr(const QList<qsizetype>& numbers) const;
    // "Line 11 and line 14 of your troops.txt": two lines that both are
    // damaged.
    QString lineAnd(qsizetype first, qsizetype second) const;
    // "Two of lines 11, 12 and 14 of your troops.txt": two of these lines
    // (three or more, counted from 1), which the editor cannot tell.
    QString twoOf(const QList<qsizetype>& numbers) const;
    // Shows the box, if anything was noted or `stray` (a paragraph told
    // whole after the notes, StrayLines::told) is not empty.
    void show(const QString& stray = QString()) const;

private:
    QString m_fileName;
    QString m_editor;
    QStringList m_notes;
};

// The lines of a file that belong to no record, named at load: a save keeps
// them where they stand.
class StrayLines {
public:
    // `kind` names the records ("troop", "item").
    StrayLines(const QString& fileName, const QString& kind);
    // Line `number` (from 1) holding `text`, which stands after the records
    // whose ids are `idsBefore` (told "after trp_a", "before the first troop").
    void add(qsizetype number, const QString& text, const QStringList& idsBefore);
    // For the load's box: how many lines belong to no record, and the first
    // five by line number, place and text; empty when there are none.
    QString told() const;

private:
    QString m_fileName;
    QString m_kind;
    QStringList m_first; // the ones told
    qsizetype m_count = 0;
};

// The paragraph for the load's box (StrayLines::told) of `lines` of
// `fileName`, which stand from line `firstNumber` on after the records whose
// ids are `idsBefore`: those that hold more than blanks belong to no record of
// `kind`. Empty when none does.
QString StrayLinesAfter(const QString& fileName, const QString& kind, qsizetype firstNumber,
                        const QStringList& lines, const QStringList& idsBefore);

// How the load names the records of a kind that it holds without their first
// line (emptied or lost): read out of shape, in their place, so that every
// later record keeps its number.
struct HeldRecordWords {
    QString kind;   // "troop"
    QString prefix; // "trp_", which begins every id
    QString parts;  // what the lines after the first hold ("faces")
};
// The note for record `record` held from lines `first` up to `end` (counted
// from 0) whose first line is missing (`first` == `at`) or names no record
// (line `first`, the lines after it from `at` on); the caller adds what the
// editor does with it.
QString HeldRecordNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                       qsizetype at, qsizetype end, int record, const HeldRecordWords& words);

// What a note tells after quoting one line that may have been put in among
// the lines of the record `id` of `kind`, which takes it: the line stays, and
// every later record keeps its number.
QString LinePutInKept(const QString& id, const QString& kind);
// The note for line `at` (counted from 0) of `lines`, put in among the lines
// of the record `id` of `kind`: it stands where `place` belongs ("line 3 of
// trp_b (its attributes)"), while the lines after it hold the rest of the
// record, which takes it. The caller adds what the editor does with it.
QString PutInLineNote(const LoadNotes& notes, const QStringList& lines, qsizetype at,
                      const QString& place, const QString& id, const QString& kind);
// The same for lines `at` (counted from 0, in line order, two or more) of
// which one was put in: without any one of them the lines after the record's
// first hold the rest of it, so no reading tells which.
QString PutInLinesNote(const LoadNotes& notes, const QStringList& lines, const QList<qsizetype>& at,
                       const QString& id, const QString& kind);
// The same for two lines put in among the lines of the record `id`: lines
// `at` (counted from 0, in line order), two of which were put in; without
// them the lines of the record hold the rest of it. Two lines are named as
// both put in, more as lines two of which were.
QString PutInTwoLinesNote(const LoadNotes& notes, const QStringList& lines,
                          const QList<qsizetype>& at, const QString& id, const QString& kind);
// The same for lines `first` and `second` (counted from 0, blank lines alone
// between them), each of which begins a record, while the lines after them
// hold the rest of one record only: either may have been put in. Both count
// as lines of the record `id`.
QString PutInFirstLinesNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                            qsizetype second, const QString& id, const QString& kind);
// Lines put in among the lines of a record, as a loader's search finds them:
// those named (in line order), of which the record is read without `skip`;
// `heads` when the two named are first lines, either of which may begin the
// record (the lines between them blank).
struct LinesPutIn {
    QList<qsizetype> named;
    QList<qsizetype> skip;
    bool heads = false;
};
// The note for `putIn` among the lines of the record `id` of `kind` whose
// first line is line `first` (counted from 0), told by the note above that
// fits it: two first lines, two lines skipped, lines named that cannot be told
// apart, or one line, which stands where `place` of it belongs.
QString PutInNote(const LoadNotes& notes, const QStringList& lines, qsizetype first,
                  const LinesPutIn& putIn, const std::function<QString(qsizetype at)>& place,
                  const QString& id, const QString& kind);
// What a note of a record out of shape adds for the lines from `from` up to
// `to` (counted from 0) after the lines it was read from, up to `bound` ("the
// empty line on line 20", "the end of the file"): lines no record begins,
// which may be its own, lines put in among its lines having pushed them out.
// They count as its lines.
QString LinesTakenNote(qsizetype from, qsizetype to, const QString& bound, const QString& id,
                       const QString& kind);

// The note for `word` of line `number` (from 1), which holds `line`, read as a
// number where it stands (`place`: "line 5 of trp_b (its skills)", `field`:
// "a skill word"): a negative number, which no control shows, an empty word
// (two blanks in a row, or a blank at the end), or no number. The caller adds
// what the editor does with the record.
QString UnreadableWordNote(const LoadNotes& notes, qsizetype number, const QString& place,
                           const QString& word, const QString& field, const QString& line);

// A line of a file quoted in a message, cut when it is too long for a box to
// show: no line the game writes, nor any sentence of ours, comes near the
// limit.
QString CutLongLine(const QString& line);
