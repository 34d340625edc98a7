/*
 * Supplies the non-template half of the vector helpers: the index draw that the header's templates
 * pick through, the weighted index draw, averages and random sequences. Draws advance the engine's
 * one global generator, so the order of calls decides which values a caller gets. An empty
 * priority list and a length of zero or less return before anything is drawn.
 */
#include "core/helpers/IEnumerableExtensions.hpp"

#include <numeric>

namespace vorel {

// The templates rule out an empty list before calling, so count is at least 1 here. Range takes an
// int bound, hence the cap; without it a larger count would not survive the cast.
std::size_t IEnumerableExtensions::DrawIndex(std::size_t count) {
    const int bound = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(INT32_MAX)));
    return static_cast<std::size_t>(engine::Random::Global().Range(0, bound));
}

int IEnumerableExtensions::GetPriorityRandomIndex(const std::vector<int>& priorities) {
    if (priorities.empty()) return -1;
    // Summed wide: many large priorities would overflow an int.
    const std::int64_t sum = std::accumulate(priorities.begin(), priorities.end(), std::int64_t{0});
    if (sum < 0) return -1;  // nothing to draw from
    // r in 0..sum inclusive; drawn as a fraction when sum + 1 does not fit an int draw.
    std::int64_t r = 0;
    if (sum < INT32_MAX) {
        r = engine::Random::Global().Range(0, static_cast<int>(sum + 1));
    } else {
        r = static_cast<std::int64_t>(engine::Random::Global().NextU64() % static_cast<std::uint64_t>(sum + 1));
    }
    // With priorities 2, 0, 3 the sum is 5: r of 0 to 2 gives index 0 and r of 3 to 5 gives index
    // 2, while index 1 adds nothing to the total and is passed over.
    std::int64_t running = 0;
    for (std::size_t i = 0; i < priorities.size(); ++i) {
        running += priorities[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

float IEnumerableExtensions::Average(const std::vector<int>& numbers) {
    if (numbers.empty()) return 0.0f;
    // Starting from 0.0 makes accumulate add in double, so large ints cannot overflow the sum.
    const double sum = std::accumulate(numbers.begin(), numbers.end(), 0.0);
    return static_cast<float>(sum / static_cast<double>(numbers.size()));
}

float IEnumerableExtensions::Average(const std::vector<float>& numbers) {
    if (numbers.empty()) return 0.0f;
    float sum = 0.0f;
    for (float v : numbers) sum += v;
    return sum / static_cast<float>(numbers.size());
}

std::vector<int> IEnumerableExtensions::RandomIntIEnumerable(int length, int minVal, int maxVal) {
    std::vector<int> result;
    if (length <= 0) return result;
    result.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) result.push_back(engine::Random::Global().Range(minVal, maxVal));
    return result;
}

std::vector<float> IEnumerableExtensions::RandomFloatIEnumerable(int length, float minVal, float maxVal) {
    std::vector<float> result;
    if (length <= 0) return result;
    result.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) result.push_back(engine::Random::Global().Range(minVal, maxVal));
    return result;
}

}  // namespace vorel
