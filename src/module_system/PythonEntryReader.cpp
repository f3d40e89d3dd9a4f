/*
 * Holds one entry split into its fields and gathers the first fault found while a parser reads
 * them field by field. Every check goes through fail, which keeps only the first reason that is
 * not empty, so the constructor's split and field-count faults come before any that reading finds
 * later.
 */
#include "module_system/PythonEntryReader.h"

#include "module_system/PythonFieldKind.h"

PythonEntryReader::PythonEntryReader(const QString& entry, const PythonEntryShape& shape)
    : entry_(entry), shape_(shape), split_(SplitPythonEntry(entry, shape.opener)) {
    if (!split_.complete)
        fail(UnsplitEntryWhy(entry, shape.opener));
    // Runs even after a failed split; its fault is then dropped, since one is already held.
    if (fieldCount() < shape.requiredFields)
        fail(TooFewFieldsWhy(fieldCount(), shape.requiredFields, QString::fromLatin1(shape.aKind)));
}

void PythonEntryReader::fail(const PythonEntryWhy& why) {
    KeepFirstFault(fault_, pythonRefuses_, entry_, why);
}

void PythonEntryReader::failPlace(int i, PyFieldPlace place) {
    fail(MisplacedFieldWhy(caption(i), field(i), place));
}

void PythonEntryReader::readName(int i, QString& text, bool* computed) {
    // A field the entry does not reach is no fault here; a name Python computes is still checked
    // against the string place.
    if (has(i) && !ReadPythonNameField(field(i), text, computed))
        fail(NoStringWhy(caption(i)));
    else if (computed && *computed)
        checkPlace(i, PyFieldPlace::String);
}

QStringList PythonEntryReader::readListedTerms(int i, const QString& value) {
    // A field the entry does not reach, or an empty one (told already), has no terms.
    if (value.isEmpty())
        return {};
    // Splitting only at the top level keeps a "|" inside brackets or a call within one term; the
    // empty terms of "a||b" are dropped.
    QStringList terms = SplitPythonTopLevel(value, u'|');
    terms.removeAll(QString());
    if (terms.size() > 1) {
        for (const QString& term : terms) {
            if (!IsBarTerm(term))
                fail(NoBarTermWhy(caption(i), term));
        }
    }
    return terms;
}

QStringList PythonEntryReader::readRest(qsizetype first) {
    QStringList rest;
    for (qsizetype i = first; i < fieldCount(); ++i) {
        // The message counts the field from 1 and, unlike checkFilled, names no caption.
        rest.append(field(int(i)).trimmed());
        if (rest.last().isEmpty())
            fail(EmptyFieldWhy(int(i) + 1));
    }
    return rest;
}
