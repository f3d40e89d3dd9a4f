/*
 * Decodes a party's first line into a PartyRecord and rebuilds that line from an edited record,
 * rewriting only the words whose fields differ from those read from the stored line. DecodeParty
 * reads each word through LineWords, which raises faults into the caller's PendingFailure and
 * tracks whether the line read whole. EncodeParty first decodes the stored line itself, with its
 * faults discarded, and writes nothing unless that read was complete. SetShownMembers merges the
 * editor's member rows with the extra members it keeps, and PartyProblem checks the typed boxes
 * before an encode.
 */
#include "text_editors/world/PartyRecord.h"

#include "text_editors/world/WorldWords.h"

#include <QStringList>

#include <algorithm>

namespace {

// Word positions count from 0 in the line split at every single blank; words with no enumerator
// here are never written by EncodeParty.
enum PartyWord {
    IdWord = 4,
    NameWord = 5,
    FlagsWord = 6,
    MenuWord = 7,
    TemplateWord = 8,
    FactionWord = 9,
    PersonalityWord = 10,
    PersonalityAgainWord = 11,
    AiBehaviourWord = 12,
    AiTargetWord = 13,
    PosXWord = 15,
    PosYWord = 16,
    MemberCountWord = 22,
    FirstMemberWord = 23,
};
constexpr int MemberWords = 4;

// Position words the game writes three times: the default behaviour location
// twice, then the position.
constexpr int PosXCopies[] = {PosXWord, 17, 19};
constexpr int PosYCopies[] = {PosYWord, 18, 20};

// Member m starts at 23 + 4m, so member 0 takes words 23-26 and member 2 starts at 31.
int MemberWord(int member) {
    return FirstMemberWord + MemberWords * member;
}

QString FlagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A negative row means none was chosen and yields the stored value: Resolved(-1, 7) is 7,
// Resolved(3, 7) is 3.
int Resolved(int row, int stored) {
    return row < 0 ? stored : row;
}

// Whether the words after the members, `rest`, are more member words: whole
// numbers where the game ends the line (with its closing blank, maybe). Then
// the member count announces fewer members than the line holds, so a word of
// the line before them was lost or the count is not the line's.
bool MoreMemberWords(const QStringList& rest) {
    // A trailing empty word is the closing blank and is not counted. For example, {"5", "0", ""}
    // gives 2 words, both whole, so true; an empty rest, or one holding only the blank, gives
    // false.
    const qsizetype words =
        !rest.isEmpty() && rest.last().isEmpty() ? rest.size() - 1 : rest.size();
    return words > 0 && std::all_of(rest.begin(), rest.begin() + words, IsWholeNumber);
}

} // namespace

PartyRead DecodeParty(const QString& line, PendingFailure& failure) {
    LineWords w(line, failure);
    PartyRead read;
    PartyRecord& r = read.record;
    r.id = w.text(IdWord);
    r.name = w.text(NameWord);
    r.flags = DecodePartyFlags(w.bits(FlagsWord));
    r.menu = w.text(MenuWord);
    r.partyTemplate = w.index(TemplateWord);
    r.faction = w.index(FactionWord);
    r.personality = DecodePersonality(w.bits(PersonalityWord));
    r.aiBehaviour = w.index(AiBehaviourWord);
    r.aiTarget = w.index(AiTargetWord);
    r.posX = w.text(PosXWord);
    r.posY = w.text(PosYWord);
    // A count that cannot be read, or is below 0, comes back negative, so the loop does not run.
    const int count = w.count(MemberCountWord);
    for (int m = 0; m < count; ++m) {
        // Member m's last word is MemberWord(m + 1) - 1. With 27 words, member 0 (23-26) fits, but
        // member 1 would need 31 words, so the line is short.
        if (MemberWord(m + 1) > w.size()) {
            w.missing();
            break;
        }
        // The game writes each member as four whole numbers; an empty word
        // among them (the closing blank's) means one was lost.
        const int first = MemberWord(m);
        const int troop = w.index(first);
        const QString troops = w.number(first + 1);
        // The third word is only checked to be a whole number; EncodeParty keeps it as stored.
        w.number(first + 2);
        r.members.append({troop, troops, w.bits(first + 3).testBit(0)});
    }
    // This is checked only on an otherwise whole read, so a line already at fault is not flagged
    // twice, and a failed count never reaches mid.
    if (w.complete() && MoreMemberWords(w.words().mid(MemberWord(count))))
        w.missing();
    read.complete = w.complete();
    read.unreadable = w.unreadable();
    return read;
}

