/*
 * Turns amounts into text and whole numbers. The text methods first scale the amount down by
 * thousands, then format the scaled number, and add the unit suffix last, so that trimming
 * decimals never touches the suffix.
 */
#include "state/rules/CustomDouble.h"

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "framework/StringCustomFormat.h"

namespace Tavrelo::Game {
namespace {

struct ScaledAmount {
    double value;
    int unit = 0;

    explicit ScaledAmount(double amount) : value(amount) {
        // Exactly 1000 stays unscaled, while 1500000 becomes 1.5 with unit 2. Infinity divided by
        // 1000 is still infinity, so without the isfinite test the loop would not end.
        for (; value > 1000 && std::isfinite(value); value /= 1000) {
            ++unit;
        }
    }

    std::string WithSuffix(std::string number) const {
        const auto units = static_cast<CustomUnits>(unit);
        return unit > 0 && IsMember(units) ? number + ToNameString(units) : number;
    }
};

std::string WithoutZeroDecimals(std::string number) {
    return number.ends_with(".00") ? number.substr(0, number.size() - 3) : number;
}

template <typename Integer>
Integer RoundOrThrow(double value) {
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = RoundHalfToEven(value);
    // The upper bound is -LOWEST, one above the largest integer, because the largest 64-bit
    // integer has no exact double. Negating the whole test also rejects NaN, which fails both
    // comparisons.
    if (!(rounded >= LOWEST && rounded < -LOWEST)) {
        throw std::overflow_error(fmt::format("The amount {} does not fit an integer", value));
    }
    return static_cast<Integer>(rounded);
}

} // namespace

int CustomDouble::ToInt32() const {
    return RoundOrThrow<int>(m_value);
}

std::int64_t CustomDouble::ToInt64() const {
    return RoundOrThrow<std::int64_t>(m_value);
}

std::string CustomDouble::ToString() const {
    const ScaledAmount scaled(m_value);
    return scaled.WithSuffix(WithoutZeroDecimals(FormatFixed(scaled.value, scaled.unit > 0 ? 2 : 0)));
}

std::string CustomDouble::ToFloorString() const {
    const ScaledAmount scaled(m_value);
    if (scaled.unit == 0) {
        return FormatFixed(std::floor(m_value), 0);
    }
    // Cutting to two decimals before formatting prevents rounding up: 1.999 becomes 199.9, then
    // 199, then 1.99.
    return scaled.WithSuffix(WithoutZeroDecimals(FormatFixed(std::trunc(scaled.value * 100) / 100, 2)));
}

std::string CustomDouble::ToString(std::string_view format, bool autoPickDecimals) const {
    const ScaledAmount scaled(m_value);
    std::string number = StringCustomFormat::CustomFormat(format, scaled.value);
    const std::vector<std::string> pieces = Split(number, '.');
    // With two decimals, "1.50" is cut to "1.5" and "2.00" to "2", while "1.05" stays because its
    // last digit is not 0.
    if (autoPickDecimals && pieces.size() == 2 && pieces[1].size() >= 2 && pieces[1][1] == '0') {
        number = pieces[1] == "00" ? pieces[0] : pieces[0] + "." + ReplaceAll(pieces[1], "0", "");
    }
    return scaled.WithSuffix(number);
}

Json CustomDouble::ToJsonValue() const {
    return m_value;
}

CustomDouble CustomDouble::FromJsonValue(const Json& json) {
    return json.AsDouble();
}

} // namespace Tavrelo::Game
