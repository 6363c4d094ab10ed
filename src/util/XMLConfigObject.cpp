/*
 * Models one XML element as a tree node and copies its attributes into typed fields that were
 * registered beforehand. addAttributeParameter records name, type and target; setParameters then
 * takes over the attribute map and runs the bindings through evaluateBinding, so they have to
 * exist before it is called. The helpers in the unnamed namespace convert the texts for the
 * bindings as well as for the numeric and bool getters, so both read a text alike. Children are
 * owned through shared pointers, references are held weakly, and the memory of the nodes comes
 * from XMLConfigObjectArena.
 */
#include "util/XMLConfigObject.h"

#include "util/IllegalStateException.h"
#include "util/XMLConfigObjectArena.h"

#include <vemo/util/StringUtils.h>

#include <cfloat>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <unordered_set>
#include <utility>

namespace {

// A parsed number equal to this limit counts as missing in evaluateBinding: the text of INT_MAX is
// in range, yet the target stays as it was and the flag becomes false. getParameterAsInt makes no
// such exception and returns it.
const int INT_ABSENT = INT_MAX;
const double DOUBLE_ABSENT = DBL_MAX;

enum class IntLesung { GUELTIG, AUSSERHALB, KEINE_ZIFFER };

inline bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An empty or blank text reads as 0, as atoi and atof read it.
bool isBlankText(const std::string& text) {
    for (char c : text) {
        if (!isBlank(c)) {
            return false;
        }
    }
    return true;
}

// atoi's reading (blanks, a sign, the digits up to the first other
// character) with the range checked and a text without digits told apart.
IntLesung readInt(const std::string& text, int& value) {
    if (isBlankText(text)) {
        value = 0;
        return IntLesung::GUELTIG;
    }
    const char* p = text.c_str();
    while (isBlank(*p)) {
        ++p;
    }
    // For " -12px" the blank is skipped, the sign noted, and the digit loop stops at 'p' with
    // magnitude 12, giving -12. A second sign, as in "+-5", or a sign alone fails the digit test
    // that follows.
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return IntLesung::KEINE_ZIFFER;
    }
    // The negative bound is one larger, so with a 32-bit int "-2147483648" still fits while
    // "2147483648" does not. Checking after each digit keeps magnitude within the bound before the
    // next multiplication, so the long long cannot overflow however long the text is.
    const long long bound = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > bound) {
            return IntLesung::AUSSERHALB;
        }
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return IntLesung::GUELTIG;
}

// An int text, or false after an error line naming the attribute and the text.
bool readCheckedInt(const std::string& name, const std::string& text, int& value) {
    switch (readInt(text, value)) {
    case IntLesung::GUELTIG:
        return true;
    case IntLesung::AUSSERHALB:
        VEMOPRINT_LOG_ERROR(name.size() + text.size() + 96,
                            "Zahlenwert ausserhalb des Wertebereichs: %s=\"%s\" - wird ignoriert", name.c_str(),
                            text.c_str());
        return false;
    default:
        VEMOPRINT_LOG_ERROR(name.size() + text.size() + 96, "Keine Zahl: %s=\"%s\" - wird ignoriert", name.c_str(),
                            text.c_str());
        return false;
    }
}

