// Helpers of the output-channel tests: output trees over snapshots, a
// writer into memory, a scratch directory and the external XML and PDF
// checkers (a missing checker fails the test: its exit code is not 0).
#pragma once

#include "description/xml/XDVorlage.h"
#include "formatting/FormatContext.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "druck/support/PdfPruefung.h"
#include "output/OutputWriterVEmOBuffer.h"
#include "util/BaseIntrusivePtr.h"

#include <vemo/util/VEmOBuffer.h>

#include <boost/shared_ptr.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace outputtest {

typedef BaseIntrusivePtr<OutputNode> Node;

// A snapshot of a fresh context with that name and id; variables go into the
// context before the snapshot is taken.
inline BaseIntrusivePtr<FormatContext> contextOf(const std::string& name, unsigned id) {
    return BaseIntrusivePtr<FormatContext>(new FormatContext(name, id, nullptr));
}

inline Node nodeOver(const BaseIntrusivePtr<FormatContext>& context, int32_t type) {
    return Node(new OutputNode(BaseIntrusivePtr<OutputContext>(new OutputContext(context)), type));
}

inline Node nodeOf(int32_t type, unsigned contextId = 1) { return nodeOver(contextOf("ctx", contextId), type); }

inline boost::shared_ptr<XDVorlage> vorlage(const std::string& id) {
    boost::shared_ptr<XDVorlage> format(new XDVorlage("vorlage"));
    std::string copy(id);
    format->setId(copy);
    return format;
}

// Writer and buffer of one test.
struct MemoryTarget {
    vemo::util::VEmOBuffer buffer;
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer;
    MemoryTarget() : writer(new vemo::print::output::OutputWriterVEmOBuffer(&buffer)) {}
    std::string text() const { return buffer.toString(); }
};

// A fresh directory, removed with its content afterwards.
class ScratchDir {
public:
    ScratchDir() {
        char pattern[] = "/tmp/vemoprint-output-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            m_path = pattern;
        }
    }
    ~ScratchDir() {
        if (!m_path.empty()) {
            std::system(("rm -rf '" + m_path + "'").c_str());
        }
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(file(name).c_str(), std::ios::binary | std::ios::trunc);
        out << bytes;
        return file(name);
    }

private:
    std::string m_path;
};

// Runs the current directory in dir for one scope.
class WorkingDirScope {
public:
    explicit WorkingDirScope(const std::string& dir) {
        char current[4096];
        if (getcwd(current, sizeof(current)) != nullptr) {
            m_previous = current;
        }
        m_entered = chdir(dir.c_str()) == 0;
    }
    ~WorkingDirScope() {
        if (m_entered && !m_previous.empty()) {
            if (chdir(m_previous.c_str()) != 0) {
                std::abort();
            }
        }
    }
    WorkingDirScope(const WorkingDirScope&) = delete;
    WorkingDirScope& operator=(const WorkingDirScope&) = delete;
    bool entered() const { return m_entered; }

private:
    std::string m_previous;
    bool m_entered = false;
};

struct CommandResult {
    int exitCode = -1;
    std::string output; // stdout and stderr
};

inline CommandResult runCommand(const std::string& command) {
    CommandResult result;
    result.exitCode = vemo::test::fuehreAus(command + " 2>&1", result.output);
    return result;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// xmllint --noout over the bytes.
inline CommandResult xmllintCheck(const ScratchDir& dir, const std::string& xml) {
    return runCommand("xmllint --noout '" + dir.write("check.xml", xml) + "'");
}

// xmllint --xpath over the bytes: the result text.
inline CommandResult xpath(const ScratchDir& dir, const std::string& xml, const std::string& expression) {
    return runCommand("xmllint --xpath \"" + expression + "\" '" + dir.write("xpath.xml", xml) + "'");
}

} // namespace outputtest
