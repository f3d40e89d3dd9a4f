/*
 * Converts a troop's six text lines to a TroopRecord and back, and between that record and the
 * editor's boxes and choices. TroopLineFault checks the words DecodeTroop reads before it indexes
 * them, so decoding can rely on word counts. EncodeTroop writes the same word positions back, and
 * its second form keeps any line whose fields did not change exactly as stored. The tables give
 * each flag checkbox its mask and each skill box its word and hex digit, which the record's flag
 * and skill accessors use. TroopProblem checks typed box text before WithBoxTexts applies it.
 */
#include "text_editors/troops/TroopRecord.h"

#include "shell/EditorMessages.h"

#include <QStringList>

#include <algorithm>

#include <limits>
#include <utility>

// Each entry names a checkbox, its caption and the bit it sets in the low 32 bits of the flags
// word.
const std::array<TroopFlagBox, TroopFlagBoxCount> TroopFlagBoxes = {{
    {"chkHero", "Hero", 0x10},
    {"chkInactive", "Inactive", 0x20},
    {"chkUnkillable", "Unkillable", 0x40},
    {"chkFallDead", "Fall dead", 0x80},
    {"chkNoCapture", "No capture", 0x100},
    {"chkMounted", "Mounted", 0x400},
    {"chkMerchant", "Merchant", 0x1000},
    {"chkBoots", "Boots", 0x100000},
    {"chkArmor", "Armor", 0x200000},
    {"chkHelmet", "Helmet", 0x400000},
    {"chkGloves", "Gloves", 0x800000},
    {"chkHorse", "Horse", 0x1000000},
    {"chkShield", "Shield", 0x2000000},
    {"chkRanged", "Ranged", 0x4000000},
    {"chkUnmoveable", "Unmovable", 0x10000000},
}};

// For each skill, the skill word (0 to 4) and the hex digit within it, counted 1 to 8 from the
// most significant; SkillShift turns the digit into a bit position.
const std::array<TroopSkillBox, TroopSkillBoxCount> TroopSkillBoxes = {{
    {"txtPersuasion", "Persuasion:", 0, 1},
    {"txtPrisonerManagement", "Prisoner mgmt:", 0, 6},
    {"txtLeadership", "Leadership:", 0, 7},
    {"txtTrade", "Trade:", 0, 8},
    {"txtTactics", "Tactics:", 1, 1},
    {"txtPathfinding", "Pathfinding:", 1, 2},
    {"txtSpotting", "Spotting:", 1, 3},
    {"txtInventoryManagement", "Inventory mgmt:", 1, 4},
    {"txtWoundTreatment", "Wound treatment:", 1, 5},
    {"txtSurgery", "Surgery:", 1, 6},
    {"txtFirstAid", "First aid:", 1, 7},
    {"txtEngineer", "Engineer:", 1, 8},
    {"txtHorseArchery", "Horse archery:", 2, 1},
    {"txtLooting", "Looting:", 2, 2},
    {"txtTraining", "Training:", 2, 7},
    {"txtTracking", "Tracking:", 2, 8},
    {"txtWeaponMaster", "Weapon master:", 3, 5},
    {"txtShield", "Shield:", 3, 6},
    {"txtAthletics", "Athletics:", 3, 7},
    {"txtRiding", "Riding:", 3, 8},
    {"txtIronflesh", "Ironflesh:", 4, 4},
    {"txtPowerStrike", "Power strike:", 4, 5},
    {"txtPowerThrow", "Power throw:", 4, 6},
    {"txtPowerDraw", "Power draw:", 4, 7},
}};

const std::array<TroopTextBox, 3> TroopNameBoxes = {{
    {"txtTroopID", "Troop ID:"},
    {"txtTroopName", "Single:"},
    {"txtTroopNamePl", "Plural:"},
}};

const std::array<TroopTextBox, 5> TroopAttributeBoxes = {{
    {"txtTroopSTR", "STR:"},
    {"txtTroopAGI", "AGI:"},
    {"txtTroopINT", "INT:"},
    {"txtTroopCHA", "CHA:"},
    {"txtTroopLvl", "Level"},
}};

