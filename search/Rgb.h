#pragma once

#include <cstdint>

namespace lettrix {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The GO button's colour while it reads "Stop".
inline constexpr Rgb kStopColour{255, 192, 192};

}  // namespace lettrix
