// Actions that happen at once inside a chain: show, hide, place, remove, call back.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace tc {

class Show : public ActionInstant {
public:
    static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static std::unique_ptr<ToggleVisibility> create() {
        return std::make_unique<ToggleVisibility>();
    }

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    explicit Place(Vec2 p) : position_(p) {}
    static std::unique_ptr<Place> create(Vec2 p) { return std::make_unique<Place>(p); }

protected:
    void execute() override;

private:
    Vec2 position_;
};

// Removes the node from its parent (it is destroyed at the end of the step).
class RemoveSelf : public ActionInstant {
public:
    static std::unique_ptr<RemoveSelf> create() { return std::make_unique<RemoveSelf>(); }

protected:
    void execute() override;
};

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    static std::unique_ptr<CallFunc> create(std::function<void()> fn) {
        return std::make_unique<CallFunc>(std::move(fn));
    }

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    static std::unique_ptr<CallFuncN> create(std::function<void(Node*)> fn) {
        return std::make_unique<CallFuncN>(std::move(fn));
    }

protected:
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

}  // namespace tc
