#include "library/index/work_pool.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The calling thread wakes this often to hand on what is done, rather than at every index:
// waking it for each one would make the workers wait on each other for the lock.
constexpr int DONE_EVERY_MS = 10;

}  // namespace

int usable_cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

size_t run_parallel(size_t count, int jobs, const std::function<void(size_t)>& work,
                    const std::function<void(size_t)>& done, const std::atomic<bool>* cancel) {
    if (count == 0) return 0;
    size_t threads = static_cast<size_t>(jobs < 1 ? usable_cores() : jobs);
    threads = std::min(threads, count);
    if (threads == 1) {
        // One job needs no thread of its own: everything runs here, in order.
        size_t ran = 0;
        for (; ran < count && !(cancel && cancel->load(std::memory_order_relaxed)); ++ran) {
            work(ran);
            if (done) done(ran);
        }
        return ran;
    }

    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished_one;
    std::vector<size_t> finished;  // indices done since the caller last looked
    size_t workers_left = threads;

    auto worker = [&] {
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed)) break;
            const size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count) break;
            work(index);
            std::lock_guard<std::mutex> lock(mutex);
            finished.push_back(index);
        }
        std::lock_guard<std::mutex> lock(mutex);
        --workers_left;
        finished_one.notify_one();
    };
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(worker);

    size_t ran = 0;
    std::vector<size_t> batch;
    for (;;) {
        bool last;
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished_one.wait_for(lock, std::chrono::milliseconds(DONE_EVERY_MS),
                                  [&] { return workers_left == 0; });
            batch.swap(finished);
            last = workers_left == 0;
        }
        ran += batch.size();
        if (done)
            for (size_t index : batch) done(index);
        batch.clear();
        if (last) break;
    }
    for (std::thread& t : pool) t.join();
    return ran;
}
