// Work spread over the cores: the folder index, the thumbnails and batch conversion run each
// file on a pool of threads while the calling thread only collects what is done.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// The cores this process may run on (its CPU affinity, so `taskset` is honoured), at least 1.
int usable_cores();

// Runs work(i) for every i in [0, count) on `jobs` threads (at most `count`; below 1 means
// usable_cores()), taking the indices in order; one job runs on the calling thread. The calling
// thread waits and calls done(i) for every finished i, in the order they finish, so the caller's
// own state needs no lock. Once `cancel` is set no further index starts; those running finish.
// Returns the number of indices that ran. `work` must not throw.
size_t run_parallel(size_t count, int jobs, const std::function<void(size_t index)>& work,
                    const std::function<void(size_t index)>& done = {},
                    const std::atomic<bool>* cancel = nullptr);
