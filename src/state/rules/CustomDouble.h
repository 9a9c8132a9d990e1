#pragma once

#include "engine/core/Enum.h"
#include "framework/Namespaces.h"

#include <string>
#include <string_view>

namespace Tavrelo {
class Json;
}

namespace Tavrelo::Game {

// Unit n stands for 1000 to the power n.
LUMFERN_ENUM(CustomUnits, None, K, M, B, T, AA, BB, CC, DD, EE, FF, GG, HH);

// An amount of currency or steps: a double that is written with a unit suffix, as in 1.50K. It converts
// to and from double, which gives it its arithmetic and comparisons; the result of `a + b` is a plain double.
class CustomDouble {
public:
    using IsNumber = void;

    constexpr CustomDouble(double value = 0) : m_value(value) {}
    constexpr operator double() const { return m_value; }

    CustomDouble& operator+=(double other) { return *this = m_value + other; }
    CustomDouble& operator-=(double other) { return *this = m_value - other; }
    CustomDouble& operator*=(double other) { return *this = m_value * other; }
    CustomDouble& operator/=(double other) { return *this = m_value / other; }

    // -1, 0 or 1; NaN gives 0.
    int CompareTo(CustomDouble other) const { return (m_value > other.m_value) - (m_value < other.m_value); }

    // Halves go to the even neighbour. These throw when the amount does not fit.
    int ToInt32() const;
    std::int64_t ToInt64() const;

    // 1999 is "2K".
    std::string ToString() const;
    // 1999 is "1.99K": never more than the player has.
    std::string ToFloorString() const;
    // The format is one such as "{0:0.00}"; with autoPickDecimals 1500 is "1.5K".
    std::string ToString(std::string_view format, bool autoPickDecimals) const;

    // Stored as a plain number.
    Json ToJsonValue() const;
    static CustomDouble FromJsonValue(const Json& json);

private:
    double m_value;
};

} // namespace Tavrelo::Game

template <>
struct fmt::formatter<Tavrelo::Game::CustomDouble> : fmt::formatter<std::string_view> {
    auto format(Tavrelo::Game::CustomDouble amount, auto& context) const {
        return fmt::formatter<std::string_view>::format(amount.ToString(), context);
    }
};