std::optional<QString> EncodeParty(const PartyRecord& r, const QString& stored,
                                   PendingFailure& failure) {
    // Faults in the stored line are not reported from here; the only failure an encode raises is
    // the one below.
    PendingFailure ignored;
    const PartyRead old = DecodeParty(stored, ignored);
    const PartyRecord& o = old.record;
    // Only members past the stored count are checked, since they have no stored troop to fall back
    // on.
    const auto newMemberWithoutTroop = [&] {
        for (qsizetype m = o.members.size(); m < r.members.size(); ++m) {
            if (r.members.at(m).troop < 0)
                return true;
        }
        return false;
    };
    if (!old.complete || newMemberWithoutTroop()) {
        failure.raise(Err::SubscriptOutOfRange);
        return std::nullopt;
    }

    QStringList w = stored.split(u' ');
    // Unchanged words keep their stored text exactly, even where the same value could be spelled
    // another way. The stored read was complete, so every index written here exists.
    const auto put = [&w](int word, bool changed, const QString& text) {
        if (changed)
            w[word] = text;
    };
    // The resolved value is compared with the stored one, so an unchosen row or the same row
    // leaves the word as stored.
    const auto putIndex = [&](int word, int row, int storedRow) {
        const int value = Resolved(row, storedRow);
        put(word, value != storedRow, QString::number(value));
    };

    put(IdWord, r.id != o.id, r.id);
    put(NameWord, r.name != o.name, r.name);
    // The icon is resolved before the compare, so an icon with no chosen row does not count as a
    // change.
    PartyFlags flags = r.flags;
    flags.icon = Resolved(flags.icon, o.flags.icon);
    put(FlagsWord, flags != o.flags, BitWordText(w[FlagsWord], EncodePartyFlags(flags)));
    put(MenuWord, r.menu != o.menu, r.menu);
    putIndex(TemplateWord, r.partyTemplate, o.partyTemplate);
    putIndex(FactionWord, r.faction, o.faction);
    const QString personality = QString::number(EncodePersonality(r.personality));
    put(PersonalityWord, r.personality != o.personality, personality);
    // The game writes the personality twice, so both words change together.
    put(PersonalityAgainWord, r.personality != o.personality, personality);
    putIndex(AiBehaviourWord, r.aiBehaviour, o.aiBehaviour);
    putIndex(AiTargetWord, r.aiTarget, o.aiTarget);
    for (int word : PosXCopies)
        put(word, r.posX != o.posX, r.posX);
    for (int word : PosYCopies)
        put(word, r.posY != o.posY, r.posY);

    const qsizetype oldCount = o.members.size();
    put(MemberCountWord, r.members.size() != oldCount, QString::number(r.members.size()));
    // The line is rebuilt from words 0-22, then the members, then whatever followed the stored
    // members.
    QStringList line = w.mid(0, FirstMemberWord);
    for (qsizetype m = 0; m < r.members.size(); ++m) {
        const PartyMember& member = r.members.at(m);
        // A new member has no stored words, so its third word is written as "0".
        if (m >= oldCount) {
            line << QString::number(member.troop) << member.count << QStringLiteral("0")
                 << FlagText(member.prisoner);
            continue;
        }
        const PartyMember& was = o.members.at(m);
        // An existing member starts from its four stored words; its third word always stays.
        QStringList words = w.mid(MemberWord(int(m)), MemberWords);
        const int troop = Resolved(member.troop, was.troop);
        if (troop != was.troop)
            words[0] = QString::number(troop);
        if (member.count != was.count)
            words[1] = member.count;
        if (member.prisoner != was.prisoner)
            words[3] = FlagWordWith(words[3], 0, member.prisoner); // the prisoner bit
        line << words;
    }
    // If members were removed, their words are dropped here. For example, with 3 stored members
    // and 2 edited, the line gets words 0-30, then everything from word 35 on.
    line << w.mid(MemberWord(int(oldCount)));
    return line.join(u' ');
}

// With fewer than five rows shown, the members past them are dropped. With five shown, the stored
// members from the sixth on are appended, so 7 stored members and 5 shown rows give 7 members.
void SetShownMembers(PartyRecord& record, const QList<PartyMember>& shown) {
    QList<PartyMember> members = shown;
    if (shown.size() >= PartyShownMembers)
        members << record.members.mid(PartyShownMembers);
    record.members = members;
}

QString PartyProblem(const PartyRecord& edited, const PartyRecord& stored) {
    // The order matters: the checks below take the positions at 3 and 4, and member m's count at 5
    // + m.
    QList<TypedWord> words = {{QStringLiteral("Party ID"), edited.id},
                              {QStringLiteral("Name"), edited.name},
                              {QStringLiteral("Menu"), edited.menu},
                              {QStringLiteral("Pos X"), edited.posX},
                              {QStringLiteral("Pos Y"), edited.posY}};
    for (qsizetype m = 0; m < edited.members.size(); ++m)
        words.append({QStringLiteral("Count of member %1").arg(m + 1), edited.members.at(m).count});
    // The first problem found wins; each later check runs only while problem is still empty.
    QString problem = TypedWordsProblem(words);
    // The game reads the position (words 3 and 4 above) as numbers and the
    // counts (the words after them) as whole numbers. What the file holds
    // goes back as read, whatever its size: only a changed box is checked.
    const QString storedPositions[] = {stored.posX, stored.posY};
    for (int k = 0; k < 2; ++k) {
        const TypedWord& position = words.at(3 + k);
        if (problem.isEmpty() && position.text != storedPositions[k] && !DecimalWord(position.text))
            problem =
                QStringLiteral("'%1' must be a number, such as 12.5 or -3!").arg(position.box);
    }
    for (qsizetype m = 0; m < edited.members.size(); ++m) {
        // A member past the stored count is new, so its count is always checked.
        const bool changed =
            m >= stored.members.size() || edited.members.at(m).count != stored.members.at(m).count;
        if (problem.isEmpty() && changed)
            problem = CountWordProblem(words.at(5 + m));
    }
    for (qsizetype m = stored.members.size(); problem.isEmpty() && m < edited.members.size(); ++m) {
        if (edited.members.at(m).troop < 0)
            problem = QStringLiteral("Choose a troop for member %1!").arg(m + 1);
    }
    return problem;
}
