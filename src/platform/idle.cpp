/*
 * Runs the idle handler from one shared zero-interval timer until it returns 0; a request starts
 * the timer again.
 */
#include "platform/idle.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

struct IdleState {
    IdleHandler handler;
    QTimer* timer = nullptr;
    int count = 0;
};

IdleState& state() {
    static IdleState s;
    return s;
}

QTimer* idle_timer() {
    IdleState& s = state();
    if (!s.timer) {
        // The application owns the timer, which is created on the first request.
        s.timer = new QTimer(QCoreApplication::instance());
        s.timer->setInterval(0);
        QObject::connect(s.timer, &QTimer::timeout, [] {
            IdleState& st = state();
            // A request made inside the handler finds the timer active and changes nothing; the
            // return value decides.
            if (!st.handler || st.handler(st.count++) == 0) st.timer->stop();
        });
        // Clears the pointer, so no later call uses a deleted timer.
        QObject::connect(s.timer, &QObject::destroyed, [] { state().timer = nullptr; });
    }
    return s.timer;
}

}  // namespace

void set_idle_handler(IdleHandler handler) {
    state().handler = std::move(handler);
    if (!state().handler && state().timer) state().timer->stop();
}

void request_idle_processing() {
    if (!QCoreApplication::instance() || !state().handler) return;
    QTimer* timer = idle_timer();
    if (!timer->isActive()) {
        state().count = 0;
        timer->start();
    }
}
