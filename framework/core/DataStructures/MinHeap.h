/*
 * Holds items in a flat array read as a binary tree in which no item orders before its parent, so
 * a smallest one sits at index 0. Node i has its parent at (i - 1) / 2 and its children at 2i + 1
 * and 2i + 2. A push or a removal disturbs that order at one spot, and a sift up or down repairs
 * it from there. Slots past the last index are spare.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/core/DataStructures/Errors.h"

namespace Tamlib::DataStructures {

// A binary min-heap over an array that doubles when full. `Less` orders the items; equal
// items never swap.
template <class T, class Less = std::less<T>>
class MinHeap {
 public:
  static constexpr int InitialCapacity = 4;

  MinHeap() : MinHeap(InitialCapacity, Less{}) {}
  explicit MinHeap(int capacity) : MinHeap(capacity, Less{}) {}
  explicit MinHeap(Less comparer) : MinHeap(InitialCapacity, std::move(comparer)) {}
  MinHeap(int capacity, Less comparer) : _comparer(std::move(comparer)) {
    // Doubling a capacity of 0 would give 0 again, leaving Push no slot to write to.
    if (capacity < 1) throw std::invalid_argument("capacity must be at least 1");
    _arr.resize(static_cast<std::size_t>(capacity));
  }

  int Count() const { return _lastItemIndex + 1; }

  void Push(T item) {
    if (_lastItemIndex + 1 == static_cast<int>(_arr.size())) Resize();
    _arr[static_cast<std::size_t>(++_lastItemIndex)] = std::move(item);
    MinHeapifyUp(_lastItemIndex);
  }

  T Pop() {
    if (_lastItemIndex < 0) throw InvalidOperationError("The heap is empty");
    T root = std::move(_arr[0]);
    _arr[0] = std::move(_arr[static_cast<std::size_t>(_lastItemIndex)]);
    --_lastItemIndex;
    MinHeapifyDown(0);
    return root;
  }

  const T& Peek() const {
    if (_lastItemIndex < 0) throw InvalidOperationError("The heap is empty");
    return _arr[0];
  }

  void Remove(const T& item) {
    int index = indexOf(item);
    if (index < 0) return;
    if (index == 0) {
      Pop();
      return;
    }
    if (index == _lastItemIndex) {
      --_lastItemIndex;
      return;
    }
    _arr[static_cast<std::size_t>(index)] = std::move(_arr[static_cast<std::size_t>(_lastItemIndex)]);
    --_lastItemIndex;
    // The moved item may come from another branch, so it can be smaller than its new parent. In 1,
    // 10, 2, 11, 12, 3, 4, removing 11 puts 4 under 10, and it must rise: 1, 4, 2, 10, 12, 3.
    if (_comparer(_arr[index], _arr[(index - 1) / 2])) {
      MinHeapifyUp(index);
    } else {
      MinHeapifyDown(index);
    }
  }

  bool Contains(const T& item) const { return indexOf(item) >= 0; }

  // The array keeps its size.
  void Clear() { _lastItemIndex = -1; }

 private:
  int indexOf(const T& item) const {
    for (int i = 0; i <= _lastItemIndex; ++i)
      if (_arr[static_cast<std::size_t>(i)] == item) return i;
    return -1;
  }

  void Resize() { _arr.resize(_arr.size() * 2); }

  void MinHeapifyUp(int index) {
    while (index > 0) {
      int parent = (index - 1) / 2;
      if (!_comparer(_arr[index], _arr[parent])) return;
      std::swap(_arr[index], _arr[parent]);
      index = parent;
    }
  }

  void MinHeapifyDown(int index) {
    while (true) {
      int smallest = index;
      int left = 2 * index + 1, right = 2 * index + 2;
      if (left <= _lastItemIndex && _comparer(_arr[left], _arr[index])) smallest = left;
      // Compares with the smaller found so far, so the lesser child is lifted; lifting the greater
      // would put it above its smaller sibling.
      if (right <= _lastItemIndex && _comparer(_arr[right], _arr[smallest])) smallest = right;
      if (smallest == index) return;
      std::swap(_arr[index], _arr[smallest]);
      index = smallest;
    }
  }

  std::vector<T> _arr;
  int _lastItemIndex = -1;
  Less _comparer;
};

}  // namespace Tamlib::DataStructures
