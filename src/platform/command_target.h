// Commands by number, offered along a chain of targets (active view, its document, the
// child frame, the main frame, the application): the first target that knows the command
// runs it. A command no target knows is disabled.
#pragma once

#include <string>

struct CommandState {
    bool enabled = true;
    bool checked = false;
    // A menu text in place of the command's own, when the command names its object
    // ("&Undo Move Stitches"); empty keeps the command's text.
    std::string text;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when this target handled the command.
    virtual bool OnCommand(int id) = 0;
    // True when this target knows the command; it then fills `state`.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};
