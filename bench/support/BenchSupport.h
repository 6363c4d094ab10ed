// Shared pieces of the benchmarks: a console reporter that keeps each
// benchmark's real time per iteration (the median when repeated), and the
// bare Xerces SAX2 parse that the XML benchmarks compare against.
#pragma once

#include <benchmark/benchmark.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

class TimeCollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            onRun(name, run);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_times[name] = run.GetAdjustedRealTime();
                m_fromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !m_fromMedian[name]) {
                m_times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of a benchmark in its own unit; false when it did not run.
    bool time(const std::string& name, double& out) const {
        const auto it = m_times.find(name);
        if (it == m_times.end() || it->second <= 0) {
            return false;
        }
        out = it->second;
        return true;
    }

protected:
    virtual void onRun(const std::string& /*name*/, const Run& /*run*/) {}

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};

// One parse of xml with a fresh reader, validation and namespaces off.
inline void parseWithBareSax2(const std::string& xml, xercesc::DefaultHandler& handler) {
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "bench", false);
    reader->parse(source);
}

} // namespace bench
