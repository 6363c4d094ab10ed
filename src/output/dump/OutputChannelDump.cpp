/*
 * Writes the output trees as an indented XML document, either to the writer passed in or to a file
 * of its own. prepareOutput reads the parameters, chooses the target and opens the root element;
 * addStaticOutput and addDynamicOutput each walk one tree through declNodeTree; finalizeOutput
 * closes the root and releases the writer, so the calls must come in that order. Text reaches the
 * target through emit, which remembers the first failure in m_writeFailed and suppresses later
 * writes until finalizeOutput reports it. The methods share m_indent, so each increment needs its
 * matching decrement.
 */
#include "output/dump/OutputChannelDump.h"

#include "description/xml/XDVorlage.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "output/OutputWriterVEmOBuffer.h"
#include "util/BasicIterator.h"
#include "util/IllegalStateException.h"
#include "util/LiteralText.h"
#include "util/OutputChannelException.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"
#include "util/XMLConfigComponentConstants.h"

#include <vemo/exception/VemoException.h>
#include <vemo/util/StringUtils.h>
#include <vemo/util/VEmOFileBuffer.h>

#include <algorithm>
#include <cstring>
#include <ios>
#include <vector>

namespace vemo {
namespace print {
namespace output {
namespace xml {

namespace {

const std::string PARAM_OPENING_TAG_VARIABLES = "variablesAsOpeningTagnames";
const std::string PARAM_CLOSING_TAG_VARIABLES = "variablesAsClosingTagnames";
const std::string PARAM_PUBLIC_VARIABLES = "public.variables.list";
const std::string PARAM_FILENAME = "filename";
const std::string PARAM_DISABLE_ELEMENTS = "disableDumpElements";
const std::string WORD_FIXATIONS = "fixations";
const std::string WORD_COMPLEX_NODES = "complexNodes";
const std::string WORD_CONTAINER_BEGIN = "containerBegin";
const std::string WORD_CONTAINER_END = "containerEnd";
const std::string WORD_CONTEXTS = "contexts";

const std::string XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
const std::string TAG_XMLDUMP = "xmldump";
const std::string TAG_STATIC_OUTPUT = "staticOutput";
const std::string TAG_DYNAMIC_OUTPUT = "dynamicOutput";
const std::string TAG_FIXATION = "fixation";
const std::string TAG_COMPLEX_NODE = "complexNode";
const std::string TAG_CONTAINER = "container";
const std::string TAG_NODE = "node";

const char* const WRITE_FAILED_LINE = "Schreiben in die Datensenke fehlgeschlagen - XML-Dump wird abgebrochen";
const char* const WRITE_FAILED_REASON =
    "Fehler bei Ausgabe des XML-Dumps in Puffer - Ergebnisdokument moeglicherweise korrupt";

// The word may stand anywhere in the text, so the value needs no particular separator. For
// example, "fixations,contexts" makes this false for those two words and true for "complexNodes".
bool wordAbsent(const std::string& text, const std::string& word) {
    return vemo::util::string::find(text, word, 0) == std::string::npos;
}

// Works on single bytes of ISO-8859-15, the encoding named in the XML declaration. From 0xC0
// upwards the bytes are letters, except 0xD7 and 0xF7, the multiplication and division signs,
// which XML names may not contain. A colon is refused, so no name can carry a namespace prefix.
bool isNameStartByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Digits, hyphen, full stop and the middle dot (0xB7) may continue an XML name but not begin one.
bool isNameByte(unsigned char c) {
    return isNameStartByte(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7;
}

// The control characters of ISO-8859-15: C0, DEL and C1.
bool isControlByte(char byte) {
    const unsigned char c = static_cast<unsigned char>(byte);
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

// The indent starts at -1 because declOpeningTag increments before it writes: the root element
// lands at level 0 without blanks, its children at level 1 with four. The dump flags start as
// true, so without configuration nothing is disabled.
OutputChannelDump::OutputChannelDump()
    : m_fileName("dump.xml"), m_oldApi(false), m_indent(-1), m_dumpFixations(true), m_dumpComplexNodes(true),
      m_dumpContainerBegin(true), m_dumpContainerEnd(true), m_dumpContexts(true), m_writeFailed(false) {}

OutputChannelDump::~OutputChannelDump() {
    // The writer of the file path refers to the file buffer: it goes first.
    m_writer.reset();
    m_fileBuffer.reset();
}

// Copies runs of ordinary bytes in one go and breaks a run only where a byte is replaced or
// dropped. For a&b the loop stops at i = 1, appends "a" and the entity, and sets plainFrom to 2;
// the append after the loop adds "b". Cases that use continue leave the byte in the current run.
void OutputChannelDump::appendEscaped(std::string& out, const std::string& text, bool inAttribute) {
    const char* data = text.data();
    const size_t size = text.size();
    size_t plainFrom = 0;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        const char* entity = nullptr;
        switch (c) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = "&quot;";
            break;
        case '\r':
            // A reader turns a plain carriage return into a line feed.
            entity = "&#13;";
            break;
        case '\t':
        case '\n':
            // A reader turns them into blanks inside attribute values.
            if (!inAttribute) {
                continue;
            }
            entity = c == '\t' ? "&#9;" : "&#10;";
            break;
        default:
            if (!LiteralText::isDropped(c)) {
                continue;
            }
            // An empty replacement removes the byte: the run before it is still copied, and
            // plainFrom moves past it.
            entity = "";
            break;
        }
        out.append(data + plainFrom, i - plainFrom);
        out.append(entity);
        plainFrom = i + 1;
    }
    out.append(data + plainFrom, size - plainFrom);
}

// The empty test must come before the access to text[0]. Configured variables supply these names
// at run time, and declOpeningTag writes them unescaped, so a value that fails here must not
// become a tag.
bool OutputChannelDump::isXmlName(const std::string& text) {
    if (text.empty() || text.size() > MAX_ELEMENT_NAME_LENGTH ||
        !isNameStartByte(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    for (size_t i = 1; i < text.size(); ++i) {
        if (!isNameByte(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Without a slash the name cannot lead to another directory, and "." and ".." are directories
// themselves. "dump.xml" passes, "out/dump.xml" does not. Control bytes are refused too, which
// finalizeOutput relies on when it logs the name.
bool OutputChannelDump::isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           std::find_if(name.begin(), name.end(), isControlByte) == name.end();
}

void OutputChannelDump::appendIndent(std::string& out) const {
    // The test also protects the cast: at level -1 the conversion to size_t would give a huge
    // length.
    if (m_indent > 0) {
        out.append(static_cast<size_t>(m_indent) * 4, ' ');
    }
}

// Silently does nothing once a write has failed or when there is no writer, so the tree walk needs
// no error checks. The first failure is logged here once, and later calls return early instead of
// logging again.
void OutputChannelDump::emit(const std::string& text) {
    if (m_writeFailed || m_writer.isNull() || text.empty()) {
        return;
    }
    // Starts as a failure value; only a result equal to the full text length counts as success. A
    // VemoException is turned into the failure flag, while other exception types pass through to
    // the caller.
    long written = -1;
    try {
        written = m_writer->write(reinterpret_cast<const unsigned char*>(text.data()), 0, text.size());
    } catch (const vemo::exception::VemoException& e) {
        VEMOPRINT_LOG_ERROR(1024, "%s: %s", WRITE_FAILED_LINE, e.what());
        m_writeFailed = true;
        return;
    }
    // A short write is a failure as well, since the missing bytes would leave broken XML; the rest
    // is not retried.
    if (written < 0 || static_cast<unsigned long>(written) != text.size()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(WRITE_FAILED_LINE));
        m_writeFailed = true;
    }
}

void OutputChannelDump::writeIndentedLine(const std::string& text) {
    std::string line;
    line.reserve(text.size() + 1 + (m_indent > 0 ? static_cast<size_t>(m_indent) * 4 : 0));
    appendIndent(line);
    line += text;
    line += '\n';
    emit(line);
}

// Adds no line feed, because declContext continues the same line with writeRaw and writeLine.
// Indenting or breaking inside that line would change the variable's text.
void OutputChannelDump::writeIndented(const std::string& text) {
    std::string line;
    appendIndent(line);
    line += text;
    emit(line);
}

void OutputChannelDump::writeRaw(const std::string& text) { emit(text); }

void OutputChannelDump::writeLine(const std::string& text) {
    std::string line(text);
    line += '\n';
    emit(line);
}

// An empty list means no restriction: every variable is printed. As soon as one name is
// configured, only listed names are.
bool OutputChannelDump::isPublicVariable(const std::string& name) const {
    return m_publicVariables.empty() || m_publicVariables.count(name) != 0;
}

void OutputChannelDump::incIndent() { ++m_indent; }

void OutputChannelDump::decIndent() { --m_indent; }

// The name is written as it stands, so callers pass either one of the tag constants or a value
// accepted by isXmlName.
void OutputChannelDump::declOpeningTag(const std::string& name) {
    incIndent();
    writeIndentedLine("<" + name + ">");
}

// Writes before decrementing, the mirror image of declOpeningTag, so that both tags stand at the
// same level.
void OutputChannelDump::declClosingTag(const std::string& name) {
    writeIndentedLine("</" + name + ">");
    decIndent();
}

// A parameter that is not set leaves the current member value in place, for example the file name
// "dump.xml". Tag variable names are appended in their configured order, which later decides how
// the elements nest.
void OutputChannelDump::evaluateConfigParameters() {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::evaluateConfigParameters");
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    getParameters(parameters);
    std::string value;
    if (parameters->getStringVariable(PARAM_OPENING_TAG_VARIABLES, value)) {
        VEMOPRINT_LOG_DEBUG(value.size() + 128, "Folgende Variablen werden als OPENING XML-Tags behandelt: %s",
                            value.c_str());
        VEMOPRINT_LOG_INFO(value.size() + 128, "Folgende Variablen werden als XML-Elemnte behandelt: %s",
                           value.c_str());
        std::vector<std::string> names;
        PrintUtil_splitString(value, ",", names);
        m_openingTagVariables.insert(m_openingTagVariables.end(), names.begin(), names.end());
    }
    if (parameters->getStringVariable(PARAM_CLOSING_TAG_VARIABLES, value)) {
        VEMOPRINT_LOG_DEBUG(value.size() + 128, "Folgende Variablen werden als CLOSING XML-Tags behandelt: %s",
                            value.c_str());
        std::vector<std::string> names;
        PrintUtil_splitString(value, ",", names);
        m_closingTagVariables.insert(m_closingTagVariables.end(), names.begin(), names.end());
    }
    if (parameters->getStringVariable(PARAM_FILENAME, value)) {
        VEMOPRINT_LOG_DEBUG(value.size() * 4 + 128, "Folgender Dateiname wurde konfiguriert (nur altes API): %s",
                            PrintUtil_controlBytesEscaped(value).c_str());
        m_fileName = value;
    }
    if (parameters->getStringVariable(PARAM_PUBLIC_VARIABLES, value)) {
        VEMOPRINT_LOG_DEBUG(value.size() + 128, "Folgende \366ffentliche Variablen werden ausgegeben: %s",
                            value.c_str());
        std::vector<std::string> names;
        PrintUtil_splitString(value, ",", names);
        for (size_t i = 0; i < names.size(); ++i) {
            m_publicVariables.insert(names[i]);
            VEMOPRINT_LOG_INFO(64, "Public Variable: %s", names[i].c_str());
        }
    }
    // If the parameter is present, each flag is set anew from the text: a word that occurs
    // switches its flag off, a word that is missing switches it on.
    if (parameters->getStringVariable(PARAM_DISABLE_ELEMENTS, value)) {
        m_dumpFixations = wordAbsent(value, WORD_FIXATIONS);
        m_dumpComplexNodes = wordAbsent(value, WORD_COMPLEX_NODES);
        m_dumpContainerBegin = wordAbsent(value, WORD_CONTAINER_BEGIN);
        m_dumpContainerEnd = wordAbsent(value, WORD_CONTAINER_END);
        m_dumpContexts = wordAbsent(value, WORD_CONTEXTS);
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::evaluateConfigParameters");
}

// Used when the caller supplied no writer. The members change only after the file is open, so a
// refused name or failed open leaves m_writer null; emit then writes nothing and finalizeOutput
// returns 2.
bool OutputChannelDump::openDumpFile() {
    // The name as the log shows it: control bytes would split the line.
    const std::string shown = PrintUtil_controlBytesEscaped(m_fileName);
    // Must come before the file buffer is made, because opening with trunc empties an existing
    // file.
    if (!isPlainFileName(m_fileName)) {
        VEMOPRINT_LOG_ERROR(shown.size() + 160,
                            "Ungueltiger Dump-Dateiname >%s<: erlaubt ist nur ein Dateiname im aktuellen "
                            "Verzeichnis - Abbruch",
                            shown.c_str());
        return false;
    }
    boost::shared_ptr<vemo::util::VEmOFileBuffer> file(new vemo::util::VEmOFileBuffer(
        m_fileName, std::ios_base::out | std::ios_base::trunc | std::ios_base::binary));
    if (!file->isOpen()) {
        VEMOPRINT_LOG_ERROR(shown.size() + 160,
                            "Dump-Datei >%s< kann nicht als regulaere Datei zum Schreiben geoeffnet werden (%s) - "
                            "Abbruch",
                            shown.c_str(), std::strerror(file->getErrorNumber()));
        return false;
    }
    // The member keeps the buffer alive after this method returns; the writer connected below
    // holds only a plain pointer to it.
    m_fileBuffer = file;
    OutputWriterVEmOBuffer* fileWriter = new OutputWriterVEmOBuffer();
    // From here the intrusive pointer holds the writer. The local pointer is kept only because
    // setVEmOBuffer is not part of the OutputWriter interface.
    m_writer = fileWriter;
    fileWriter->setVEmOBuffer(m_fileBuffer.get());
    m_oldApi = true;
    return true;
}

// Returns 1 on success and 2 if the dump file cannot be used. A failed write of the first lines
// still returns 1 and is reported by finalizeOutput.
int OutputChannelDump::prepareOutput(std::string&, BaseIntrusivePtr<OutputWriter> writer,
                                     vemo::util::VemoTypedMap&) {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::prepareOutput");
    // Runs before the target is chosen, since the file path needs the configured file name.
    evaluateConfigParameters();
    m_writer = writer;
    if (m_writer.isNull()) {
        VEMOPRINT_LOG_INFO(m_fileName.size() * 4 + 128,
                           "OutputChannelDump: Aufruf \374ber altes API, Dump-Dateiname=<%s>",
                           PrintUtil_controlBytesEscaped(m_fileName).c_str());
        if (!openDumpFile()) {
            return 2;
        }
    }
    writeLine(XML_DECLARATION);
    declOpeningTag(TAG_XMLDUMP);
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::prepareOutput");
    return 1;
}

// A null node gives an empty pair of tags. The result is 1 even after a failed write, because that
// failure is held back until finalizeOutput.
int OutputChannelDump::addStaticOutput(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::addStaticOutput");
    declOpeningTag(TAG_STATIC_OUTPUT);
    if (node != nullptr) {
        declNodeTree(node);
    }
    declClosingTag(TAG_STATIC_OUTPUT);
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::addStaticOutput");
    return 1;
}

int OutputChannelDump::addDynamicOutput(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::addDynamicOutput");
    declOpeningTag(TAG_DYNAMIC_OUTPUT);
    if (node != nullptr) {
        declNodeTree(node);
    }
    declClosingTag(TAG_DYNAMIC_OUTPUT);
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::addDynamicOutput");
    return 1;
}

std::string OutputChannelDump::getOutputFormat() const { return vemo::print::KOMPONENTEN_AUSGABETYP_XML; }

int OutputChannelDump::finalizeOutput() {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::finalizeOutput");
    // True if preparation never succeeded or if the output was already finalized, since the writer
    // is released below.
    if (m_writer.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("OutputChannelDump: kein Ausgabeziel vorbereitet - Abbruch"));
        return 2;
    }
    // The root must be closed while the writer is still set, as emit ignores a missing one. The
    // failure flag is tested afterwards so that an error on this last line is reported too.
    declClosingTag(TAG_XMLDUMP);
    m_writer.reset();
    if (m_writeFailed) {
        throw OutputChannelException(WRITE_FAILED_REASON, __FILE__, __LINE__, 6);
    }
    if (m_oldApi) {
        // openDumpFile sets m_oldApi only after it has accepted the name, so it is logged without
        // escaping.
        VEMOPRINT_LOG_INFO(m_fileName.size() + 64, "Datei erstellt: %s", m_fileName.c_str());
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::finalizeOutput");
    return 1;
}

// Writes one node with its subtree, calling itself through declChildren; stack use therefore grows
// with the depth of the tree. Names taken from the node's context replace the fixed tag, and only
// without such a name do the node type and the dump flags decide.
void OutputChannelDump::declNodeTree(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::declNodeTree");
    if (node == nullptr) {
        return;
    }
    std::vector<std::string> tagNames;
    // Only these two types may go to declNode, because getFormatInfo throws for any other.
    // Containers therefore get neither a node element nor names of their own.
    const bool taggable = node->type == OutputNode::FIXATION_NODE || node->type == OutputNode::COMPLEX;
    if (taggable && !node->context.isNull()) {
        for (std::list<std::string>::const_iterator it = m_openingTagVariables.begin();
             it != m_openingTagVariables.end(); ++it) {
            std::string value;
            if (!node->context->getStringVariable(*it, value)) {
                continue;
            }
            value = LiteralText::withoutGuards(value);
            // One bad value costs only its own element: with no valid name left, the node falls
            // back to the fixed tag of its type.
            if (isXmlName(value)) {
                tagNames.push_back(value);
            } else {
                VEMOPRINT_LOG_WARN(it->size() + 160,
                                   "Wert >%s< der Variablen >%s< ist kein gueltiger XML-Elementname - wird als "
                                   "Elementname ignoriert",
                                   PrintUtil_valueLengthText(value).c_str(), it->c_str());
            }
        }
    }
    // The dump flags are not consulted in this branch, so a fixation with a valid name is written
    // even if "fixations" is disabled.
    if (!tagNames.empty()) {
        for (size_t i = 0; i < tagNames.size(); ++i) {
            declOpeningTag(tagNames[i]);
        }
        declNode(node);
        declChildren(node);
        // Closes in reverse order to keep the elements nested: names a and b open as a, b and
        // close as b, a. Counting from size down to 1 avoids an unsigned index running below zero.
        for (size_t i = tagNames.size(); i > 0; --i) {
            declClosingTag(tagNames[i - 1]);
        }
    } else {
        switch (node->type) {
        case OutputNode::FIXATION_NODE:
            // A disabled fixation or complex node drops its whole subtree, whereas a disabled
            // container loses only its own tags.
            if (m_dumpFixations) {
                declOpeningTag(TAG_FIXATION);
                declNode(node);
                declChildren(node);
                declClosingTag(TAG_FIXATION);
            }
            break;
        case OutputNode::COMPLEX:
            if (m_dumpComplexNodes) {
                declOpeningTag(TAG_COMPLEX_NODE);
                declNode(node);
                declChildren(node);
                declClosingTag(TAG_COMPLEX_NODE);
            }
            break;
        case OutputNode::CONTAINER_BEGIN_NODE:
            if (m_dumpContainerBegin) {
                declOpeningTag(TAG_CONTAINER);
            }
            // Outside the flag test, so the children of a disabled container are still written,
            // one level further out.
            declChildren(node);
            if (m_dumpContainerBegin) {
                declClosingTag(TAG_CONTAINER);
            }
            break;
        // Logs the type and skips the node along with its children; the siblings are still
        // processed.
        default:
            VEMOPRINT_LOG_ERROR(128, "Unbekannter Ausgabeknotentyp mit Typ-ID=%u. Wird ignoriert.",
                                static_cast<unsigned>(node->type));
            break;
        }
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::declNodeTree");
}

void OutputChannelDump::declChildren(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelDump::declChildren");
    for (std::list<BaseIntrusivePtr<OutputNode> >::iterator it = node->children.begin(); it != node->children.end();
         ++it) {
        declNodeTree(it->get());
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelDump::declChildren");
}

// Call it for FIXATION_NODE and COMPLEX only. The opening tag is already written when
// getFormatInfo is called, so its exception would leave the element open and m_indent one too
// high.
void OutputChannelDump::declNode(OutputNode* node) {
    declOpeningTag(TAG_NODE);
    declVorlage(node->getFormatInfo());
    declContext(node->context.get());
    declClosingTag(TAG_NODE);
}

// A missing format or an empty id yields no element at all rather than an empty reference.
void OutputChannelDump::declVorlage(XDVorlage* format) {
    if (format == nullptr) {
        return;
    }
    const std::string id = format->getId();
    if (id.empty()) {
        return;
    }
    std::string line("<vorlage ref=\"");
    appendEscaped(line, id, true);
    line += "\"/>";
    // The element closes itself, so the level is raised by hand for this one line instead of
    // through declOpeningTag and declClosingTag.
    incIndent();
    writeIndentedLine(line);
    decIndent();
}

// With contexts disabled the whole element is omitted, not just its variables. Otherwise it is
// written even if no variable passes the public filter.
void OutputChannelDump::declContext(OutputContext* context) {
    if (context == nullptr || !m_dumpContexts) {
        return;
    }
    incIndent();
    // A context without a format context is written with id 0.
    const unsigned id = context->formatContext.isNull() ? 0u : context->formatContext->id;
    writeIndentedLine("<context id=\"" + vemo::util::unsigned2String(id) + "\">");
    BasicIterator<OutputContext::entry_info_t>* rawIterator = nullptr;
    context->getEntryInfoIterator(&rawIterator);
    // Takes hold of the iterator at once, so it is released even if an exception leaves the loop.
    // A null iterator simply gives a context without variables.
    BaseIntrusivePtr<BasicIterator<OutputContext::entry_info_t> > iterator(rawIterator);
    incIndent();
    while (!iterator.isNull() && iterator->hasNext()) {
        const OutputContext::entry_info_t entry = iterator->getNext();
        if (!isPublicVariable(entry.first)) {
            continue;
        }
        std::string head("<variable name=\"");
        appendEscaped(head, entry.first, true);
        head += "\" type=\"";
        // The head ends inside the type attribute. Each case below supplies the type name, the
        // closing quote and the value; for an int of 5 the body is the word int, the quote, the
        // bracket and 5.
        writeIndented(head);
        std::string body;
        switch (entry.second) {
        case SimplyTypedMap::ENTRY_TYPE_INT: {
            int value = 0;
            context->getIntVariable(entry.first, value);
            body = "int\">" + vemo::util::int2String(value);
            break;
        }
        case SimplyTypedMap::ENTRY_TYPE_UNSIGNED: {
            unsigned value = 0;
            context->getUnsignedVariable(entry.first, value);
            body = "unsigned\">" + vemo::util::unsigned2String(value);
            break;
        }
        case SimplyTypedMap::ENTRY_TYPE_STRING: {
            std::string value;
            context->getStringVariable(entry.first, value);
            body = "std::string\">";
            appendEscaped(body, value);
            break;
        }
        default:
            // An entry of another type still appears by name, with an empty value.
            body = "UNKNOWN\">";
            break;
        }
        writeRaw(body);
        writeLine("</variable>");
    }
    iterator.reset();
    // Undoes the level added for the variables, so the closing tag lines up with the opening one;
    // the second decrement restores the caller's level.
    decIndent();
    writeIndentedLine("</context>");
    decIndent();
}

} // namespace xml
} // namespace output
} // namespace print
} // namespace vemo
