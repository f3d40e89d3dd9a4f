/*
 * Reads and checks the blank-separated words of world text lines. LineWords splits a line at
 * single blanks, and its typed readers return a fallback for a missing or bad word. Each such word
 * raises SubscriptOutOfRange or TypeMismatch into the shared PendingFailure and marks the line
 * incomplete; the first non-empty bad word is kept for UnreadableWordNote. The free functions
 * check the words typed into editor boxes and rewrite single flag bits.
 */
#include "text_editors/world/WorldWords.h"

#include "text_editors/troops/TroopRecord.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// What the game's reader takes for the end of a word.
bool SplitsWord(QChar c) {
    // A typed word holding any of these characters would read back as more than one word and shift
    // the rest of the line.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

} // namespace

QString TypedWordProblem(const TypedWord& word) {
    if (word.text.isEmpty() || std::any_of(word.text.begin(), word.text.end(), SplitsWord))
        return QStringLiteral("'%1' must not be empty or hold blanks or line breaks!")
            .arg(word.box);
    return QString();
}

QString TypedWordsProblem(const QList<TypedWord>& words) {
    for (const TypedWord& word : words) {
        QString problem = TypedWordProblem(word);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

bool IsWholeNumber(QStringView word) {
    // An optional leading '-' and then at least one digit, of any length: "-12" passes, while "",
    // "-" and "+5" fail.
    const QStringView digits = word.startsWith(u'-') ? word.mid(1) : word;
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<int> IndexWord(QStringView word, PendingFailure& failure) {
    if (!IsWholeNumber(word)) {
        failure.raise(Err::TypeMismatch);
        return std::nullopt;
    }
    PendingFailure beyond;
    const std::optional<std::int64_t> value = ParseTroopInt(word, -32768, 32767, beyond);
    // The parser's own failure is discarded; a whole number outside -32768 to 32767 yields
    // BeyondEveryRow rather than a fault.
    return value ? static_cast<int>(*value) : BeyondEveryRow;
}

std::optional<BitWord> BitsWord(QStringView word, PendingFailure& failure) {
    std::optional<BitWord> value = BitWord::parse(word);
    if (!value)
        failure.raise(Err::TypeMismatch);
    return value;
}

QString FlagWordWith(const QString& stored, int bit, bool on) {
    // A stored word that does not parse starts from a default BitWord before the bit is set.
    return BitWordText(stored, BitWord::parse(stored).value_or(BitWord()).withBit(bit, on));
}

std::optional<double> DecimalWord(QStringView word) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(word.toString()).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = word.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> CountWord(QStringView word) {
    PendingFailure ignored;
    // A leading '-' is refused outright, so even "-0" is not a count.
    if (word.startsWith(u'-'))
        return std::nullopt;
    const std::optional<std::int64_t> value = ParseTroopInt(word, 0, INT32_MAX, ignored);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

QString CountWordProblem(const TypedWord& word) {
    if (CountWord(word.text))
        return QString();
    return QStringLiteral("'%1' must be a whole number of 0 or more!").arg(word.box);
}

LineWords::LineWords(const QString& line, PendingFailure& failure)
    : m_words(line.split(u' ')), m_failure(failure) {}

namespace {
const QString WholeNumber = QStringLiteral("a whole number");
const QString UnsignedNumber = QStringLiteral("a whole number of 0 or more");
} // namespace

QString UnreadableWordNote(const UnreadableWord& word, const QString& otherwise) {
    // A negative index means no unreadable word was noted, so the caller's text is used.
    if (word.index < 0)
        return otherwise;
    return QStringLiteral(", holds '") + word.text + QStringLiteral("' as its word ") +
           QString::number(word.index) +
           QStringLiteral(" (counting from 0), where the game writes ") + word.wanted;
}

template <typename T>
std::optional<T> LineWords::read(int i, std::optional<T> value, const QString& wanted) {
    // A word past the end counts as missing. A word that is present but gave no value was already
    // raised as a type fault by the typed reader, and is only noted here.
    if (i >= m_words.size())
        missing();
    else if (!value)
        noteUnreadable(i, wanted);
    return value;
}

void LineWords::noteUnreadable(int i, const QString& wanted) {
    // Only the first fault is named; an empty word (two blanks in a row, or
    // the closing blank's) is a word lost rather than one written wrong.
    if (m_complete && !m_words.at(i).isEmpty())
        m_unreadable = {i, m_words.at(i), wanted};
    m_complete = false;
}

QString LineWords::text(int i) {
    if (i < m_words.size())
        return m_words.at(i);
    missing();
    return QString();
}

int LineWords::index(int i) {
    const std::optional<int> value =
        i < m_words.size() ? IndexWord(m_words.at(i), m_failure) : std::nullopt;
    return read(i, value, WholeNumber).value_or(-1);
}

BitWord LineWords::bits(int i) {
    const std::optional<BitWord> value =
        i < m_words.size() ? BitsWord(m_words.at(i), m_failure) : std::nullopt;
    return read(i, value, UnsignedNumber).value_or(BitWord());
}

// The word is returned as written, not normalised, so an encode can put back exactly what was
// read.
QString LineWords::number(int i) {
    std::optional<QString> value;
    if (i < m_words.size() && IsWholeNumber(m_words.at(i)))
        value = m_words.at(i);
    else if (i < m_words.size())
        m_failure.raise(Err::TypeMismatch);
    return read(i, value, WholeNumber).value_or(QString());
}

void LineWords::missing() {
    m_failure.raise(Err::SubscriptOutOfRange);
    m_complete = false;
}

int LineWords::count(int i) {
    const int value = index(i);
    // A negative value on a line still complete is a whole number below 0. If index had already
    // failed, m_complete is false, so nothing is raised a second time.
    if (value < 0 && m_complete) {
        noteUnreadable(i, UnsignedNumber);
        m_failure.raise(Err::SubscriptOutOfRange);
    }
    return value;
}
