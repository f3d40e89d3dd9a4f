/*
 * Holds an unsigned whole number of any size as 32-bit limbs, least significant first, with no
 * zero limb on top, so zero is the empty vector and equal numbers compare equal limb by limb.
 * parse builds the number digit by digit as w * 10 + digit, and toString takes it apart by
 * repeated division by 10^9. bits and withBits read and replace up to 64 bits anywhere in the
 * word, so a control can change its own bits and leave all others as read. BitWordText keeps the
 * stored spelling whenever it still parses to the value being written.
 */
#include "platform/BitWord.h"

#include <algorithm>

namespace {
constexpr int LimbBits = 32;
// 128 bits hold the three limbs that bits() shifts together; __extension__ keeps pedantic GCC and
// Clang builds from warning about the non-standard type.
__extension__ using Wide = unsigned __int128;
} // namespace

BitWord BitWord::fromU64(std::uint64_t value) {
    BitWord w;
    // The high limb may be zero, so trim is needed: fromU64(5) gives {5, 0} and then {5}.
    w.m_limbs = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    w.trim();
    return w;
}

std::optional<BitWord> BitWord::parse(QStringView digits) {
    if (digits.isEmpty())
        return std::nullopt;
    BitWord w;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // w = w * 10 + digit, limb by limb.
        std::uint64_t carry = static_cast<std::uint64_t>(c.unicode() - u'0');
        for (std::uint32_t& limb : w.m_limbs) {
            // At most (2^32 - 1) * 10 + 9, which is below 2^36, so the product never overflows 64
            // bits.
            const std::uint64_t v = std::uint64_t(limb) * 10 + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> LimbBits;
        }
        // An empty word or a full top limb leaves a carry, which becomes a new top limb: "7" gives
        // {7}. A zero carry is never pushed, so leading zeros leave the word empty.
        if (carry != 0)
            w.m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    w.trim();
    return w;
}

bool BitWord::reads(QStringView digits) {
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void BitWord::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}

int BitWord::bitLength() const {
    if (m_limbs.empty())
        return 0;
    int top = 0;
    // Counts the bits of the top limb: for {0, 5} top is 3, and the result is 1 * 32 + 3 = 35.
    for (std::uint32_t v = m_limbs.back(); v != 0; v >>= 1)
        ++top;
    return static_cast<int>(m_limbs.size() - 1) * LimbBits + top;
}

std::optional<std::uint64_t> BitWord::toU64() const {
    // bits(0, 64) would silently drop the higher bits, so a longer word gives no value.
    if (bitLength() > 64)
        return std::nullopt;
    return bits(0, 64);
}

QString BitWord::toString() const {
    if (m_limbs.empty())
        return QStringLiteral("0");
    // The division overwrites the limbs, so it works on a copy.
    std::vector<std::uint32_t> rest = m_limbs;
    QString out;
    while (!rest.empty()) {
        // Divide by 10^9 and write the remainder's nine digits.
        std::uint64_t remainder = 0;
        for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
            // remainder is below 10^9, so remainder * 2^32 + limb stays below 2^62.
            const std::uint64_t v = (remainder << LimbBits) | *it;
            *it = static_cast<std::uint32_t>(v / 1000000000u);
            remainder = v % 1000000000u;
        }
        while (!rest.empty() && rest.back() == 0)
            rest.pop_back();
        // Every chunk but the last is padded to nine digits. For 10^9 the first pass writes nine
        // zeros, the second writes "1", and the result is "1000000000".
        for (int i = 0; i < 9 && (remainder != 0 || !rest.empty()); ++i) {
            out.append(QChar(u'0' + static_cast<char16_t>(remainder % 10)));
            remainder /= 10;
        }
    }
    // The digits were appended lowest first.
    std::reverse(out.begin(), out.end());
    return out;
}

bool BitWord::testBit(int bit) const {
    if (bit < 0)
        return false;
    const auto limb = static_cast<std::size_t>(bit / LimbBits);
    // Bits above the stored limbs read as zero.
    return limb < m_limbs.size() && ((m_limbs[limb] >> (bit % LimbBits)) & 1u) != 0;
}

BitWord BitWord::withBit(int bit, bool on) const {
    return withBits(bit, 1, on ? 1u : 0u);
}

std::uint64_t BitWord::bits(int first, int count) const {
    count = std::min(count, 64);
    if (first < 0 || count <= 0)
        return 0;
    // The three limbs that can hold 64 bits from any bit on, shifted together.
    const auto limb = static_cast<std::size_t>(first / LimbBits);
    const int shift = first % LimbBits;
    const auto at = [this](std::size_t i) -> Wide { return i < m_limbs.size() ? m_limbs[i] : 0u; };
    // The shift is at most 31, so at least 64 wanted bits remain. For first = 40, limbs 1 to 3 are
    // shifted right by 8.
    const Wide window =
        (at(limb) | (at(limb + 1) << LimbBits) | (at(limb + 2) << (2 * LimbBits))) >> shift;
    const std::uint64_t value = static_cast<std::uint64_t>(window);
    // Shifting a 64-bit 1 by 64 is undefined, so a full count takes the value unmasked.
    return count == 64 ? value : value & ((std::uint64_t(1) << count) - 1);
}

BitWord BitWord::withBits(int first, int count, std::uint64_t value) const {
    count = std::min(count, 64);
    if (first < 0 || count <= 0)
        return *this;
    const std::uint64_t mask = count == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
    value &= mask;
    // When the bits already hold the value, the word is returned as it is and never grows.
    if (bits(first, count) == value)
        return *this;
    BitWord w = *this;
    const auto top = static_cast<std::size_t>((first + count - 1) / LimbBits);
    if (w.m_limbs.size() <= top)
        w.m_limbs.resize(top + 1, 0);
    for (int i = 0; i < count;) {
        // As many of the bits as fall into one limb at a time.
        const int bit = first + i;
        const auto limb = static_cast<std::size_t>(bit / LimbBits);
        const int shift = bit % LimbBits;
        // A range that crosses a limb is split. For first = 30 and count = 4, two bits go to limb
        // 0 at shift 30, then two bits to limb 1 at shift 0.
        const int n = std::min(count - i, LimbBits - shift);
        const std::uint32_t part =
            n == LimbBits ? ~std::uint32_t(0) : ((std::uint32_t(1) << n) - 1) << shift;
        const auto piece = static_cast<std::uint32_t>((value >> i) << shift) & part;
        w.m_limbs[limb] = (w.m_limbs[limb] & ~part) | piece;
        i += n;
    }
    // Clearing the top bits can leave zero limbs, which trim removes.
    w.trim();
    return w;
}

QString BitWordText(const QString& stored, const BitWord& value) {
    const std::optional<BitWord> read = BitWord::parse(stored);
    // For stored "0012" and value 12, "0012" is kept; for stored "12a" the result is "12".
    return read && *read == value ? stored : value.toString();
}
