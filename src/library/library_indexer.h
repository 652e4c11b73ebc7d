// The library's reading of a folder, off the interface thread: the folder is scanned, then
// every design is taken from the cache or read and drawn on a pool of threads sized to the
// cores, and what is done reaches the interface in batches, so the grid fills as it comes.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "library/index/facts_cache.h"
#include "library/index/folder_scan.h"

// A design of the library: its file, its facts and its thumbnail.
struct LibraryDesign {
    DesignFile file;
    QString name;    // the file's name, without its folder
    QString folded;  // the same case-folded, for the search and the order
    DesignFacts facts;
    std::string thumbnail;  // PNG bytes; empty for a design without a picture
    bool from_cache = false;
};

// The longer side of a thumbnail in pixels.
constexpr int LIBRARY_THUMBNAIL_SIZE = 128;

// The thumbnail of a design as the library keeps it: `render`'s picture at `size`, as PNG
// bytes; empty when the design has no stitch to show.
std::string library_thumbnail(const Pattern& pattern, int size);

class LibraryIndexer : public QObject {
    Q_OBJECT

public:
    // Reads into and from `cache`; `jobs` threads (below 1: every usable core).
    explicit LibraryIndexer(FactsCache cache, int jobs = 0, QObject* parent = nullptr);
    // Cancels and waits for the threads.
    ~LibraryIndexer() override;

    // Starts on `folder`, cancelling a reading under way.
    void start(const QString& folder);
    // No further design starts; those being read finish, and `finished` follows.
    void cancel();
    bool running() const { return running_; }

    // The counts of the reading under way or last finished.
    size_t total() const { return total_; }
    size_t done() const { return done_; }
    size_t read_from_files() const { return read_; }

signals:
    // The folder is listed: `total` designs are to come. `unreadable` names the folders
    // that could not be listed.
    void scanned(int total, const QStringList& unreadable);
    // The designs finished since the last batch (taken with take_designs).
    void designsReady();
    // The folder itself could not be listed.
    void failed(const QString& reason);
    // Everything is done, or the reading was cancelled.
    void finished(bool cancelled);

public:
    // The designs finished since the last call, in the order they finished.
    std::vector<LibraryDesign> take_designs();

private:
    void run(std::string folder);
    void deliver();
    void stop();

    FactsCache cache_;
    int jobs_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    size_t total_ = 0, done_ = 0;
    std::atomic<size_t> read_{0};

    std::mutex mutex_;  // guards what the threads hand over, down to scan_unreadable_
    std::vector<LibraryDesign> ready_;
    bool scan_done_ = false, scan_failed_ = false, all_done_ = false;
    bool scanned_emitted_ = false;
    int scan_total_ = 0;
    std::string scan_reason_;
    std::vector<std::string> scan_unreadable_;
    std::vector<LibraryDesign> batch_;  // delivered, not yet taken
    // Batches reach the interface at most this often, so a fast reading never floods it.
    QTimer deliver_timer_;
};
