#pragma once

// Reading and writing stored classes as JSON through one member list per class.
//
// A stored class lists its members once, base members first:
//
//   template <class Visitor> void describe(Visitor& v) {
//     Tamlib::TableRow::describe(v);
//     v("cost", cost);                         // a plain member
//     v("activeShadow", m_activeShadow,        // a member whose setter must run on reading
//       [this](bool value) { setActiveShadow(value); });
//     v.readOnly("total", m_total);            // written, never read back
//   }
//
// and the same list serves `write` and `read`. Keys match a member exactly first, then
// ignoring case. KeyMode::Strict makes a key that matches no member an error (design tables);
// KeyMode::Lenient ignores it (records, settings).
//
// Value forms: bool; integers; float/double as the shortest text that reads back to the same
// value (1.0f is written 1.0); std::string; BigInteger as a JSON string of decimal digits
// (none is written "0"; a JSON number is refused); std::optional (none is null); enumerations
// by name (an integer is accepted on reading); DateTime in the ISO 8601 round-trip form
// ("2024-05-01T09:30:00.5+09:00" local, "...Z" UTC, no zone when unspecified); Color and Color32 as {"r","g","b","a"};
// Vector2/3 as {"x","y"(,"z")}; std::vector as an array; OrderedMap as an object (integer
// keys in decimal, enumeration keys by name); describable classes as objects; and
// std::unique_ptr / std::shared_ptr of a class, which carry a "$type" member when the
// object's class differs from the declared one. "$type" names are resolved only through
// TypeRegistry<Declared>, the closed list of classes registered for that declared type.
//
// Other types join by specialising engine::json::Converter<T> (see below).

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine::json {

using Value = nlohmann::ordered_json;

enum class KeyMode { Strict, Lenient };

// A text that cannot be read into the target. `key()` is the path of the member where it
// failed ("rows[2].cost"), empty at the root.
class ReadError : public std::runtime_error {
 public:
  ReadError(std::string key, const std::string& problem);
  const std::string& key() const { return m_key; }
  const std::string& problem() const { return m_problem; }
  // The same error one level further out: `outer` is prefixed to the key path.
  ReadError within(std::string_view outer) const;

 private:
  std::string m_key;
  std::string m_problem;
};

// An object that cannot be written, e.g. a polymorphic object whose class is not registered.
class WriteError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The module part of "$type" names: "<ClassName>, <module>".
inline constexpr std::string_view kModuleName = "Harbour";

// Customisation point: specialise with
//   static Value write(const T&);
//   static void read(const Value&, T&);   // throws ReadError (key "") on a bad value
template <class T>
struct Converter;

template <class T>
concept HasConverter = requires(const T& c, T& m, const Value& j) {
  { Converter<T>::write(c) } -> std::convertible_to<Value>;
  Converter<T>::read(j, m);
};

// Only used to ask whether a class has a describe member template.
struct DescribeProbe {
  template <class F>
  void operator()(std::string_view, F&) {}
  template <class F, class S>
  void operator()(std::string_view, const F&, S&&) {}
  template <class F>
  void readOnly(std::string_view, const F&) {}
};

template <class T>
concept Describable = std::is_class_v<T> && requires(T& object, DescribeProbe& probe) {
  object.describe(probe);
};

// Parses JSON text; malformed text throws ReadError.
Value parse(std::string_view text);
// Compact text (no white space between tokens); invalid UTF-8 in strings is replaced.
std::string dump(const Value& value);

template <class T>
Value write(const T& value);
template <class T>
void read(const Value& json, T& target, KeyMode mode);

namespace detail {

bool equalsIgnoreCase(std::string_view a, std::string_view b);
const char* kindName(const Value& json);
[[noreturn]] void fail(const std::string& problem);
[[noreturn]] void failKind(const Value& json, std::string_view expected);

Value writeFloat(float value);
Value writeDouble(double value);
double readDouble(const Value& json);
Value writeDateTime(const DateTime& value);
DateTime readDateTime(const Value& json);
Value writeBigInteger(const BigInteger& value);
BigInteger readBigInteger(const Value& json);
std::int64_t readSigned(const Value& json, std::int64_t min, std::int64_t max);
std::uint64_t readUnsigned(const Value& json, std::uint64_t max);
std::optional<std::int64_t> parseIntegerKey(std::string_view text);

// "$type" text of a registered class name.
std::string typeName(std::string_view className);
// The class part of a "$type" text, or "" when it does not name our module.
std::string_view classOfTypeName(std::string_view typeName);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedMap<OrderedMap<K, V, H, E>> : std::true_type {};
template <class T>
struct IsOwningPointer : std::false_type {};
template <class T, class D>
struct IsOwningPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOwningPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
Value writeValue(const T& value);
template <class T>
void readValue(const Value& json, T& target, KeyMode mode);

template <class T>
void readObject(const Value& json, T& target, KeyMode mode, bool typeAlreadyRead);
template <class T>
void writeMembers(Value& object, const T& value);

}  // namespace detail

// The closed list of classes that may stand where `Declared` is declared (a pointer member,
// list element or map value) and their "$type" names. The game registers its classes once at
// start-up; registering the same class again does nothing.
template <class Declared>
class TypeRegistry {
 public:
  struct Entry {
    std::string className;
    std::string typeName;
    std::type_index type;
    std::unique_ptr<Declared> (*create)();
    void (*read)(const Value&, Declared&, KeyMode);
    void (*writeMembers)(Value&, const Declared&);
  };

  static TypeRegistry& instance() {
    static TypeRegistry registry;
    return registry;
  }

  template <class Derived>
  void add(std::string_view className) {
    static_assert(std::is_base_of_v<Declared, Derived>, "a registered class derives from the declared one");
    static_assert(Describable<Derived>, "a registered class has a describe member");
    std::unique_lock lock(m_mutex);
    for (const Entry& entry : m_entries) {
      bool sameType = entry.type == std::type_index(typeid(Derived));
      bool sameName = entry.className == className;
      if (sameType && sameName) return;
      if (sameType || sameName) {
        throw std::logic_error("JSON type registry: '" + std::string(className) + "' clashes with '" +
                               entry.className + "'");
      }
    }
    m_entries.push_back(Entry{
        std::string(className), detail::typeName(className), std::type_index(typeid(Derived)),
        []() -> std::unique_ptr<Declared> { return std::make_unique<Derived>(); },
        [](const Value& json, Declared& target, KeyMode mode) {
          detail::readObject(json, static_cast<Derived&>(target), mode, true);
        },
        [](Value& object, const Declared& value) {
          detail::writeMembers(object, static_cast<const Derived&>(value));
        }});
  }

  // The entry whose "$type" text is `typeName`, or null.
  const Entry* findByName(std::string_view typeName) const {
    std::string_view className = detail::classOfTypeName(typeName);
    if (className.empty()) return nullptr;
    std::shared_lock lock(m_mutex);
    for (const Entry& entry : m_entries) {
      if (entry.className == className) return &entry;
    }
    return nullptr;
  }

  const Entry* findByType(std::type_index type) const {
    std::shared_lock lock(m_mutex);
    for (const Entry& entry : m_entries) {
      if (entry.type == type) return &entry;
    }
    return nullptr;
  }

 private:
  TypeRegistry() = default;
  mutable std::shared_mutex m_mutex;
  std::deque<Entry> m_entries;  // a deque keeps handed-out entries in place
};

// Writes `value` headed by "$type" when its class differs from `Declared`. The class must be
// registered in TypeRegistry<Declared> then.
template <class Declared>
Value writeWithType(const Declared& value);

// Reads an object of `Declared` or of the registered class its "$type" names.
template <class Declared>
std::unique_ptr<Declared> readWithType(const Value& json, KeyMode mode);

namespace detail {

// Reads the members of one JSON object through a class's describe list.
class ObjectReader {
 public:
  ObjectReader(const Value& object, KeyMode mode, bool typeAlreadyRead);

  template <class F>
  void operator()(std::string_view name, F& field) {
    if (const Value* json = take(name)) readMember(name, *json, field);
  }

  template <class F, class Setter>
  void operator()(std::string_view name, const F& current, Setter&& set) {
    if (const Value* json = take(name)) {
      F value = current;
      readMember(name, *json, value);
      std::forward<Setter>(set)(std::move(value));
    }
  }

  template <class F>
  void readOnly(std::string_view name, const F&) {
    take(name);
  }

  // In strict mode, throws for the first key no member took.
  void finish() const;

 private:
  const Value* take(std::string_view name);

  template <class F>
  void readMember(std::string_view name, const Value& json, F& field) {
    try {
      readValue(json, field, m_mode);
    } catch (const ReadError& error) {
      throw error.within(name);
    }
  }

  const Value::object_t& m_object;
  KeyMode m_mode;
  std::vector<bool> m_taken;
  std::size_t m_typeIndex;  // position of an already honoured "$type", or npos
};

// Appends each described member to a JSON object.
class ObjectWriter {
 public:
  explicit ObjectWriter(Value& object) : m_members(object.get_ref<Value::object_t&>()) {}

  template <class F>
  void operator()(std::string_view name, const F& field) {
    append(name, writeValue(field));
  }
  template <class F, class Setter>
  void operator()(std::string_view name, const F& field, Setter&&) {
    append(name, writeValue(field));
  }
  template <class F>
  void readOnly(std::string_view name, const F& field) {
    append(name, writeValue(field));
  }

 private:
  // Members are unique by construction, so skip the map's duplicate search.
  void append(std::string_view name, Value value) {
    static_cast<std::vector<Value::object_t::value_type>&>(m_members)
        .emplace_back(std::string(name), std::move(value));
  }
  Value::object_t& m_members;
};

template <class T>
void writeMembers(Value& object, const T& value) {
  ObjectWriter writer(object);
  // describe lists members by reference for both directions; the writer only reads them.
  const_cast<T&>(value).describe(writer);
}

template <class T>
void readObject(const Value& json, T& target, KeyMode mode, bool typeAlreadyRead) {
  if (!json.is_object()) failKind(json, "an object");
  ObjectReader reader(json, mode, typeAlreadyRead);
  target.describe(reader);
  reader.finish();
}

template <class K>
std::string writeKey(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (NamedEnum<K>) {
    return enumToString(key);
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else {
    static_assert(sizeof(K) == 0, "map keys are texts, integers or enumerations");
  }
}

template <class K>
K readKey(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else if constexpr (std::is_enum_v<K>) {
    if constexpr (NamedEnum<K>) {
      if (auto value = enumParse<K>(text)) return *value;
    }
    using U = std::underlying_type_t<K>;
    auto number = parseIntegerKey(text);
    if (!number || *number < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
        *number > static_cast<std::int64_t>(std::numeric_limits<U>::max())) {
      fail("'" + text + "' is not a value of the key's enumeration");
    }
    return static_cast<K>(*number);
  } else if constexpr (std::is_integral_v<K>) {
    auto number = parseIntegerKey(text);
    if (!number || !std::in_range<K>(*number)) {
      fail("'" + text + "' is not an integer key in range");
    }
    return static_cast<K>(*number);
  } else {
    static_assert(sizeof(K) == 0, "map keys are texts, integers or enumerations");
  }
}

template <class T>
Value writeValue(const T& value) {
  if constexpr (HasConverter<T>) {
    return Converter<T>::write(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      std::string_view name = enumName(value);
      if (!name.empty()) return std::string(name);
    }
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return writeFloat(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return writeDouble(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return writeDateTime(value);
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    return writeBigInteger(value);
  } else if constexpr (std::is_same_v<T, std::optional<BigInteger>>) {
    return value ? writeBigInteger(*value) : Value("0");
  } else if constexpr (IsOptional<T>::value) {
    return value ? writeValue(*value) : Value(nullptr);
  } else if constexpr (std::is_same_v<T, Color>) {
    return Value::object({{"r", writeFloat(value.r)}, {"g", writeFloat(value.g)},
                          {"b", writeFloat(value.b)}, {"a", writeFloat(value.a)}});
  } else if constexpr (std::is_same_v<T, Color32>) {
    return Value::object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return Value::object({{"x", writeFloat(value.x)}, {"y", writeFloat(value.y)}});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return Value::object({{"x", writeFloat(value.x)}, {"y", writeFloat(value.y)}, {"z", writeFloat(value.z)}});
  } else if constexpr (IsVector<T>::value) {
    Value array = Value::array();
    array.get_ref<Value::array_t&>().reserve(value.size());
    for (const auto& element : value) array.push_back(writeValue(element));
    return array;
  } else if constexpr (IsOrderedMap<T>::value) {
    Value object = Value::object();
    auto& members = static_cast<std::vector<Value::object_t::value_type>&>(object.get_ref<Value::object_t&>());
    members.reserve(value.size());
    for (const auto& [key, element] : value) members.emplace_back(writeKey(key), writeValue(element));
    return object;
  } else if constexpr (IsOwningPointer<T>::value) {
    if (!value) return nullptr;
    return writeWithType<typename T::element_type>(*value);
  } else if constexpr (Describable<T>) {
    Value object = Value::object();
    writeMembers(object, value);
    return object;
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form; give it describe() or a Converter");
  }
}

template <class T>
void readValue(const Value& json, T& target, KeyMode mode) {
  if constexpr (HasConverter<T>) {
    Converter<T>::read(json, target);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) failKind(json, "true or false");
    target = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if (json.is_string()) {
      const std::string& name = json.get_ref<const std::string&>();
      if constexpr (NamedEnum<T>) {
        if (auto value = enumParse<T>(name)) {
          target = *value;
          return;
        }
      }
      fail("'" + name + "' is not a value name of the enumeration");
    }
    if (std::is_signed_v<U>) {
      target = static_cast<T>(readSigned(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else {
      target = static_cast<T>(readUnsigned(json, std::numeric_limits<U>::max()));
    }
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    target = static_cast<T>(readSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_integral_v<T>) {
    target = static_cast<T>(readUnsigned(json, std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    target = static_cast<T>(readDouble(json));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_null()) {
      target.clear();
    } else {
      if (!json.is_string()) failKind(json, "a string");
      target = json.get_ref<const std::string&>();
    }
  } else if constexpr (std::is_same_v<T, DateTime>) {
    target = readDateTime(json);
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    target = readBigInteger(json);
  } else if constexpr (std::is_same_v<T, std::optional<BigInteger>>) {
    target = readBigInteger(json);
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      target.reset();
    } else {
      typename T::value_type value{};
      readValue(json, value, mode);
      target = std::move(value);
    }
  } else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                       std::is_same_v<T, Color32>) {
    if (!json.is_object()) failKind(json, "an object");
    auto member = [&](const char* name, auto& field) {
      for (const auto& [key, element] : json.items()) {
        if (equalsIgnoreCase(key, name)) {
          try {
            readValue(element, field, mode);
          } catch (const ReadError& error) {
            throw error.within(name);
          }
          return;
        }
      }
    };
    if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Color32>) {
      member("r", target.r);
      member("g", target.g);
      member("b", target.b);
      member("a", target.a);
    } else {
      member("x", target.x);
      member("y", target.y);
      if constexpr (std::is_same_v<T, Vector3>) member("z", target.z);
    }
  } else if constexpr (IsVector<T>::value) {
    if (json.is_null()) {
      target.clear();
      return;
    }
    if (!json.is_array()) failKind(json, "an array");
    // Entries from the text follow those the object already holds.
    target.reserve(target.size() + json.size());
    std::size_t index = 0;
    for (const Value& element : json) {
      typename T::value_type value{};
      try {
        readValue(element, value, mode);
      } catch (const ReadError& error) {
        throw error.within("[" + std::to_string(index) + "]");
      }
      target.push_back(std::move(value));
      ++index;
    }
  } else if constexpr (IsOrderedMap<T>::value) {
    if (json.is_null()) {
      target.clear();
      return;
    }
    if (!json.is_object()) failKind(json, "an object");
    for (const auto& [key, element] : json.get_ref<const Value::object_t&>()) {
      try {
        typename T::key_type mapKey = readKey<typename T::key_type>(key);
        typename T::mapped_type value{};
        readValue(element, value, mode);
        target.set(mapKey, std::move(value));
      } catch (const ReadError& error) {
        throw error.within(key);
      }
    }
  } else if constexpr (IsOwningPointer<T>::value) {
    if (json.is_null()) {
      target.reset();
    } else {
      target = readWithType<typename T::element_type>(json, mode);
    }
  } else if constexpr (Describable<T>) {
    readObject(json, target, mode, false);
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form; give it describe() or a Converter");
  }
}

}  // namespace detail

template <class Declared>
Value writeWithType(const Declared& value) {
  Value object = Value::object();
  if (std::type_index(typeid(value)) == std::type_index(typeid(Declared))) {
    if constexpr (Describable<Declared>) {
      detail::writeMembers(object, value);
      return object;
    }
  }
  const auto* entry = TypeRegistry<Declared>::instance().findByType(std::type_index(typeid(value)));
  if (!entry) {
    throw WriteError(std::string("JSON: class ") + typeid(value).name() + " is not registered for its declared type");
  }
  object.get_ref<Value::object_t&>().emplace("$type", entry->typeName);
  entry->writeMembers(object, value);
  return object;
}

template <class Declared>
std::unique_ptr<Declared> readWithType(const Value& json, KeyMode mode) {
  if (!json.is_object()) detail::failKind(json, "an object");
  auto typeMember = json.find("$type");
  if (typeMember == json.end()) {
    if constexpr (Describable<Declared> && std::is_default_constructible_v<Declared> &&
                  !std::is_abstract_v<Declared>) {
      auto object = std::make_unique<Declared>();
      detail::readObject(json, *object, mode, false);
      return object;
    } else {
      detail::fail("a \"$type\" member is required here");
    }
  }
  if (!typeMember->is_string()) detail::failKind(*typeMember, "a \"$type\" string");
  const std::string& name = typeMember->template get_ref<const std::string&>();
  const auto* entry = TypeRegistry<Declared>::instance().findByName(name);
  if (!entry) {
    detail::fail("\"$type\" '" + name + "' is not a class allowed here");
  }
  std::unique_ptr<Declared> object = entry->create();
  entry->read(json, *object, mode);
  return object;
}

template <class T>
Value write(const T& value) {
  return detail::writeValue(value);
}

template <class T>
void read(const Value& json, T& target, KeyMode mode) {
  detail::readValue(json, target, mode);
}

}  // namespace engine::json
