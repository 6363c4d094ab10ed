// Base of every object built from an XML element by XMLConfig.
//
// Contract:
// - Created by the allocate function registered for its tag (a new object,
//   owned by nobody) and from then on held by boost::shared_ptr (reader,
//   parent's children). Never put into a BaseIntrusivePtr.
// - Subclass constructors declare typed attribute bindings
//   (addAttributeParameter) and the text body (addTextBody) pointing at their
//   own members; setParameters stores the attributes and evaluates every
//   binding: present values are converted into the member and the is-set flag
//   becomes true, absent ones leave the member and clear the flag. Absent:
//   string "", int 0x7fffffff, bool not present, double DBL_MAX. An int whose
//   digits lie outside the int range or whose text holds no digit, and a
//   double that reads as no finite number (nan, inf, beyond the double range)
//   count as absent, after an error line naming attribute and value; so do
//   the getParameterAs* getters (they answer the default). Doubles are read
//   with the decimal point ".", whatever the process's locale. An unknown binding type throws
//   IllegalStateException "Unsupported parameter type: <n>".
// - Releasing an object releases its subtree without recursion.
// - Objects created during a parse share its memory (XMLConfigObjectArena):
//   it is given back when the last of them is released. So do the nodes of
//   their parameter maps: parameter_map_t is a std::map from string to string
//   with that allocator (copy it into a plain std::map where one is wanted).
// - References (IDREF targets) do not own: they are kept as weak pointers;
//   getReferences hands out the targets still alive.
// - Child searches return non-owning pointers valid while the tree lives.
// - The owning reader (getXMLConfigInstance) is valid only during the parse.
#pragma once

#include "util/BaseObject.h"
#include "util/Export.h"
#include "util/PrintLog.h"
#include "util/XMLConfigObjectArena.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <cstddef>
#include <list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class VEMOPRINT_API XMLConfigObject : public BaseObject {
public:
    enum parameter_type_t : int32_t {
        PARAMETER_TYPE_STRING = 1,
        PARAMETER_TYPE_INT = 2,
        PARAMETER_TYPE_BOOL = 3,
        PARAMETER_TYPE_DOUBLE = 4
    };
    typedef boost::shared_ptr<XMLConfigObject> xmlconfig_object_ptr_t;
    // Its nodes live in the memory of the parse too.
    typedef std::list<xmlconfig_object_ptr_t, XMLConfigObjectArena::Allocator<xmlconfig_object_ptr_t> >
        xmlconfig_object_list_t;
    // Its nodes live in the memory of the parse too.
    typedef std::map<std::string, std::string, std::less<std::string>,
                     XMLConfigObjectArena::Allocator<std::pair<const std::string, std::string> > >
        parameter_map_t;

    explicit XMLConfigObject(std::string tagName);
    ~XMLConfigObject() override;

    // Objects created while an XMLConfig parses live in the memory of that
    // parse (XMLConfigObjectArena), all others on the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* object);

    using BaseObject::dump;

    virtual void addAttributeParameter(const std::string& name, parameter_type_t type, void* target, bool* isSet);
    virtual void addTextBody(std::string* target, bool* isSet);
    virtual void addChild(const xmlconfig_object_ptr_t& child);
    virtual void addReference(const xmlconfig_object_ptr_t& reference);
    // Prints the subtree of object (not of the receiver), indented by level tabs.
    virtual void dump(std::ostream& out, XMLConfigObject* object, int level);
    virtual void dumpAttributeMap(std::ostream& out);
    virtual xmlconfig_object_list_t& getChildren();
    virtual std::string getId();
    // The raw text, or "" when absent.
    virtual std::string getParameterAsString(const std::string& name, const std::string& defaultValue);
    virtual int getParameterAsInt(const std::string& name, int defaultValue);
    virtual bool getParameterAsBool(const std::string& name, bool& found);
    virtual double getParameterAsDouble(const std::string& name, double defaultValue);
    // The referenced objects still alive, in the order added.
    virtual xmlconfig_object_list_t getReferences();
    virtual std::string& getTagname();
    virtual unsigned int getTagId();
    virtual parameter_map_t& getParameters();
    virtual void setId(std::string& id);
    // Replaces all parameters, then evaluates every binding.
    virtual void setParameters(parameter_map_t parameters);
    virtual void setTagId(unsigned int tagId);
    virtual void setTagname(std::string tagName);
    virtual void setText(const std::string& text);
    virtual BaseObject* getXMLConfigInstance();
    virtual void setXMLConfigInstance(BaseObject* reader);

    // Logs an error line naming the tag, the attribute and its text as the
    // document wrote it, ending in folge ("Angabe wird ignoriert", ...).
    void logUnzulaessigerWert(const std::string& name, const char* folge);

    void parseInternalParameterMap();
    void parseParameter(const std::string& name, const parameter_type_t& type, void* target, bool* isSet);
    void parseParameterMap(int count, const std::string* names, const parameter_type_t* types, void** targets,
                           bool** isSets);

    // Children whose tag name equals tagName and whose object is a T, in document order.
    template <class T>
    std::list<T*> getChildrenByTagname(const std::string& tagName);
    // Children whose tag name is one of tagNames and whose object is a T, each once.
    template <class T>
    std::list<T*> getChildrenByTagnames(const std::list<std::string>& tagNames);
    // All children that are a T, in document order.
    template <class T>
    std::list<T*> getChildrenPtr();

