/*
 * Turns packed table texts into vectors, adds up effect amounts and places a score among three
 * thresholds. Each parser passes its matches to an emit callback that appends them to the result.
 * Texts of up to kRegexTextLimit bytes go through a regex and longer ones through a hand-written
 * scan, so a pattern and its scan must change together or the result would depend on text length.
 * The three percent modifiers share one sum taken from EffectDataManager. Only the compiled
 * patterns are kept between calls.
 */
#include "Constants/ConfigUtils.h"

#include <regex>

#include "Data/Effect/EffectDataManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"

namespace {

// The regex engine recurses once per matched character; longer texts are scanned by
// hand with the same rules so that no text can exhaust the stack.
constexpr std::size_t kRegexTextLimit = 1024;

// A plain range test accepts ASCII digits alone and is defined for negative char values, which
// std::isdigit is not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Start and length of each match of INT_VECTOR_PATTERN.
template <typename Emit>
void scanInts(const std::string& text, Emit emit) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const std::size_t start = i;
        // A minus belongs to a number only directly before a digit: "3-4" gives 3 and -4, "--5"
        // gives -5, a lone "-" gives nothing. Testing i + 1 < n first keeps the look-ahead inside
        // the text.
        if (text[i] == '-' && i + 1 < n && isDigit(text[i + 1])) ++i;
        if (!isDigit(text[i])) {
            i = start + 1;
            continue;
        }
        while (i < n && isDigit(text[i])) ++i;
        emit(text.substr(start, i - start));
    }
}

// Each maximal run of characters outside the excluded set.
template <typename Excluded, typename Emit>
void scanRuns(const std::string& text, Excluded excluded, Emit emit) {
    // A run is emitted only once a character outside the excluded set is found, so neighbouring,
    // leading and trailing separators yield no empty pieces: "|1||2|" gives "1" and "2".
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (excluded(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && !excluded(text[i])) ++i;
        emit(text.substr(start, i - start));
    }
}

// Inside the brackets of the patterns the repeated '|' and '^' are ordinary excluded characters,
// which is why both count as separators here. The colon splits numbers but not texts: "1:2|3"
// gives 1, 2, 3 as numbers and "1:2", "3" as texts.
bool numberSeparator(char c) { return c == '|' || c == '^' || c == ';' || c == ':'; }
bool textSeparator(char c) { return c == '|' || c == '^' || c == ';'; }

template <typename Emit>
void regexMatches(const std::string& text, const std::regex& pattern, Emit emit) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        emit(it->str(1));
    }
}

// The static is compiled on the first call and shared afterwards; C++ makes that initialisation
// thread-safe, and matching only reads the const pattern.
const std::regex& intPattern() {
    static const std::regex pattern(INT_VECTOR_PATTERN, std::regex::ECMAScript);
    return pattern;
}

const std::regex& numberPattern() {
    static const std::regex pattern(FLOAT_VECTOR_PATTERN, std::regex::ECMAScript);
    return pattern;
}

const std::regex& textPattern() {
    static const std::regex pattern(STRING_VECTOR_PATTERN, std::regex::ECMAScript);
    return pattern;
}

template <typename Emit>
void numberMatches(const std::string& text, Emit emit) {
    if (text.size() <= kRegexTextLimit) {
        regexMatches(text, numberPattern(), emit);
    } else {
        scanRuns(text, numberSeparator, emit);
    }
}

// One stage of the bar: the part of [low, high) covered by the score, from 0 to 1.
float stageFill(int64_t score, int64_t low, int64_t high) {
    // Unsigned differences are exact here since low <= score < high.
    const auto done = static_cast<uint64_t>(score) - static_cast<uint64_t>(low);
    // The width is at least 1 because low < high, so the division is always defined.
    const auto width = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    return static_cast<float>(done) / static_cast<float>(width);
}

}  // namespace

std::vector<int> getIntVectorFromRegex(const std::string& text) {
    std::vector<int> out;
    auto emit = [&out](const std::string& match) { out.push_back(engine::Value(match).asInt()); };
    if (text.size() <= kRegexTextLimit) {
        regexMatches(text, intPattern(), emit);
    } else {
        scanInts(text, emit);
    }
    return out;
}

