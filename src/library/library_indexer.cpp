/*
 * Reads a folder of designs in the background and hands them to the interface in batches. start
 * launches run on a thread of its own, which scans the folder and then spreads the designs over a
 * pool, taking each from the cache or reading and storing it. Results gather in ready_ under
 * mutex_; the timer calls deliver, which moves them to batch_ and emits the signals, and
 * take_designs empties batch_. A new start first stops the run before it.
 */
#include "library/library_indexer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <new>

#include "library/index/work_pool.h"
#include "pattern/pattern.h"
#include "view/render.h"

namespace {

// How often finished designs reach the interface while a folder is read.
constexpr int DELIVERY_MS = 40;

}  // namespace

std::string library_thumbnail(const Pattern& pattern, int size) {
    if (pattern.stand_in_stitches) return {};
    bool sews = false;
    for (int i = 0; i < pattern.stitch_count && !sews; ++i)
        sews = pattern.stitchlist[i].type == STITCH;
    if (!sews) return {};
    const QImage image = render_thumbnail(pattern, size);
    if (image.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The fastest compression: the picture is small and mostly clear, and it is made once.
    writer.setCompression(1);
    if (!writer.write(image)) return {};
    return png.toStdString();
}

LibraryIndexer::LibraryIndexer(FactsCache cache, int jobs, QObject* parent)
    : QObject(parent), cache_(std::move(cache)), jobs_(jobs) {
    deliver_timer_.setInterval(DELIVERY_MS);
    connect(&deliver_timer_, &QTimer::timeout, this, &LibraryIndexer::deliver);
}

LibraryIndexer::~LibraryIndexer() { stop(); }

void LibraryIndexer::stop() {
    // The flag goes up before the join, so the pool starts no further design and the wait covers
    // only the folder scan and designs already begun. With the timer stopped, no finished signal
    // follows.
    cancel_ = true;
    if (thread_.joinable()) thread_.join();
    deliver_timer_.stop();
    running_ = false;
}

void LibraryIndexer::start(const QString& folder) {
    stop();
    // Lowered only after stop has joined the old thread; any earlier and the old run would carry
    // on through its remaining designs.
    cancel_ = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_.clear();
        scan_done_ = scan_failed_ = all_done_ = false;
        scan_unreadable_.clear();
        scanned_emitted_ = false;
    }
    batch_.clear();
    total_ = done_ = 0;
    read_ = 0;
    running_ = true;
    thread_ = std::thread(&LibraryIndexer::run, this, folder.toStdString());
    deliver_timer_.start();
}

// Does not wait, unlike stop: the timer keeps running, so designs already finished are still
// delivered and finished is emitted with true.
void LibraryIndexer::cancel() { cancel_ = true; }

void LibraryIndexer::run(std::string folder) {
    FolderScan scan;
    std::string reason;
    const bool listed = scan_design_folder(folder, scan, reason);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        scan_done_ = true;
        scan_failed_ = !listed;
        scan_reason_ = reason;
        scan_total_ = static_cast<int>(scan.files.size());
        scan_unreadable_ = scan.unreadable;
    }
    if (!listed) {
        std::lock_guard<std::mutex> lock(mutex_);
        all_done_ = true;
        return;
    }
    run_parallel(
        scan.files.size(), jobs_,
        [&](size_t i) {
            LibraryDesign design;
            design.file = scan.files[i];
            const std::string& path = design.file.path;
            design.name = QString::fromStdString(path.substr(path.find_last_of('/') + 1));
            design.folded = design.name.toCaseFolded();
            CachedDesign cached;
            // Measured before the design is read: if the file changes meanwhile, the entry is
            // stored under the older time and the next visit reads it again.
            measure_design_file(design.file);
            if (cache_.load(design.file, cached)) {
                design.facts = std::move(cached.facts);
                design.thumbnail = std::move(cached.thumbnail);
                design.from_cache = true;
            } else {
                // run_parallel's work must not throw, so running out of memory becomes this
                // design's error and the others go on.
                try {
                    ScopedPattern pattern;
                    design.facts = read_design_facts(design.file.path.c_str(), *pattern);
                    if (!design.facts.damaged())
                        design.thumbnail = library_thumbnail(*pattern, LIBRARY_THUMBNAIL_SIZE);
                } catch (const std::bad_alloc& e) {
                    design.facts.error = exhaustion_reason(e);
                }
                ++read_;
                // Overwrites whatever a failed load left half filled. Damaged designs are stored
                // as well, with their reason, so they are not read again until they change.
                cached.facts = design.facts;
                cached.thumbnail = design.thumbnail;
                std::string unused;
                cache_.store(design.file, cached,
                             unused);  // without a cache, the next visit reads again
            }
            std::lock_guard<std::mutex> lock(mutex_);
            ready_.push_back(std::move(design));
        },
        {}, &cancel_);
    std::lock_guard<std::mutex> lock(mutex_);
    all_done_ = true;
}

void LibraryIndexer::deliver() {
    bool scan_now = false, failed_now = false, finished_now = false;
    QStringList unreadable;
    QString reason;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (scan_done_ && !scanned_emitted_) {
            scanned_emitted_ = true;
            scan_now = !scan_failed_;
            failed_now = scan_failed_;
            reason = QString::fromStdString(scan_reason_);
            total_ = static_cast<size_t>(scan_total_);
            for (const std::string& folder : scan_unreadable_)
                unreadable << QString::fromStdString(folder);
        }
        // Read under the same lock that empties ready_: all_done_ is set after the last design is
        // queued, so finished cannot overtake a design.
        finished_now = all_done_;
        batch_.insert(batch_.end(), std::make_move_iterator(ready_.begin()),
                      std::make_move_iterator(ready_.end()));
        ready_.clear();
    }
    if (failed_now) emit failed(reason);
    if (scan_now) emit scanned(static_cast<int>(total_), unreadable);
    if (!batch_.empty()) emit designsReady();
    if (finished_now) {
        // Setting all_done_ is the last thing run does, so this join hardly waits.
        if (thread_.joinable()) thread_.join();
        deliver_timer_.stop();
        running_ = false;
        emit finished(cancel_.load());
    }
}

std::vector<LibraryDesign> LibraryIndexer::take_designs() {
    // Counted before the move, which leaves batch_ empty for the next delivery; designs not taken
    // yet stay in it and pile up.
    done_ += batch_.size();
    return std::move(batch_);
}
