#include "document/design_loader.h"

#include <QMetaObject>
#include <optional>

#include "formats/dispatch.h"
#include "report/format_error.h"

DesignLoader::DesignLoader(Finish finish, QObject* parent)
    : QObject(parent), finish_(std::move(finish)) {}

DesignLoader::~DesignLoader() {
    waiting_.clear();
    if (current_) {
        current_->stop = true;
        current_->worker.join();
    }
}

void DesignLoader::load(const QString& path, const FileFormat& format) {
    if (current_) {
        waiting_.push_back({path, &format});
        return;
    }
    start({path, &format});
    emit started(path, &format);
    emit busyChanged(true);
}

void DesignLoader::start(const Request& request) {
    current_ = std::make_unique<Job>();
    Job* job = current_.get();
    job->number = next_number_++;
    job->local_path = request.path.toLocal8Bit();
    job->outcome.path = request.path;
    job->outcome.format = request.format;
    job->worker = std::thread([this, job] {
        Outcome& outcome = job->outcome;
        outcome.design->stop_reading = &job->stop;
        outcome.read = read_design(*outcome.design, job->local_path.constData(), *outcome.format);
        outcome.design->stop_reading = nullptr;
        if (!outcome.read) {
            outcome.reason = last_format_error();
            // What a refused reading made can be a gigabyte: it goes here, not on the
            // interface thread, where unmapping it would stall the window.
            outcome.design = ScopedPattern();
        }
        // Delivered on the interface thread; dropped if the loader is gone by then (its
        // destructor has joined this thread).
        const uint64_t number = job->number;
        QMetaObject::invokeMethod(
            this, [this, number] { finish(number); }, Qt::QueuedConnection);
    });
}

void DesignLoader::finish(uint64_t number) {
    // wait() may have finished this job already.
    if (!current_ || current_->number != number) return;
    std::unique_ptr<Job> job = std::move(current_);
    if (job->worker.joinable()) job->worker.join();
    // Cancelled is cancelled, even when the reader had just finished.
    if (job->stop) {
        job->outcome.read = false;
        job->outcome.cancelled = true;
    }
    // The next file is read while this one's outcome is shown (a box may wait for the user);
    // with none, the progress goes before the outcome shows. The next is announced after it,
    // unless it ended meanwhile.
    std::optional<Request> next;
    if (!waiting_.empty()) {
        next = waiting_.front();
        waiting_.pop_front();
        start(*next);
    } else {
        emit busyChanged(false);
    }
    const uint64_t next_number = next ? current_->number : 0;
    finish_(job->outcome);
    if (next && current_ && current_->number == next_number) emit started(next->path, next->format);
}

void DesignLoader::cancel() {
    waiting_.clear();
    if (current_) current_->stop = true;
}

void DesignLoader::wait() {
    while (current_) finish(current_->number);
}

QString DesignLoader::current_path() const { return current_ ? current_->outcome.path : QString(); }

bool DesignLoader::is_pending(const QString& path) const {
    if (current_ && current_->outcome.path == path) return true;
    for (const Request& r : waiting_)
        if (r.path == path) return true;
    return false;
}
