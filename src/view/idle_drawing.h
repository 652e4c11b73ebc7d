// The queue of views whose design images are finished in idle time, one view at a time in
// the order they asked. The application object holds the one queue and calls
// run_idle_drawing() from its idle handler (a zero-interval timer) until it returns 0.
#pragma once

#include <functional>
#include <vector>

class PatternRenderer;

class IdleDrawingQueue {
public:
    // The only kind of request: continue the view's design image.
    static constexpr int CONTINUE_IMAGE = 1;

    // Appends {kind, view} unless the same request is already queued.
    void schedule_idle_drawing(int kind, PatternRenderer* view);
    // Removes the view's request; the view's destructor calls it.
    void unschedule_idle_drawing(PatternRenderer* view);
    // Serves the first request with a step of IDLE_BUDGET_MS. Non-zero while more idle work is
    // wanted. Returns 0, keeping the request, while that view is printing.
    int run_idle_drawing();

    bool empty() const { return requests_.empty(); }
    int size() const { return static_cast<int>(requests_.size()); }
    // Called on every schedule_idle_drawing, so the owner can restart its idle timer.
    void set_wake(std::function<void()> wake) { wake_ = std::move(wake); }

    // Short enough that input waiting behind a step is not felt.
    static constexpr int IDLE_BUDGET_MS = 20;

private:
    struct Request {
        int kind;
        PatternRenderer* view;  // not owned
    };
    std::vector<Request> requests_;
    std::function<void()> wake_;
};
