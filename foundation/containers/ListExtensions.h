#pragma once
// Generic helpers over lists (std::vector), hash sets and any range. They keep no state.
//
// - Out-of-range reads answer the element type's default value (T{}: null for pointers,
//   zero for numbers and enumerations) instead of failing.
// - Where a helper calls back into the caller for each element it re-reads the count on every
//   step and hands the callback a copy of the element, so a callback may add or remove
//   elements of the very list being walked (Any, CountMatches, Filter, Reduce, Score,
//   RemoveMatches, RemoveEach and the loop of WeightedRandomElement).
// - Equality is the element type's operator== (identity for pointers).
// - Random choices take the caller's generator and make exactly the draws documented at each
//   helper, in that order, so a seeded generator repeats a result.
// - "Absent" lists are null pointers; only IsEmpty, ShallowCopyLimit and SequenceEquals accept
//   them.

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/codec/Random.h"
#include "foundation/text/ValueExtensions.h"

// An element that can hand out an independent copy of itself.
template <typename T>
class IDeepCopyable {
 public:
  virtual ~IDeepCopyable() = default;
  virtual std::shared_ptr<T> DeepCopy() const = 0;
};

namespace ListExtensions {

// ---- Element access (never changes the list) -------------------------------------------

template <typename T>
T GetElement(const std::vector<T>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return T{};
  return list[static_cast<size_t>(index)];
}

template <typename T>
T First(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}

template <typename T>
T Last(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// Below 0 gives First, past the end gives Last; an empty list gives the default value.
template <typename T>
T GetElementClamped(const std::vector<T>& list, int32_t index) {
  if (index < 0) return First(list);
  if (static_cast<size_t>(index) >= list.size()) return Last(list);
  return list[static_cast<size_t>(index)];
}

// Stores the element (or the default value) and tells whether the index was in range.
template <typename T>
bool TryGetElement(const std::vector<T>& list, int32_t index, T& element) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    element = T{};
    return false;
  }
  element = list[static_cast<size_t>(index)];
  return true;
}

template <typename T>
bool IsEmpty(const std::vector<T>* list) {
  return list == nullptr || list->empty();
}

template <typename T>
bool IsEmpty(const std::vector<T>& list) {
  return list.empty();
}

// ---- Removal ----------------------------------------------------------------------------

template <typename T>
T Pop(std::vector<T>& list) {
  if (list.empty()) return T{};
  T element = std::move(list.back());
  list.pop_back();
  return element;
}

template <typename T>
T PopFront(std::vector<T>& list) {
  if (list.empty()) return T{};
  T element = std::move(list.front());
  list.erase(list.begin());
  return element;
}

// Removes the last element equal to the item, if any. Always answers the default value;
// callers use it only for the removal.
template <typename T>
T RemoveLast(std::vector<T>& list, const T& item) {
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i] == item) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  return T{};
}

