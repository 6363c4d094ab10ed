/*
 * Turns five different tags into one kind of element, so that later readers deal with a single
 * indexed block. The constructor binds three attributes, and setParameters then looks up the
 * written tag, overwrites those attributes for an alias and renames the element. Only after that
 * does the base class get the attribute map and fill the bound members. The original tag survives
 * solely as the wrapped tag id, which is why setParameters must run exactly once: a second run
 * would see the new name and record 34.
 */
#include "description/xml/XDIndexierterBlock.h"

#include "description/xml/XDIndexPropertyNames.h"
#include "description/xml/XDTagNames.h"
#include "util/IllegalStateException.h"
#include "util/IncorrectXMLException.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"

#include <vemo/util/StringUtils.h>

#include <utility>
#include <vector>

namespace vemo {
namespace print {
namespace description {
namespace xml {

namespace {

const unsigned int TAG_ID_INDEXIERTERBLOCK = 34;

// One alias tag with the values it stands for. The property is held as a function, so its name is
// fetched when needed and not while the table is set up.
struct alias_t {
    const std::string* tagName;
    unsigned int wrappedTagId;
    std::string (*propertyName)();
    vemo_print_basic_type_id_t propertyType;
    const char* beginCall;
    const char* endCall;
};

// Row order is free for the lookup, since tag names differ, but indexSizeOf depends on a row's
// position. "mehrfachblock" and "mzi" group by the same property and differ in tag id and calls.
const alias_t ALIASES[] = {
    {&XD_TAG_NAME_vordruck, 8, &XDIndexPropertyNames::lfdNrVordruck, VEMO_PRINT_BASIC_TYPE_UNSIGNED,
     "NOTYETSUPPORTED-beginPrintout", "NOTYETSUPPORTED-endPrintout"},
    {&XD_TAG_NAME_untersachbereich, 35, &XDIndexPropertyNames::untersachbereich, VEMO_PRINT_BASIC_TYPE_UNSIGNED,
     "NOTYETSUPPORTED-beginSubArea", "NOTYETSUPPORTED-endSubArea"},
    {&XD_TAG_NAME_mehrfachblock, 16, &XDIndexPropertyNames::mzi, VEMO_PRINT_BASIC_TYPE_INT,
     "NOTYETSUPPORTED-beginMZIBlock", "NOTYETSUPPORTED-endMZIBlock"},
    {&XD_TAG_NAME_mzi, 11, &XDIndexPropertyNames::mzi, VEMO_PRINT_BASIC_TYPE_INT, "NOTYETSUPPORTED-beginMZIField",
     "NOTYETSUPPORTED-endMZIField"},
};

// Sets target to the attribute's value, or to "" (the default) when it is
// absent or empty.
void assignAttributeOrDefault(std::string& target, const XMLConfigObject::parameter_map_t& parameters,
                              const std::string& name) {
    XMLConfigObject::parameter_map_t::const_iterator it = parameters.find(name);
    if (it == parameters.end()) {
        target.clear();
    } else {
        target = it->second;
    }
}

// The "indexgroesse" of each alias, composed once.
const std::string& indexSizeOf(const alias_t& alias) {
    // Built on the first call, in the order of ALIASES, so that the distance of a row from the
    // start of the table is also its index here: "mehrfachblock" is row 2 and gets composed[2].
    // The argument must therefore be a row of ALIASES itself; a copy would give a meaningless
    // index.
    static const std::vector<std::string> composed = [] {
        std::vector<std::string> sizes;
        for (const alias_t& each : ALIASES) {
            sizes.push_back(PrintUtil_composeVemoPrintType(each.propertyName(), each.propertyType, "{", "}"));
        }
        return sizes;
    }();
    return composed[static_cast<size_t>(&alias - ALIASES)];
}

} // namespace

const char* const XDIndexierterBlock::DEFAULT_UPDATE_STRATEGY = "FormatTemplateUpdateStrategyIndexed";
const char* const XDIndexierterBlock::DEFAULT_SELECT_STRATEGY = "FormatTemplateSelectStrategyIndexed";

// The two strategy flags start as true and are not changed here, because a default class name
// stands in when the attribute is absent. XDBase is constructed before XDFormatable, which already
// binds on this object.
XDIndexierterBlock::XDIndexierterBlock(const std::string& tagName)
    : XDBase(tagName), XDFormatable(this), m_indexSizeSet(false), m_updateStrategySet(true), m_selectStrategySet(true),
      m_beginCallSet(false), m_endCallSet(false), m_wrappedTagId(0) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_indexgroesse, PARAMETER_TYPE_STRING, &m_indexSize, &m_indexSizeSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_beginaufruf, PARAMETER_TYPE_STRING, &m_beginCall, &m_beginCallSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_endeaufruf, PARAMETER_TYPE_STRING, &m_endCall, &m_endCallSet);
}

XDIndexierterBlock::~XDIndexierterBlock() {}

XMLConfigObject* XDIndexierterBlock::allocate(std::string& tagName, void*) { return new XDIndexierterBlock(tagName); }

// The map is taken by value, so the alias entries can be written into it without touching the
// caller's map.
void XDIndexierterBlock::setParameters(parameter_map_t parameters) {
    VEMOPRINT_TRACE_ENTER("XDIndexierterBlock::setParameters");
    const std::string& tagName = getTagname();
    if (tagName == XD_TAG_NAME_indexierterblock) {
        m_wrappedTagId = TAG_ID_INDEXIERTERBLOCK;
    } else {
        const alias_t* alias = nullptr;
        for (const alias_t& candidate : ALIASES) {
            if (tagName == *candidate.tagName) {
                alias = &candidate;
                break;
            }
        }
        if (alias == nullptr) {
            m_wrappedTagId = 0;
            throw IllegalStateException(
                vemo::util::getFormattedString(
                    512, "Mapping fuer Tag ID >%d<, Name >%s< auf >XDIndexierterBlock< nicht gefunden",
                    static_cast<int>(getTagId()), tagName.c_str()),
                __FILE__, __LINE__);
        }
        // These assignments must come before the base call, which fills the bound members from the
        // map. For "mzi" the size is composed from the mzi property and the int type.
        parameters[XD_TAG_ATTRIBUTE_indexgroesse] = indexSizeOf(*alias);
        parameters[XD_TAG_ATTRIBUTE_beginaufruf] = alias->beginCall;
        parameters[XD_TAG_ATTRIBUTE_endeaufruf] = alias->endCall;
        m_wrappedTagId = alias->wrappedTagId;
        // Logged before the renaming, as tagName is a reference and would otherwise show the new
        // name.
        VEMOPRINT_LOG_DEBUG(512, "Mapping von >%s< auf >XDIndexierterBlock< war erfolgreich!", tagName.c_str());
        setTagname(XD_TAG_NAME_indexierterblock); // tagName refers to the new name from here on
    }

    // The strategies are not bound as attributes, so they are read from the map here, before it is
    // moved away. An empty string makes the getters return the default class name.
    assignAttributeOrDefault(m_updateStrategy, parameters, XD_TAG_ATTRIBUTE_updatestrategie);
    assignAttributeOrDefault(m_selectStrategy, parameters, XD_TAG_ATTRIBUTE_selectstrategie);
    XMLConfigObject::setParameters(std::move(parameters));

    // The flag is meaningful only after the base call. An alias has had its size filled in above,
    // so this mainly concerns a block written as "indexierterblock".
    if (!m_indexSizeSet) {
        throw IncorrectXMLException("Parameter >" + XD_TAG_ATTRIBUTE_indexgroesse + "< wurde nicht gesetzt!", __FILE__,
                                    __LINE__);
    }
    VEMOPRINT_TRACE_LEAVE("XDIndexierterBlock::setParameters");
}

unsigned int XDIndexierterBlock::getWrappedTagId() { return m_wrappedTagId; }

} // namespace xml
} // namespace description
} // namespace print
} // namespace vemo
