#pragma once
// Holds one value by reference: each developer-menu entry keeps the value it stands for in its
// own box, and the entry's action reads it back.

#include <utility>

template <typename T>
class Box {
 public:
  explicit Box(T value) : value_(std::move(value)) {}
  const T& Value() const { return value_; }

 private:
  T value_;
};
