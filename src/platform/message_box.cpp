/*
 * Builds a modal QMessageBox from a request and translates the button pressed into a
 * MessageBoxResult. An installed handler replaces the box entirely. Each button set has its own
 * branch, and show_message_box returns only results that belong to the set requested, unless a
 * handler answers.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

static MessageBoxHandler& installed_handler() {
    static MessageBoxHandler handler;
    return handler;
}

MessageBoxHandler set_message_box_handler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

MessageBoxResult show_message_box(const MessageBoxRequest& request) {
    if (installed_handler()) return installed_handler()(request);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    switch (request.icon) {
        case MessageBoxIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageBoxIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageBoxIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    if (request.buttons == MessageBoxButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageBoxResult::Ok;
    }
    if (request.buttons == MessageBoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The default can only be a button the box already has, so it is set after the standard
        // buttons. Pressing Enter therefore answers No, and any outcome other than Yes counts as
        // No.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageBoxResult::Yes : MessageBoxResult::No;
    }
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return MessageBoxResult::Save;
        case QMessageBox::Discard:
            return MessageBoxResult::Discard;
        // Closing the box or pressing Escape ends here too, so neither can be taken for a decision
        // to discard.
        default:
            return MessageBoxResult::Cancel;
    }
}
