// Shared pieces of the benchmarks: a console reporter that keeps each
// benchmark's real time per iteration (the median when repeated), the bare
// Xerces SAX2 parse that the XML benchmarks compare against, and a run in a
// child process that reports its peak memory.
#pragma once

#include <benchmark/benchmark.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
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

// Outcome of work run in a child process.
struct ChildRun {
    bool ok = false;         // the child ended normally with status 0
    double milliseconds = 0; // time of the work alone
    long peakKilobytes = 0;  // the child's peak resident set, what it inherited included
};

// Runs work in a forked child and reports its time and peak memory. work
// answers whether it ended as expected.
inline ChildRun runInChild(const std::function<bool()>& work) {
    ChildRun run;
    int channel[2];
    if (pipe(channel) != 0) {
        return run;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const auto start = std::chrono::steady_clock::now();
        const bool expected = work();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const ssize_t written = write(channel[1], &ms, sizeof(ms));
        _exit(expected && written == static_cast<ssize_t>(sizeof(ms)) ? 0 : 1);
    }
    close(channel[1]);
    if (pid < 0) {
        close(channel[0]);
        return run;
    }
    double ms = 0;
    const bool got = read(channel[0], &ms, sizeof(ms)) == static_cast<ssize_t>(sizeof(ms));
    close(channel[0]);
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.ok = got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.milliseconds = ms;
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

// Prints one line for a refusal run in a child (work answers whether the
// input was refused): its time, peak memory and the
// peak of an empty child (what any child inherits).
inline void printRefusal(const char* what, const std::function<bool()>& work) {
    const ChildRun empty = runInChild([] { return true; });
    const ChildRun run = runInChild(work);
    std::printf("%s: %s in %.1f ms, peak memory %.1f MB (an empty child: %.1f MB)\n", what,
                run.ok ? "refused" : "NOT REFUSED AS EXPECTED", run.milliseconds, run.peakKilobytes / 1024.0,
                empty.peakKilobytes / 1024.0);
}

} // namespace bench
