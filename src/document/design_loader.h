// Reads design files on a worker thread, so the window never waits for a file: one file at a
// time, in the order asked. Each ends on the interface thread, in the `finish` callback, with
// the design read, or the reason it was refused, or its cancellation. The reading touches only
// its own thread's status line, format error, random colours and CSV fields.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "pattern/pattern.h"

struct FileFormat;

class DesignLoader : public QObject {
    Q_OBJECT

public:
    // How the reading of one file ended.
    struct Outcome {
        QString path;
        const FileFormat* format = nullptr;
        ScopedPattern design;    // what was read; empty when refused
        bool read = false;       // the reader succeeded
        bool cancelled = false;  // cancel() came before the outcome was handed over
        std::string reason;      // why it was refused (the reader's format error)
    };
    using Finish = std::function<void(Outcome& outcome)>;

    explicit DesignLoader(Finish finish, QObject* parent = nullptr);
    // Cancels what is being read, forgets what waits, and waits for the worker to stop.
    ~DesignLoader() override;

    // Reads `path` with `format` once the files asked for before are done.
    void load(const QString& path, const FileFormat& format);
    // Stops the file being read (its reader gives up at its next entry) and forgets the
    // files still waiting.
    void cancel();
    // Returns once every file asked for is done and its `finish` has run.
    void wait();

    bool busy() const { return current_ != nullptr; }
    // The file being read, and whether `path` is that one or one still waiting.
    QString current_path() const;
    bool is_pending(const QString& path) const;

signals:
    // A file began to be read while none was (true), or the last one asked for ended (false).
    void busyChanged(bool busy);
    // The reading of `path` (asked for with `format`) begins.
    void started(const QString& path, const FileFormat* format);

private:
    struct Job {
        uint64_t number = 0;
        QByteArray local_path;  // the path as the reader takes it, made on this thread
        Outcome outcome;
        std::atomic<bool> stop{false};
        std::thread worker;
    };
    struct Request {
        QString path;
        const FileFormat* format;
    };

    void start(const Request& request);
    // The worker of job `number` is done: hands over its outcome and starts the next file.
    void finish(uint64_t number);

    Finish finish_;
    std::unique_ptr<Job> current_;
    std::deque<Request> waiting_;
    uint64_t next_number_ = 1;
};
