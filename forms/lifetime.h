#pragma once

#include <memory>

namespace tarvolin::forms {

// A weak view of an object's alive flag: code that calls something that may unload the object
// (an event handler, a pending-message run) keeps a token and tests it before touching the object.
class AliveToken {
public:
    AliveToken() = default;
    bool Alive() const { return flag_ && *flag_; }
    explicit operator bool() const { return Alive(); }

private:
    friend class Lifetime;
    explicit AliveToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const bool> flag_;
};

// Base of every object that windows dispatch into. It counts the dispatches on the stack and
// carries an alive flag; an object retired during a dispatch is deleted when the outermost one
// returns, so no member function ever runs on freed memory.
class Lifetime {
public:
    virtual ~Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool Alive() const { return *alive_; }
    AliveToken Token() const { return AliveToken(alive_); }
    int DispatchDepth() const { return depth_; }

protected:
    explicit Lifetime(bool alive = true) : alive_(std::make_shared<bool>(alive)) {}
    // The object is done (unloaded, terminated): every token taken so far reads false from now on.
    void EndLife() { *alive_ = false; }
    // Alive again (a form loaded anew); tokens of the earlier life stay false.
    void BeginLife() {
        if (!*alive_) alive_ = std::make_shared<bool>(true);
    }

private:
    friend class DispatchScope;
    template <class T> friend void Retire(std::unique_ptr<T> object);

    std::shared_ptr<bool> alive_;
    int depth_ = 0;
    std::unique_ptr<Lifetime> retired_;  // the object itself, once retired inside a dispatch
};

// Marks a dispatch into an object for as long as it lives on the stack.
class DispatchScope {
public:
    explicit DispatchScope(Lifetime& object) : object_(object) { ++object_.depth_; }
    ~DispatchScope() {
        if (--object_.depth_ == 0 && object_.retired_) {
            std::unique_ptr<Lifetime> self = std::move(object_.retired_);
            self.reset();  // the last use of object_
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Lifetime& object_;
};

// Gives up ownership of an object: deleted at once when no dispatch into it runs, else when the
// outermost one returns.
template <class T> void Retire(std::unique_ptr<T> object) {
    if (!object) return;
    Lifetime& base = *object;
    base.EndLife();
    if (base.depth_ == 0) return;  // deleted here, on leaving
    object.release();
    base.retired_.reset(&base);
}

} // namespace tarvolin::forms
