// Marks a print request as running while it lives (nested requests count
// once each). Start-up and shut-down ask isRunning and refuse to run inside
// a request. One host thread: no lock.
#pragma once

class PrintRequestScope {
public:
    PrintRequestScope();
    ~PrintRequestScope();
    PrintRequestScope(const PrintRequestScope&) = delete;
    PrintRequestScope& operator=(const PrintRequestScope&) = delete;

    static bool isRunning();

private:
    static int s_running;
};
