/*
 * Reads and writes troops in the six per-line string tables, keeping TroopID and TroopName in step
 * with the head line, and builds the list rows, link searches, question texts and part copies that
 * the troop editor uses. Every table is indexed by troop number 0 to TroopMax, so AppendTroop and
 * RemoveLastTroop resize all of them together before TroopMax changes. Lookups go through value(),
 * so an index past a table reads as empty text.
 */
#include "text_editors/troops/TroopTables.h"

#include "text_editors/RecordRows.h"
#include "textfiles/modTextFactions.h"
#include "textfiles/modTextFiles.h"
#include "textfiles/modTextItems.h"
#include "textfiles/modTextTroops.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// The blank line that parts the paragraphs of the question texts below.
const QString Paragraph = QStringLiteral("\r\n\r\n");

// The per-troop line tables in record order.
const std::array<QStringList*, 6> LineTables = {&TroopLine,     &TroopItemLine,  &TroopAttribLine,
                                                &TroopProfLine, &TroopSkillLine, &TroopFaceLine};

// A missing word reads as empty text, so a short head line stores an empty id or name rather than
// failing.
QString Word(const QList<QString>& words, int i) {
    return i < words.size() ? words[i] : QString();
}

// "0" is the no-upgrade word, so it never links, not even to troop 0. A word that is no number
// parses to nothing and links to nothing; its failure is dropped.
bool LinksTo(const QString& word, int target) {
    if (word == QStringLiteral("0"))
        return false;
    PendingFailure ignored;
    const auto index = ParseTroopInt(word, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max(), ignored);
    return index && *index == target;
}

} // namespace

// A troop number beyond the tables gives six empty lines, since value() returns empty text there.
TroopLines StoredTroop(int i) {
    TroopLines lines;
    for (std::size_t l = 0; l < LineTables.size(); ++l)
        lines[l] = LineTables[l]->value(i);
    return lines;
}

// The index must already exist in every table, because operator[] writes in place. Id and name are
// taken again from words 0 and 1 of the new head line.
void StoreTroop(int i, const TroopLines& lines) {
    for (std::size_t l = 0; l < LineTables.size(); ++l)
        (*LineTables[l])[i] = lines[l];
    const QList<QString> words = TroopWords(lines[TroopHeadLine]);
    TroopID[i] = Word(words, 0);
    TroopName[i] = Word(words, 1);
}

// The new troop takes index TroopMax + 1. For example, TroopMax 10 gives k = 11 and tables of 12
// rows, resized before StoreTroop writes row 11.
int AppendTroop(const TroopLines& lines) {
    const int k = TroopMax + 1;
    for (QStringList* table : LineTables)
        table->resize(k + 1);
    TroopID.resize(k + 1);
    TroopName.resize(k + 1);
    StoreTroop(k, lines);
    TroopMax = k;
    KeepTroopInserted(k);
    return k;
}

// Troop 0 is never removed. KeepTroopRemoved gets the old last index, before TroopMax drops.
bool RemoveLastTroop() {
    if (TroopMax < 1)
        return false;
    KeepTroopRemoved(TroopMax);
    TroopMax -= 1;
    for (QStringList* table : LineTables)
        table->resize(TroopMax + 1);
    TroopID.resize(TroopMax + 1);
    TroopName.resize(TroopMax + 1);
    return true;
}

QString TroopRowText(int i) {
    return RecordRow(i, TroopID.value(i), TroopName.value(i));
}

QStringList TroopListRows() {
    QStringList rows;
    rows.reserve(TroopMax + 1);
    for (int i = 0; i <= TroopMax; ++i)
        rows.append(TroopRowText(i));
    return rows;
}

// Row i stands for upgrade number i, so a list row index is the number the record holds.
QStringList UpgradeComboRows() {
    QStringList rows;
    rows.reserve(TroopMax + 1);
    // std::max keeps the "no upgrade" row even when TroopMax is below 0.
    for (int i = 0; i <= std::max(TroopMax, 0); ++i)
        rows.append(UpgradeComboRow(i));
    return rows;
}

QString UpgradeComboRow(int i) {
    if (i == 0)
        return QStringLiteral("0.  no upgrade");
    return QString::number(i) + QStringLiteral(".  ") + TroopID.value(i);
}

QStringList FactionComboRows() {
    QStringList rows;
    // Faction 0 has a fixed row, and the rows for factions 1 to FactionMax follow it.
    rows.append(QStringLiteral("0 - fac_no_faction  (No_Faction)"));
    for (int i = 1; i <= FactionMax; ++i)
        rows.append(QString::number(i) + QStringLiteral(" - ") + FactionID.value(i) +
                    QStringLiteral("  (") + FactionName.value(i) + QStringLiteral(")"));
    return rows;
}

