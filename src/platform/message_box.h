// Message boxes through one function, so tests can answer them without a window.
#pragma once

#include <QString>
#include <functional>

enum class MessageBoxButtons { Ok, SaveDiscardCancel, YesNo };
enum class MessageBoxIcon { Information, Warning, Question };
enum class MessageBoxResult { Ok, Save, Discard, Cancel, Yes, No };

struct MessageBoxRequest {
    QString caption;
    QString text;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::Information;
};

// Shows the box modally (or asks the installed handler) and returns the button chosen.
MessageBoxResult show_message_box(const MessageBoxRequest& request);

using MessageBoxHandler = std::function<MessageBoxResult(const MessageBoxRequest&)>;
// Replaces the real boxes; an empty handler restores them. Returns the previous handler.
MessageBoxHandler set_message_box_handler(MessageBoxHandler handler);