const std::array<TroopTextBox, 7> TroopProficiencyBoxes = {{
    {"txtTroopOnehand", "1h weapons:"},
    {"txtTroopTwohand", "2h weapons:"},
    {"txtTroopPolearms", "Polearms:"},
    {"txtTroopBow", "Archery:"},
    {"txtTroopCrossbow", "Crossbows:"},
    {"txtTroopThrowing", "Throwing:"},
    {"txtTroopFirearms", "(Firearms:)"},
}};

const std::array<TroopTextBox, 2> TroopFaceBoxes = {{
    {"txtFace1", "Face code 1:"},
    {"txtFace2", "Face code 2:"},
}};

namespace {

const QString Blank = QStringLiteral(" ");
// An inventory item word of "-1" or "0" marks an empty slot; EncodeTroop fills unused slots with
// "-1 0".
const QString EmptySlot = QStringLiteral("-1");
const QString Zero = QStringLiteral("0");
// Line 1's faction word; the upgrade words follow it.
constexpr int TroopFactionWord = 7;

// Digit 8 sits at bit 0 and digit 1 at bit 28, so Leadership (digit 7) is bits 4 to 7 of word 0.
int SkillShift(int box) {
    return (8 - TroopSkillBoxes[static_cast<std::size_t>(box)].digit) * 4;
}

// Words the game writes as "0" when they carry nothing; an empty word would
// merge with its neighbour's blank.
QString ZeroIfEmpty(const QString& word) {
    return word.isEmpty() ? Zero : word;
}

// Word 7 + k of line 1 (the faction, then the upgrade paths).
QString IndexWord(const TroopRecord& r, std::size_t k) {
    // A number marked TroopNumberHeld is written as the text it was read from, so words
    // DecodeTroop could not fit in an int go back unchanged.
    const int value = k == 0 ? r.faction : k == 1 ? r.upgrade1 : r.upgrade2;
    return value == TroopNumberHeld ? r.heldWords[k] : QString::number(value);
}

bool SameHead(const TroopRecord& a, const TroopRecord& b) {
    // The index words compare as written text, so a held word matches only the same text.
    return a.id == b.id && a.name == b.name && a.plural == b.plural && a.word3 == b.word3 &&
           a.flags == b.flags && a.word5 == b.word5 && a.word6 == b.word6 &&
           IndexWord(a, 0) == IndexWord(b, 0) && IndexWord(a, 1) == IndexWord(b, 1) &&
           IndexWord(a, 2) == IndexWord(b, 2);
}

bool SameLine(int line, const TroopRecord& a, const TroopRecord& b) {
    switch (line) {
    case TroopHeadLine:
        return SameHead(a, b);
    case TroopItemsLine:
        return a.items == b.items;
    case TroopAttribsLine:
        return a.attributes == b.attributes;
    case TroopProfsLine:
        return a.proficiencies == b.proficiencies;
    case TroopSkillsLine:
        // EncodeTroop writes an empty sixth skill word as "0", so the two compare equal here.
        return a.skillWords == b.skillWords &&
               ZeroIfEmpty(a.skillWord5) == ZeroIfEmpty(b.skillWord5);
    default:
        // Any other line number compares as the faces line.
        return a.faces == b.faces;
    }
}

// Puts single blanks between words and none at either end: {"a", "", "b"} gives "a  b".
template <std::size_t N> QString JoinWords(const std::array<QString, N>& words) {
    QString line;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            line += Blank;
        line += words[i];
    }
    return line;
}

} // namespace

void TroopRecord::setSkin(int skin) {
    // Skin is the low 4 bits of the flags word, masked with TroopSkinMask.
    flags.value = flags.value.withBits(0, 4, static_cast<std::uint64_t>(skin) & TroopSkinMask);
}