// Tests every element once, from the front; survivors keep their order.
template <typename T, typename Pred>
void RemoveMatches(std::vector<T>& list, Pred&& predicate) {
  size_t i = 0;
  while (i < list.size()) {
    const T element = list[i];
    if (predicate(element)) {
      if (i < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Calls the action on each element from the front, then empties the list.
template <typename T, typename Action>
void RemoveEach(std::vector<T>& list, Action&& action) {
  for (size_t i = 0; i < list.size(); ++i) {
    const T element = list[i];
    action(element);
  }
  list.clear();
}

// ---- Addition -----------------------------------------------------------------------------

template <typename T>
bool AddUnique(std::vector<T>& list, const T& item) {
  for (const T& element : list) {
    if (element == item) return false;
  }
  list.push_back(item);
  return true;
}

// The first element the predicate accepts, when it is not null (true); otherwise a new
// default-constructed object, appended to the list (false).
template <typename T, typename Pred>
  requires std::default_initializable<T>
bool FindOrAddNew(std::vector<std::shared_ptr<T>>& list, Pred&& predicate, std::shared_ptr<T>& item) {
  for (size_t i = 0; i < list.size(); ++i) {
    const std::shared_ptr<T> element = list[i];
    if (predicate(element)) {
      if (element != nullptr) {
        item = element;
        return true;
      }
      break;
    }
  }
  item = std::make_shared<T>();
  list.push_back(item);
  return false;
}

// ---- Copies (elements themselves are shared unless said otherwise) ------------------------

template <typename T>
std::vector<T> ShallowCopy(const std::vector<T>& list) {
  return list;
}

template <typename T, typename H, typename E, typename A>
std::unordered_set<T, H, E, A> ShallowCopy(const std::unordered_set<T, H, E, A>& set) {
  return set;
}

template <typename T, typename H, typename E, typename A>
std::vector<T> ToList(const std::unordered_set<T, H, E, A>& set) {
  return std::vector<T>(set.begin(), set.end());
}

// The first `limit` elements (all of them when the limit reaches the count). A negative
// limit copies nothing.
template <typename T>
std::vector<T> ShallowCopyLimit(const std::vector<T>& list, int32_t limit) {
  if (limit < 0) return {};
  if (static_cast<size_t>(limit) >= list.size()) return list;
  return std::vector<T>(list.begin(), list.begin() + limit);
}

template <typename T>
std::optional<std::vector<T>> ShallowCopyLimit(const std::vector<T>* list, int32_t limit) {
  if (list == nullptr) return std::nullopt;
  return ShallowCopyLimit(*list, limit);
}

// A new list of independent copies of the elements, in order (a null element stays null).
template <typename T>
  requires std::derived_from<T, IDeepCopyable<T>>
std::vector<std::shared_ptr<T>> DeepCopy(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> copy;
  copy.reserve(list.size());
  for (const std::shared_ptr<T>& element : list) copy.push_back(element ? element->DeepCopy() : nullptr);
  return copy;
}

template <typename T, typename Pred>
std::vector<T> Filter(const std::vector<T>& list, Pred&& predicate) {
  std::vector<T> matches;
  for (size_t i = 0; i < list.size(); ++i) {
    const T element = list[i];
    if (predicate(element)) matches.push_back(element);
  }
  return matches;
}

// The elements of the second list that the first holds, with the second list's order and
// repeats.
template <typename T>
std::vector<T> FindOverlap(const std::vector<T>& first, const std::vector<T>& second) {
  const std::unordered_set<T> inFirst(first.begin(), first.end());
  std::vector<T> overlap;
  for (const T& element : second) {
    if (inFirst.count(element) != 0) overlap.push_back(element);
  }
  return overlap;
}

// ---- Queries and folds ------------------------------------------------------------------------

template <typename T, typename Pred>
int32_t CountMatches(const std::vector<T>& list, Pred&& predicate) {
  int32_t count = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const T element = list[i];
    if (predicate(element)) ++count;
  }
  return count;
}

// Visits every element, also after a match: callers may count on each being seen once.
template <typename T, typename Pred>
bool Any(const std::vector<T>& list, Pred&& predicate) {
  return CountMatches(list, predicate) > 0;
}

// Sum in 32-bit signed arithmetic that wraps on overflow.
template <typename T, typename Reducer>
int32_t Reduce(const std::vector<T>& list, Reducer&& reducer) {
  uint32_t sum = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const T element = list[i];
    sum += static_cast<uint32_t>(static_cast<int32_t>(reducer(element)));
  }
  return static_cast<int32_t>(sum);
}

// Sum in 32-bit float, added in list order.
template <typename T, typename Scorer>
float Score(const std::vector<T>& list, Scorer&& scorer) {
  float sum = 0.0f;
  for (size_t i = 0; i < list.size(); ++i) {
    const T element = list[i];
    sum += static_cast<float>(scorer(element));
  }
  return sum;
}

namespace detail {
// The first element whose score beats every earlier one under `better` (strictly), starting
// from `start`; the default value when none does.
template <typename T, typename Scorer, typename Better>
T FindBestScoringElement(const std::vector<T>& list, Scorer& scorer, float start, Better better) {
  float best = start;
  T result{};
  for (const T& element : list) {
    const float score = static_cast<float>(scorer(element));
    if (better(score, best)) {
      best = score;
      result = element;
    }
  }
  return result;
}
}  // namespace detail

// Strictly greater replaces, so ties keep the earliest. Nothing scoring above the lowest
// finite float (or only NaN) gives the default value.
template <typename T, typename Scorer>
T FindHighestScoringElement(const std::vector<T>& list, Scorer&& scorer) {
  return detail::FindBestScoringElement(list, scorer, std::numeric_limits<float>::lowest(),
                                        [](float score, float best) { return score > best; });
}

// The mirror image: strictly smaller replaces.
template <typename T, typename Scorer>
T FindLowestScoringElement(const std::vector<T>& list, Scorer&& scorer) {
  return detail::FindBestScoringElement(list, scorer, std::numeric_limits<float>::max(),
                                        [](float score, float best) { return score < best; });
}

template <typename T>
bool SequenceEquals(const std::vector<T>& list, const std::vector<T>& other) {
  if (list.size() != other.size()) return false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!(list[i] == other[i])) return false;
  }
  return true;
}

