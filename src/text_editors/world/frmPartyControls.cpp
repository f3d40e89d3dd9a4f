/*
 * Holds helpers shared by the party and party-template windows: a check that refuses the first
 * typed word the file's coding cannot store, a row chooser for stored indexes, and the
 * flag-and-personality control group. show picks level rows by index, so it relies on fillRows
 * having listed them first.
 */
#include "text_editors/world/frmPartyControls.h"

#include "platform/TextFile.h"
#include "platform/gui/Controls.h"
#include "platform/gui/ToggleList.h"
#include "shell/EditorMessages.h"

#include <algorithm>

bool RefuseUnstorable(const QList<TypedWord>& words, const QString& file, TextCoding coding) {
    for (const TypedWord& word : words) {
        // The words are checked in the given order and only the first unstorable one is reported,
        // so the caller's list order decides which box the message names.
        if (const QString c = FirstUnstorableChar(word.text, coding); !c.isEmpty()) {
            RefuseUnstorableChar(word.box, c, file);
            return true;
        }
    }
    return false;
}

void ShowStoredRow(ComboBox* combo, int index) {
    combo->setListIndex(index);
}

void PartyFlagControls::fillRows() const {
    QStringList flagRows;
    for (const PartyFlagRow& row : PartyFlagRows)
        flagRows.append(QLatin1String(row.text));
    flags->setRows(flagRows);
    QStringList levels;
    // Level N is row N, from 0 to 15, so a stored courage or aggressiveness of 7 is row 7.
    for (int level = 0; level < 16; ++level)
        levels.append(QString::number(level));
    for (ComboBox* list : {aggressiveness, courage}) {
        list->setRows(levels);
        list->setListIndex(0);
    }
}

void PartyFlagControls::show(const std::array<bool, PartyFlagCount>& rows,
                             const Personality& personality) const {
    flags->setValues(QList<bool>(rows.begin(), rows.end()));
    courage->setListIndex(personality.courage);
    aggressiveness->setListIndex(personality.aggressiveness);
    banditness->setValue(personality.banditness);
}

std::array<bool, PartyFlagCount> PartyFlagControls::rows() const {
    std::array<bool, PartyFlagCount> rows{};
    const QList<bool> on = flags->values();
    // A toggle list with fewer values than PartyFlagCount leaves the remaining rows false, and
    // extra values are dropped, so the array never overruns.
    std::copy_n(on.begin(), std::min<qsizetype>(on.size(), PartyFlagCount), rows.begin());
    return rows;
}

Personality PartyFlagControls::personality() const {
    // Each level is taken from its row index, which holds because fillRows lists level N at row N.
    return {courage->listIndex(), aggressiveness->listIndex(), banditness->value()};
}
