#include "MeaningFilter.h"

#include "MeaningOrder.h"

namespace lettrix::meaning {

std::string MeaningFilter::name() const {
    if (text_.find_first_of(" \t\"'") == std::string::npos) return "--means " + text_;
    std::string quoted = "--means \"";
    for (const char c : text_) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

const Relatedness* MeaningFilter::find(std::string_view word) const {
    const auto found = related_.find(relatedKey(word));
    return found == related_.end() ? nullptr : &found->second;
}

bool MeaningFilter::matches(std::string_view word) const {
    return find(word) != nullptr;
}

std::string MeaningFilter::explain(std::string_view word) const {
    if (const Relatedness* related = find(word)) return related->reason;
    return std::string(word) + " is not related to \"" + text_ + "\"";
}

std::string MeaningFilter::relation(std::string_view word) const {
    const Relatedness* related = find(word);
    return related ? related->reason : std::string();
}

double MeaningFilter::rank(std::string_view word) const {
    const Relatedness* related = find(word);
    return related ? -related->score : 0.0;
}

}  // namespace lettrix::meaning