QStringList AvailableItemRows() {
    QStringList rows;
    rows.reserve(ItemMax + 1);
    for (int i = 0; i <= ItemMax; ++i)
        rows.append(QString::number(i) + QStringLiteral(" - ") + ItemID.value(i) +
                    QStringLiteral("  (") + ItemName.value(i) + QStringLiteral(")"));
    return rows;
}

// Shows the name before the id, the reverse of AvailableItemRows.
QString FilteredItemRow(int i) {
    return QString::number(i) + QStringLiteral(" - ") + ItemName.value(i) + QStringLiteral(" (") +
           ItemID.value(i) + QStringLiteral(")");
}

QList<int> MatchingTroops(const QString& filter) {
    return MatchingRecords(TroopName, TroopID, 0, TroopMax, filter);
}

// The search starts at item 1, while troops start at 0.
QList<int> MatchingItems(const QString& filter) {
    return MatchingRecords(ItemName, ItemID, 1, ItemMax, filter);
}

// Words 8 and 9 of the head line are the two upgrade paths. A head line of fewer than ten words is
// skipped, and a target of 0 never matches because of LinksTo.
QList<int> TroopsLinkedTo(int target) {
    QList<int> linked;
    for (int i = 0; i <= TroopMax; ++i) {
        const QList<QString> words = TroopWords(TroopLine.value(i));
        if (words.size() < 10)
            continue;
        if (LinksTo(words[8], target) || LinksTo(words[9], target))
            linked.append(i);
    }
    return linked;
}

QString UnreadableTroopText(int troop) {
    return UnreadableRecordText(QStringLiteral("Troop # ") + QString::number(troop), TroopsHead,
                                QStringLiteral("lines"));
}

QString AddTroopQuestion(int shown) {
    return QStringLiteral("The form will be filled with data from troop # ") +
           QString::number(shown) + QStringLiteral("!") + Paragraph +
           QStringLiteral("Hit 'Add troop' in the form to complete the process.") +
           QStringLiteral("Selecting a troop from the list will abort adding a troop.") +
           Paragraph + QStringLiteral("Do you want to continue?");
}

// Each linked troop number is followed by one blank.
QString DeleteLastTroopQuestion() {
    QString linked;
    for (int i : TroopsLinkedTo(TroopMax))
        linked += QString::number(i) + QStringLiteral(" ");
    QString text = QStringLiteral("WARNING!") + Paragraph +
                   QStringLiteral("This will delete the LAST troop (# ") +
                   QString::number(TroopMax) + QStringLiteral(") in the list, and it's highly ") +
                   QStringLiteral("recommended that you only delete your own added troops!") +
                   QStringLiteral("\r\n") +
                   QStringLiteral("Don't forget to remove all links (upgrade path, "
                                  "party_templates.txt) ") +
                   QStringLiteral("to this troop!") + Paragraph;
    if (!linked.isEmpty())
        text += QStringLiteral("The following troops have linked upgrade paths to the troop you "
                               "want to delete: ") +
                Paragraph + linked + Paragraph;
    return text + QStringLiteral("Do you want to continue?");
}

// The head line is re-split for each target. When either head line lacks ten words, the failure is
// raised but the loop goes on, and the other chosen lines are still copied.
void CopyTroops(int source, const QList<int>& targets, const TroopCopyParts& parts,
                PendingFailure& failure) {
    for (int t : targets) {
        const QList<QString> s = TroopWords(TroopLine.value(source));
        QList<QString> words = TroopWords(TroopLine.value(t));
        if (s.size() < 10 || words.size() < 10) {
            failure.raise(Err::SubscriptOutOfRange);
        } else {
            // The target's head line keeps only its first ten words. Word 4 is the flag word and
            // word 7 is the faction.
            words.resize(10);
            if (parts.flags)
                words[4] = s[4];
            if (parts.faction)
                words[7] = s[7];
            TroopLine[t] = words.join(u' ');
        }
        if (parts.items)
            TroopItemLine[t] = TroopItemLine.value(source);
        if (parts.stats)
            TroopAttribLine[t] = TroopAttribLine.value(source);
        if (parts.proficiencies)
            TroopProfLine[t] = TroopProfLine.value(source);
        if (parts.skills)
            TroopSkillLine[t] = TroopSkillLine.value(source);
        if (parts.faces)
            TroopFaceLine[t] = TroopFaceLine.value(source);
    }
}
