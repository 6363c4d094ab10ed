// The built-in parts of an engine, one per role, for the roles that a
// component configuration leaves empty.
//
// Contract: fillEmptyRoles gives every empty role of parts a new object made
// in place (never through the object factory), in the state its allocator
// would give it: name "**unbekannt**", type code 0, no parameters; each with
// its DEBUG line. A role whose standard class is not part of the build stays
// empty. A default renderer has no attendants. Defaults belong to the caller.
// The default channel follows the output type: the dump channel for "xml"
// (any case), the PDF channel otherwise. A channel role marked refused (a
// configured channel that could not be made) stays empty.
#pragma once

#include "util/BaseIntrusivePtr.h"

#include <string>

class AbstractDataItemSetFactory;
class FormatAbstractFinder;
class FormatAbstractIterator;
class FormatAbstractTemplateRenderer;
class FormatStateService;
class FormatTemplateTreeFactory;

namespace vemo {
namespace print {
namespace output {
class OutputChannel;
}

namespace formatting {

class FormatEngineDefaults {
public:
    // The seven roles of an engine, in role order.
    struct parts_t {
        BaseIntrusivePtr<FormatAbstractIterator> inputIterator;
        BaseIntrusivePtr<FormatAbstractFinder> finder;
        BaseIntrusivePtr<vemo::print::output::OutputChannel> outputChannel;
        BaseIntrusivePtr<FormatTemplateTreeFactory> templateTreeFactory;
        BaseIntrusivePtr<FormatAbstractTemplateRenderer> renderer;
        BaseIntrusivePtr<AbstractDataItemSetFactory> dataItemSetFactory;
        BaseIntrusivePtr<FormatStateService> dataService;
        bool outputChannelRefused;

        parts_t();
        ~parts_t();
    };

    static void fillEmptyRoles(parts_t& parts, const std::string& outputType);

    static BaseIntrusivePtr<FormatAbstractIterator> createInputIterator();
    static BaseIntrusivePtr<FormatAbstractFinder> createFinder();
    static BaseIntrusivePtr<vemo::print::output::OutputChannel> createOutputChannel(const std::string& outputType);
    static BaseIntrusivePtr<FormatTemplateTreeFactory> createTemplateTreeFactory();
    static BaseIntrusivePtr<FormatAbstractTemplateRenderer> createRenderer();
    static BaseIntrusivePtr<AbstractDataItemSetFactory> createDataItemSetFactory();
    static BaseIntrusivePtr<FormatStateService> createDataService();
};

} // namespace formatting
} // namespace print
} // namespace vemo
