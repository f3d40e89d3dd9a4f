#pragma once

#include "platform/TextFile.h"
#include "text_editors/world/PartyFlags.h"
#include "text_editors/world/WorldWords.h"

#include <array>

class CheckBox;
class ComboBox;
class ToggleList;

// Refuses the first of `words` that holds a character `file`, of `coding`,
// cannot store (FirstUnstorableChar), with the box that names its field;
// returns whether one did.
bool RefuseUnstorable(const QList<TypedWord>& words, const QString& file, TextCoding coding);

// Chooses row `index` of `combo`, a list of records (the factions, the party
// templates, the troops, the parties), of the game's values (the AI
// behaviours) or of map icons. An index the list has no row for is no fault of
// the record: the files of one module out of step (a faction beyond
// factions.txt, an icon beyond map_icons.txt, or any icon of a module whose
// map_icons.txt is empty or missing), or a number the module's build wrote
// that no row stands for, beyond every list or below 0 (-1 for none, or
// another). No row is chosen, so nothing of the record shown before stays on
// the screen, nothing is reported, and the update keeps the stored index.
void ShowStoredRow(ComboBox* combo, int index);

// The flag list and the three personality controls of the party and the
// party-template windows, which show the same words the same way.
struct PartyFlagControls {
    ToggleList* flags = nullptr;
    ComboBox* courage = nullptr;
    ComboBox* aggressiveness = nullptr;
    CheckBox* banditness = nullptr;

    // Lists the sixteen flag rows and the levels 0-15, with level 0 chosen.
    void fillRows() const;
    // Shows `rows` on the flag list and `personality`; runs no flag handler.
    void show(const std::array<bool, PartyFlagCount>& rows, const Personality& personality) const;
    // The flag list's rows as they stand.
    std::array<bool, PartyFlagCount> rows() const;
    // The personality the three controls show.
    Personality personality() const;
};
