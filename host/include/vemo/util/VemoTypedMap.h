// Host typed map (stand-in): named values of the types int, unsigned, bool,
// string and shared pointer to a constant field format.
//
// Contract: get<T> answers true only when the name exists and holds a T
// (a missing or differently typed entry answers false and leaves the output
// alone). insert<T> adds a new name (true) and keeps an existing one (false)
// unless overwrite is set, which replaces it whatever its type (true).
// Iteration runs in ascending byte order of the names.
#pragma once

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <variant>

namespace vemo {
namespace vemobasis {
class FeldFormat;
}

namespace util {

typedef boost::shared_ptr<const vemo::vemobasis::FeldFormat> FeldFormatPtr;

class VemoTypedMapEntry {
public:
    typedef std::variant<int, unsigned, bool, std::string, FeldFormatPtr> Value;

    VemoTypedMapEntry() = default;
    explicit VemoTypedMapEntry(Value value) : value_(std::move(value)) {}

    // Replaces the value by a T built in place.
    template <typename T> void set(const T& value) { value_.template emplace<T>(value); }

    template <typename T> bool isTypeOf() const { return std::holds_alternative<T>(value_); }
    // "int", "unsigned", "bool", "string" or "FeldFormat".
    const char* getTypeName() const;
    const Value& getValue() const { return value_; }

private:
    Value value_;
};

class VemoTypedMap {
public:
    typedef std::map<std::string, VemoTypedMapEntry> Entries;
    typedef Entries::const_iterator const_iterator;

    bool containsKey(const std::string& name) const { return entries_.count(name) != 0; }

    template <typename T> bool get(const std::string& name, T& out) const {
        auto it = entries_.find(name);
        if (it == entries_.end() || !it->second.isTypeOf<T>())
            return false;
        out = std::get<T>(it->second.getValue());
        return true;
    }

    template <typename T> bool insert(const std::string& name, const T& value, bool overwrite = false) {
        auto it = entries_.find(name);
        if (it != entries_.end() && !overwrite)
            return false;
        entries_[name].set<T>(value);
        return true;
    }
    // A string literal is stored as a string.
    bool insert(const std::string& name, const char* value, bool overwrite = false) {
        return insert<std::string>(name, std::string(value), overwrite);
    }

    bool erase(const std::string& name) { return entries_.erase(name) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
};

inline const char* VemoTypedMapEntry::getTypeName() const {
    switch (value_.index()) {
    case 0: return "int";
    case 1: return "unsigned";
    case 2: return "bool";
    case 3: return "string";
    default: return "FeldFormat";
    }
}

} // namespace util
} // namespace vemo
