#pragma once

// LockReleaseWatch: a step run each time a connection of this process lets go of a database file.

#include <functional>

namespace tarvolin::test {

// While it lives, every SQLite connection opened in this process goes through a file layer that, each time
// a connection drops its last lock on a database file (the end of a read or of a written change), runs the
// step, telling whether that connection had written. The step may open connections of its own; their
// releases do not run it again. So a test puts another connection's change exactly between two reads or
// changes of the code under test, where timing alone would hit it only now and then. A connection still
// open when the watch goes keeps working through the layer, which then runs no step.
class LockReleaseWatch {
public:
    using Step = std::function<void(bool wrote)>;

    explicit LockReleaseWatch(Step step);
    ~LockReleaseWatch();
    LockReleaseWatch(const LockReleaseWatch&) = delete;
    LockReleaseWatch& operator=(const LockReleaseWatch&) = delete;

    struct Layer; // the file layer, in the source

private:
    Layer* layer_; // never freed: a file opened through it may outlive the watch
};

} // namespace tarvolin::test
