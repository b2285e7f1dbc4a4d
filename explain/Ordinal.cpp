/*
 * Turns positions and letter counts into the short English phrases that explanations put in their
 * sentences.
 */
#include "explain/Ordinal.h"

#include "text/Letter.h"

namespace lettrix::explain {

std::string ordinal(std::size_t place) {
    if (place == 1) return "first";
    const std::size_t lastTwo = place % 100;
    const char* suffix = "th";
    // The last two digits single out the teens: 111 leaves 11 and stays "111th", while 21 passes
    // and its last digit gives "21st".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (place % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
        }
    }
    return std::to_string(place) + suffix;
}

std::string placeInWord(std::size_t offset, bool fromEnd) {
    if (!fromEnd) return ordinal(offset);
    return offset == 1 ? "last" : ordinal(offset) + " from the end";
}

std::string letterCount(std::size_t count, char letter) {
    return std::to_string(count) + " " + text::shownLetter(letter) + (count == 1 ? "" : "'s");
}

}  // namespace lettrix::explain
