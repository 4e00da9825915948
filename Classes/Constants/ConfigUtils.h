#pragma once
// Parsers of number lists packed into one table attribute, and the stages of an
// event's score. Stateless; callable from any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Value.h"

// The patterns the parsers scan for, left to right.
inline constexpr const char* INT_VECTOR_PATTERN = "(\\-?\\d+)";
inline constexpr const char* FLOAT_VECTOR_PATTERN = "([^\\||^\\;|^\\:]+)";
inline constexpr const char* STRING_VECTOR_PATTERN = "([^\\||^\\;]+)";

// Every optional minus sign with its run of digits, as ints.
std::vector<int> getIntVectorFromRegex(const std::string& text);
// Every run of characters other than '|', ';', ':' and '^', as numbers.
std::vector<float> getFloatVectorFromRegex(const std::string& text);
std::vector<double> getDoubleVectorFromRegex(const std::string& text);
// Every run of characters other than '|', ';' and '^'.
std::vector<std::string> getStringVectorFromRegex(const std::string& text);

// Sums over the player's effects of the ids (an id listed twice counts twice);
// effects the player lacks and amounts of 0 or less add nothing.
double getConfigEffectPercent(const std::vector<int>& effectIds);
double getConfigEffectValue(const std::vector<int>& effectIds);
// The base raised, lowered or sped up by the summed percent P of the ids:
// base * (100 + P) / 100, base * (100 - P) / 100, base / ((100 + P) / 100).
double getConfigPositivePercentEffect(double base, const std::vector<int>& effectIds);
double getConfigNegativePercentEffect(double base, const std::vector<int>& effectIds);
double getConfigSpeedupPercentEffect(double base, const std::vector<int>& effectIds);

// 0 below t1, 1 below t2, 2 below t3, else 3.
int getEventPhrase(int64_t score, int64_t t1, int64_t t2, int64_t t3);
// Fill of a three-part progress bar, each third one stage; 1 from t3 on. Never NaN
// or infinite: a stage of no width counts as full once reached, empty before.
float caculatePercent(int64_t score, int64_t t1, int64_t t2, int64_t t3);

// The data file "/json/<name>.yy" of the writable folder, else "config/<name>.yy"
// through the search paths (each also tried as ".json"); null when neither is
// found or the file found does not parse.
engine::Value getConfigValueFromJsonFile(const std::string& name);