bool TroopRecord::hasFlag(std::uint32_t mask) const {
    // True only when every bit of the mask is set; CheckTroopFlag returns 2 for a partial match.
    return CheckTroopFlag(static_cast<std::uint32_t>(flags.value.bits(0, 32)), mask) == 1;
}

void TroopRecord::setFlag(std::uint32_t mask, bool on) {
    // Only bits 0 to 31 of the mask are looked at; each one set in it is set or cleared on its
    // own.
    for (int bit = 0; bit < 32; ++bit) {
        if ((mask >> bit) & 1u)
            flags.value = flags.value.withBit(bit, on);
    }
}

int TroopRecord::skill(int box) const {
    const TroopSkillBox& slot = TroopSkillBoxes[static_cast<std::size_t>(box)];
    return static_cast<int>(
        skillWords[static_cast<std::size_t>(slot.word)].value.bits(SkillShift(box), 4));
}

void TroopRecord::setSkill(int box, int level) {
    const TroopSkillBox& slot = TroopSkillBoxes[static_cast<std::size_t>(box)];
    BitWord& word = skillWords[static_cast<std::size_t>(slot.word)].value;
    // The level is masked to 4 bits, so 16 is stored as 0 and 17 as 1.
    word = word.withBits(SkillShift(box), 4, static_cast<std::uint64_t>(level) & 0xFu);
}

QList<QString> TroopWords(const QString& line) {
    // Empty parts are kept so word positions match the file: "  a b" gives "", "", "a", "b".
    return line.split(Blank, Qt::KeepEmptyParts);
}

namespace {

// The magnitude of an optional minus sign and decimal digits; 13 for anything
// else, 6 beyond 64 bits.
std::optional<std::uint64_t> ParseMagnitude(QStringView word, bool& negative,
                                            PendingFailure& failure) {
    negative = word.startsWith(u'-');
    const QStringView digits = negative ? word.mid(1) : word;
    // A lone "-" or an empty word is a type mismatch.
    if (digits.isEmpty()) {
        failure.raise(Err::TypeMismatch);
        return std::nullopt;
    }
    std::uint64_t value = 0;
    bool overflow = false;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') {
            failure.raise(Err::TypeMismatch);
            return std::nullopt;
        }
        const std::uint64_t digit = c.unicode() - u'0';
        // Checked before multiplying so value * 10 + digit never wraps; after an overflow the scan
        // goes on, so a later non-digit still reports a type mismatch.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    if (overflow) {
        failure.raise(Err::Overflow);
        return std::nullopt;
    }
    return value;
}

// A flag, skill or face word that TroopLineFault passed: decimal digits of
// any length, which every such word is.
TroopNumber NumberWord(const QString& word) {
    // Q_ASSERT acts only in debug builds; otherwise a word that fails to parse gives a default
    // BitWord beside its text.
    const std::optional<BitWord> value = BitWord::parse(word);
    Q_ASSERT(value);
    return TroopNumber{word, value.value_or(BitWord())};
}

} // namespace

