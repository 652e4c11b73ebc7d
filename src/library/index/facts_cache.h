// The library's cache under the user's cache folder: the facts and the thumbnail of every
// design file seen, each in a file of its own named after the design's path and kept for the
// size and modification time the design had, so a second visit reads no design again.
#pragma once

#include <string>

#include "library/index/design_facts.h"
#include "library/index/folder_scan.h"

struct CachedDesign {
    DesignFacts facts;
    std::string thumbnail;  // the picture's bytes (PNG); empty for none
};

class FactsCache {
public:
    // The cache in `folder`, which the first store makes when missing.
    explicit FactsCache(std::string folder) : folder_(std::move(folder)) {}
    const std::string& folder() const { return folder_; }

    // The entry stored for `file` while it had its present size and modification time;
    // false when there is none (or it is damaged or stale).
    bool load(const DesignFile& file, CachedDesign& entry) const;
    // Stores the entry of `file`, replacing any older one of its path. False, with the reason,
    // when it cannot be written: the library then goes on without it.
    bool store(const DesignFile& file, const CachedDesign& entry, std::string& reason) const;
    // The file that holds the entry of `path`.
    std::string entry_path(const std::string& path) const;

private:
    std::string folder_;
};

// $XDG_CACHE_HOME/threadmill/library, or ~/.cache/threadmill/library when it is unset.
std::string default_cache_folder();
