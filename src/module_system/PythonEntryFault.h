#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <utility>

// Why an entry of a module-system list could not be read completely. The
// parser of each editor tells the first fault it finds in these words, and
// both the note at open and the refusal of a show give them, so that the
// three editors say alike what is wrong: "the entry "id" " and the fault.

// What is wrong with an entry (one of the texts below), and whether Python
// can't read the entry either: only then is the user asked to check its syntax.
struct PythonEntryWhy {
    QString text;
    bool pythonRefuses = false;
    PythonEntryWhy(QString words, bool refused = false)
        : text(std::move(words)), pythonRefuses(refused) {}
};

// The sentence on `entry`, named by its id, and what is wrong with it (`why`).
QString PythonEntryFault(QStringView entry, const QString& why);
// A parser's record of the first fault it finds in `entry`: the sentence
// (PythonEntryFault) into an empty `fault`, and whether Python refuses it.
// An empty `why` is no fault.
void KeepFirstFault(QString& fault, bool& pythonRefuses, QStringView entry,
                    const PythonEntryWhy& why);

// What is wrong with an entry that SplitPythonEntry does not find complete:
// it does not open with `opener`, a string in it is not closed on its line
// (nor continued by a backslash: Python can't read it either), its closing
// bracket is not in it (the loader could not join its lines), a string in it
// goes on over a line break, or more than a comma follows its closing bracket
// (two commas: Python can't read it either).
PythonEntryWhy UnsplitEntryWhy(QStringView entry, QChar opener);
// It holds `found` fields where `aKind` ("a troop") holds at least `needed`.
QString TooFewFieldsWhy(qsizetype found, int needed, const QString& aKind);
// Its field `number` (counted from 1; `caption` as the editor names it, or
// empty) is empty: two commas follow each other, which Python can't read.
PythonEntryWhy EmptyFieldWhy(int number, const QString& caption = QString());
// Its `caption` (an id or a name) is no string, nor a name Python computes.
QString NoStringWhy(const QString& caption);
// Its `caption` joins `term` to other terms with "|", and that term does not
// stand apart from them (IsBarTerm), so the editor cannot list the terms.
QString NoBarTermWhy(const QString& caption, const QString& term);
// Its `caption` is no list the editor can read, nor one Python computes.
QString NoListWhy(const QString& caption);

// What must stand in a place of an entry: a string (a name), one value (a
// flag, a number, a faction), a list (meshes, an inventory, members).
enum class PyFieldPlace { String, OneValue, List };
// Its `caption`, written as `field`, is of a kind that cannot stand in its
// `place` whatever the module computes: a list or a number where a string
// belongs, a list where one value belongs, a string or a number where a list
// belongs. So the fields are read a place off: one was left out before it, or
// one too many put in. Empty where it can stand: a name, a call, a sum, any
// other expression may give what belongs there.
QString MisplacedFieldWhy(const QString& caption, QStringView field, PyFieldPlace place);
// Whether `field` may stand in `place` (MisplacedFieldWhy tells nothing):
// what is typed into a field must, or the entry would not read back.
bool PythonFieldFits(QStringView field, PyFieldPlace place);
