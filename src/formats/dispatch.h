// Opening and saving a design by the last three characters of its path, with the
// status texts around the reader or writer. The document supplies its own steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct FileFormat;
struct Pattern;

// What the opening and saving sequences ask of the document that runs them.
class DocumentHooks {
public:
    virtual ~DocumentHooks() = default;
    // Reset the document: clear_pattern, select mode, lines mode.
    virtual void delete_contents() = 0;
    // UpdateAllViews with HINT_REPAINT.
    virtual void repaint_all_views() = 0;
    virtual void set_modified_flag(bool modified) = 0;
    // A modal message box with one OK button.
    virtual void message_box(const std::string& text) = 0;
};

// A document without windows, for the command line and the tests: resetting it clears the
// pattern; nothing to repaint, no modified flag, no message box (the status text and the
// format error already say what went wrong).
class HeadlessDocument : public DocumentHooks {
public:
    explicit HeadlessDocument(Pattern& pattern) : pattern_(pattern) {}
    void delete_contents() override;
    void repaint_all_views() override {}
    void set_modified_flag(bool) override {}
    void message_box(const std::string&) override {}

private:
    Pattern& pattern_;
};

// The row of the format table whose extension is the last three characters of `path`
// (case-insensitive); nullptr when none is.
const FileFormat* format_for_path(const char* path);
// The last three characters of `path` (the whole path when shorter).
std::string path_extension(const char* path);

// Runs the reader for `path` into `pattern`. Returns the reader's result (1/0).
int open_design(Pattern& pattern, const char* path, DocumentHooks& hooks);
// The same sequence with the format chosen by the caller (the command line's --from, or a
// file's first bytes), reading `bytes` when given (standard input; `path` then only names it)
// and the file at `path` otherwise.
int open_design_as(Pattern& pattern, const char* path, const FileFormat* format,
                   DocumentHooks& hooks, const std::vector<unsigned char>* bytes);
// The reading step of opening alone: the reader of `format` on `bytes` when given, else on
// the file at `path`, into `pattern`; a design that outgrows memory or its bounds, or a
// reading stopped through Pattern::stop_reading, fails like any other, with the reason in the
// format error. It touches only this thread's status line and format error, so the desktop
// runs it on a worker thread. Returns the reader's result (1/0).
int read_design(Pattern& pattern, const char* path, const FileFormat& format,
                const std::vector<unsigned char>* bytes = nullptr);
// An open of a file no format reads: "Error: Unknown file type" and the path's last three
// characters in the message pane, the format error, and the box "Error: Unknwon file type".
void refuse_unknown_type(const char* path,
                         const std::function<void(const std::string&)>& message_box);
// The end of an open that read `pattern` from `path`: "Done loading", the design panes, the
// views redrawn, not modified.
void finish_open(Pattern& pattern, const char* path, DocumentHooks& hooks);
// What a failed open says, in the message pane and its box: "Error loading PATH: reason".
std::string open_failure_text(const char* path, const std::string& reason);
// Runs the writer for `path` when Save offers its format. Returns the writer's result (1/0).
int save_design(Pattern& pattern, const char* path, DocumentHooks& hooks);
