#pragma once

#include "module_system/PythonEntryFault.h"
#include "module_system/PythonText.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// The reading of one entry of a module-system list, field by field, shared by
// the parsers of the editors: each reads the fields it knows in their order,
// and the first fault found is the one told (KeepFirstFault), so that the
// note at open and the refusal of a show say the same of an entry.

// What a parser knows of its entries before reading one: the bracket that
// opens them, how many fields they hold at least, what one of them is called
// in a message ("a troop") and how the editor names field `i` (from 0).
struct PythonEntryShape {
    QChar opener;
    int requiredFields;
    const char* aKind;
    QString (*caption)(int i);
};

class PythonEntryReader {
public:
    // Splits `entry`, which must outlive the reader, into its fields
    // (SplitPythonEntry). An entry that does not split completely is its first
    // fault (UnsplitEntryWhy), one with fewer fields than `shape` needs the next.
    PythonEntryReader(const QString& entry, const PythonEntryShape& shape);

    qsizetype fieldCount() const { return split_.fields.size(); }
    bool has(int i) const { return i < split_.fields.size(); }
    // Field `i` as written, blanks and all; `has(i)` must hold.
    const QString& field(int i) const { return split_.fields[i]; }
    QString caption(int i) const { return shape_.caption(i); }
    // What follows the entry on its element: a comment, with the blanks before it.
    const QString& trailer() const { return split_.trailer; }

    // Keeps `why` when it is the first fault found; an empty `why` is none.
    void fail(const PythonEntryWhy& why);
    // Gives a parse result the first fault (empty: the entry read completely)
    // and whether Python refuses the entry too.
    template <class Parse> void tell(Parse& parse) const {
        parse.fault = fault_;
        parse.pythonRefuses = pythonRefuses_;
        parse.complete = fault_.isEmpty();
    }

    // Field `i`, where the entry holds it, is of a kind that cannot stand in
    // `place` (MisplacedFieldWhy): the fields are read a place off.
    void checkPlace(int i, PyFieldPlace place) {
        // Inline, the words out of line: a scan asks this of every field of
        // every entry, and most fit.
        if (has(i) && !PythonFieldFits(field(i), place))
            failPlace(i, place);
    }
    // Reads the id or a name in field `i` into `text` (ReadPythonNameField:
    // where `computed` is given, an expression Python computes is taken too).
    // A field that is neither is a fault, and so is a computed name of a kind
    // that cannot stand where a name belongs.
    void readName(int i, QString& text, bool* computed = nullptr);
    // Field `i` as the parser keeps it, `compact` (its blanks removed), is
    // empty where the entry holds it: two commas follow each other.
    void checkFilled(int i, const QString& compact) {
        if (compact.isEmpty() && has(i))
            fail(EmptyFieldWhy(i + 1, caption(i)));
    }
    // Field `i` with its blanks outside strings removed (CompactPythonBlanks),
    // empty where the entry ends before it. An empty field is a fault, and so
    // is one of a kind that cannot stand in `place` where a place is given.
    QString readValue(int i, std::optional<PyFieldPlace> place = PyFieldPlace::OneValue) {
        const QString value = has(i) ? CompactPythonBlanks(field(i)) : QString();
        checkFilled(i, value);
        if (place)
            checkPlace(i, *place);
        return value;
    }
    // The terms of `value`, field `i`, joined by "|", empty ones left out. The
    // editor writes them back in the order of its own lists, which keeps their
    // value only while each of them is a plain term of the bar (IsBarTerm):
    // where there are more than one, the first that is not is a fault.
    QStringList readListedTerms(int i, const QString& value);
    // The fields from `first` on, which the editor does not know, trimmed and
    // kept as written; an empty one is a fault.
    QStringList readRest(qsizetype first);

private:
    void failPlace(int i, PyFieldPlace place);

    const QString& entry_;
    const PythonEntryShape& shape_;
    PythonEntryFields split_;
    QString fault_;
    bool pythonRefuses_ = false;
};