private:
    XMLConfigObject(const XMLConfigObject&) = delete;
    XMLConfigObject& operator=(const XMLConfigObject&) = delete;

    // parseParameter with the debug logger already asked for (null: debug off).
    void parseParameterWith(vemo::logger::Logger* debugLogger, const std::string& name, const parameter_type_t& type,
                            void* target, bool* isSet);
    // One binding against its attribute's value (null: absent).
    void evaluateBinding(vemo::logger::Logger* debugLogger, const std::string& name, parameter_type_t type,
                         void* target, bool* isSet, const std::string* value);
    // Up to this many attributes are matched by a walk, larger maps by lookups.
    static const size_t SMALL_MAP = 8;

    std::string m_tagName;
    unsigned int m_tagId;
    std::string m_id;
    parameter_map_t m_parameters;
    std::list<boost::weak_ptr<XMLConfigObject> > m_references;
    xmlconfig_object_list_t m_children;
    // One typed attribute binding; the name is shared by every object that binds it.
    struct Binding {
        const std::string* name;
        void* target;
        bool* isSet;
        parameter_type_t type;
    };
    // The first bindings live in the object itself, so that creating an
    // element allocates nothing for them; further ones go to the vector.
    static const size_t INLINE_BINDINGS = 6;
    const Binding& bindingAt(size_t index) const;
    // A slot past the inline ones (out of line: rare).
    __attribute__((noinline)) Binding* addMoreBinding();
    Binding m_inlineBindings[INLINE_BINDINGS];
    std::vector<Binding> m_moreBindings;
    size_t m_bindingCount;
    std::string* m_textBodyTarget;
    bool* m_textBodyIsSet;
    BaseObject* m_reader;
};

template <class T>
std::list<T*> XMLConfigObject::getChildrenByTagname(const std::string& tagName) {
    VEMOPRINT_TRACE_ENTER("XMLConfigObject::getChildrenByTagname");
    std::list<T*> result;
    for (xmlconfig_object_list_t::iterator it = m_children.begin(); it != m_children.end(); ++it) {
        if (*it && (*it)->getTagname() == tagName) {
            T* child = dynamic_cast<T*>(it->get());
            if (child != nullptr) {
                result.push_back(child);
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigObject::getChildrenByTagname");
    return result;
}

template <class T>
std::list<T*> XMLConfigObject::getChildrenByTagnames(const std::list<std::string>& tagNames) {
    VEMOPRINT_TRACE_ENTER("XMLConfigObject::getChildrenByTagname");
    std::list<T*> result;
    for (xmlconfig_object_list_t::iterator it = m_children.begin(); it != m_children.end(); ++it) {
        if (!*it) {
            continue;
        }
        const std::string& name = (*it)->getTagname();
        for (std::list<std::string>::const_iterator n = tagNames.begin(); n != tagNames.end(); ++n) {
            if (name == *n) {
                T* child = dynamic_cast<T*>(it->get());
                if (child != nullptr) {
                    result.push_back(child);
                }
                break;
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigObject::getChildrenByTagname");
    return result;
}

template <class T>
std::list<T*> XMLConfigObject::getChildrenPtr() {
    VEMOPRINT_TRACE_ENTER("XMLConfigObject::getChildrenPtr");
    std::list<T*> result;
    for (xmlconfig_object_list_t::iterator it = m_children.begin(); it != m_children.end(); ++it) {
        T* child = dynamic_cast<T*>(it->get());
        if (child != nullptr) {
            result.push_back(child);
        }
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigObject::getChildrenPtr");
    return result;
}
