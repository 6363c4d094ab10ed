// Output channel that writes the output node trees of a request as indented
// XML text (ISO-8859-15) instead of laying out pages.
//
// Contract: called like every channel (prepareOutput, addStaticOutput,
// addDynamicOutput, finalizeOutput, once each). Every piece of text goes to
// the writer the moment it is formed. The dump is well-formed whatever the
// data, and a reader gets back every byte XML allows: names and values are
// escaped, control bytes XML forbids are dropped, and a value of a tag
// variable names an element only when it is a valid XML name of at most
// 1,000 bytes. Without
// writer (older callers) the dump goes to the file named by "filename"
// (default "dump.xml"): a plain name in the current directory without control
// characters, never through a link (symbolic, or a file with a second hard
// link), only a regular file, new files owner-only; any other name or a file
// that cannot be opened gives an error line and prepareOutput answers 2. A
// write the target refuses stops the dump with one error line and
// finalizeOutput throws OutputChannelException code 6; a
// writer without target throws its IllegalStateException unchanged. The
// channel holds the writer from prepareOutput to finalizeOutput. Every other
// result is 1.
#pragma once

#include "output/OutputChannel.h"
#include "output/OutputWriter.h"
#include "util/BaseIntrusivePtr.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <set>
#include <string>

class OutputContext;
class OutputNode;
class XDVorlage;

namespace vemo {
namespace util {
class VEmOFileBuffer;
}
} // namespace vemo

namespace vemo {
namespace print {
namespace output {
namespace xml {

class OutputChannelDump : public OutputChannel {
public:
    OutputChannelDump();
    ~OutputChannelDump() override;

    int addDynamicOutput(OutputNode* node) override;
    int addStaticOutput(OutputNode* node) override;
    int prepareOutput(std::string& outputType, BaseIntrusivePtr<OutputWriter> writer,
                      vemo::util::VemoTypedMap& parameters) override;
    int finalizeOutput() override;
    std::string getOutputFormat() const override; // "xml"

    virtual void declContext(OutputContext* context);
    virtual void declOpeningTag(const std::string& name);
    virtual void declClosingTag(const std::string& name);
    virtual void declVorlage(XDVorlage* format);
    virtual void declNodeTree(OutputNode* node);
    virtual void declNode(OutputNode* node);
    virtual void incIndent();
    virtual void decIndent();
    virtual void evaluateConfigParameters();
    virtual void declChildren(OutputNode* node);

    void writeIndentedLine(const std::string& text);
    void writeIndented(const std::string& text);
    void writeRaw(const std::string& text);
    void writeLine(const std::string& text);
    bool isPublicVariable(const std::string& name) const;

    // Longest value of a tag variable that still names an element.
    static constexpr size_t MAX_ELEMENT_NAME_LENGTH = 1000;

    // Markup characters as entities, a carriage return as "&#13;", control
    // bytes XML forbids dropped; inside an attribute value tab and line feed
    // as character references too, so that a reader gets every byte back.
    static void appendEscaped(std::string& out, const std::string& text, bool inAttribute = false);
    // A name XML accepts as an element name (no namespace prefix), of at most
    // MAX_ELEMENT_NAME_LENGTH bytes.
    static bool isXmlName(const std::string& text);
    // A file name without directory part: not empty, no '/', not "." or "..",
    // no control character.
    static bool isPlainFileName(const std::string& name);

    int getIndent() const { return m_indent; }
    bool hasWriteFailed() const { return m_writeFailed; }

private:
    void emit(const std::string& text);
    bool openDumpFile();
    void appendIndent(std::string& out) const;

    BaseIntrusivePtr<OutputWriter> m_writer;
    std::string m_fileName;
    boost::shared_ptr<vemo::util::VEmOFileBuffer> m_fileBuffer;
    bool m_oldApi;
    int m_indent;
    std::list<std::string> m_openingTagVariables;
    std::list<std::string> m_closingTagVariables;
    std::set<std::string> m_publicVariables;
    bool m_dumpFixations;
    bool m_dumpComplexNodes;
    bool m_dumpContainerBegin;
    bool m_dumpContainerEnd;
    bool m_dumpContexts;
    bool m_writeFailed;
};

} // namespace xml
} // namespace output
} // namespace print
} // namespace vemo