std::optional<std::int64_t> ParseTroopInt(QStringView word, std::int64_t min, std::int64_t max,
                                          PendingFailure& failure) {
    bool negative = false;
    const std::optional<std::uint64_t> magnitude = ParseMagnitude(word, negative, failure);
    if (!magnitude)
        return std::nullopt;
    // Magnitudes beyond the 64-bit signed range are out of every range asked for.
    if (*magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        failure.raise(Err::Overflow);
        return std::nullopt;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    // "-5" with min 0 fails here as Overflow, while "x" has already failed as TypeMismatch.
    if (value < min || value > max) {
        failure.raise(Err::Overflow);
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> ParseTroopU64(QStringView word, PendingFailure& failure) {
    bool negative = false;
    const std::optional<std::uint64_t> magnitude = ParseMagnitude(word, negative, failure);
    // A minus sign is allowed only on zero: "-0" gives 0 and "-1" is an overflow. A magnitude that
    // failed passes on as nullopt, its failure already raised.
    if (magnitude && negative && *magnitude != 0) {
        failure.raise(Err::Overflow);
        return std::nullopt;
    }
    return magnitude;
}

namespace {

// The words DecodeTroop needs in each of the six lines, empty words counted.
constexpr std::array<int, 6> WordsRead = {10, 0, 7, 8, 5, 10};

// The words of a line that DecodeTroop reads as numbers: bit words, which the
// controls show bits of, or whole numbers of either sign (faction and
// upgrade paths, which a list shows as no row when it has none for them).
struct NumberWordsRead {
    TroopLineIndex line;
    int first;
    int last;
    bool bits;
    const char* field;
};
// Faction and upgrade words may carry a minus sign; flag, skill and face words must be bare
// digits.
constexpr NumberWordsRead NumbersRead[] = {
    {TroopHeadLine, 4, 4, true, "its flags"},
    {TroopHeadLine, TroopFactionWord, TroopFactionWord, false, "its faction"},
    {TroopHeadLine, TroopFactionWord + 1, TroopFactionWord + 2, false, "an upgrade path"},
    {TroopSkillsLine, 0, 4, true, "a skill word"},
    {TroopFacesLine, 2, 9, true, "a face word"},
};

// What keeps word `k` of line `line`, `word`, from being read, when it is one
// read as a number.
std::optional<TroopWordFault> NumberWordFault(TroopLineIndex line, int k, QStringView word) {
    for (const NumberWordsRead& read : NumbersRead) {
        if (read.line != line || k < read.first || k > read.last)
            continue;
        // "-3" as a faction passes, "-3" as flags is an Overflow, and "x" anywhere here is a
        // TypeMismatch.
        const bool minus = word.startsWith(u'-');
        const bool digits = BitWord::reads(minus ? word.mid(1) : word);
        if (!digits || (minus && read.bits)) {
            return TroopWordFault{k, word.toString(), read.field,
                                  digits ? Err::Overflow : Err::TypeMismatch};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TroopWordFault> TroopLineFault(TroopLineIndex line, const QString& text) {
    // The load asks this of every line of every troop: the words read are
    // looked at where they stand, in one pass, and the inventory's hundred
    // and more never.
    const int read = WordsRead[line];
    // A line that is too short is reported with no word number or text.
    const auto tooFew = [] { return TroopWordFault{-1, QString(), "", Err::SubscriptOutOfRange}; };
    const QStringView view(text);
    qsizetype start = 0;
    for (int k = 0; k < read; ++k) {
        // start runs one past the end once the last word is taken: in "a b" with three words read,
        // word 1 ends at 3, start becomes 4 > 3, and word 2 gives tooFew. A trailing blank instead
        // yields one more empty word.
        if (start > view.size()) // the line ended with word k - 1
            return tooFew();
        qsizetype end = start;
        while (end < view.size() && view[end] != u' ')
            ++end;
        const QStringView word = view.sliced(start, end - start);
        start = end + 1;
        // A line short of words is told so, whatever its words hold.
        if (std::optional<TroopWordFault> fault = NumberWordFault(line, k, word))
            return text.count(u' ') + 1 < read ? tooFew() : fault;
    }
    return std::nullopt;
}

std::optional<TroopRecord> DecodeTroop(const TroopLines& lines, PendingFailure& failure) {
    for (int line = TroopHeadLine; line <= TroopFacesLine; ++line) {
        if (const auto fault = TroopLineFault(static_cast<TroopLineIndex>(line),
                                              lines[static_cast<std::size_t>(line)])) {
            // Only the fault's Err is raised; the word and field it names are dropped here.
            failure.raise(fault->number);
            return std::nullopt;
        }
    }
    TroopRecord r;
    // Every index below a line's WordsRead count is now present; the inventory line was not
    // checked, hence its size checks below.
    const QList<QString> head = TroopWords(lines[TroopHeadLine]);
    const QList<QString> attribs = TroopWords(lines[TroopAttribsLine]);
    const QList<QString> profs = TroopWords(lines[TroopProfsLine]);
    const QList<QString> skills = TroopWords(lines[TroopSkillsLine]);
    const QList<QString> faces = TroopWords(lines[TroopFacesLine]);

    r.id = head[0];
    r.name = head[1];
    r.plural = head[2];
    r.word3 = head[3];
    r.word5 = head[5];
    r.word6 = head[6];
    // Every word read as a number below was passed by TroopLineFault above:
    // digits, with a minus sign only where a whole number of either sign
    // stands, so none of them can fail.
    r.flags = NumberWord(head[4]);
    int* const indexes[] = {&r.faction, &r.upgrade1, &r.upgrade2};
    for (std::size_t k = 0; k < r.heldWords.size(); ++k) {
        const QString& word = head[TroopFactionWord + static_cast<int>(k)];
        // A number beyond an int's range, the one way such a word misses its
        // field, is held as read.
        PendingFailure range;
        const auto index =
            ParseTroopInt(word, TroopNumberHeld + 1, std::numeric_limits<int>::max(), range);
        // `range` is local, so a held word never fails the decode; any value outside
        // TroopNumberHeld + 1 to INT_MAX keeps TroopNumberHeld, with its text in heldWords.
        if (index) {
            *indexes[k] = static_cast<int>(*index);
        } else {
            *indexes[k] = TroopNumberHeld;
            r.heldWords[k] = word;
        }
    }

    const QList<QString> slotWords = TroopWords(lines[TroopItemsLine]);
    // Slot k is word 2k (item) and word 2k + 1 (modifier), with words 0 and 1 skipped; empty slots
    // are dropped, so the filled ones close up in order.
    for (int k = 1; k <= TroopSlotCount && 2 * k < slotWords.size(); ++k) {
        const QString& item = slotWords[2 * k];
        if (item.isEmpty() || item == Zero || item == EmptySlot)
            continue;
        r.items.append(
            TroopSlot{item, 2 * k + 1 < slotWords.size() ? slotWords[2 * k + 1] : QString()});
    }

    for (std::size_t i = 0; i < r.attributes.size(); ++i)
        r.attributes[i] = attribs[static_cast<int>(i) + 2];
    for (std::size_t i = 0; i < r.proficiencies.size(); ++i)
        r.proficiencies[i] = profs[static_cast<int>(i) + 1];

    for (std::size_t w = 0; w < r.skillWords.size(); ++w)
        r.skillWords[w] = NumberWord(skills[static_cast<int>(w)]);
    // The sixth skill word is optional and kept as text.
    if (skills.size() > 5)
        r.skillWord5 = skills[5];

    for (std::size_t f = 0; f < r.faces.size(); ++f)
        r.faces[f] = NumberWord(faces[static_cast<int>(f) + 2]);
    return r;
}

std::optional<TroopLines> EncodeTroop(const TroopRecord& r, PendingFailure& failure) {
    // More items than slots can't be written.
    if (r.items.size() > TroopSlotCount) {
        failure.raise(Err::SubscriptOutOfRange);
        return std::nullopt;
    }
    TroopLines lines;
    lines[TroopHeadLine] = JoinWords(
        std::array<QString, 10>{r.id, r.name, r.plural, r.word3, r.flags.written(), r.word5,
                                r.word6, IndexWord(r, 0), IndexWord(r, 1), IndexWord(r, 2)});

    // The shape matches DecodeTroop: two leading blanks, then "item modifier " per slot, so one
    // item itm_a with no modifier gives "  itm_a 0 " followed by "-1 0 " for each slot left.
    QString items = QStringLiteral("  ");
    items.reserve(2 + TroopSlotCount * 8);
    for (const TroopSlot& slot : r.items)
        items += slot.item + Blank + ZeroIfEmpty(slot.modifier) + Blank;
    for (qsizetype k = r.items.size(); k < TroopSlotCount; ++k)
        items += QStringLiteral("-1 0 ");
    lines[TroopItemsLine] = items;

    lines[TroopAttribsLine] = QStringLiteral("  ") + JoinWords(r.attributes);
    lines[TroopProfsLine] = Blank + JoinWords(r.proficiencies);

    QString skills;
    // Each skill word is followed by a blank, the sixth included.
    for (const TroopNumber& word : r.skillWords)
        skills += word.written() + Blank;
    lines[TroopSkillsLine] = skills + ZeroIfEmpty(r.skillWord5) + Blank;

    QString faces = QStringLiteral("  ");
    for (const TroopNumber& word : r.faces)
        faces += word.written() + Blank;
    lines[TroopFacesLine] = faces;
    return lines;
}

std::optional<TroopLines> EncodeTroop(const TroopRecord& record, const TroopLines& stored,
                                      PendingFailure& failure) {
    std::optional<TroopLines> lines = EncodeTroop(record, failure);
    if (!lines)
        return std::nullopt;
    PendingFailure ignored;
    const std::optional<TroopRecord> old = DecodeTroop(stored, ignored);
    // If the stored lines no longer decode, the fresh encoding is used for all six.
    if (!old)
        return lines;
    // A line whose fields equal the old record's is taken from storage word for word, so text past
    // the words read, such as extra head words or unusual spacing, survives an edit elsewhere.
    for (int line = 0; line < 6; ++line) {
        if (SameLine(line, record, *old))
            (*lines)[static_cast<std::size_t>(line)] = stored[static_cast<std::size_t>(line)];
    }
    return lines;
}

QString SkillBoxText(int level) {
    // 10 is shown as "10" and other levels as one uppercase hex digit, with 11 as "B"; the level
    // is masked to 4 bits first.
    if (level == 10)
        return QStringLiteral("10");
    return QString(QChar(u"0123456789ABCDEF"[level & 0xF]));
}

std::optional<int> SkillLevelFromBox(QStringView text) {
    // An empty box reads as level 0.
    if (text.isEmpty())
        return 0;
    if (text.size() == 1) {
        const QChar c = text[0].toUpper();
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return std::nullopt;
    }
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Two decimal digits up to 15 are accepted, so "12" gives 12 while "16" and "0A" are rejected.
    if (text.size() == 2 && isDigit(text[0]) && isDigit(text[1])) {
        const int level = (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
        if (level <= 15)
            return level;
    }
    return std::nullopt;
}

QString FaceBoxText(const std::array<std::uint64_t, 4>& words) {
    QString text = QStringLiteral("0x");
    for (std::uint64_t word : words)
        text += CHex_2(Decimal::fromU64(word)).rightJustified(16, u'0').toLower();
    return text;
}

std::array<std::uint64_t, 4> FaceWordsFromBox(const QString& text) {
    std::array<std::uint64_t, 4> words{};
    for (int i = 0; i < 4; ++i) {
        // A chunk holds at most 16 digits, so its value always fits.
        const std::optional<Decimal> value = Hex2Dec(QStringView(text).mid(2 + 16 * i, 16));
        // Text shorter than 66 characters gives short or empty chunks, and an empty chunk sums to
        // 0.
        words[static_cast<std::size_t>(i)] = value ? value->toU64().value_or(0) : 0;
    }
    return words;
}

bool IsFaceBoxText(QStringView text) {
    const auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // The "0x" prefix must be lowercase, while the 64 digits may be in either case.
    return text.size() == 66 && text.startsWith(u"0x") &&
           std::all_of(text.begin() + 2, text.end(), hex);
}

bool IsSingleWord(const QString& text) {
    return !text.isEmpty() && !text.contains(Blank);
}

namespace {

// "Leadership:" or "(Firearms:)" as a message names the box.
QString BoxName(const char* caption) {
    QString name = QLatin1String(caption);
    // "(Firearms:)" becomes "Firearms".
    name.remove(u':').remove(u'(').remove(u')');
    return name;
}

// A word read from the file goes back as it stood; text the user put in a
// number box holds digits only, as the box's keys let through.
QString DigitsProblem(const QString& typed, const QString& shown, const char* caption) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // An empty text passes the digits test, so WordsProblem checks for emptiness first; hex
    // letters typed in a skill box are refused unless they equal the shown text.
    if (typed == shown || std::all_of(typed.begin(), typed.end(), digit))
        return QString();
    return DigitsOnlyText(BoxName(caption));
}

template <std::size_t N>
QString WordsProblem(const std::array<QString, N>& typed, const std::array<QString, N>& shown,
                     const std::array<TroopTextBox, N>& boxes) {
    for (std::size_t i = 0; i < N; ++i) {
        // Boxes are checked in array order, and the first problem found is returned.
        if (!IsSingleWord(typed[i]))
            return QStringLiteral("'%1' must not be empty or hold blanks!")
                .arg(BoxName(boxes[i].caption));
        if (QString problem = DigitsProblem(typed[i], shown[i], boxes[i].caption);
            !problem.isEmpty())
            return problem;
    }
    return QString();
}

// Face `face` (0 or 1) as its box shows it: the face code, or the four words
// as read when one of them is beyond the 64 bits a face code gives each.
QString FaceBoxOf(const TroopRecord& r, std::size_t face) {
    std::array<std::uint64_t, 4> code{};
    QStringList read;
    bool fits = true;
    for (std::size_t k = 0; k < code.size(); ++k) {
        const TroopNumber& word = r.faces[4 * face + k];
        const std::optional<std::uint64_t> value = word.value.toU64();
        fits = fits && value.has_value();
        code[k] = value.value_or(0);
        read.append(word.written());
    }
    // The joined-words form fails IsFaceBoxText, so WithBoxTexts leaves such faces as they are,
    // and TroopProblem accepts that form only if it is unchanged.
    return fits ? FaceBoxText(code) : read.join(Blank);
}

} // namespace

TroopBoxTexts TroopBoxTextsOf(const TroopRecord& r) {
    TroopBoxTexts texts{{r.id, r.name, r.plural}, r.attributes, r.proficiencies, {}, {}};
    for (int box = 0; box < TroopSkillBoxCount; ++box)
        texts.skills[static_cast<std::size_t>(box)] = SkillBoxText(r.skill(box));
    texts.faces = {FaceBoxOf(r, 0), FaceBoxOf(r, 1)};
    return texts;
}

QString TroopProblem(const TroopBoxTexts& typed, const TroopBoxTexts& shown, TextCoding coding) {
    // Checks run in box order and stop at the first problem; an empty result means every box can
    // be stored. Names are checked for emptiness and for characters `coding` can't hold, not for
    // digits.
    for (std::size_t i = 0; i < typed.names.size(); ++i) {
        const QString name = BoxName(TroopNameBoxes[i].caption);
        if (typed.names[i].isEmpty())
            return QStringLiteral("'%1' must not be empty!").arg(name);
        if (const QString c = FirstUnstorableChar(typed.names[i], coding); !c.isEmpty())
            return UnstorableCharText(name, c, QStringLiteral("troops.txt"));
    }
    if (QString problem = WordsProblem(typed.attributes, shown.attributes, TroopAttributeBoxes);
        !problem.isEmpty())
        return problem;
    if (QString problem =
            WordsProblem(typed.proficiencies, shown.proficiencies, TroopProficiencyBoxes);
        !problem.isEmpty())
        return problem;
    for (std::size_t i = 0; i < typed.skills.size(); ++i) {
        const char* caption = TroopSkillBoxes[i].caption;
        if (QString problem = DigitsProblem(typed.skills[i], shown.skills[i], caption);
            !problem.isEmpty())
            return problem;
        // Empty text gets past both checks as level 0.
        if (!SkillLevelFromBox(typed.skills[i]))
            return QStringLiteral("Value of '%1' must be a number between 0 and 15!")
                .arg(BoxName(caption));
    }
    for (std::size_t i = 0; i < typed.faces.size(); ++i) {
        // A face box shown as four words (see FaceBoxOf) passes only if left unchanged.
        if (typed.faces[i] != shown.faces[i] && !IsFaceBoxText(typed.faces[i]))
            return QStringLiteral("'%1' must be \"0x\" followed by 64 hexadecimal digits, as the "
                                  "game shows a face code!")
                .arg(BoxName(TroopFaceBoxes[i].caption));
    }
    return QString();
}

TroopRecord WithBoxTexts(TroopRecord r, const TroopBoxTexts& typed) {
    r.id = typed.names[0];
    r.name = typed.names[1];
    r.plural = typed.names[2];
    r.attributes = typed.attributes;
    r.proficiencies = typed.proficiencies;
    // Expects text that TroopProblem accepted; a skill box that doesn't read stores 0.
    for (int box = 0; box < TroopSkillBoxCount; ++box)
        r.setSkill(box, SkillLevelFromBox(typed.skills[static_cast<std::size_t>(box)]).value_or(0));
    for (std::size_t face = 0; face < typed.faces.size(); ++face) {
        // Boxes not in the 0x form keep the record's face words.
        if (!IsFaceBoxText(typed.faces[face]))
            continue;
        const auto words = FaceWordsFromBox(typed.faces[face]);
        for (std::size_t k = 0; k < words.size(); ++k)
            r.faces[4 * face + k].value = BitWord::fromU64(words[k]);
    }
    return r;
}

TroopChoices TroopChoicesOf(const TroopRecord& r) {
    TroopChoices c;
    const int numbers[] = {r.faction, r.upgrade1, r.upgrade2};
    for (std::size_t k = 0; k < c.rows.size(); ++k)
        c.rows[k] = numbers[k] == TroopNumberHeld ? -1 : numbers[k];
    c.skin = r.skin();
    for (std::size_t i = 0; i < c.flags.size(); ++i)
        c.flags[i] = r.hasFlag(TroopFlagBoxes[i].mask);
    return c;
}

TroopRecord WithChoices(TroopRecord r, const TroopChoices& c) {
    int* const numbers[] = {&r.faction, &r.upgrade1, &r.upgrade2};
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        // A negative row or skin leaves the record's value, so a held word is written back as
        // read.
        if (c.rows[k] >= 0)
            *numbers[k] = c.rows[k];
    }
    if (c.skin >= 0)
        r.setSkin(c.skin);
    for (std::size_t i = 0; i < c.flags.size(); ++i)
        r.setFlag(TroopFlagBoxes[i].mask, c.flags[i]);
    return r;
}

QString CHex(std::uint64_t value) {
    // Gives the low 32 bits as 8 uppercase hex digits, so 31 gives "0000001F".
    return QStringLiteral("%1").arg(value & 0xFFFFFFFFu, 8, 16, QChar(u'0')).toUpper();
}

QString CHex_2(const Decimal& value) {
    Decimal::Magnitude m = value.magnitude();
    QString digits;
    // Digits are uppercase with no leading zeros, and zero gives an empty string.
    while (m != 0) {
        digits.prepend(QChar(u"0123456789ABCDEF"[static_cast<int>(m & 0xF)]));
        m >>= 4;
    }
    return digits;
}

std::optional<Decimal> Hex2Dec(QStringView text) {
    // An optional "&h" prefix in either case is dropped, and more than 23 digits give nullopt. A
    // character that is not a hex digit counts as digit 0, so "&hFF" is 255 and "1G" is 16.
    if (text.startsWith(u"&h", Qt::CaseInsensitive))
        text = text.mid(2);
    if (text.size() > 23)
        return std::nullopt;
    Decimal::Magnitude sum = 0;
    for (QChar c : text) {
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        sum = (sum << 4) | static_cast<Decimal::Magnitude>(digit);
    }
    return Decimal::fromMagnitude(sum);
}

int CheckTroopFlag(std::uint32_t value, std::uint32_t flag) {
    // Returns 0 when no bit of `flag` is set, 1 when all are and 2 when only some are: value 0x10
    // with flag 0x30 gives 2.
    const std::uint32_t r = value & flag;
    if (r == 0)
        return 0;
    return r == flag ? 1 : 2;
}
