/*
 * Both functions build a new string by copying the stretches between matches, so the views passed
 * in are only read.
 */
#include "foundation/text/Replace.h"

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // `find` with an empty pattern would match at `pos` without moving it on, and the loop below
  // would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, pos)) {
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // Continues after the whole match, so matches do not overlap: "aaa" with "aa" replaced by "b"
    // gives "ba".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  const size_t hit = from.empty() ? std::string_view::npos : text.find(from);
  if (hit == std::string_view::npos) return std::string(text);
  std::string out;
  // A hit means `text` is at least as long as `from`, so the subtraction cannot wrap.
  out.reserve(text.size() - from.size() + to.size());
  out.append(text.substr(0, hit));
  out.append(to);
  out.append(text.substr(hit + from.size()));
  return out;
}
