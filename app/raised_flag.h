#pragma once

// RaisedFlag: a flag held up for a scope.

namespace tarvolin::app {

// Holds the flag true from its construction to the end of its scope, however the scope ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

} // namespace tarvolin::app