// Absent lists are never equal, not even to each other.
template <typename T>
bool SequenceEquals(const std::vector<T>* list, const std::vector<T>* other) {
  if (list == nullptr || other == nullptr) return false;
  return SequenceEquals(*list, *other);
}

// Calls the action on each element in order; an action that takes two arguments also gets
// the 0-based position.
template <typename Range, typename Action>
void ForEach(const Range& range, Action&& action) {
  int32_t position = 0;
  for (const auto& element : range) {
    if constexpr (std::is_invocable_v<Action&, decltype(element), int32_t>) {
      action(element, position);
    } else {
      action(element);
    }
    ++position;
  }
}

// ---- Random choice --------------------------------------------------------------------------

// One integer draw in [0, count); an empty list draws nothing.
template <typename T>
T RandomElement(const std::vector<T>& list, IRandom& generator) {
  if (list.empty()) return T{};
  const int32_t k = generator.Next(static_cast<int32_t>(list.size()));
  return GetElement(list, k);
}

// Fisher-Yates from the end: count - 1 integer draws in [0, n) for n = count .. 2; lists of
// fewer than two elements draw nothing.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& list, IRandom& generator) {
  int32_t n = static_cast<int32_t>(list.size());
  while (n > 1) {
    const int32_t k = generator.Next(n);
    // A generator that answers out of range must not write outside the list.
    if (k < 0 || k >= n) {
      --n;
      continue;
    }
    T remembered = std::move(list[static_cast<size_t>(k)]);
    --n;
    list[static_cast<size_t>(k)] = std::move(list[static_cast<size_t>(n)]);
    list[static_cast<size_t>(n)] = std::move(remembered);
  }
  return list;
}

// Weighted choice with one double draw: the roll runs over the weights in list order and
// picks the first element whose weight reaches what is left of it (less-or-equal, so a
// weight of 0 can still be picked when nothing is left). The weight function is called
// twice per element up to the pick and must answer the same both times; negative weights
// are not supported. When rounding leaves the roll unspent (or the list is empty) the last
// element (or the default value) is the answer.
template <typename T, typename Weight>
T WeightedRandomElement(const std::vector<T>& list, IRandom& generator, Weight&& weight) {
  const float total = Score(list, weight);
  float roll = Server::Shared::Extensions::ExtensionMethods::RandomRange(generator, 0.0f, total);
  for (size_t i = 0; i < list.size(); ++i) {
    const T element = list[i];
    const float w = static_cast<float>(weight(element));
    if (roll <= w) return element;
    roll -= w;
  }
  return Last(list);
}

}  // namespace ListExtensions