// Equal texts: names are short, where a byte loop beats calling memcmp.
inline bool sameText(const std::string& a, const std::string& b) {
    const size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    if (size > 12) {
        return std::memcmp(a.data(), b.data(), size) == 0;
    }
    const char* x = a.data();
    const char* y = b.data();
    for (size_t i = 0; i < size; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

// The set of binding names. It only grows with the names that classes bind
// (not with documents) and is never destroyed, as objects may outlive static
// destruction.
__attribute__((noinline)) const std::string* internName(const std::string& name) {
    // Element addresses stay valid when an unordered_set rehashes, so the pointers held by
    // bindings and by the cache in sharedName remain usable while the set grows.
    static std::unordered_set<std::string>* const names = new std::unordered_set<std::string>();
    return &*names->insert(name).first;
}

// The one copy of a binding name. Classes bind the same few names again and
// again: a small cache keyed by the length and three characters, checked
// against the whole text, saves hashing the whole text into the set.
inline const std::string* sharedName(const std::string& name) {
    static const std::string* recent[256] = {};
    const size_t size = name.size();
    size_t key = size * 0x9e3779b9u;
    if (size > 0) {
        key ^= static_cast<unsigned char>(name[0]) * 131u ^ static_cast<unsigned char>(name[size - 1]) * 7919u ^
               static_cast<unsigned char>(name[size / 2]) * 31u;
    }
    // Folds the second byte of the key into the lowest and picks one of 256 slots. Two names that
    // meet in a slot only displace each other there: the displaced one is looked up in the set
    // again and gets the same address as before.
    const std::string*& slot = recent[(key ^ (key >> 8)) & 255];
    if (slot == nullptr || !sameText(*slot, name)) {
        slot = internName(name);
    }
    return slot;
}

// string2Bool's reading without its copies: blanks (" \t\r\n") around
// one of the words, in any letter case.
bool readBool(const std::string& text) {
    // No word is longer than four letters, which is why the length test below can refuse longer
    // texts before the four-byte buffer is filled. A longer word added here would need both limits
    // raised.
    static const char* const words[] = {"1", "true", "ja", "j", "yes", "y", "on", "wahr"};
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && blank(*first)) {
        ++first;
    }
    while (last > first && blank(last[-1])) {
        --last;
    }
    // "Ja" with blanks around it is trimmed, lowered to "ja" and found, so it reads true. Whatever
    // is not in the list, such as "false", "nein" or an empty text, reads false without a log
    // line.
    const size_t length = static_cast<size_t>(last - first);
    if (length == 0 || length > 4) {
        return false;
    }
    char word[4];
    for (size_t i = 0; i < length; ++i) {
        const char c = first[i];
        word[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const char* w : words) {
        if (std::strlen(w) == length && std::memcmp(w, word, length) == 0) {
            return true;
        }
    }
    return false;
}

// Plain decimals ([sign]digits[.digits], at most 15 digits in all, nothing
// after them) are read directly: their digits form an exact double, and
// dividing it by an exact power of ten rounds once, as strtod does.
bool readPlainDecimal(const std::string& text, double& value) {
    static const double POWERS[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.c_str();
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    long long digits = 0;
    int count = 0;
    int fraction = 0;
    bool point = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9') {
            // Leading zeros count too. With 15 digits at most, the value stays below 10^15 and so
            // below 2^53, up to which a double holds each integer exactly. The limit also keeps
            // fraction within the table of powers.
            if (++count > 15) {
                return false;
            }
            digits = digits * 10 + (*p - '0');
            if (point) {
                ++fraction;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Anything left over, such as an exponent, a leading blank or a unit, makes readDouble fall
    // back on strtod; so does a text without digits, like "-" or ".".
    if (*p != '\0' || count == 0) {
        return false;
    }
    // "-12.50" ends with digits 1250 and fraction 2: 1250 / 100 is 12.5, then negated. The sign is
    // applied to the double, so "-0" gives negative zero as with strtod.
    const double magnitude = static_cast<double>(digits) / POWERS[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

// atof in the "C" locale, whatever LC_NUMERIC the host has set; number
// tells whether a leading number was read at all.
double readDouble(const std::string& text, bool& number) {
    double value = 0;
    number = true;
    if (readPlainDecimal(text, value)) {
        return value;
    }
    // Created once and kept for the whole run. Under a locale with a decimal comma, plain strtod
    // would stop at the point and read "1.5e3" as 1; it is used only when newlocale fails.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const char* begin = text.c_str();
    char* end = nullptr;
    value = cLocale == static_cast<locale_t>(0) ? std::strtod(begin, &end) : strtod_l(begin, &end, cLocale);
    number = end != begin;
    return value;
}

// A double text, or false after an error line naming the attribute and the
// text when it reads as no finite number (nan, inf, beyond the double range)
// or holds no number at all; an empty or blank text reads as 0.
bool readCheckedDouble(const std::string& name, const std::string& text, double& value) {
    bool number = true;
    value = readDouble(text, number);
    if (!number && isBlankText(text)) {
        value = 0;
        return true;
    }
    // Turned into NaN so that a text without a number takes the same path as "nan". "1e999"
    // becomes infinity and gets the out-of-range message. On failure value holds NaN or infinity,
    // so callers must look at the result first.
    if (!number) {
        value = std::numeric_limits<double>::quiet_NaN();
    }
    if (std::isfinite(value)) {
        return true;
    }
    VEMOPRINT_LOG_ERROR(name.size() + text.size() + 96,
                        std::isnan(value) ? "Keine Zahl: %s=\"%s\" - wird ignoriert"
                                          : "Zahlenwert ausserhalb des Wertebereichs: %s=\"%s\" - wird ignoriert",
                        name.c_str(), text.c_str());
    return false;
}

} // namespace

const size_t XMLConfigObject::INLINE_BINDINGS;
const size_t XMLConfigObject::SMALL_MAP;

XMLConfigObject::XMLConfigObject(std::string tagName)
    : m_tagName(std::move(tagName)), m_tagId(0), m_bindingCount(0), m_textBodyTarget(nullptr),
      m_textBodyIsSet(nullptr), m_reader(nullptr) {}

void* XMLConfigObject::operator new(std::size_t size) { return XMLConfigObjectArena::allocate(size); }

void XMLConfigObject::operator delete(void* object) { XMLConfigObjectArena::deallocate(object); }

XMLConfigObject::~XMLConfigObject() {
    // The subtree goes level by level: a child held by nobody else hands its
    // children over before it is released, so no release recurses.
    xmlconfig_object_list_t pending;
    pending.swap(m_children);
    while (!pending.empty()) {
        xmlconfig_object_ptr_t current;
        current.swap(pending.front());
        pending.pop_front();
        // current was taken off the list first, so a count of 1 means that nobody else holds the
        // node. In a long chain each round moves one child into pending and then frees a node that
        // has no children left, so the stack does not grow. A child held elsewhere keeps its
        // subtree.
        if (current && current.use_count() == 1) {
            pending.splice(pending.begin(), current->m_children);
        }
    }
}

// target must point to an object of the kind that type names, since evaluateBinding casts by type
// alone, and it must stay valid as long as parameters are evaluated. isSet may be null.
// Registering reads nothing by itself: attributes set earlier do not reach a new binding until the
// next evaluation.
void XMLConfigObject::addAttributeParameter(const std::string& name, parameter_type_t type, void* target,
                                            bool* isSet) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfigObject::addAttributeParameter");
    Binding* binding = nullptr;
    // The first INLINE_BINDINGS entries live in the object, later ones in m_moreBindings;
    // m_bindingCount counts both, and bindingAt relies on that split.
    if (m_bindingCount < INLINE_BINDINGS) {
        binding = &m_inlineBindings[m_bindingCount];
    } else {
        binding = addMoreBinding();
    }
    binding->name = sharedName(name);
    binding->target = target;
    binding->isSet = isSet;
    binding->type = type;
    ++m_bindingCount;
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfigObject::addAttributeParameter");
}

XMLConfigObject::Binding* XMLConfigObject::addMoreBinding() {
    m_moreBindings.emplace_back();
    return &m_moreBindings.back();
}

void XMLConfigObject::addTextBody(std::string* target, bool* isSet) {
    m_textBodyTarget = target;
    m_textBodyIsSet = isSet;
}

void XMLConfigObject::addChild(const xmlconfig_object_ptr_t& child) {
    m_children.push_back(child);
}

// Held weakly, so a reference neither keeps its target alive nor forms an owning cycle when two
// elements refer to each other.
void XMLConfigObject::addReference(const xmlconfig_object_ptr_t& reference) {
    m_references.push_back(boost::weak_ptr<XMLConfigObject>(reference));
}

// Prints object and calls itself for its children with one more tab of indent; a negative level
// counts as 0. References are listed by tag name and not followed, so elements that refer to each
// other do not make it loop.
void XMLConfigObject::dump(std::ostream& out, XMLConfigObject* object, int level) {
    if (object == nullptr) {
        return;
    }
    const std::string indent(level > 0 ? static_cast<size_t>(level) : 0, '\t');
    out << indent << "XMLConfigObject::dump" << std::endl;
    out << indent << object->getTagname() << std::endl;
    out << indent << "\tParameters:" << std::endl;
    const parameter_map_t& parameters = object->getParameters();
    for (parameter_map_t::const_iterator it = parameters.begin(); it != parameters.end(); ++it) {
        out << indent << "\tparam = " << it->first << ", value=" << it->second << std::endl;
    }
    out << indent << "\tReferences:" << std::endl;
    xmlconfig_object_list_t references = object->getReferences();
    for (xmlconfig_object_list_t::const_iterator it = references.begin(); it != references.end(); ++it) {
        out << indent << "\t\t" << (*it)->getTagname() << std::endl;
    }
    xmlconfig_object_list_t& children = object->getChildren();
    for (xmlconfig_object_list_t::const_iterator it = children.begin(); it != children.end(); ++it) {
        if (*it) {
            (*it)->dump(out, it->get(), level + 1);
        }
    }
}

void XMLConfigObject::dumpAttributeMap(std::ostream& out) {
    VEMOPRINT_TRACE_ENTER("XMLConfigObject::dumpAttributeMap");
    out << "Dump of attribute map for element with tagname: " << m_tagName << std::endl;
    out << "\tDump of attribute registry:" << std::endl;
    for (size_t i = 0; i < m_bindingCount; ++i) {
        const Binding& binding = bindingAt(i);
        // Values are read only behind a set flag; a binding registered without one shows as not
        // set even when its target was filled.
        const bool isSet = binding.isSet != nullptr && *binding.isSet;
        out << "\tname:**" << *binding.name << "**\ttype:" << static_cast<int>(binding.type)
            << "\ttarget value ptr:" << binding.target << "\ttarget is set ptr:"
            << static_cast<const void*>(binding.isSet) << "\tvalue is set: " << (isSet ? 1 : 0);
        if (isSet) {
            void* target = binding.target;
            switch (binding.type) {
            case PARAMETER_TYPE_STRING:
                out << "\tcurrent value:**" << *static_cast<std::string*>(target) << "**";
                break;
            case PARAMETER_TYPE_INT:
                out << "\tcurrent value:**" << *static_cast<int*>(target) << "**";
                break;
            case PARAMETER_TYPE_BOOL:
                out << "\tcurrent value:**" << (*static_cast<bool*>(target) ? 1 : 0) << "**";
                break;
            case PARAMETER_TYPE_DOUBLE:
                out << "\tcurrent value:**" << *static_cast<double*>(target) << "**";
                break;
            default:
                out << "\tcurrent value: unknown (--> due to unknown type)";
                break;
            }
        }
        out << std::endl;
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigObject::dumpAttributeMap");
}

const XMLConfigObject::Binding& XMLConfigObject::bindingAt(size_t index) const {
    return index < INLINE_BINDINGS ? m_inlineBindings[index] : m_moreBindings[index - INLINE_BINDINGS];
}

XMLConfigObject::xmlconfig_object_list_t& XMLConfigObject::getChildren() {
    return m_children;
}

std::string XMLConfigObject::getId() {
    return m_id;
}

std::string XMLConfigObject::getParameterAsString(const std::string& name, const std::string& /*defaultValue*/) {
    parameter_map_t::const_iterator it = m_parameters.find(name);
    if (it == m_parameters.end()) {
        return std::string();
    }
    return it->second;
}

// The default stands in for a missing attribute and for one that cannot be read, the latter with
// an error line. An empty text is neither and gives 0; "12abc" gives 12, "abc" the default.
int XMLConfigObject::getParameterAsInt(const std::string& name, int defaultValue) {
    parameter_map_t::const_iterator it = m_parameters.find(name);
    if (it == m_parameters.end()) {
        return defaultValue;
    }
    int value = 0;
    return readCheckedInt(name, it->second, value) ? value : defaultValue;
}

// found separates a missing attribute from one that reads false; a text outside readBool's words
// gives false with found true.
bool XMLConfigObject::getParameterAsBool(const std::string& name, bool& found) {
    parameter_map_t::const_iterator it = m_parameters.find(name);
    found = it != m_parameters.end();
    if (!found) {
        return false;
    }
    return readBool(it->second);
}

double XMLConfigObject::getParameterAsDouble(const std::string& name, double defaultValue) {
    parameter_map_t::const_iterator it = m_parameters.find(name);
    if (it == m_parameters.end()) {
        return defaultValue;
    }
    double value = 0;
    return readCheckedDouble(name, it->second, value) ? value : defaultValue;
}

// Targets that are gone are left out, so the result can be shorter than the number of references
// added. The shared pointers in it keep the others alive while the caller holds the list.
XMLConfigObject::xmlconfig_object_list_t XMLConfigObject::getReferences() {
    xmlconfig_object_list_t result;
    for (std::list<boost::weak_ptr<XMLConfigObject> >::const_iterator it = m_references.begin();
         it != m_references.end(); ++it) {
        xmlconfig_object_ptr_t reference = it->lock();
        if (reference) {
            result.push_back(reference);
        }
    }
    return result;
}

std::string& XMLConfigObject::getTagname() {
    return m_tagName;
}

unsigned int XMLConfigObject::getTagId() {
    return m_tagId;
}

// Hands out the map itself; a change made through it does not reach the bound fields until
// parseInternalParameterMap runs again.
XMLConfigObject::parameter_map_t& XMLConfigObject::getParameters() {
    return m_parameters;
}

void XMLConfigObject::setId(std::string& id) {
    m_id = id;
}

// Takes the map by value, so a caller can move its map in, and after the swap the old one dies
// with the argument. The bindings are evaluated anew: one whose attribute is now missing gets its
// flag cleared, but its target keeps the earlier value.
void XMLConfigObject::setParameters(parameter_map_t parameters) {
    m_parameters.swap(parameters);
    parseInternalParameterMap();
}

void XMLConfigObject::setTagId(unsigned int tagId) {
    m_tagId = tagId;
}

void XMLConfigObject::setTagname(std::string tagName) {
    m_tagName.swap(tagName);
}

// Replaces the target's content and does not append. An empty text also sets the flag, unlike an
// empty string attribute in evaluateBinding.
void XMLConfigObject::setText(const std::string& text) {
    if (m_textBodyTarget == nullptr) {
        return;
    }
    *m_textBodyTarget = text;
    if (m_textBodyIsSet != nullptr) {
        *m_textBodyIsSet = true;
    }
}

BaseObject* XMLConfigObject::getXMLConfigInstance() {
    return m_reader;
}

void XMLConfigObject::setXMLConfigInstance(BaseObject* reader) {
    m_reader = reader;
}

void XMLConfigObject::logUnzulaessigerWert(const std::string& name, const char* folge) {
    const parameter_map_t::const_iterator it = m_parameters.find(name);
    const std::string text = it != m_parameters.end() ? it->second : std::string();
    VEMOPRINT_LOG_ERROR(m_tagName.size() + name.size() + text.size() + std::strlen(folge) + 64,
                        "Unzulaessiger Wert in <%s>: %s=\"%s\" - %s", m_tagName.c_str(), name.c_str(), text.c_str(),
                        folge);
}

void XMLConfigObject::parseInternalParameterMap() {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfigObject::parseInternalParameterMap");
    // Both branches hand evaluateBinding the same value and differ only in the search; the limit
    // also keeps entries, which has SMALL_MAP places, from overflowing.
    if (m_parameters.size() > SMALL_MAP) {
        for (size_t i = 0; i < m_bindingCount; ++i) {
            const Binding& binding = bindingAt(i);
            parseParameterWith(debugLogger, *binding.name, binding.type, binding.target, binding.isSet);
        }
    } else {
        // An element has few attributes: one walk over the map, then each
        // binding compares lengths first instead of descending the tree.
        const parameter_map_t::value_type* entries[SMALL_MAP];
        size_t count = 0;
        for (const parameter_map_t::value_type& entry : m_parameters) {
            entries[count++] = &entry;
        }
        for (size_t i = 0; i < m_bindingCount; ++i) {
            const Binding& binding = bindingAt(i);
            const std::string& name = *binding.name;
            const std::string* value = nullptr;
            for (size_t e = 0; e < count; ++e) {
                if (sameText(entries[e]->first, name)) {
                    value = &entries[e]->second;
                    break;
                }
            }
            evaluateBinding(debugLogger, name, binding.type, binding.target, binding.isSet, value);
        }
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfigObject::parseInternalParameterMap");
}

// One-off evaluation against the present map: nothing is registered, so a later setParameters does
// not refresh target.
void XMLConfigObject::parseParameter(const std::string& name, const parameter_type_t& type, void* target,
                                     bool* isSet) {
    parseParameterWith(VEMOPRINT_DEBUG_LOGGER(), name, type, target, isSet);
}

void XMLConfigObject::parseParameterWith(vemo::logger::Logger* debugLogger, const std::string& name,
                                         const parameter_type_t& type, void* target, bool* isSet) {
    const parameter_map_t::const_iterator it = m_parameters.find(name);
    evaluateBinding(debugLogger, name, type, target, isSet, it != m_parameters.end() ? &it->second : nullptr);
}

void XMLConfigObject::evaluateBinding(vemo::logger::Logger* debugLogger, const std::string& name,
                                      parameter_type_t type, void* target, bool* isSet, const std::string* value) {
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfigObject::parseParameter");
    VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 512, "Parsing parameter \"%s\"", name.c_str());
    // Read as getParameterAs* read.
    bool present = false;
    // A target is written only when its value counts as present, so a default stored there
    // beforehand survives a missing or unreadable attribute. With a null target just the flag is
    // worked out.
    switch (type) {
    case PARAMETER_TYPE_STRING:
        // An empty string counts as missing, while an empty text for an int or double reads as 0
        // and counts as set.
        if (value != nullptr && !value->empty()) {
            if (target != nullptr) {
                *static_cast<std::string*>(target) = *value;
            }
            present = true;
        }
        break;
    case PARAMETER_TYPE_INT:
        if (value != nullptr) {
            int number = 0;
            if (readCheckedInt(name, *value, number) && number != INT_ABSENT) {
                if (target != nullptr) {
                    *static_cast<int*>(target) = number;
                }
                present = true;
            }
        }
        break;
    case PARAMETER_TYPE_BOOL:
        if (value != nullptr) {
            if (target != nullptr) {
                *static_cast<bool*>(target) = readBool(*value);
            }
            present = true;
        }
        break;
    case PARAMETER_TYPE_DOUBLE:
        if (value != nullptr) {
            double number = 0;
            if (readCheckedDouble(name, *value, number) && number != DOUBLE_ABSENT) {
                if (target != nullptr) {
                    *static_cast<double*>(target) = number;
                }
                present = true;
            }
        }
        break;
    default:
        // Thrown before the flag is written, so it keeps its old value.
        throw IllegalStateException(
            vemo::util::getFormattedString(256, "Unsupported parameter type: %d", static_cast<int>(type)), __FILE__,
            __LINE__);
    }
    if (isSet != nullptr) {
        *isSet = present;
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfigObject::parseParameter");
}

// The arrays run in parallel and need at least count entries each; isSets as a whole or single
// flags in it may be null. A count of 0 or less evaluates nothing.
void XMLConfigObject::parseParameterMap(int count, const std::string* names, const parameter_type_t* types,
                                        void** targets, bool** isSets) {
    VEMOPRINT_TRACE_ENTER("XMLConfigObject::parseParameterMap");
    for (int i = 0; i < count; ++i) {
        parseParameter(names[i], types[i], targets[i], isSets != nullptr ? isSets[i] : nullptr);
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigObject::parseParameterMap");
}
