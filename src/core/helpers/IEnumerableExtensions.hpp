#pragma once
// IEnumerableExtensions: picks (random, distinct, weighted), shuffles, cyclic
// neighbours and small sequence utilities over vectors. Random draws use the
// engine's global generator unless a seed is given; an absent result is the
// element type's default value (or -1 for an index), never an error.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/app/Random.hpp"

namespace vorel {

class IEnumerableExtensions {
public:
    // Uniform pick; T{} for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[DrawIndex(list.size())];
    }

    // Uniform pick among the elements satisfying predicate; T{} when none does.
    template <class T, class Pred>
    static T GetRandom(const std::vector<T>& list, Pred predicate) {
        std::vector<const T*> matching;
        for (const T& e : list) {
            if (predicate(e)) matching.push_back(&e);
        }
        if (matching.empty()) return T{};
        return *matching[DrawIndex(matching.size())];
    }

    // Up to `trials` draws, stopping at the first one not in selected; the last
    // drawn element (possibly one of selected) when every draw hits one.
    template <class T>
    static T GetRandomDistinct(const std::vector<T>& list, const std::vector<T>& selected, int trials = 50) {
        if (list.empty() || trials <= 0) return T{};
        T drawn{};
        for (int i = 0; i < trials; ++i) {
            drawn = GetRandom(list);
            if (std::find(selected.begin(), selected.end(), drawn) == selected.end()) break;
        }
        return drawn;
    }

    // elementsCount distinct positions of list in random order (all of them
    // when the list is shorter); each call makes a new selection.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int elementsCount) {
        std::vector<T> copy = list;
        Shuffle(copy);
        if (elementsCount < 0) elementsCount = 0;
        if (copy.size() > static_cast<std::size_t>(elementsCount)) copy.resize(static_cast<std::size_t>(elementsCount));
        return copy;
    }

    // Index of the first element equal to a uniform pick among those that
    // satisfy predicate; -1 when none does.
    template <class T, class Pred>
    static int GetRandomIndex(const std::vector<T>& list, Pred predicate) {
        const T picked = GetRandom(list, predicate);
        bool any = std::any_of(list.begin(), list.end(), [&](const T& e) { return predicate(e); });
        if (!any) return -1;
        auto it = std::find(list.begin(), list.end(), picked);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }

    // Weighted index: r is drawn from 0..sum (inclusive), and the first index whose
    // running total reaches r wins. Index 0 thus wins with (p0 + 1) / (sum + 1)
    // and a later priority of 0 never does. -1 for an empty list, or when the
    // priorities sum below 0 (no range to draw from) or no total reaches r.
    static int GetPriorityRandomIndex(const std::vector<int>& priorities);

    // priorityOf is evaluated once per element, in order; T{} when no index.
    template <class T, class PriorityFn>
    static T GetRandomPriority(const std::vector<T>& list, PriorityFn priorityOf) {
        std::vector<int> priorities;
        priorities.reserve(list.size());
        for (const T& e : list) priorities.push_back(priorityOf(e));
        const int index = GetPriorityRandomIndex(priorities);
        return index < 0 ? T{} : list[static_cast<std::size_t>(index)];
    }

    template <class T, class Pred, class PriorityFn>
    static T GetRandomPriority(const std::vector<T>& list, Pred select, PriorityFn priorityOf) {
        std::vector<T> filtered;
        for (const T& e : list) {
            if (select(e)) filtered.push_back(e);
        }
        return GetRandomPriority(filtered, priorityOf);
    }

    // Fisher-Yates from the end with the global generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, engine::Random::Global());
    }

    // The same walk with a generator of its own made from seed: equal seeds
    // give equal orders.
    template <class T>
    static void Shuffle(std::vector<T>& list, int seed) {
        engine::Random rng(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
        ShuffleWith(list, rng);
    }

    // The element after the first occurrence of current; with loop, the first
    // element after the last. T{} when current is absent or last without loop.
    template <class T>
    static T GetNext(const std::vector<T>& source, const T& current, bool loop = false) {
        auto it = std::find(source.begin(), source.end(), current);
        if (it == source.end()) return T{};
        ++it;
        if (it != source.end()) return *it;
        return loop ? source.front() : T{};
    }

    // The element before the first occurrence of current; with loop, the last
    // element before the first. When current is absent every element precedes
    // it, so the result is the last one (T{} for an empty source).
    template <class T>
    static T GetPrevious(const std::vector<T>& source, const T& current, bool loop = false) {
        if (source.empty()) return T{};
        auto it = std::find(source.begin(), source.end(), current);
        if (it == source.begin()) return loop ? source.back() : T{};
        return *(it - 1);
    }

    // Elements in order, each value kept at its first occurrence only.
    template <class T>
    static std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
        std::vector<T> result;
        for (const T& e : list) {
            if (std::find(result.begin(), result.end(), e) == result.end()) result.push_back(e);
        }
        return result;
    }

    // The last n elements (all when n >= size, none when n <= 0).
    template <class T>
    static std::vector<T> TakeLast(const std::vector<T>& source, int n) {
        if (n <= 0) return {};
        const std::size_t keep = std::min(source.size(), static_cast<std::size_t>(n));
        return std::vector<T>(source.end() - static_cast<std::ptrdiff_t>(keep), source.end());
    }

    // Sum / count as a float; 0 for an empty sequence.
    static float Average(const std::vector<int>& numbers);
    static float Average(const std::vector<float>& numbers);

    // length draws in [minVal, maxVal) (maxVal excluded; minVal when the range is empty).
    static std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal);
    // length draws in [minVal, maxVal], both ends included.
    static std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal);

private:
    static std::size_t DrawIndex(std::size_t count);

    template <class T>
    static void ShuffleWith(std::vector<T>& list, engine::Random& rng) {
        // Lists beyond int range are not shuffled by games; guard the draw anyway.
        int n = static_cast<int>(std::min<std::size_t>(list.size(), static_cast<std::size_t>(INT32_MAX)));
        while (n > 1) {
            const int i = rng.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(n)]);
        }
    }
};

}  // namespace vorel