std::vector<float> getFloatVectorFromRegex(const std::string& text) {
    std::vector<float> out;
    numberMatches(text, [&out](const std::string& match) { out.push_back(engine::Value(match).asFloat()); });
    return out;
}

std::vector<double> getDoubleVectorFromRegex(const std::string& text) {
    std::vector<double> out;
    numberMatches(text, [&out](const std::string& match) { out.push_back(engine::Value(match).asDouble()); });
    return out;
}

std::vector<std::string> getStringVectorFromRegex(const std::string& text) {
    std::vector<std::string> out;
    auto emit = [&out](const std::string& match) { out.push_back(match); };
    if (text.size() <= kRegexTextLimit) {
        regexMatches(text, textPattern(), emit);
    } else {
        scanRuns(text, textSeparator, emit);
    }
    return out;
}

// Tests run in order and the first threshold above the score decides, so a score equal to a
// threshold already belongs to the next stage. With 100, 300, 600 a score of 300 gives 2.
int getEventPhrase(int64_t score, int64_t t1, int64_t t2, int64_t t3) {
    if (score < t1) return 0;
    if (score < t2) return 1;
    if (score < t3) return 2;
    return 3;
}

// Uses the same comparisons as getEventPhrase, so the bar and the stage number agree. With 100,
// 300, 600: score 50 gives 0.5 / 3 = 0.167, score 200 gives 0.5 / 3 + 0.333 = 0.5, and score 450
// gives 0.5 / 3 + 0.667 = 0.833.
float caculatePercent(int64_t score, int64_t t1, int64_t t2, int64_t t3) {
    if (score < t1) {
        // The first stage runs from 0; with no positive width it is not reached yet.
        if (t1 <= 0) return 0.0f;
        return static_cast<float>(score) / static_cast<float>(t1) / 3.0f;
    }
    // Reaching a later branch means its upper threshold lies above the lower one, so a
    // stage of no width is passed over as full.
    if (score < t2) return stageFill(score, t1, t2) / 3.0f + 0.33333334f;
    if (score < t3) return stageFill(score, t2, t3) / 3.0f + 0.6666667f;
    return 1.0f;
}

engine::Value getConfigValueFromJsonFile(const std::string& name) {
    return RapidJSONUtil::getValueFromJsonFile(
        JsonFileCandidates{{"/json/" + name + ".yy", true}, {"config/" + name + ".yy", false}});
}

// Without a manager the sum is 0, which makes the percent modifiers below return the base
// unchanged.
double getConfigEffectPercent(const std::vector<int>& effectIds) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    double sum = 0.0;
    if (!effects) return sum;
    for (int effectId : effectIds) {
        const std::shared_ptr<EffectData> effect = effects->getEffectData(effectId);
        if (effect && effect->getEffectPercent() > 0.0) sum += effect->getEffectPercent();
    }
    return sum;
}

double getConfigEffectValue(const std::vector<int>& effectIds) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    double sum = 0.0;
    if (!effects) return sum;
    for (int effectId : effectIds) {
        const std::shared_ptr<EffectData> effect = effects->getEffectData(effectId);
        if (effect && effect->getEffectValue() > 0) sum += effect->getEffectValue();
    }
    return sum;
}

double getConfigPositivePercentEffect(double base, const std::vector<int>& effectIds) {
    return base * ((100.0 + getConfigEffectPercent(effectIds)) / 100.0);
}

// The percents are summed first and applied once, not compounded: base 200 with effects of 10 and
// 15 gives 200 * 0.75 = 150.
double getConfigNegativePercentEffect(double base, const std::vector<int>& effectIds) {
    return base * ((100.0 - getConfigEffectPercent(effectIds)) / 100.0);
}

// Divides instead of subtracting: base 200 with 25 percent gives 200 / 1.25 = 160, not 150. The
// sum is never negative, so the divisor is at least 1.
double getConfigSpeedupPercentEffect(double base, const std::vector<int>& effectIds) {
    return base / ((100.0 + getConfigEffectPercent(effectIds)) / 100.0);
}
