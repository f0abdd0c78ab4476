/*
 * Keeps items at the front of a vector whose size serves as the capacity, with count marking how
 * many slots are in use. Slots past count hold spare values, so T must be default constructible.
 * Public methods check indices against count, not against the vector's size. Adding and inserting
 * grow the vector when it is full, and removal closes the gap so that items stay contiguous.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "framework/core/DataStructures/Errors.h"

namespace Tamlib::DataStructures {

// A growable array list: the array doubles when full and never shrinks, except that
// Clear goes back to the default capacity.
template <class T>
class CustomList {
 public:
  static constexpr int DefaultCapacity = 4;

  CustomList() : CustomList(DefaultCapacity) {}
  explicit CustomList(int capacity) {
    // Resize doubles the size, and doubling zero would never make room.
    if (capacity < 1) throw std::invalid_argument("capacity must be at least 1");
    items.resize(static_cast<std::size_t>(capacity));
  }

  int Count() const { return count; }
  int Capacity() const { return static_cast<int>(items.size()); }
  bool IsReadOnly() const { return false; }

  T& operator[](int index) {
    checkIndex(index);
    return items[static_cast<std::size_t>(index)];
  }
  const T& operator[](int index) const {
    checkIndex(index);
    return items[static_cast<std::size_t>(index)];
  }

  void Add(T item) {
    // With the default capacity the fifth item takes the array from 4 to 8. The item is passed by
    // value, so adding one of the list's own elements survives the reallocation.
    if (count == Capacity()) Resize();
    items[static_cast<std::size_t>(count++)] = std::move(item);
  }

  // Only positions of present elements are accepted, so an empty list takes no insert.
  void Insert(int index, T item) {
    checkIndex(index);
    if (count == Capacity()) Resize();
    // Moves from the back so nothing is overwritten: inserting at 1 in a, b, c moves c to 3, then
    // b to 2, and frees slot 1.
    for (int i = count; i > index; --i) items[i] = std::move(items[i - 1]);
    items[static_cast<std::size_t>(index)] = std::move(item);
    ++count;
  }

  void RemoveAt(int index) {
    checkIndex(index);
    for (int i = index; i < count - 1; ++i) items[i] = std::move(items[i + 1]);
    // Resets the vacated slot, so the spare area does not hold on to the removed value and its
    // resources.
    items[static_cast<std::size_t>(--count)] = T{};
  }

  int IndexOf(const T& item) const {
    for (int i = 0; i < count; ++i)
      if (items[static_cast<std::size_t>(i)] == item) return i;
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) != -1; }

  bool Remove(const T& item) {
    int index = IndexOf(item);
    if (index == -1) return false;
    RemoveAt(index);
    return true;
  }

  void Clear() {
    // This applies whatever capacity the list was built with: one made with 100 reports 4
    // afterwards.
    items.assign(DefaultCapacity, T{});
    count = 0;
  }

  void CopyTo(std::vector<T>* array, int arrayIndex) const {
    if (!array) throw ArgumentNullError("array", "array is null");
    long long length = static_cast<long long>(array->size());
    // Tested before any copying, so a throw leaves the array untouched. With 2 items and an array
    // of 4, index 2 passes (2 + 2 - 1 = 3) and index 3 throws.
    if (arrayIndex < 0 || arrayIndex >= length || static_cast<long long>(arrayIndex) + count - 1 >= length)
      throw std::out_of_range(detail::invalidIndex(arrayIndex));
    for (int i = 0; i < count; ++i) (*array)[static_cast<std::size_t>(arrayIndex + i)] = items[i];
  }

  // Walks positions 0 up to the Count of each step, so changes made meanwhile show.
  template <class List, class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    // Stores a position rather than an address, so it still works after the array grows, unlike a
    // reference taken from it.
    Iterator(List* list, int position) : m_list(list), m_position(position) {}
    Value& operator*() const { return m_list->items[static_cast<std::size_t>(m_position)]; }
    Iterator& operator++() {
      ++m_position;
      return *this;
    }
    // Any iterator past the list's present Count equals end().
    bool operator==(const Iterator& other) const { return done() == other.done() && (done() || m_position == other.m_position); }

   private:
    // Reads count afresh, so items added during a walk are visited. Removing the current item
    // shifts the next one into its place, and the following ++ skips it: in a, b, c, removing a at
    // position 0 leads on to c.
    bool done() const { return m_position >= m_list->count; }
    List* m_list;
    int m_position;
  };
  using iterator = Iterator<CustomList, T>;
  using const_iterator = Iterator<const CustomList, const T>;
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, count); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, count); }

 private:
  void checkIndex(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range(detail::invalidIndex(index));
  }
  // May move the items in memory, which invalidates references to them.
  void Resize() { items.resize(items.size() * 2); }

  std::vector<T> items;
  int count = 0;
};

}  // namespace Tamlib::DataStructures
