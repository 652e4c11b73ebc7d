#include "view/idle_drawing.h"

#include <algorithm>

#include "view/render.h"

void IdleDrawingQueue::schedule_idle_drawing(int kind, PatternRenderer* view) {
    bool queued = false;
    for (const Request& r : requests_) queued |= r.kind == kind && r.view == view;
    if (!queued) {
        if (requests_.capacity() == requests_.size()) requests_.reserve(requests_.size() + 10);
        requests_.push_back({kind, view});
    }
    // Also for a request already queued: idle time may have been paused (see below).
    if (wake_) wake_();
}

void IdleDrawingQueue::unschedule_idle_drawing(PatternRenderer* view) {
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [view](const Request& r) { return r.view == view; }),
                    requests_.end());
}

int IdleDrawingQueue::run_idle_drawing() {
    if (requests_.empty()) return 0;
    const Request head = requests_.front();
    // While the view lays out a printed page its geometry is the page's, not the image's:
    // pause until a later paint asks again.
    if (head.view->geometry().printing) return 0;
    if (head.kind == CONTINUE_IMAGE && head.view->background_drawing) {
        PatternRenderer& view = *head.view;
        if (!view.has_design_image()) {
            view.create_image(view.geometry().content_width, view.geometry().content_height);
            view.image_complete = false;
            view.image_progress = 0;
        }
        if (view.has_design_image() && !view.image_complete) {
            view.continue_design_image(IDLE_BUDGET_MS);
            // The paint shows what the image holds so far, unless a stand-in shows the whole
            // design until the image is complete (dropping it asks for the paint).
            const bool standin = view.has_standin();
            if (view.image_complete) view.drop_standin();
            if (!standin && view.repaint) view.repaint();
            if (!view.image_complete) return 1;
        }
    }
    requests_.erase(requests_.begin());
    return requests_.empty() ? 0 : 1;
}
