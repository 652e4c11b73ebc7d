// Idle processing: the handler runs from a zero-interval timer, that is whenever the event
// queue has been emptied, for as long as it returns non-zero. request_idle_processing()
// starts it again when new idle work arrives.
#pragma once

#include <functional>

// `count` counts the calls since the timer last started, from 0.
using IdleHandler = std::function<int(int count)>;
void set_idle_handler(IdleHandler handler);
void request_idle_processing();
